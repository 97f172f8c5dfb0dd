// The terminal input parser: bytes from a terminal go in, key and mouse reports in the BIOS
// codes of key_codes.h come out. It knows the sequences of xterm and its kin (CSI and SS3 forms
// with the ;2..;8 modifier parameter, rxvt's $ ^ @ finals, the CSI u and modifyOtherKeys forms)
// and those of the Linux console (ESC[[A..E, ESC[1~..ESC[6~, ESC[G), SGR and X10 mouse reports,
// UTF-8 characters and Alt as an ESC prefix. It talks to no terminal: time is passed in, so it is
// tested by pushing bytes and advancing the clock.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "tv/platform/terminal.h"

// The key report for a typed character, as the decoder makes it. For U+0020..U+007E: the US
// layout's scan code in the high byte and the character in the low byte ('a' 0x1E61, ' ' 0x3920),
// Char = the character. Any other printable character: scan code 0, the code page 437 byte in
// the low byte (0 when the code page has none, so the KeyCode may be 0), Char = the character.
// Control characters give the control keys: 0x08/0x7F Backspace, 0x09 Tab, 0x0D Enter, 0x1B Esc,
// 0x01..0x1A Ctrl+letter (0x0A is Ctrl+J), 0x00 Ctrl+2, 0x1C..0x1F Ctrl+\ ] 6 -; these carry
// Char = 0 and Ctrl in Shift where Ctrl made them.
TRawInput KeyFromChar(char32_t ch);

class TKeyDecoder {
 public:
  // A lone ESC (or an unfinished sequence) is given up after this long without another byte.
  static constexpr uint64_t EscDelayMs = 25;

  // Feeds one byte (or several) that arrived at nowMs.
  void Push(uint8_t byte, uint64_t nowMs);
  void Push(std::string_view bytes, uint64_t nowMs);
  // Completes what has waited EscDelayMs or longer since the last byte: a lone ESC becomes Esc,
  // an unfinished sequence gives its bytes as keys.
  void Timeout(uint64_t nowMs);
  // Completes whatever waits, regardless of time.
  void Flush();
  // Takes the oldest decoded report; false when there is none.
  bool Pop(TRawInput& out);
  bool HasInput() const { return out_.size() > 0; }
  // Milliseconds until Timeout would complete the waiting bytes; -1 when nothing waits.
  int MsUntilTimeout(uint64_t nowMs) const;

  // Modifiers that the hardware reports as held for the keys decoded from now on (the Linux
  // console's shift state). A key whose sequence carries no modifiers of its own takes these, so
  // Ctrl+Home on the console (which sends plain Home) becomes Ctrl+Home.
  void SetHeldModifiers(uint8_t shift) { held_ = shift; }
  // Mouse buttons held after the last mouse report (mb* bits).
  uint8_t MouseButtons() const { return buttons_; }

 private:
  enum class Status : uint8_t { Incomplete, Done };
  struct TParsed {
    Status status = Status::Incomplete;
    size_t used = 0;       // bytes consumed when Done
    bool has = false;      // a report was produced
    bool special = false;  // the report came from an escape sequence (not a typed character)
    TRawInput in;
  };

  void Drain(bool final);
  TParsed ParseOne(std::string_view p, bool final);
  TParsed ParseEscape(std::string_view p, bool final);
  TParsed ParseCharacter(std::string_view p, bool final);
  TParsed ParseCsi(std::string_view p);
  TParsed ParseSs3(std::string_view p);
  TParsed ParseSgrMouse(std::string_view p);
  TParsed ParseX10Mouse(std::string_view p);
  TParsed MouseReport(int code, int x, int y, bool release);

  std::string pending_;        // bytes of an unfinished sequence or character
  uint64_t lastByteMs_ = 0;    // arrival of the last pushed byte
  std::deque<TRawInput> out_;  // decoded reports not yet taken
  uint8_t held_ = 0;           // hardware-reported modifiers (SetHeldModifiers)
  uint8_t buttons_ = 0;        // mouse buttons held, as the reports told
};
