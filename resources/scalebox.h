// The controls of the Scale To dialog: the labels of the six fields, the
// first field (the others follow in the order of an Extent) and "OK && Auto".
#pragma once
#include "resources/buttons.h"

constexpr int kScaleFirstLabel = 601;
constexpr int kScaleFirstField = 611;
constexpr int kScaleFields = 6;
constexpr int kScaleOkAuto = 621;
constexpr int kScaleHelp = kHelpButton;
