/*
 * Shows the program's message boxes and calls an optional tone hook with the box's flags just
 * before each one. Numbered messages are looked up in the string list and used as format strings
 * for the parameters. Plain text takes the same path with an empty parameter list.
 */
#include "ui/show_message.h"

#include "tv/dialogs/message_box.h"
#include "ui/program_resources.h"

namespace {

TMessageToneHook messageTone = nullptr;

void SoundKind(uint16_t flags) {
  // A null hook means no tone; the box appears all the same.
  if (messageTone) messageTone(flags);
}

}  // namespace

void SetMessageToneHook(TMessageToneHook hook) {
  messageTone = hook;
}

TMessageToneHook GetMessageToneHook() {
  return messageTone;
}

uint16_t ProgramMessageBox(std::string_view format, std::span<const TFormatParam> params,
                           uint16_t flags) {
  SoundKind(flags);
  return MessageBox(format, params, flags);
}

uint16_t ProgramMessageBoxRect(const TRect& bounds, std::string_view format,
                               std::span<const TFormatParam> params, uint16_t flags) {
  SoundKind(flags);
  return MessageBoxRect(bounds, format, params, flags);
}

uint16_t ProgramTextBox(std::string_view text, uint16_t flags) {
  std::string format;
  format.reserve(text.size());
  for (char c : text) {
    format += c;
    // Doubled so that formatting prints the sign itself: "50% frei" is passed on as "50%% frei".
    if (c == '%') format += '%';
  }
  return ProgramMessageBox(format, {}, flags);
}

std::string MessageFormat(uint16_t number) {
  // Without a string list the format is empty, and the box still opens with its buttons.
  return MessageStrings ? MessageStrings->Get(number) : std::string();
}

uint16_t ShowMessage(uint16_t number, std::initializer_list<TFormatParam> params, uint16_t flags) {
  return ProgramMessageBox(MessageFormat(number), {params.begin(), params.size()}, flags);
}

uint16_t ShowMessageRect(const TRect& bounds, uint16_t number,
                         std::initializer_list<TFormatParam> params, uint16_t flags) {
  return ProgramMessageBoxRect(bounds, MessageFormat(number), {params.begin(), params.size()},
                               flags);
}
