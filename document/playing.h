// The data half of File Play Sound: the format a device is to play with and
// the graph made into samples. Opening the device and playing stay with the
// window, which holds the sound output.
#pragma once
#include <cstdint>

#include "core/outcome.h"
#include "document/document.h"

// The device and format to play with, for device `device` that sets the
// WAVE_FORMAT_ bits `formats`: a device left unchosen becomes `device` in
// its best mono format; a chosen one keeps its format. Fails, leaving no
// device chosen, when the device offers no mono format.
Outcome ChoosePlayFormat(Document& document, unsigned device, std::uint32_t formats);

// Sorts the graph and makes it into the samples of the sample buffer at its
// format's rate. Done when the buffer holds the graph's whole sound; what a
// refusal or the memory limit left behind is still played.
Outcome ConvertForPlaying(Document& document);
