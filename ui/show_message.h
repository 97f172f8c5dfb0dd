// Messages to the user. Every message box of the program goes through ProgramMessageBox (the
// tone of its kind joins there); ShowMessage shows numbered text N of the resource string list
// "Strings", with parameters inserted by the framework's format rules ("%s" for a string).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "tv/controls/format_str.h"
#include "tv/controls/message_hook.h"
#include "tv/platform/geometry.h"

// The tone of a box's kind, sounded before the box opens; given the box's flags. The settings
// install it (they keep the tones); nullptr sounds nothing.
using TMessageToneHook = void (*)(uint16_t flags);
void SetMessageToneHook(TMessageToneHook hook);
TMessageToneHook GetMessageToneHook();

// The one routine that shows a message box: it sounds the tone of its kind, then shows format
// with params inserted in the framework's centred box, or in bounds (desktop coordinates).
// Returns the command of the button pressed (cmYes, cmNo, cmOK, cmCancel).
uint16_t ProgramMessageBox(std::string_view format, std::span<const TFormatParam> params,
                           uint16_t flags);
uint16_t ProgramMessageBoxRect(const TRect& bounds, std::string_view format,
                               std::span<const TFormatParam> params, uint16_t flags);

// A finished text shown as it is (a '%' in it stays a '%'); the framework's controls show
// their boxes through it once the application has installed it as their message box.
uint16_t ProgramTextBox(std::string_view text, uint16_t flags);

// Text number of the resource string list with params inserted (a number without a text, or
// no string list, gives an empty box), shown with flags (kind mf* and buttons).
uint16_t ShowMessage(uint16_t number, std::initializer_list<TFormatParam> params, uint16_t flags);
uint16_t ShowMessageRect(const TRect& bounds, uint16_t number,
                         std::initializer_list<TFormatParam> params, uint16_t flags);

// The text of number in the resource string list, before parameters are inserted.
std::string MessageFormat(uint16_t number);
