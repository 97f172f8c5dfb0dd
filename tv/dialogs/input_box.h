// An input box: a navigating dialog with a title, one labelled input line holding text (at
// most maxLen bytes) and the buttons "O~K~" (the default) and "Abbruch", run modally on the
// desktop. text is changed only when the box is not cancelled. Returns the end command.
//
// InputBox places a 60 x 8 box in the middle of the desktop; InputBoxRect uses the bounds
// given. Without a desktop nothing is shown and cmCancel comes back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tv/platform/geometry.h"

uint16_t InputBox(std::string_view title, std::string_view label, std::string& text, int maxLen);
uint16_t InputBoxRect(const TRect& bounds, std::string_view title, std::string_view label,
                      std::string& text, int maxLen);
