/*
 * Asks through a message box; a result other than Yes or No, even a failed box, becomes Cancel.
 */
#include "window/boxasker.h"

#include "core/messagebox.h"
#include "platform/messages.h"

Answer BoxAsker::ask(Question question, const std::string& name) {
  switch (MessageBoxBeep(owner, QuestionText(question, name), szAppName, QuestionStyle(question))) {
    case IDYES: return Answer::Yes;
    case IDNO: return Answer::No;
    default: return Answer::Cancel;
  }
}
