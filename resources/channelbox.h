// The controls of the channel question File Open asks of a sound file with
// more than one channel: the line naming the file and the list of choices.
#pragma once

constexpr int kChannelLine = 231;
constexpr int kChannelList = 232;
