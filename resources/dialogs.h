// Each dialog template is made by a function of its own, in a file named
// after the dialog (resources/aboutbox.cpp, resources/resampbox.cpp, ...);
// resources/dialogs.cpp lists them all for FindDialogTemplate.
#pragma once
#include "platform/templates.h"

DialogTemplate AboutBoxTemplate();
DialogTemplate ToolBoxTemplate();
DialogTemplate CalcBoxTemplate();
DialogTemplate ResampBoxTemplate();
DialogTemplate ColorBoxTemplate();
DialogTemplate FileSaveTemplate();
DialogTemplate PosBoxTemplate();
DialogTemplate AxesBoxTemplate();
