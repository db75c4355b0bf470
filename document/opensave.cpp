#include "document/opensave.h"

#include "core/commands.h"
#include "core/memblock.h"
#include "files/diskfile.h"
#include "files/textformat.h"
#include "files/textwriter.h"
#include "process/sort.h"
#include "soundfiles/soundfile.h"

namespace {

// With Large Data on, bytes the program's own readers did not take (a WAV
// they refuse among them) are read as a sound file when libsndfile knows
// them; its outcome then stands instead of theirs. False when it does not
// know them, or Large Data is off: their outcome stands.
bool TakeSound(const Strings& bytes, const std::string& name, int channel, Graph& loaded, Outcome& told) {
  SoundDescription description;
  if (!LargeDataOn() || !DescribeSound(bytesOf(bytes), name, description)) return false;
  told = ReadSound(bytesOf(bytes), name, channel, loaded);
  return true;
}

// The graph read becomes the document's, as a file opened.
void TakeGraph(Document& d, const Graph& loaded, const std::string& name, const std::string& path, Outcome& told) {
  d.graph.empty();
  d.graph = loaded;
  told.append(d.graph.takeMemoryMessages());
  d.bNeedSave = 0;
  d.doc.szRealFileName = name;
  d.doc.realPath = path;
  if (d.bAutoSort) told.append(sortpoints(d.graph));
}

// The bytes in the buffer recognised into `loaded`; `sound` tells whether
// the sound reader read them (or refused the channel asked for).
Outcome Recognise(Strings& bytes, const std::string& name, int channel, Graph& loaded, bool& sound) {
  Outcome told;
  // A channel past the first is the sound reader's to find or refuse, even
  // in a file the WAV reader takes: that one has only one.
  sound = channel > 0 && TakeSound(bytes, name, channel, loaded, told);
  if (sound) return told;
  told = Text2Graph(bytes, loaded);
  sound = !told && TakeSound(bytes, name, channel, loaded, told);
  return told;
}

// The text read into the document's buffer is recognised into a graph of
// its own first, so that contents that are not data leave the graph as it was.
Outcome TakeText(Document& d, Outcome read, const std::string& name, const std::string& path, int channel) {
  Graph loaded;
  bool sound = false;
  const Outcome recognised = read.ok ? Recognise(d.sTextBuf, name, channel, loaded, sound) : Outcome{};
  d.sTextBuf.empty();
  if (!read.ok) return read;
  if (!read.passes(recognised)) {
    if (!sound) return read.fail("Cannot determine data format of input file");
    read.ok = false;
    return read;
  }
  TakeGraph(d, loaded, name, path, read);
  return read;
}

// The writer sorts a WAV's points and resamples a SIG's, and Autosort sorts
// what is written: then a copy is written, so that none of it reaches the
// graph on screen. Any other graph is written as it stands, uncopied.
bool WritingChangesTheGraph(const Document& d) {
  const DataType kind = d.graph.getformat();
  return kind.IsWAV() || kind.IsSig() || (d.bAutoSort && !d.graph.issorted(kX));
}

Outcome BuildFileText(Document& d, Strings& bytes) {
  bytes.empty();
  Outcome told;
  Graph copy;
  Graph* written = &d.graph;
  if (WritingChangesTheGraph(d)) {
    copy = d.graph;
    told.append(copy.takeMemoryMessages());
    if (d.bAutoSort) told.append(sortpoints(copy));
    written = &copy;
  }
  if (!told.passes(Graph2Text(*written, bytes, d.wave))) told.fail("Error when writing to output file");
  return told;
}

// A failed write keeps the changes to be saved.
Outcome WriteDocumentTo(Document& d, const std::string& path, const std::string& name) {
  Outcome told = BuildFileText(d, d.sTextBuf);
  if (told.ok) {
    told.ok = told.passes(WriteFile(d.sTextBuf, path, name));
    if (told.ok) d.bNeedSave = 0;
  }
  d.sTextBuf.empty();
  return told;
}

// The sound file of the graph's samples in order of x, at the graph's own
// rate, or at the sound buffer's for a graph not read as sound.
Outcome BuildSoundFile(const Document& d, SoundKind kind, std::vector<unsigned char>& bytes) {
  const int own = SampleRateOf(d.graph);
  const int rate = own > 0 ? own : d.wave.getsamplerate();
  if (d.graph.issorted(kX)) return WriteSound(d.graph, rate, kind, bytes);
  Graph sorted;
  sorted = d.graph;
  Outcome told;
  told.append(sorted.takeMemoryMessages());
  told.append(sortpoints(sorted));
  if (told.ok) told.ok = told.passes(WriteSound(sorted, rate, kind, bytes));
  return told;
}

}  // namespace

Outcome NewDocument(Document& d, Asker& asker) {
  if (d.bNeedSave && asker.ask(Question::DiscardUnsaved, "") != Answer::Yes) return Outcome{false, {}};
  d.doc.szFileName.clear();
  d.doc.szRealFileName.clear();
  d.doc.realPath.clear();
  d.graph.empty();
  d.graph.setmode(kInsertMode);
  d.bAutoSort = 0;
  d.bNeedSave = 0;
  return {};
}

bool ReadyToLeave(Document& d, Asker& asker, const SaveFirst& save) {
  if (!d.bNeedSave) return true;
  switch (asker.ask(Question::SaveChanges, d.doc.szRealFileName)) {
    case Answer::Yes: return save();
    case Answer::No: return true;
    case Answer::Cancel: break;
  }
  return false;
}

Outcome OpenFile(Document& d, const std::string& path, const std::string& name, int channel) {
  return TakeText(d, ReadNamedFile(path, name, d.sTextBuf), name, path, channel);
}

Outcome OpenBytes(Document& d, std::span<const unsigned char> bytes, const std::string& name, int channel) {
  return TakeText(d, TakeBytes(bytes, name, d.sTextBuf), name, "", channel);
}

Outcome SaveDocument(Document& d) {
  if (d.doc.szRealFileName.empty()) return Outcome{false, {}};
  return WriteDocumentTo(d, d.doc.realPath, d.doc.szRealFileName);
}

Outcome SaveDocumentAs(Document& d, Asker& asker, const std::string& path, const DataType& kind) {
  const std::string name = FileNamePart(path);
  if (IsRegularFile(path) && asker.ask(Question::ReplaceExisting, name) == Answer::No) return Outcome{false, {}};
  d.graph.setformat(kind);
  Outcome told = WriteDocumentTo(d, path, name);
  if (told.ok) {
    d.doc.szRealFileName = name;
    d.doc.realPath = path;
  }
  return told;
}

Outcome SaveSoundAs(Document& d, Asker& asker, const std::string& path, SoundKind kind) {
  const std::string name = FileNamePart(path);
  if (IsRegularFile(path) && asker.ask(Question::ReplaceExisting, name) == Answer::No) return Outcome{false, {}};
  std::vector<unsigned char> bytes;
  Outcome told = BuildSoundFile(d, kind, bytes);
  if (told.ok) told.ok = told.passes(WriteFile(bytes, path, name));
  if (!told.ok) return told;
  d.bNeedSave = 0;
  d.doc.szRealFileName = name;
  d.doc.realPath = path;
  return told;
}

Outcome MakeSoundBytes(const Document& d, SoundKind kind, std::vector<unsigned char>& bytes) {
  return BuildSoundFile(d, kind, bytes);
}

Outcome MakeFileBytes(Document& d, const DataType& kind, Strings& bytes) {
  d.graph.setformat(kind);
  return BuildFileText(d, bytes);
}
