// The message-box helpers every room uses, and the window caption.
#pragma once
#include <string>

#include "platform/types.h"

inline constexpr const char* szAppName = "Quorda";

struct Outcome;

// Sounds the beep of the style's icon, then shows the box; returns the answer.
int MessageBoxBeep(HWND owner, const std::string& text, const std::string& caption, unsigned style);
// The program's exclamation box: caption "Quorda", its beep first.
int ExclamationBox(HWND owner, const std::string& text);
// The format's one "%s" filled with the name, cut as the program's boxes
// have always cut it (511 characters).
std::string NamedMessage(const char* format, const std::string& name);
// Shows NamedMessage(format, text); exclamation icon, caption "Quorda".
int OkMessageBox(HWND owner, const char* format, const char* text);
// Shows the outcome's messages in order as MessageBoxBeep would, each box
// owned by `owner` unless it is told as unowned; a plain beep is beep 0.
void ShowOutcome(HWND owner, const Outcome& outcome);
// Whether ShowOutcome has shown a limit Large Data lifts since this was last
// asked; asking forgets it. The window asks after each command.
bool TakeLiftableLimitShown();
// "Discard unsaved data?" with Yes and No; returns IDYES or IDNO.
int AskConfirmation(HWND owner);
// "Quorda - name", or "Quorda - (untitled)" for an empty name.
void DoCaption(HWND window, const char* fileName);
