// The questions an operation needs answered before it goes on. The window
// asks them in a box; the command-line tool answers from its options.
#pragma once
#include <string>

enum class Question {
  ReplaceExisting,  // "Replace existing '%s'": Yes or No
  DiscardUnsaved,   // "Discard unsaved data?": Yes or No
  SaveChanges,      // "Save current changes: %s": Yes, No or Cancel
};

enum class Answer { Yes, No, Cancel };

// The question as the user reads it, its %s filled with `name`; a name left
// empty where the question needs one reads "(untitled)".
std::string QuestionText(Question question, const std::string& name);
// Its buttons, as MB_ constants (with the question icon).
unsigned QuestionStyle(Question question);

class Asker {
 public:
  virtual ~Asker() = default;
  // `name` fills the question's %s, where it has one.
  virtual Answer ask(Question question, const std::string& name) = 0;
};
