/*
 * Plays the terminal from memory: Push calls append raw reports to a queue, ReadInput takes them
 * from the front, and the last presented screen is kept as a copy to query. Time stands still
 * except when a wait finds no input or the clock is advanced by hand, so timing is repeatable.
 */
#include "tv/platform/headless_terminal.h"

#include "tv/platform/key_codes.h"
#include "tv/platform/terminal_input.h"
#include "tv/platform/text_rule.h"

THeadlessTerminal::THeadlessTerminal(int width, int height)
    : size_(width, height), screen_(width, height) {}

void THeadlessTerminal::Present(const TScreenBuffer& screen) {
  screen_ = screen;
  ++presentCount_;
}

void THeadlessTerminal::SetCursor(TPoint where, TCursorShape shape) {
  cursorPos_ = where;
  cursorShape_ = shape;
}

bool THeadlessTerminal::ReadInput(TRawInput& in, int timeoutMs) {
  if (!input_.empty()) {
    in = input_.front();
    input_.pop_front();
    return true;
  }
  // A zero or negative timeout leaves the clock alone, so an endless wait returns false at once.
  if (timeoutMs > 0) clockMs_ += static_cast<uint64_t>(timeoutMs);
  return false;
}

bool THeadlessTerminal::SetTypematic(uint8_t delay, uint8_t rate) {
  typematic_.push_back({delay, rate});
  return typematicResult_;
}

void THeadlessTerminal::SetSize(int width, int height) {
  // The screen copy keeps its old size and content until the next Present.
  size_ = {width, height};
  TRawInput in;
  in.kind = TRawInput::Kind::Resize;
  input_.push_back(in);
}

void THeadlessTerminal::PushKey(uint16_t code, char32_t ch, uint8_t shift) {
  TRawInput in;
  in.kind = TRawInput::Kind::Key;
  in.KeyCode = code;
  in.Char = ch;
  in.Shift = shift;
  input_.push_back(in);
}

void THeadlessTerminal::PushText(std::string_view utf8) {
  TTerminalInput decoder;
  TRawInput in;
  for (char c : utf8) {
    // A line feed inside a paste is left to the decoder. Outside one, unfinished bytes are flushed
    // first so that their keys come before the Enter.
    if (c == '\n' && !decoder.InPaste()) {
      decoder.Flush();
      while (decoder.Pop(in)) input_.push_back(in);
      PushKey(kbEnter);
      continue;
    }
    decoder.Push(std::string_view(&c, 1), clockMs_);
    while (decoder.Pop(in)) input_.push_back(in);
  }
  // The decoder lives for this call alone, so a sequence cannot be continued by a second PushText.
  decoder.Flush();
  while (decoder.Pop(in)) input_.push_back(in);
}

void THeadlessTerminal::PushPaste(std::string_view bytes) {
  TRawInput in;
  in.kind = TRawInput::Kind::Paste;
  in.Text = std::string(bytes);
  input_.push_back(std::move(in));
}

void THeadlessTerminal::PushMouse(TMouseAction action, int x, int y, uint8_t buttons,
                                  uint8_t shift) {
  if (action == TMouseAction::Press) mouseButtons_ |= buttons;
  if (action == TMouseAction::Release) mouseButtons_ &= static_cast<uint8_t>(~buttons);
  TRawInput in;
  in.kind = TRawInput::Kind::Mouse;
  in.Where = {x, y};
  // Each report carries the whole held set: pressing left, then right, reports 0x01, then 0x03;
  // releasing left then reports 0x02.
  in.Buttons = mouseButtons_;
  in.Shift = shift;
  input_.push_back(in);
}

// Two clicks on one cell without moving the clock fall on the same tick, so TEventQueue marks the
// second press as double.
void THeadlessTerminal::PushClick(int x, int y, uint8_t buttons) {
  PushMouse(TMouseAction::Press, x, y, buttons);
  PushMouse(TMouseAction::Release, x, y, buttons);
}

std::string THeadlessTerminal::Row(int y) const {
  std::string row;
  if (y < 0 || y >= screen_.Height()) return row;
  for (int x = 0; x < screen_.Width(); ++x) row += EncodeUtf8(screen_.At(x, y).Ch);
  return row;
}

std::string THeadlessTerminal::Text() const {
  std::string text;
  for (int y = 0; y < screen_.Height(); ++y) {
    // The separator goes between rows, so 25 rows give 24 line feeds and none at the end.
    if (y > 0) text += '\n';
    text += Row(y);
  }
  return text;
}

uint8_t THeadlessTerminal::Attr(int x, int y) const {
  return screen_.Inside(x, y) ? screen_.At(x, y).Attr : 0;
}

char32_t THeadlessTerminal::Char(int x, int y) const {
  return screen_.Inside(x, y) ? screen_.At(x, y).Ch : 0;
}
