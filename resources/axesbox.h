// The one control of the graphics tablet's prompt box: the prompt's text.
#pragma once

constexpr int kAxesPromptField = 95;
