/*
 * Turns a question into its wording and its message-box style, without showing a box; only
 * SaveChanges offers Cancel.
 */
#include "document/asker.h"

#include "platform/messages.h"

std::string QuestionText(Question question, const std::string& name) {
  switch (question) {
    case Question::ReplaceExisting: return "Replace existing '" + name + "'";
    case Question::DiscardUnsaved: return "Discard unsaved data?";
    case Question::SaveChanges: return "Save current changes: " + (name.empty() ? std::string("(untitled)") : name);
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

unsigned QuestionStyle(Question question) {
  return MB_ICONQUESTION | (question == Question::SaveChanges ? MB_YESNOCANCEL : MB_YESNO);
}
