// The channel question: a line with the file's channel count, the list of
// its channels and their mean, and OK and Cancel. The line holds its widest
// text until the dialog writes its own; the list is tall enough for eight
// channels and the mean without scrolling.
#include "resources/channelbox.h"

#include "resources/buttons.h"
#include "resources/dialogs.h"

DialogTemplate ChannelBoxTemplate() {
  DialogTemplate d{"ChannelBox", "Open Sound File", 40, 30, 160, 148, {}};
  d.controls = {
      {ControlKind::Static, kChannelLine, "This file has 8 channels. Open:", 8, 8, 144, 10},
      {ControlKind::ListBox, kChannelList, "", 8, 22, 144, 98},
      {ControlKind::DefButton, IDOK, "OK", 8, 126, 50, 14},
      {ControlKind::Button, IDCANCEL, "Cancel", 65, 126, 50, 14},
  };
  return d;
}
