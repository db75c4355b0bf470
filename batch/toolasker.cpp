/*
 * Answers from the two constructor flags without reading any input; yes never overrides a refused
 * replacement.
 */
#include "batch/toolasker.h"

Answer ToolAsker::ask(Question question, const std::string& name) {
  const bool replacing = question == Question::ReplaceExisting;
  if (replacing && replaceExisting) return Answer::Yes;
  err << QuestionText(question, name) << '\n';
  told = true;
  return yes && !replacing ? Answer::Yes : Answer::No;
}
