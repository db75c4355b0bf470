// New, Open, Save and Save As on a document of its own, with real files in a
// folder of the test's, the questions answered by script and recorded, and
// the memory messages of the buffers recorded on the platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "document/opensave.h"
#include "files/textformat.h"
#include "tests/support/program_fixture.h"

namespace {

// Answers from a script, in order (Yes once it runs out), and keeps what was asked.
class ScriptedAsker : public Asker {
 public:
  explicit ScriptedAsker(std::vector<Answer> answers = {}) : answers(std::move(answers)) {}
  // The question is recorded before an answer is picked, so asked also holds the questions that
  // fall past the end of the script.
  Answer ask(Question question, const std::string& name) override {
    asked.push_back(QuestionText(question, name));
    if (next < answers.size()) return answers[next++];
    return Answer::Yes;
  }
  // Tests compare this whole list, so an extra question fails them just as a missing one does.
  std::vector<std::string> asked;

 private:
  std::vector<Answer> answers;
  // Index of the next scripted answer; it stops at the script's length, and from there on ask
  // answers Yes.
  std::size_t next = 0;
};

// Keeps the texts in the order told and drops the style and the flags; a test that cares for those
// looks at the messages themselves.
std::vector<std::string> Texts(const Outcome& told) {
  std::vector<std::string> texts;
  for (const Message& m : told.messages) texts.push_back(m.text);
  return texts;
}

// The writer's lines of a table of two columns separated by a blank, each
// point given as its x and a tenth of its y, both single digits.
std::string TableText(const std::vector<std::pair<int, int>>& points) {
  // The pair {3, 3} becomes "3.000000E+00 3.000000E+01" and CR LF, the point (3, 30). The digit is
  // pasted in front of the fraction, so a 12 would give 12.000000E+00, which is not exponent form
  // with one leading digit.
  std::string text;
  for (const auto& [x, y] : points) text += std::to_string(x) + ".000000E+00 " + std::to_string(y) + ".000000E+01\r\n";
  return text;
}

class OpenSaveTest : public FolderTest {
 protected:
  // Writes the file and returns its full path, so that a call can stand as the argument of an
  // open. An existing file of that name gets the new text.
  std::string file(const std::string& name, const std::string& text) const {
    WriteText(path(name), text);
    return path(name);
  }
  // The document opened from a file of (3, 30) and (1, 10), left with changes.
  void changedDocument() {
    // A failed ASSERT returns from this helper alone; the test that called it runs on.
    ASSERT_TRUE(OpenFile(d, file("mine.txt", "3 30\n1 10\n"), "mine.txt"));
    // Set after the open, because opening a file clears the flag.
    d.bNeedSave = 1;
  }

  Document d;
};

TEST_F(OpenSaveTest, AFileOpensAsTheDocumentByItsName) {
  // Set beforehand, so that the 0 expected below shows that opening cleared it.
  d.bNeedSave = 1;
  const Outcome opened = OpenFile(d, file("in.txt", "3 30\n1 10\n"), "in.txt");
  EXPECT_TRUE(opened.ok);
  EXPECT_TRUE(opened.messages.empty());
  ExpectPoints(d.graph, {{3, 30, 0}, {1, 10, 0}});
  EXPECT_EQ(d.doc.szRealFileName, "in.txt");
  EXPECT_EQ(d.doc.realPath, path("in.txt"));
  EXPECT_EQ(d.bNeedSave, 0);
  // The same file once more, now under Autosort: the points that came in file order, 3 before 1,
  // come sorted by x.
  d.bAutoSort = 1;
  EXPECT_TRUE(OpenFile(d, path("in.txt"), "in.txt"));
  ExpectPoints(d.graph, {{1, 10, 0}, {3, 30, 0}});
}

// The path tried and the name told are separate arguments: the messages speak of next.txt whatever
// the path was, and the document goes on being mine.txt.
TEST_F(OpenSaveTest, WhatCannotBeOpenedLeavesTheDocumentAsItWas) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {path("gone.txt"), {"Cannot locate or open file 'next.txt' for reading"}},
      {file("words.txt", "only words here\n"), {"Cannot determine data format of input file"}},
      {dir, {"Cannot locate or open file 'next.txt' for reading"}},
  };
  // Done once for all the cases, so each refusal also has to leave the document intact for the
  // next one.
  changedDocument();
  for (const auto& [at, texts] : cases) {
    const Outcome opened = OpenFile(d, at, "next.txt");
    EXPECT_FALSE(opened.ok) << at;
    EXPECT_EQ(Texts(opened), texts) << at;
    ExpectPoints(d.graph, {{3, 30, 0}, {1, 10, 0}}, at);
    EXPECT_EQ(d.doc.szRealFileName, "mine.txt") << at;
    EXPECT_EQ(d.bNeedSave, 1) << at;
  }
}

// Bytes of a stream are held to the length of the longest file.
TEST_F(OpenSaveTest, BytesOpenAsAFileOfTheirLengthWould) {
  const std::string table = "1 10\n2 20\n";
  // The table takes 10 bytes and line ends fill the rest, which makes the text exactly as long as
  // the limit without adding a point.
  std::string longest = table + std::string(kStringsLengthLimit - table.size(), '\n');
  // The span looks into the string's own storage and copies nothing. It is made afresh for each
  // call, since appending to the string may move that storage.
  const auto bytes = [](const std::string& s) { return std::span(reinterpret_cast<const unsigned char*>(s.data()), s.size()); };
  const Outcome opened = OpenBytes(d, bytes(longest), "standard input");
  EXPECT_TRUE(opened.ok);
  ExpectPoints(d.graph, {{1, 10, 0}, {2, 20, 0}});
  EXPECT_EQ(d.doc.szRealFileName, "standard input");
  EXPECT_EQ(d.doc.realPath, "");
  // One byte past the limit is enough to be refused.
  longest += '\n';
  // Emptied first, so that the count of 0 at the end shows that the refused bytes added no point.
  d.graph.empty();
  const Outcome refused = OpenBytes(d, bytes(longest), "standard input");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(Texts(refused), (std::vector<std::string>{kMemoryLimitText, "Cannot allocate memory for file 'standard input'"}));
  EXPECT_TRUE(refused.messages.front().ownerless);
  // The memory message comes back in the outcome, ahead of the one naming the file, and is not
  // shown as a box as well.
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_EQ(d.graph.numelements(), 0);
}

TEST_F(OpenSaveTest, NewDiscardsUnsavedChangesOnlyOnYes) {
  struct Case {
    const char* name;
    int needSave;
    Answer answer;
    bool emptied;
  } const cases[] = {
      {"no changes: no question", 0, Answer::No, true},
      {"Yes discards", 1, Answer::Yes, true},
      {"No keeps", 1, Answer::No, false},
      {"Cancel keeps", 1, Answer::Cancel, false},
  };
  for (const Case& c : cases) {
    // Opened again in each round, because the case before may have emptied the document.
    changedDocument();
    d.bNeedSave = c.needSave;
    // Autosort and Edit mode are set away from what a new document has, so that a reset can be
    // told from values left alone.
    d.bAutoSort = 1;
    d.graph.setmode(kEditMode);
    ScriptedAsker asker({c.answer});
    EXPECT_EQ(NewDocument(d, asker).ok, c.emptied) << c.name;
    EXPECT_EQ(asker.asked, c.needSave ? std::vector<std::string>{"Discard unsaved data?"} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(d.graph.numelements(), c.emptied ? 0 : 2) << c.name;
    EXPECT_EQ(d.doc.szRealFileName, c.emptied ? "" : "mine.txt") << c.name;
    EXPECT_EQ(d.graph.mode(), c.emptied ? kInsertMode : kEditMode) << c.name;
    EXPECT_EQ(d.bAutoSort, c.emptied ? 0 : 1) << c.name;
    EXPECT_EQ(d.bNeedSave, c.emptied ? 0 : 1) << c.name;
  }
}

TEST_F(OpenSaveTest, UnsavedChangesAreSavedFirstOnYesAndKeptOnCancel) {
  struct Case {
    const char* name;
    int needSave;
    Answer answer;
    bool writes;  // what saving first gives
    // ready is what ReadyToLeave returns, saved whether it called the function that saves. After
    // Yes the result of that save decides: a failed one means not ready.
    bool ready, saved;
  } const cases[] = {
      {"no changes", 0, Answer::Cancel, true, true, false},
      {"Yes, written", 1, Answer::Yes, true, true, true},
      {"Yes, not written", 1, Answer::Yes, false, false, true},
      {"No", 1, Answer::No, true, true, false},
      {"Cancel", 1, Answer::Cancel, true, false, false},
  };
  for (const Case& c : cases) {
    // An untitled document goes through the same cases; just the name in the question differs.
    for (const bool titled : {true, false}) {
      Document left;
      if (titled) left.doc.szRealFileName = "mine.txt";
      left.bNeedSave = c.needSave;
      ScriptedAsker asker({c.answer});
      bool saved = false;
      // The comma expression notes the call first and then returns the case's result of writing.
      EXPECT_EQ(ReadyToLeave(left, asker, [&] { return saved = true, c.writes; }), c.ready) << c.name;
      EXPECT_EQ(saved, c.saved) << c.name;
      const std::string question = std::string("Save current changes: ") + (titled ? "mine.txt" : "(untitled)");
      EXPECT_EQ(asker.asked, c.needSave ? std::vector<std::string>{question} : std::vector<std::string>{}) << c.name;
    }
  }
}

TEST_F(OpenSaveTest, SaveAsWritesANewFileAndMakesItTheDocument) {
  changedDocument();
  // Without a script it would answer Yes; that new.txt does not exist yet is why no question is
  // expected.
  ScriptedAsker asker;
  const Outcome saved = SaveDocumentAs(d, asker, path("new.txt"), d.graph.getformat());
  EXPECT_TRUE(saved.ok);
  EXPECT_TRUE(saved.messages.empty());
  EXPECT_TRUE(asker.asked.empty());
  EXPECT_EQ(ReadText(path("new.txt")), TableText({{3, 3}, {1, 1}}));
  EXPECT_EQ(d.doc.szRealFileName, "new.txt");
  EXPECT_EQ(d.doc.realPath, path("new.txt"));
  EXPECT_EQ(d.bNeedSave, 0);
  // SaveDocument is given no path, so finding the third point in new.txt shows that Save As made
  // that file the document's own. The file is written anew, not appended to.
  d.graph.addpoint(Points(2, 20, 0, 0));
  d.bNeedSave = 1;
  EXPECT_TRUE(SaveDocument(d));
  EXPECT_EQ(ReadText(path("new.txt")), TableText({{3, 3}, {1, 1}, {2, 2}}));
  EXPECT_EQ(d.bNeedSave, 0);
}

// Cancel replaces the file just as Yes does; No alone keeps it, and then the outcome is not ok but
// has no message.
TEST_F(OpenSaveTest, AnExistingFileIsReplacedUnlessTheAnswerIsNo) {
  for (const Answer answer : {Answer::No, Answer::Yes, Answer::Cancel}) {
    changedDocument();
    // Written again in each round, since a Yes before it has replaced the contents.
    const std::string other = file("other.txt", "keep me\n");
    ScriptedAsker asker({answer});
    const Outcome saved = SaveDocumentAs(d, asker, other, d.graph.getformat());
    const bool replaced = answer != Answer::No;
    EXPECT_EQ(saved.ok, replaced);
    EXPECT_TRUE(saved.messages.empty());
    EXPECT_EQ(asker.asked, std::vector<std::string>{"Replace existing 'other.txt'"});
    EXPECT_EQ(ReadText(other), replaced ? TableText({{3, 3}, {1, 1}}) : "keep me\n");
    EXPECT_EQ(d.doc.szRealFileName, replaced ? "other.txt" : "mine.txt");
    EXPECT_EQ(d.bNeedSave, replaced ? 0 : 1);
  }
}

// One point makes no sound: nothing is written, and the changes stay to be saved.
TEST_F(OpenSaveTest, AKindTheDataCannotTakeWritesNothing) {
  changedDocument();
  d.graph.empty();
  d.graph.addpoint(Points(5, 1, 0, 0));
  const DataType wav = DetermineFormat(d.graph.getformat(), DataType(6, 0, 0, ""), ' ');
  ScriptedAsker asker;
  // The first name is a file that exists and must keep its bytes, the second one that must not
  // come into being.
  for (const std::string& name : {std::string("mine.txt"), std::string("new.wav")}) {
    const Outcome saved = SaveDocumentAs(d, asker, path(name), wav);
    EXPECT_FALSE(saved.ok) << name;
    EXPECT_EQ(Texts(saved), std::vector<std::string>{"Error when writing to output file"}) << name;
  }
  EXPECT_EQ(ReadText(path("mine.txt")), "3 30\n1 10\n");
  EXPECT_FALSE(std::filesystem::exists(path("new.wav")));
  EXPECT_EQ(d.doc.szRealFileName, "mine.txt");
  EXPECT_EQ(d.bNeedSave, 1);
}

TEST_F(OpenSaveTest, AWriteThatFailsKeepsTheChangesAndTheDocument) {
  changedDocument();
  ScriptedAsker asker;
  // The folder is missing, so the file cannot be created. The message names the last part of the
  // path, not the whole of it.
  const Outcome saved = SaveDocumentAs(d, asker, path("nofolder/x.txt"), d.graph.getformat());
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(Texts(saved), std::vector<std::string>{"Cannot create file 'x.txt'"});
  EXPECT_EQ(d.doc.szRealFileName, "mine.txt");
  EXPECT_EQ(d.bNeedSave, 1);
}

TEST_F(OpenSaveTest, AnUntitledDocumentIsNotSavedWithoutAName) {
  d.graph.addpoint(Points(1, 10, 0, 0));
  d.bNeedSave = 1;
  // With no name to save under, the outcome fails without a message, so a caller learns of it from
  // ok alone.
  const Outcome saved = SaveDocument(d);
  EXPECT_FALSE(saved.ok);
  EXPECT_TRUE(saved.messages.empty());
  EXPECT_EQ(d.bNeedSave, 1);
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// The bytes are those of the file Save As writes; Autosort sorts them, not the graph.
TEST_F(OpenSaveTest, TheFilesBytesAreMadeInMemory) {
  changedDocument();
  // Switched on after the open, so the graph still holds 3 before 1 while the bytes must have 1
  // before 3.
  d.bAutoSort = 1;
  Strings bytes;
  const Outcome made = MakeFileBytes(d, d.graph.getformat(), bytes);
  EXPECT_TRUE(made.ok);
  EXPECT_EQ(Contents(bytes), TableText({{1, 1}, {3, 3}}));
  ExpectPoints(d.graph, {{3, 30, 0}, {1, 10, 0}});
  // Making the bytes does not count as saving: the changes stay marked and the file on disk stays
  // as it was.
  EXPECT_EQ(d.bNeedSave, 1);
  EXPECT_EQ(ReadText(path("mine.txt")), "3 30\n1 10\n");
}

}  // namespace
