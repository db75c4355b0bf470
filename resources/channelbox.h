// The controls of the channel question File Open asks of a sound file with
// more than one channel: the line with its channel count and the list of
// choices.
#pragma once

constexpr int kChannelLine = 231;
constexpr int kChannelList = 232;
