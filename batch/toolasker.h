// The tool's Asker: the command line answers. Whether OUT is replaced is
// answered yes without a word, or, with --no-clobber, no as a question
// told; every other question is told on standard error and takes the
// answer of --yes or --no.
#pragma once
#include <ostream>

#include "document/asker.h"

class ToolAsker : public Asker {
 public:
  ToolAsker(std::ostream& err, bool yes, bool replaceExisting) : err(err), yes(yes), replaceExisting(replaceExisting) {}
  Answer ask(Question question, const std::string& name) override;
  // Whether a question has been told.
  bool asked() const { return told; }

 private:
  std::ostream& err;
  bool yes, replaceExisting;
  bool told = false;
};
