// The Qt platform's file chooser: Qt's own file dialog (never the desktop's
// native one, so that the program's extra controls can live inside it).
#pragma once
#include <functional>
#include <string>

#include "platform/platform.h"

class QtPlatform;
class QWidget;

// Builds a dialog from a template and registers it under a handle, without
// showing or initialising it.
using ExtrasBuilder = std::function<HWND(HWND owner, const std::string& templateName, DLGPROC proc)>;

FileDialogResult RunFileDialog(QtPlatform& platform, HWND owner, const FileDialogRequest& request, const ExtrasBuilder& buildExtras);
// Shows one of the name filters of the chooser that holds these extras.
void ShowChooserFilter(QWidget* extras, int filter);
