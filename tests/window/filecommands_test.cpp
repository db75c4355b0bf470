// New, Open, Save, Save As and Clear driven through the window procedure on
// the recording platform, with real files in a temporary folder and the
// message boxes and file chooser answered by script.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>

#include "files/diskfile.h"
#include "resources/filedialogs.h"
#include "tests/files/wav_files.h"
#include "tests/support/program_fixture.h"

namespace {

// The same table as points and as text, so that a file made from the text can be compared with the
// points after it is read. The two must be changed together.
const std::vector<XYZ> kTwoRows = {{1, 2, 0}, {3, 4, 0}};
constexpr const char* kTwoRowText = "1 2\n3 4\n";

TEST_F(OpenFlowTest, OpenReadsTheChosenFileAndNamesItInTheCaption) {
  const std::string data = file("data.txt", kTwoRowText);
  // This point must be gone after the open, which replaces the graph and does not add to it. It is
  // put in without setting bNeedSave, so no question about saving comes first.
  prog.graph.addpoint(Points(9, 9, 0, 0));
  chooser = {Pick(data)};
  command(IDM_OPEN);
  ExpectPoints(prog.graph, kTwoRows);
  EXPECT_EQ(caption(), "Quorda - data.txt");
  EXPECT_EQ(prog.doc.szRealFileName, "data.txt");
  EXPECT_EQ(prog.bNeedSave, 0);
  EXPECT_TRUE(rec.boxes.empty());
  // The axes were fitted to the data (command 70).
  EXPECT_LE(prog.axisrect.left, 1.0f);
  EXPECT_GE(prog.axisrect.right, 3.0f);
  EXPECT_GE(prog.axisrect.top, 4.0f);
  // The size is asserted before the first request is read, because the reference below needs an
  // element.
  ASSERT_EQ(rec.fileDialogs.size(), 1u);
  const FileDialogRequest& asked = rec.fileDialogs[0];
  EXPECT_FALSE(asked.save);
  EXPECT_EQ(asked.pattern, "*.TXT");
  EXPECT_EQ(asked.defaultExtension, ".TXT");
  EXPECT_EQ(asked.helpContext, 2u);
  EXPECT_EQ(asked.helpFile, "quorda.hlp");
  // The chooser for opening has no extra buttons; those belong to the one for saving.
  EXPECT_TRUE(asked.extrasTemplate.empty());
}

TEST_F(OpenFlowTest, OpenSortsWithAutosortOn) {
  const std::string data = file("data.txt", "3 1\n1 2\n2 3\n");
  command(IDM_AUTOSORT);
  chooser = {Pick(data)};
  command(IDM_OPEN);
  ExpectPoints(prog.graph, {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}});
}

TEST_F(OpenFlowTest, ANameWithoutExtensionIsFoundWithTheDefaultOne) {
  // The name on disk is in capitals like the default extension ".TXT", since the file system of
  // the platform may tell the cases apart.
  file("DATA.TXT", kTwoRowText);
  chooser = {Pick(path("DATA"))};
  command(IDM_OPEN);
  ExpectPoints(prog.graph, kTwoRows);
  EXPECT_EQ(caption(), "Quorda - DATA.TXT");
  EXPECT_EQ(prog.doc.of, path("DATA.TXT"));
}

TEST_F(OpenFlowTest, AMissingNameBeepsAndTheChooserStaysUntilCancelled) {
  chooser = {Pick(path("nothing"))};
  command(IDM_OPEN);
  // The script has one step. The second chooser finds none and is taken as cancelled, which is how
  // the loop of asking again ends in these tests.
  EXPECT_EQ(rec.fileDialogs.size(), 2u);  // asked again after the beep
  EXPECT_EQ(rec.fileDialogs[1].directory, dir);
  EXPECT_EQ(rec.beeps, std::vector<unsigned>{0});
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_EQ(prog.graph.numelements(), 0);
  EXPECT_EQ(caption(), "Quorda - (untitled)");
}

TEST_F(OpenFlowTest, CancellingTheChooserKeepsTheGraphAndItsChanges) {
  fill({{1, 2, 0}, {3, 4, 0}});
  prog.bNeedSave = 1;
  // No gives leave to drop the changes, but only a file that is really read may replace the graph.
  // A cancel after it must therefore leave the points and bNeedSave as they were.
  rec.answers = {IDNO};  // do not save first
  command(IDM_OPEN);            // and then cancel the chooser
  EXPECT_EQ(prog.graph.numelements(), 2);
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(OpenFlowTest, ATypedPatternBecomesThePatternForTheRun) {
  const std::string data = file("sound.DAT", kTwoRowText);
  // The first answer holds a wildcard, so it changes the list and the chooser opens again. The
  // second is a plain name, completed with the extension of the new pattern.
  chooser = {Pick(path("*.DAT")), Pick(path("sound"))};
  command(IDM_OPEN);
  ASSERT_EQ(rec.fileDialogs.size(), 2u);
  EXPECT_EQ(rec.fileDialogs[1].pattern, "*.DAT");
  EXPECT_EQ(rec.fileDialogs[1].filters.front(), "*.DAT *.dat");
  EXPECT_EQ(prog.doc.szFileSpec, "*.DAT");
  EXPECT_EQ(prog.doc.szDefExt, ".DAT");
  ExpectPoints(prog.graph, kTwoRows);  // "sound" found as sound.DAT
  // No step is left, so this chooser is cancelled; it is opened only to see that the pattern
  // outlives the command.
  command(IDM_OPEN);
  EXPECT_EQ(rec.fileDialogs.back().pattern, "*.DAT");
}

TEST_F(OpenFlowTest, UnrecognisedContentsLeaveTheGraphAndTheFormerDocument) {
  const std::string data = file("data.txt", kTwoRowText);
  const std::string junk = file("junk.txt", "nothing to see\n");
  // The first open succeeds and sets the document. The second has to put that document's name back
  // after its file turns out to be unreadable as data.
  chooser = {Pick(data), Pick(junk)};
  command(IDM_OPEN);
  command(IDM_OPEN);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Cannot determine data format of input file"});
  ExpectPoints(prog.graph, kTwoRows);
  EXPECT_EQ(caption(), "Quorda - data.txt");
  // Save goes on writing the document shown, never the unrecognised file.
  prog.graph.empty();
  fill({{5, 6, 0}});
  // The graph was replaced by one point, so the contents of the two files tell which of them the
  // save went to.
  EXPECT_EQ(command(IDM_SAVE), 1);
  EXPECT_EQ(ReadText(junk), "nothing to see\n");
  ExpectFileHolds(data, {{5, 6, 0}});
}

TEST_F(OpenFlowTest, ReadFailuresAreReportedByName) {
  struct Case {
    std::string name;
    // A function and not a finished path, so that each file or folder is made only when its own
    // case runs.
    std::function<std::string()> make;  // the path to open
    std::vector<std::string> boxes;
  };
  const std::vector<Case> cases = {
      {"missing", [&] { return path("gone.txt"); }, {"Cannot locate or open file 'gone.txt' for reading"}},
      {"a folder", [&] {
         // The folder has the name of a text file, so the extension does not give it away; the
         // failure has to be found when it is opened.
         std::filesystem::create_directory(path("folder.txt"));
         return path("folder.txt");
       },
       {"Cannot locate or open file 'folder.txt' for reading"}},
      {"too large", [&] {
         const std::string big = file("big.txt", "");
         // Makes the file 2,000,000 bytes long without writing data. The limit has to be noticed
         // from the length, before anything is read.
         std::filesystem::resize_file(big, 2'000'000);
         return big;
       },
       {kMemoryLimitText, "Cannot allocate memory for file 'big.txt'"}},
  };
  for (const Case& c : cases) {
    rec.boxes.clear();
    prog.graph.empty();
    fill({{1, 1, 0}});
    // Opened by name and not through the chooser, which would only beep at a name it cannot find
    // and show no box.
    OpenNamedFile(prog, c.make());
    EXPECT_EQ(boxTexts(), c.boxes) << c.name;
    EXPECT_EQ(prog.graph.numelements(), 1) << c.name;  // the graph on screen stays
  }
}

TEST_F(OpenFlowTest, ReadingStopsAtTheLengthAskedFor) {
  // The ten bytes are used up in three reads of 4, 4 and 2. Each read goes on where the one before
  // stopped, so the order of the calls below matters.
  const int fd = ::open(file("ten.txt", "0123456789").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  Strings s;
  s.empty();
  ASSERT_EQ(s.Resize(4), 1);
  EXPECT_EQ(ReadBlock(fd, s, 4), 1);
  EXPECT_EQ(Contents(s), "0123");
  // The length must be found without moving the read position, or the next block would not start
  // at "4".
  EXPECT_EQ(FileLength(fd), 10);
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 4);  // telling the length moved nothing
  // Six bytes are asked for but the buffer holds four. The result is 0, yet the four that fit,
  // "4567", have been read and the position is now 8.
  EXPECT_EQ(ReadBlock(fd, s, 6), 0);       // no more than the buffer holds
  EXPECT_EQ(Contents(s), "4567");
  ASSERT_EQ(s.Resize(8), 1);
  // A file that ends early also gives 0, and the text is cut to the bytes that came, not left at
  // the eight of the buffer.
  EXPECT_EQ(ReadBlock(fd, s, 8), 0);  // only two are left
  EXPECT_EQ(Contents(s), "89");
  ::close(fd);
}

// ---- unsaved changes --------------------------------------------------------

struct UnsavedCase {
  const char* name;
  int answer;           // to "Save current changes"
  // Without a file of its own, a Yes leads to the Save As chooser, and so the scripted chooser
  // below has a different meaning.
  bool titled;          // the changed graph has a file
  bool opened;          // the open went on
  bool savedFirst;      // the changed graph was written
};

TEST_F(OpenFlowTest, OpenAsksAboutUnsavedChangesFirst) {
  const std::vector<UnsavedCase> cases = {
      {"Yes saves, then opens", IDYES, true, true, true},
      {"No discards", IDNO, true, true, false},
      {"Cancel keeps everything", IDCANCEL, true, false, false},
      {"Yes on an untitled graph whose Save As is cancelled", IDYES, false, false, false},
  };
  const std::string next = file("next.txt", kTwoRowText);
  for (const UnsavedCase& c : cases) {
    // Written again for each case, because the case that saves changes it. The reset of the
    // document after it makes the graph untitled unless the case opens the file.
    const std::string mine = file("mine.txt", "7 8\n");
    prog.doc = DocumentState{};
    if (c.titled) OpenNamedFile(prog, mine);
    prog.graph.empty();
    // Emptying the graph first leaves this single point, so a saved mine.txt can be told from its
    // former "7 8".
    fill({{5, 6, 0}});
    prog.bNeedSave = 1;
    rec.boxes.clear();
    rec.answers = {c.answer};
    // For a titled graph the one step answers the open chooser. For an untitled one it is the Save
    // As chooser that comes first, and cancelling it must stop the open as well.
    chooser = {c.titled ? Pick(next) : ChooserStep([](const FileDialogRequest&, HWND) { return FileDialogResult{}; })};
    command(IDM_OPEN);
    ASSERT_FALSE(rec.boxes.empty()) << c.name;
    EXPECT_EQ(rec.boxes[0].text, std::string("Save current changes: ") + (c.titled ? "mine.txt" : "(untitled)")) << c.name;
    EXPECT_EQ(rec.boxes[0].style, MB_ICONQUESTION | MB_YESNOCANCEL) << c.name;
    if (c.opened) ExpectPoints(prog.graph, kTwoRows, c.name);
    else ExpectPoints(prog.graph, {{5, 6, 0}}, c.name);
    EXPECT_EQ(prog.bNeedSave, c.opened ? 0 : 1) << c.name;
    if (c.titled) {
      // Compares two truths: the text is unchanged exactly when the case does not save first.
      EXPECT_EQ(ReadText(mine) == "7 8\n", !c.savedFirst) << c.name;
    }
    if (c.savedFirst) ExpectFileHolds(mine, {{5, 6, 0}}, c.name);
  }
}

TEST_F(OpenFlowTest, NewDiscardsOnlyOnYesAndStartsUntitledInInsertMode) {
  OpenNamedFile(prog, file("data.txt", kTwoRowText));
  // Autosort and edit mode are turned on only so that New has something to put back; both are off
  // again after the Yes.
  command(IDM_AUTOSORT);
  command(IDM_EDITMODE);
  prog.bNeedSave = 1;
  rec.answers = {IDNO};
  command(IDM_NEW);
  // No means "do not discard", so here it ends the command. In the question asked by Open, No has
  // the opposite effect and gives the changes up.
  EXPECT_EQ(prog.graph.numelements(), 2);
  EXPECT_EQ(rec.boxes.back().text, "Discard unsaved data?");
  rec.answers = {IDYES};
  command(IDM_NEW);
  EXPECT_EQ(prog.graph.numelements(), 0);
  EXPECT_EQ(caption(), "Quorda - (untitled)");
  EXPECT_TRUE(prog.doc.szRealFileName.empty());
  EXPECT_EQ(prog.graph.mode(), kInsertMode);
  EXPECT_EQ(prog.oldwMode, kInsertMode);
  // The state and the menu's check marks are kept separately, so both are tested; a mark left
  // behind would show a mode that is no longer on.
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, IDM_INSERTMODE));
  EXPECT_FALSE(rec.isMenuItemChecked(hwnd, IDM_EDITMODE));
  EXPECT_FALSE(rec.isMenuItemChecked(hwnd, IDM_AUTOSORT));
  EXPECT_EQ(prog.bAutoSort, 0);
  EXPECT_EQ(prog.bNeedSave, 0);
}

// ---- saving ------------------------------------------------------------------

TEST_F(OpenFlowTest, SaveOnAnUntitledGraphRunsSaveAs) {
  fill({{1, 2, 0}, {3, 4, 0}});
  prog.bNeedSave = 1;
  chooser = {Pick(path("out.txt"))};
  EXPECT_EQ(command(IDM_SAVE), 1);
  ASSERT_EQ(rec.fileDialogs.size(), 1u);
  EXPECT_TRUE(rec.fileDialogs[0].save);
  EXPECT_EQ(rec.fileDialogs[0].title, "Save File As...");
  EXPECT_EQ(rec.fileDialogs[0].extrasTemplate, "FileSave");
  EXPECT_EQ(rec.fileDialogs[0].helpContext, 12u);
  ExpectFileHolds(path("out.txt"), kTwoRows);
  EXPECT_EQ(caption(), "Quorda - out.txt");
  EXPECT_EQ(prog.bNeedSave, 0);
  // From now on Save writes there without asking.
  fill({{5, 6, 0}});
  EXPECT_EQ(command(IDM_SAVE), 1);
  // The count of choosers is still the one from the first save, so the second went straight to the
  // file.
  EXPECT_EQ(rec.fileDialogs.size(), 1u);
  EXPECT_EQ(PointsInFile(path("out.txt")).size(), 3u);
}

// A name typed without extension takes the lower-case extension of the
// kind written; one with a period is taken as it stands.
TEST_F(OpenFlowTest, SaveAsGivesANameWithoutPeriodItsKindsExtension) {
  struct Case {
    const char* typed;
    std::vector<int> clicks;
    const char* written;
  };
  const std::vector<Case> cases = {
      {"plain", {}, "plain.txt"},
      {"comma", {kSaveComma}, "comma.txt"},
      {"sound", {kSaveWav}, "sound.wav"},
      {"store", {kSaveTimeStore}, "store.sig"},
      {"freq", {kSaveFreqStore}, "freq.sig"},
      {"dotted.dat", {kSaveWav}, "dotted.dat"},
  };
  for (const Case& c : cases) {
    // fill adds to the points of the earlier passes. At least two different x values are there in
    // each, which the store and WAV kinds need to be resampled.
    fill({{1, 2, 0}, {2, 3, 0}});
    // The kind chosen in one pass stays in the graph, so it is put back to the default; otherwise
    // "comma" would start from what was chosen last.
    prog.graph.setformat(DefaultDataType());
    chooser = {Pick(path(c.typed), c.clicks)};
    EXPECT_EQ(command(IDM_SAVEAS), 1) << c.typed;
    EXPECT_TRUE(std::filesystem::exists(path(c.written))) << c.typed;
    EXPECT_EQ(caption(), std::string("Quorda - ") + c.written);
  }
  EXPECT_EQ(filesInDir(), (std::vector<std::string>{"comma.txt", "dotted.dat", "freq.sig", "plain.txt", "sound.wav", "store.sig"}));
}

// After a pattern typed in the open chooser, its extension is the one a
// saved name gets, whatever the kind.
TEST_F(OpenFlowTest, AfterATypedPatternSaveAsAppendsThePatternsExtension) {
  // This chooser is cancelled after the pattern has been taken. The extension ".DAT" stays all the
  // same and from then on outranks ".wav" for a WAV.
  chooser = {Pick(path("*.DAT"))};
  command(IDM_OPEN);
  fill({{0, 1, 0}, {1, 2, 0}, {2, 3, 0}});
  chooser = {Pick(path("plain"), {kSaveWav})};
  EXPECT_EQ(command(IDM_SAVEAS), 1);
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"plain.DAT"});
}

// The save chooser's filter shows the files of the kind about to be
// written: text tables, WAV, SIG.
TEST_F(OpenFlowTest, TheSaveChoosersFilterFollowsTheKind) {
  fill({{1, 2, 0}});
  chooser = {Pick(path("out.txt"), {kSaveWav, kSaveTab, kSaveTimeStore, kSaveOneColumn, kSaveFreqStore, kSaveComma})};
  EXPECT_EQ(command(IDM_SAVEAS), 1);
  // One entry comes from the opening and one from each of the six clicks: text 0, WAV 1, tab 0,
  // time store 2, one column 2, frequency store 2, comma 0. One column clicked under a time store
  // leaves no kind checked, so the filter stays where it was.
  EXPECT_EQ(rec.shownFilters, (std::vector<int>{0, 1, 0, 2, 2, 2, 0}));
  ASSERT_EQ(rec.fileDialogs.size(), 1u);
  EXPECT_EQ(rec.fileDialogs[0].filters,
            (std::vector<std::string>{"Text tables (*.TXT *.txt *.csv *.tsv)", "WAV sound files (*.wav *.WAV)", "SIG files (*.sig *.SIG)", "All files (*)"}));
}

TEST_F(OpenFlowTest, SaveAsToAnExistingFileAsksAndNoWritesNothing) {
  const std::string mine = file("mine.txt", "7 8\n");
  const std::string other = file("other.txt", "keep me\n");
  OpenNamedFile(prog, mine);
  fill({{5, 6, 0}});
  prog.bNeedSave = 1;
  rec.answers = {IDNO};
  chooser = {Pick(other)};
  // The result 0 tells callers such as Open and Close that nothing was saved, so they do not go on
  // and lose the changes.
  EXPECT_EQ(command(IDM_SAVEAS), 0);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Replace existing 'other.txt'"});
  EXPECT_EQ(rec.boxes[0].style, MB_ICONQUESTION | MB_YESNO);
  // wStatus is 1 here because the chosen file exists; a new name gives 0, as the next test shows.
  EXPECT_EQ(prog.doc.wStatus, 1);
  EXPECT_EQ(ReadText(other), "keep me\n");
  EXPECT_EQ(caption(), "Quorda - mine.txt");
  EXPECT_EQ(prog.bNeedSave, 1);
  // The declined file stays untouched by a later Save too.
  EXPECT_EQ(command(IDM_SAVE), 1);
  EXPECT_EQ(ReadText(other), "keep me\n");
  ExpectFileHolds(mine, {{7, 8, 0}, {5, 6, 0}});
  // Yes replaces it.
  rec.answers = {IDYES};
  chooser = {Pick(other)};
  EXPECT_EQ(command(IDM_SAVEAS), 1);
  ExpectFileHolds(other, {{7, 8, 0}, {5, 6, 0}});
  EXPECT_EQ(caption(), "Quorda - other.txt");
}

TEST_F(OpenFlowTest, ANewNameIsCreatedWithoutQuestion) {
  fill({{1, 2, 0}});
  chooser = {Pick(path("new.txt"))};
  EXPECT_EQ(command(IDM_SAVEAS), 1);
  EXPECT_EQ(prog.doc.wStatus, 0);
  EXPECT_TRUE(rec.boxes.empty());
}

// One point makes no sound: the save fails, and the name chosen for it
// stays free.
TEST_F(OpenFlowTest, AFailedSaveAsLeavesNoNewFile) {
  // A single point spans no time, so there is nothing to resample. An output file created before
  // this is found out would be left behind empty.
  fill({{1, 2, 0}});
  prog.bNeedSave = 1;
  chooser = {Pick(path("new"), {kSaveWav})};
  EXPECT_EQ(command(IDM_SAVEAS), 0);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error when writing to output file"});
  EXPECT_EQ(filesInDir(), std::vector<std::string>{});
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(OpenFlowTest, SaveAsRefusesNamesItCannotCreateAndAsksAgain) {
  file("plain.txt", "a file, not a folder\n");
  fill({{1, 2, 0}});
  prog.bNeedSave = 1;
  // The first name goes through a file as if it were a folder, and the second has a wildcard,
  // which cannot be saved to. Both beep, and the third chooser, without a step, is cancelled.
  chooser = {Pick(path("plain.txt/out.txt")), Pick(path("out*.txt"))};
  EXPECT_EQ(command(IDM_SAVEAS), 0);
  ASSERT_EQ(rec.fileDialogs.size(), 3u);
  EXPECT_EQ(rec.fileDialogs[2].pattern, "*.*");  // an invalid name lists everything
  EXPECT_EQ(rec.beeps, (std::vector<unsigned>{0, 0}));
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"plain.txt"});
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(OpenFlowTest, AFolderChosenForSavingIsEnteredNotWritten) {
  std::filesystem::create_directory(path("sub"));
  fill({{1, 2, 0}});
  chooser = {Pick(path("sub")), Pick("out.txt")};
  // Replaces the second step, because the folder is known only from the request. The name is built
  // from the directory the chooser was opened in, as a user in that folder would pick it.
  chooser[1] = [this](const FileDialogRequest& r, HWND) { return FileDialogResult{true, r.directory + "/out.txt"}; };
  EXPECT_EQ(command(IDM_SAVEAS), 1);
  EXPECT_EQ(rec.fileDialogs[1].directory, path("sub"));
  EXPECT_TRUE(std::filesystem::exists(path("sub/out.txt")));
}

TEST_F(OpenFlowTest, AnEmptyGraphSavedAsTextGivesAnEmptyFile) {
  const std::string old = file("old.txt", kTwoRowText);
  rec.answers = {IDYES};
  // The first file is new and needs no answer; the second exists and takes the one Yes. Its old
  // rows must be gone, so an empty graph really replaces a file and is not skipped.
  chooser = {Pick(path("empty.txt")), Pick(old)};
  EXPECT_EQ(command(IDM_SAVEAS), 1);
  EXPECT_EQ(std::filesystem::file_size(path("empty.txt")), 0u);
  EXPECT_EQ(command(IDM_SAVEAS), 1);
  EXPECT_EQ(ReadText(old), "");
}

// Writing fails part-way: the file grows past the size this process may write.
class FileSizeLimit {
 public:
  // Passing the limit raises SIGXFSZ, which would end the process. The signal is therefore ignored
  // before the limit is lowered, and the write fails with an error instead. The hard limit is
  // kept, or the soft one could not be raised again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    previous = signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undone in the reverse order: the limit is lifted first, so that the signal cannot arrive once
  // its former handling is back.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
  }

 private:
  rlimit saved{};
  sighandler_t previous;
};

TEST_F(OpenFlowTest, AFailedWriteLeavesTheFormerFileWhole) {
  const std::string data = file("data.txt", kTwoRowText);
  OpenNamedFile(prog, data);
  // Even at 4 bytes a line, 2000 points make 8000 bytes, well past the limit of 4096. The write
  // thus fails after it has begun, not when the file is opened.
  for (int i = 0; i < 2000; ++i) prog.graph.addpoint(Points(static_cast<float>(i), 1, 0, 0));
  prog.bNeedSave = 1;
  {
    // The limit lasts only to the closing brace, so the checks and the test's own output are
    // written without it.
    const FileSizeLimit limit(4096);
    EXPECT_EQ(command(IDM_SAVE), 0);
  }
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Cannot write file 'data.txt' to disk"});
  // The old text can survive only if the new contents go to another file that takes the place of
  // the old one after it is complete.
  EXPECT_EQ(ReadText(data), kTwoRowText);
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"data.txt"});  // no half-written leftover
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(OpenFlowTest, SavingIntoAVanishedFolderReportsItAndKeepsTheChanges) {
  std::filesystem::create_directory(path("sub"));
  OpenNamedFile(prog, file("sub/data.txt", kTwoRowText));
  // The folder goes after the file was opened, so the document still names a path that can no
  // longer be created.
  std::filesystem::remove_all(path("sub"));
  prog.bNeedSave = 1;
  EXPECT_EQ(command(IDM_SAVE), 0);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Cannot create file 'data.txt'"});
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(OpenFlowTest, SaveReplacesTheFileALinkNamesAndKeepsItsPermissions) {
  const std::string data = file("data.txt", kTwoRowText);
  // A set of permissions that differs from the usual ones for a new file, so a replacement made
  // with default permissions would be noticed.
  std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  std::filesystem::create_symlink(data, path("link.txt"));
  OpenNamedFile(prog, path("link.txt"));
  fill({{5, 6, 0}});
  EXPECT_EQ(command(IDM_SAVE), 1);
  // Replacing the path as opened would turn the link into a plain file and leave data.txt with its
  // two old rows. The link has to be followed first.
  EXPECT_TRUE(std::filesystem::is_symlink(path("link.txt")));
  EXPECT_EQ(PointsInFile(data).size(), 3u);
  EXPECT_EQ(std::filesystem::status(data).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
}

TEST_F(OpenFlowTest, AGraphThatCannotBeWrittenInItsKindIsReported) {
  const std::string tooMany =
      "There seem to be too many points using this resample size.\nLook for 2 points that are VERY close together.";
  struct Case {
    const char* name;
    std::vector<XYZ> points;
    std::vector<std::string> boxes;
  };
  // The step of resampling follows from the points that lie closest together. With a gap of
  // 0.000001 over a range of 1000 this would take about a thousand million samples, which is
  // refused before the general message appears.
  const std::vector<Case> cases = {
      {"a time store needs two distinct x", {{1, 1, 0}}, {"Error when writing to output file"}},
      {"a time store too fine to resample", {{0, 1, 0}, {1e-6f, 2, 0}, {1000, 3, 0}},
       {tooMany, "Error when writing to output file"}},
  };
  for (const Case& c : cases) {
    OpenNamedFile(prog, file("data.txt", kTwoRowText));
    rec.boxes.clear();
    prog.graph.empty();
    // The kind is set after the open, because reading the file gives the graph the kind of its
    // text.
    prog.graph.setformat(DataType(4, 0, 1, ""));
    for (const XYZ& p : c.points) prog.graph.addpoint(Points(p.x, p.y, p.z, 0));
    prog.bNeedSave = 1;
    EXPECT_EQ(command(IDM_SAVE), 0) << c.name;
    EXPECT_EQ(boxTexts(), c.boxes) << c.name;
    EXPECT_EQ(ReadText(path("data.txt")), kTwoRowText) << c.name;
    EXPECT_EQ(prog.bNeedSave, 1) << c.name;
  }
}

// A point 100 s after the others: more samples at 11025 a second than the
// sample buffer may hold. The save fails as for any graph its kind cannot
// take, so the file keeps its bytes and closing still asks; its No saves
// first, fails the same way and keeps the window.
TEST_F(OpenFlowTest, AWaveSavePastTheMemoryLimitKeepsTheFileAndTheChanges) {
  // The boxes appear in this order, and the answers scripted below follow it: OK, OK, and then No
  // to the question about large data.
  const std::vector<std::string> failedSave = {kMemoryLimitText, "Error when writing to output file", kLargeDataQuestion};
  const std::string before = wavfiles::With([](wavfiles::WavFile& f) { f.samples = wavfiles::Ramp(8); }).bytes();
  const std::string keep = file("keep.wav", before);
  OpenNamedFile(prog, keep);
  ASSERT_TRUE(prog.graph.getformat().IsWAV());
  // From 0 to 100 s at 11025 a second comes to 1,102,500 samples, though the graph itself holds
  // only a few points.
  prog.graph.addpoint(Points(100, 1, 0, 0));
  prog.bNeedSave = 1;
  rec.answers = {IDOK, IDOK, IDNO};
  EXPECT_EQ(command(IDM_SAVE), 0);
  EXPECT_EQ(boxTexts(), failedSave);
  EXPECT_EQ(ReadText(keep), before);
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"keep.wav"});
  EXPECT_EQ(prog.bNeedSave, 1);
  rec.boxes.clear();
  // Closing asks one question more, so its No comes first and the three answers of the failed save
  // follow.
  rec.answers = {IDNO, IDOK, IDOK, IDNO};
  os().sendMessage(hwnd, WM_CLOSE, 0, 0);
  std::vector<std::string> closing = {"Discard unsaved data?"};
  closing.insert(closing.end(), failedSave.begin(), failedSave.end());
  EXPECT_EQ(boxTexts(), closing);
  // A save that fails during the close must stop it; otherwise the window would take the unsaved
  // point with it.
  EXPECT_TRUE(rec.isWindow(hwnd));
  EXPECT_EQ(ReadText(keep), before);
}

TEST_F(OpenFlowTest, SaveWritesACopySoTheGraphOnScreenKeepsItsOrder) {
  command(IDM_AUTOSORT);  // Autosort on: the file is written in x order
  OpenNamedFile(prog, file("data.txt", kTwoRowText));
  // Added at the end although its x is the smallest. The file has it first, while on the screen's
  // graph it is still at index 2.
  prog.graph.addpoint(Points(0, 9, 0, 0));
  EXPECT_EQ(command(IDM_SAVE), 1);
  ExpectFileHolds(path("data.txt"), {{0, 9, 0}, {1, 2, 0}, {3, 4, 0}});
  EXPECT_EQ(prog.graph.getpoint(2).x, 0.0f);
}

// The writer sorts a WAV's points and resamples a SIG's; Autosort sorts what
// is written. None of it may reach the graph on screen, whichever kind.
TEST_F(OpenFlowTest, SavingInAnyKindLeavesTheGraphOnScreenAsItWas) {
  struct Case {
    const char* file;
    std::vector<int> kind;
    bool autosort;
  } const cases[] = {
      {"sorted.txt", {}, true}, {"plain.txt", {}, false}, {"store.sig", {kSaveTimeStore}, false},
      {"freq.sig", {kSaveFreqStore}, false}, {"sound.wav", {kSaveWav}, false},
  };
  for (const Case& c : cases) {
    prog.bAutoSort = c.autosort;
    // The x values are out of order and unevenly spaced, so both sorting and resampling would
    // show. The points pile up from pass to pass, which does no harm, as each pass compares with
    // its own record.
    fill({{3, 30, 1}, {0, 0, 1}, {0.5f, 5, 1}, {2, 20, 1}});
    Graph before;
    before = prog.graph;
    chooser = {Pick(path(c.file), c.kind)};
    ASSERT_EQ(command(IDM_SAVEAS), 1) << c.file;
    EXPECT_GT(ReadText(path(c.file)).size(), 0u) << c.file;
    // The counts must agree before the loop reads both graphs by the same index.
    ASSERT_EQ(prog.graph.numelements(), before.numelements()) << c.file;
    for (std::int32_t i = 0; i < before.numelements(); ++i)
      EXPECT_EQ(prog.graph.getpoint(i).x, before.getpoint(i).x) << c.file << " point " << i;
  }
}

// ---- start-up and shut-down -------------------------------------------------------

class CommandLineTest : public OpenFlowTest {
 protected:
  // Called while the fixture starts the program, so the file exists before the command line that
  // names it is read. By the time a test body runs, the open is over.
  std::string commandLine() const override { return file("start.txt", kTwoRowText); }
};

TEST_F(CommandLineTest, TheFileNamedOnTheCommandLineIsOpenedWithoutTheChooser) {
  ExpectPoints(prog.graph, kTwoRows);
  EXPECT_EQ(caption(), "Quorda - start.txt");
  EXPECT_EQ(prog.doc.realPath, path("start.txt"));
  EXPECT_TRUE(rec.fileDialogs.empty());
  EXPECT_EQ(prog.bNeedSave, 0);
}

TEST_F(OpenFlowTest, ClosingWithUnsavedChangesAndNoSavesFirst) {
  const std::string data = file("data.txt", kTwoRowText);
  OpenNamedFile(prog, data);
  fill({{5, 6, 0}});
  prog.bNeedSave = 1;
  // The question on closing is whether to discard, so No means save and then close.
  rec.answers = {IDNO};
  os().sendMessage(hwnd, WM_CLOSE, 0, 0);
  EXPECT_FALSE(rec.isWindow(hwnd));
  EXPECT_EQ(PointsInFile(data).size(), 3u);
}

// ---- Clear -------------------------------------------------------------------------

TEST_F(OpenFlowTest, ClearBeepsOutsideEditModeOrWithoutACurrentPoint) {
  fill({{1, 1, 0}, {2, 2, 0}});
  // A point is current here, so the first beep can come only from insert mode. Later the mode is
  // right and the selection is gone, so the second has the other cause.
  prog.graph.selectpoint(0);
  command(IDM_CLEAR);  // insert mode
  command(IDM_EDITMODE);
  prog.graph.unselectall();
  command(IDM_CLEAR);  // edit mode, nothing current
  EXPECT_EQ(rec.beeps, (std::vector<unsigned>{0, 0}));
  EXPECT_EQ(prog.graph.numelements(), 2);
  EXPECT_EQ(prog.bNeedSave, 0);
}

TEST_F(OpenFlowTest, ClearDeletesTheMarkedPointsInEditMode) {
  // The menu item and the Delete key are separate commands that must do the same. The points, the
  // flag and the recording are set anew for each.
  for (WPARAM key : {IDM_CLEAR, IDM_DELETEKEY}) {
    prog.graph.empty();
    fill({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
    command(IDM_EDITMODE);
    prog.graph.selectpoint(1);
    prog.bNeedSave = 0;
    // Emptied just before the command, so that whatever is recorded afterwards was drawn by the
    // deletion and not by the selection or the change of mode.
    rec.drawing.clear();
    command(key);
    ExpectPoints(prog.graph, {{1, 1, 0}, {3, 3, 0}}, std::to_string(key));
    EXPECT_EQ(prog.bNeedSave, 1);
    EXPECT_FALSE(rec.drawing.empty()) << key;  // the point was wiped from the screen
  }
  EXPECT_TRUE(rec.beeps.empty());
}

}  // namespace
