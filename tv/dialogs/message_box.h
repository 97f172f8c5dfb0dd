// Message boxes: a navigating dialog titled by the kind ("Warnung", "Fehler", "Information",
// "Bestätigung") with the text and a row of buttons ("~J~a" cmYes, "~N~ein" cmNo, "O~K~" cmOK,
// "Abbruch" cmCancel, in that order, as the flags ask), run modally on the desktop. The first
// button has the focus; Esc gives cmCancel. The text is formatted with the parameters
// (format_str.h: "%s" and the others), wrapped at blanks, a carriage return breaks the line.
// Returns the command of the button pressed.
//
// MessageBox places a box 40 columns wide, 9 rows high (higher when the text needs more rows,
// up to the desktop's height) in the middle of the desktop; MessageBoxRect uses the bounds
// given (desktop coordinates). Without a desktop nothing is shown and cmCancel comes back.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "tv/controls/format_str.h"
#include "tv/controls/message_hook.h"
#include "tv/platform/geometry.h"

uint16_t MessageBox(std::string_view text, uint16_t options);
uint16_t MessageBox(std::string_view text, std::span<const TFormatParam> params, uint16_t options);
uint16_t MessageBox(std::string_view text, std::initializer_list<TFormatParam> params,
                    uint16_t options);

uint16_t MessageBoxRect(const TRect& bounds, std::string_view text, uint16_t options);
uint16_t MessageBoxRect(const TRect& bounds, std::string_view text,
                        std::span<const TFormatParam> params, uint16_t options);
uint16_t MessageBoxRect(const TRect& bounds, std::string_view text,
                        std::initializer_list<TFormatParam> params, uint16_t options);
