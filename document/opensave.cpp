#include "document/opensave.h"

#include "core/commands.h"
#include "files/diskfile.h"
#include "files/textformat.h"
#include "files/textwriter.h"
#include "process/sort.h"

namespace {

// The text read into the document's buffer is recognised into a graph of
// its own first, so that contents that are not data leave the graph as it was.
Outcome TakeText(Document& d, Outcome read, const std::string& name, const std::string& path) {
  Graph loaded;
  const bool recognised = read.ok && read.passes(Text2Graph(d.sTextBuf, loaded));
  d.sTextBuf.empty();
  if (!read.ok) return read;
  if (!recognised) return read.fail("Cannot determine data format of input file");
  d.graph.empty();
  d.graph = loaded;
  read.append(d.graph.takeMemoryMessages());
  d.bNeedSave = 0;
  d.doc.szRealFileName = name;
  d.doc.realPath = path;
  if (d.bAutoSort) read.append(sortpoints(d.graph));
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

Outcome OpenFile(Document& d, const std::string& path, const std::string& name) {
  return TakeText(d, ReadNamedFile(path, name, d.sTextBuf), name, path);
}

Outcome OpenBytes(Document& d, std::span<const unsigned char> bytes, const std::string& name) {
  return TakeText(d, TakeBytes(bytes, name, d.sTextBuf), name, "");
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

Outcome MakeFileBytes(Document& d, const DataType& kind, Strings& bytes) {
  d.graph.setformat(kind);
  return BuildFileText(d, bytes);
}
