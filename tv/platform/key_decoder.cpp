#include "tv/platform/key_decoder.h"

#include <array>
#include <vector>

#include "tv/platform/event.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"

namespace {

constexpr uint8_t kEsc = 0x1B;

// The keys that terminals send as sequences (and the control keys that take modifiers).
enum class TKeyId : int8_t {
  None = -1,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PgUp,
  PgDn,
  Ins,
  Del,
  Center,  // keypad 5 without Num Lock
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Tab,
  Enter,
  Back,
  Esc,
};

// BIOS codes of a key alone and with Shift, Ctrl or Alt (Alt wins over Ctrl, Ctrl over Shift).
struct TKeyCodes {
  uint16_t normal, shift, ctrl, alt;
};

constexpr TKeyCodes kKeyTable[] = {
    {kbUp, kbUp, kbCtrlUp, kbAltUp},
    {kbDown, kbDown, kbCtrlDown, kbAltDown},
    {kbLeft, kbLeft, kbCtrlLeft, kbAltLeft},
    {kbRight, kbRight, kbCtrlRight, kbAltRight},
    {kbHome, kbHome, kbCtrlHome, kbAltHome},
    {kbEnd, kbEnd, kbCtrlEnd, kbAltEnd},
    {kbPgUp, kbPgUp, kbCtrlPgUp, kbAltPgUp},
    {kbPgDn, kbPgDn, kbCtrlPgDn, kbAltPgDn},
    {kbIns, kbShiftIns, kbCtrlIns, kbAltIns},
    {kbDel, kbShiftDel, kbCtrlDel, kbAltDel},
    {0x4C00, 0x4C00, 0x8F00, 0x4C00},
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, kbShiftF11, kbCtrlF11, kbAltF11},
    {kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
    {kbTab, kbShiftTab, 0x9400, 0xA500},
    {kbEnter, kbEnter, kbCtrlEnter, 0x1C00},
    {kbBack, kbBack, kbCtrlBack, kbAltBack},
    {kbEsc, kbEsc, kbEsc, 0x0100},
};

TKeyId FunctionKey(int n) {
  return static_cast<TKeyId>(static_cast<int>(TKeyId::F1) + n - 1);
}

uint16_t BiosCode(TKeyId id, uint8_t mods) {
  const TKeyCodes& c = kKeyTable[static_cast<int>(id)];
  if (mods & kb::AltShift) return c.alt;
  if (mods & kb::CtrlShift) return c.ctrl;
  if (mods & kb::Shift) return c.shift;
  return c.normal;
}

TRawInput KeyReport(TKeyId id, uint8_t mods) {
  TRawInput in;
  in.kind = TRawInput::Kind::Key;
  in.KeyCode = BiosCode(id, mods);
  in.Shift = mods;
  return in;
}

// The key whose codes include code (alone or with a modifier); None for other codes.
TKeyId KeyOfCode(uint16_t code) {
  for (size_t i = 0; i < std::size(kKeyTable); ++i) {
    const TKeyCodes& c = kKeyTable[i];
    if (code == c.normal || code == c.shift || code == c.ctrl || code == c.alt)
      return static_cast<TKeyId>(i);
  }
  return TKeyId::None;
}

// The code of the same key with other modifiers; codes of other keys stay as they are.
uint16_t WithModifiers(uint16_t code, uint8_t mods) {
  const TKeyId id = KeyOfCode(code);
  return id == TKeyId::None ? code : BiosCode(id, mods);
}

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4, Meta 8).
uint8_t ModifiersOfParam(int m) {
  if (m < 2) return 0;
  const int v = m - 1;
  uint8_t mods = 0;
  if (v & 1) mods |= kb::LeftShift;
  if (v & (2 | 8)) mods |= kb::AltShift;
  if (v & 4) mods |= kb::CtrlShift;
  return mods;
}

// Scan codes of the printable ASCII characters on the US layout, from 0x20.
constexpr uint8_t kAsciiScan[95] = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34,
    0x35,                                                        // space .. '/'
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,  // '0'..'9'
    0x27, 0x27, 0x33, 0x0D, 0x34, 0x35, 0x03,                    // ':'..'@'
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // 'A'..'Z'
    0x1A, 0x2B, 0x1B, 0x07, 0x0C, 0x29,                                // '['..'`'
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // 'a'..'z'
    0x1A, 0x2B, 0x1B, 0x29};                                           // '{'..'~'

// The Alt form of a key decoded from a typed byte or character (ESC + key).
TRawInput AltKey(TRawInput in) {
  in.Shift |= kb::AltShift;
  const char32_t ch = in.Char;
  if (KeyOfCode(in.KeyCode) != TKeyId::None) {
    in.KeyCode = WithModifiers(in.KeyCode, in.Shift);
  } else if (ch == U' ') {
    in.KeyCode = kbAltSpace;
  } else if (ch > U' ' && ch < 0x7F) {
    // The digit row gives Alt+1..Alt+= (shifted or not), every other key its scan code alone.
    const uint8_t scan = kAsciiScan[ch - 0x20];
    in.KeyCode = static_cast<uint16_t>((scan >= 0x02 && scan <= 0x0D ? scan + 0x76 : scan) << 8);
  } else if (ch == 0 && (in.KeyCode >> 8) != 0 && (in.Shift & kb::CtrlShift)) {
    in.KeyCode &= 0xFF00;  // Ctrl+Alt+letter: the Alt code of the letter
  } else {
    return in;  // a character without a key of its own: keep it, with Alt noted
  }
  in.Char = 0;
  return in;
}

int ParamAt(const std::vector<int>& params, size_t i, int fallback) {
  return i < params.size() && params[i] >= 0 ? params[i] : fallback;
}

// Splits "1;5" into numbers; an empty field is -1, sub-parameters after ':' are dropped.
std::vector<int> SplitParams(std::string_view s) {
  std::vector<int> out;
  int value = -1;
  bool sub = false;
  for (char c : s) {
    if (c == ';') {
      out.push_back(value);
      value = -1;
      sub = false;
    } else if (c == ':') {
      sub = true;
    } else if (c >= '0' && c <= '9' && !sub) {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 100000) value = 100000;
    }
  }
  out.push_back(value);
  return out;
}

// The key of the "ESC [ n ~" family.
TKeyId TildeKey(int n, uint8_t& extraMods) {
  switch (n) {
    case 1:
    case 7:
      return TKeyId::Home;
    case 2:
      return TKeyId::Ins;
    case 3:
      return TKeyId::Del;
    case 4:
    case 8:
      return TKeyId::End;
    case 5:
      return TKeyId::PgUp;
    case 6:
      return TKeyId::PgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return FunctionKey(n - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return FunctionKey(n - 11);
    case 23:
      return TKeyId::F11;
    case 24:
      return TKeyId::F12;
    default:
      break;
  }
  // rxvt and the Linux console send Shift+F3..F10 as F13..F20.
  constexpr int kShifted[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 8; ++i) {
    if (kShifted[i] == n) {
      extraMods |= kb::LeftShift;
      return FunctionKey(i + 3);
    }
  }
  return TKeyId::None;
}

// A key given by its character code and xterm modifiers (the CSI u and modifyOtherKeys forms).
TRawInput KeyFromCodeAndMods(int code, uint8_t mods) {
  TRawInput in;
  switch (code) {
    case 9:
      return KeyReport(TKeyId::Tab, mods);
    case 13:
      return KeyReport(TKeyId::Enter, mods);
    case 27:
      return KeyReport(TKeyId::Esc, mods);
    case 8:
    case 127:
      return KeyReport(TKeyId::Back, mods);
    default:
      break;
  }
  if (code < 0x20 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return in;
  char32_t ch = static_cast<char32_t>(code);
  if ((mods & kb::CtrlShift) && !(mods & kb::AltShift)) {
    if (ch >= U'a' && ch <= U'z') ch -= 0x20;
    if (ch >= U'@' && ch <= U'_') {
      in = KeyFromChar(ch - 0x40);
      in.Shift |= mods;
      return in;
    }
  }
  in = KeyFromChar(ch);
  in.Shift |= mods & static_cast<uint8_t>(~kb::AltShift);
  if (mods & kb::AltShift) in = AltKey(in);
  return in;
}

// The keys that CSI and SS3 sequences name by the same final byte: the cursor keys, Home, End,
// the keypad's centre and F1 to F4 (the forms of one terminal or the other, with or without
// modifier parameters).
struct TFinalByteKey {
  uint8_t Final;
  TKeyId Key;
};
constexpr TFinalByteKey kFinalByteKeys[] = {
    {'A', TKeyId::Up},   {'B', TKeyId::Down}, {'C', TKeyId::Right},  {'D', TKeyId::Left},
    {'H', TKeyId::Home}, {'F', TKeyId::End},  {'E', TKeyId::Center}, {'P', TKeyId::F1},
    {'Q', TKeyId::F2},   {'R', TKeyId::F3},   {'S', TKeyId::F4}};

// The key of a final byte of that table, None for any other byte.
TKeyId FinalByteKey(uint8_t final) {
  for (const TFinalByteKey& entry : kFinalByteKeys)
    if (entry.Final == final) return entry.Key;
  return TKeyId::None;
}

}  // namespace

TRawInput KeyFromChar(char32_t ch) {
  TRawInput in;
  in.kind = TRawInput::Kind::Key;
  if (ch >= 0x20 && ch < 0x7F) {
    in.KeyCode = static_cast<uint16_t>((kAsciiScan[ch - 0x20] << 8) | ch);
    in.Char = ch;
    return in;
  }
  switch (ch) {
    case 0x08:
    case 0x7F:
      in.KeyCode = kbBack;
      return in;
    case 0x09:
      in.KeyCode = kbTab;
      return in;
    case 0x0D:
      in.KeyCode = kbEnter;
      return in;
    case 0x1B:
      in.KeyCode = kbEsc;
      return in;
    case 0x00:
      in.KeyCode = 0x0300;
      break;  // Ctrl+2 (Ctrl+@, Ctrl+Space)
    case 0x1C:
      in.KeyCode = 0x2B1C;
      break;  // Ctrl+backslash
    case 0x1D:
      in.KeyCode = 0x1B1D;
      break;  // Ctrl+]
    case 0x1E:
      in.KeyCode = 0x071E;
      break;  // Ctrl+6
    case 0x1F:
      in.KeyCode = 0x0C1F;
      break;  // Ctrl+-
    default:
      if (ch < 0x20) {
        in.KeyCode =
            static_cast<uint16_t>((ScanCodeOfLetter(static_cast<char>('A' + ch - 1)) << 8) | ch);
        break;
      }
      const int cp = UnicodeToCp437(ch);
      in.KeyCode = cp >= 0 ? static_cast<uint16_t>(cp) : 0;
      in.Char = ch;
      return in;
  }
  in.Shift = kb::CtrlShift;
  return in;
}

void TKeyDecoder::Push(uint8_t byte, uint64_t nowMs) {
  pending_ += static_cast<char>(byte);
  lastByteMs_ = nowMs;
  Drain(false);
}

void TKeyDecoder::Push(std::string_view bytes, uint64_t nowMs) {
  for (char c : bytes) Push(static_cast<uint8_t>(c), nowMs);
}

void TKeyDecoder::Timeout(uint64_t nowMs) {
  if (!pending_.empty() && nowMs >= lastByteMs_ + EscDelayMs) Drain(true);
}

void TKeyDecoder::Flush() {
  Drain(true);
}

bool TKeyDecoder::Pop(TRawInput& out) {
  if (out_.empty()) return false;
  out = out_.front();
  out_.pop_front();
  return true;
}

int TKeyDecoder::MsUntilTimeout(uint64_t nowMs) const {
  if (pending_.empty()) return -1;
  const uint64_t due = lastByteMs_ + EscDelayMs;
  return due > nowMs ? static_cast<int>(due - nowMs) : 0;
}

void TKeyDecoder::Drain(bool final) {
  while (!pending_.empty()) {
    TParsed r = ParseOne(pending_, final);
    if (r.status == Status::Incomplete) break;
    if (r.has) {
      if (r.in.kind == TRawInput::Kind::Key && held_ != 0) {
        // Keys whose bytes carry no modifiers take those the hardware reports as held.
        if (r.in.Shift == 0) r.in.KeyCode = WithModifiers(r.in.KeyCode, held_);
        r.in.Shift |= held_;
      }
      out_.push_back(r.in);
    }
    pending_.erase(0, r.used);
  }
}

TKeyDecoder::TParsed TKeyDecoder::ParseOne(std::string_view p, bool final) {
  if (static_cast<uint8_t>(p[0]) == kEsc) return ParseEscape(p, final);
  return ParseCharacter(p, final);
}

TKeyDecoder::TParsed TKeyDecoder::ParseEscape(std::string_view p, bool final) {
  TParsed r;
  if (p.size() == 1) {
    if (final) r = {Status::Done, 1, true, false, KeyFromChar(kEsc)};
    return r;
  }
  const char second = p[1];
  if (second == '[' || second == 'O') {
    r = second == '[' ? ParseCsi(p) : ParseSs3(p);
    if (r.status == Status::Incomplete && final) {
      // Nothing completed the sequence: it was Alt with the bracket or the letter O.
      r = {Status::Done, 2, true, false, AltKey(KeyFromChar(static_cast<char32_t>(second)))};
    }
    return r;
  }
  if (static_cast<uint8_t>(second) == kEsc) {
    TParsed inner = ParseEscape(p.substr(1), final);
    if (inner.status == Status::Incomplete) return inner;
    if (inner.special) {
      // ESC before a whole key sequence: the key with Alt (mouse reports pass unchanged).
      if (inner.has && inner.in.kind == TRawInput::Kind::Key) {
        inner.in.Shift |= kb::AltShift;
        inner.in.KeyCode = WithModifiers(inner.in.KeyCode, inner.in.Shift);
      }
      inner.used += 1;
      return inner;
    }
    return {Status::Done, 1, true, false, KeyFromChar(kEsc)};
  }
  TParsed ch = ParseCharacter(p.substr(1), final);
  if (ch.status == Status::Incomplete) return ch;
  ch.used += 1;
  ch.in = AltKey(ch.in);
  return ch;
}

TKeyDecoder::TParsed TKeyDecoder::ParseCharacter(std::string_view p, bool final) {
  const auto b = static_cast<uint8_t>(p[0]);
  TParsed r{Status::Done, 1, true, false, {}};
  if (b < 0x80) {
    r.in = KeyFromChar(b);
    return r;
  }
  size_t need = 0;
  if (b >= 0xC2 && b <= 0xDF)
    need = 2;
  else if (b >= 0xE0 && b <= 0xEF)
    need = 3;
  else if (b >= 0xF0 && b <= 0xF4)
    need = 4;
  if (need != 0 && p.size() < need && !final) {
    // Wait for the rest while what came so far can still begin a valid sequence.
    std::string probe(p);
    for (size_t k = p.size(); k < need; ++k)
      probe += (k == 1 && (b == 0xE0 || b == 0xF0)) ? '\xA0' : '\x80';
    if (Utf8SequenceLength(probe, 0) == need) return {};
  }
  char32_t ch;
  if (need != 0 && Utf8SequenceLength(p, 0) == need) {
    DecodeDisplayChar(p, 0, ch);
    r.used = need;
  } else {
    ch = Cp437ToUnicode(b);  // a byte outside UTF-8 counts as its code page 437 character
  }
  r.in = KeyFromChar(ch);
  return r;
}

TKeyDecoder::TParsed TKeyDecoder::ParseCsi(std::string_view p) {
  constexpr size_t kMaxSequence = 48;
  if (p.size() < 3) return {};
  if (p[2] == '<') return ParseSgrMouse(p);
  if (p[2] == 'M') return ParseX10Mouse(p);
  if (p[2] == '[') {  // Linux console F1..F5: ESC [ [ A..E
    if (p.size() < 4) return {};
    TParsed r{Status::Done, 4, false, true, {}};
    if (p[3] >= 'A' && p[3] <= 'E') {
      r.has = true;
      r.in = KeyReport(FunctionKey(p[3] - 'A' + 1), 0);
    }
    return r;
  }
  size_t i = 2;
  while (i < p.size() && static_cast<uint8_t>(p[i]) >= 0x30 && static_cast<uint8_t>(p[i]) <= 0x3F)
    ++i;
  while (i < p.size() && p[i] >= 0x20 && p[i] <= 0x2F && p[i] != '$') ++i;
  if (i >= p.size()) {
    if (p.size() > kMaxSequence) return {Status::Done, p.size(), false, true, {}};
    return {};
  }
  const auto fin = static_cast<uint8_t>(p[i]);
  TParsed r{Status::Done, i + 1, false, true, {}};
  if ((fin < 0x40 && fin != '$') || fin > 0x7E) {
    r.used = i;  // broken sequence: drop it, the odd byte is read afresh
    if (r.used < 2) r.used = 2;
    return r;
  }
  const std::string_view paramText = p.substr(2, i - 2);
  if (!paramText.empty() && paramText[0] >= '<' && paramText[0] <= '?') return r;  // a reply
  const std::vector<int> params = SplitParams(paramText);
  const bool noParams = paramText.empty();
  uint8_t mods = ModifiersOfParam(ParamAt(params, 1, 1));
  TKeyId id = TKeyId::None;
  switch (fin) {
    case 'R':  // F3, unless it is a cursor position report (row;column R)
      if (noParams || ParamAt(params, 0, 1) == 1) id = TKeyId::F3;
      break;
    case 'G':
      id = TKeyId::Center;
      break;
    case 'Z':
      id = TKeyId::Tab;
      mods |= kb::LeftShift;
      break;
    case 'a':
    case 'b':
    case 'c':
    case 'd':  // rxvt: Shift+arrows
      if (noParams) {
        constexpr TKeyId arrows[] = {TKeyId::Up, TKeyId::Down, TKeyId::Right, TKeyId::Left};
        id = arrows[fin - 'a'];
        mods = kb::LeftShift;
      }
      break;
    case '~':
    case '$':
    case '^':
    case '@': {
      const int n = ParamAt(params, 0, -1);
      if (n == 27 && fin == '~') {  // modifyOtherKeys: ESC [ 27 ; m ; code ~
        r.in = KeyFromCodeAndMods(ParamAt(params, 2, -1), mods);
        r.has = r.in.kind == TRawInput::Kind::Key;
        return r;
      }
      if (fin == '$') mods = kb::LeftShift;
      if (fin == '^') mods = kb::CtrlShift;
      if (fin == '@') mods = kb::CtrlShift | kb::LeftShift;
      uint8_t extra = 0;
      id = TildeKey(n, extra);
      if (id != TKeyId::None && mods == 0 && extra == 0 && (held_ & kb::Shift) &&
          (id == TKeyId::F11 || id == TKeyId::F12)) {
        // The Linux console sends Shift+F1 and Shift+F2 as F11 and F12.
        id = id == TKeyId::F11 ? TKeyId::F1 : TKeyId::F2;
      }
      mods |= extra;
      break;
    }
    case 'u':
      r.in = KeyFromCodeAndMods(ParamAt(params, 0, -1), mods);
      r.has = r.in.kind == TRawInput::Kind::Key;
      return r;
    default:
      id = FinalByteKey(fin);
      break;
  }
  if (id != TKeyId::None) {
    r.has = true;
    r.in = KeyReport(id, mods);
  }
  return r;
}

TKeyDecoder::TParsed TKeyDecoder::ParseSs3(std::string_view p) {
  size_t i = 2;
  while (i < p.size() && ((p[i] >= '0' && p[i] <= '9') || p[i] == ';')) ++i;
  if (i >= p.size()) {
    if (p.size() > 16) return {Status::Done, p.size(), false, true, {}};
    return {};
  }
  const auto fin = static_cast<uint8_t>(p[i]);
  TParsed r{Status::Done, i + 1, false, true, {}};
  if (fin < 0x40 || fin > 0x7E) {
    r.used = i;
    return r;
  }
  const std::vector<int> params = SplitParams(p.substr(2, i - 2));
  uint8_t mods = ModifiersOfParam(params.back());
  TKeyId id = FinalByteKey(fin);
  if (id == TKeyId::None) switch (fin) {
      case 'M':
        id = TKeyId::Enter;
        break;  // keypad Enter
      case 'a':
      case 'b':
      case 'c':
      case 'd': {  // rxvt: Ctrl+arrows
        constexpr TKeyId arrows[] = {TKeyId::Up, TKeyId::Down, TKeyId::Right, TKeyId::Left};
        id = arrows[fin - 'a'];
        mods = kb::CtrlShift;
        break;
      }
      case 'k':
        r.has = true;
        r.in = KeyFromChar(U'+');
        r.in.KeyCode = kbGrayPlus;
        return r;
      case 'm':
        r.has = true;
        r.in = KeyFromChar(U'-');
        r.in.KeyCode = kbGrayMinus;
        return r;
      case 'j':
        r.has = true;
        r.in = KeyFromChar(U'*');
        r.in.KeyCode = 0x372A;
        return r;
      case 'o':
        r.has = true;
        r.in = KeyFromChar(U'/');
        return r;
      case 'X':
        r.has = true;
        r.in = KeyFromChar(U'=');
        return r;
      default:
        if (fin >= 'l' && fin <= 'y') {  // keypad , - . / 0..9 in application mode
          r.has = true;
          r.in = KeyFromChar(static_cast<char32_t>(fin - 'l' + ','));
        }
        return r;
    }
  r.has = true;
  r.in = KeyReport(id, mods);
  return r;
}

TKeyDecoder::TParsed TKeyDecoder::ParseSgrMouse(std::string_view p) {
  size_t i = 3;
  while (i < p.size() && ((p[i] >= '0' && p[i] <= '9') || p[i] == ';')) ++i;
  if (i >= p.size()) {
    if (p.size() > 32) return {Status::Done, p.size(), false, true, {}};
    return {};
  }
  if (p[i] != 'M' && p[i] != 'm') return {Status::Done, i, false, true, {}};
  const std::vector<int> params = SplitParams(p.substr(3, i - 3));
  TParsed r = MouseReport(ParamAt(params, 0, 0), ParamAt(params, 1, 1) - 1,
                          ParamAt(params, 2, 1) - 1, p[i] == 'm');
  r.used = i + 1;
  return r;
}

TKeyDecoder::TParsed TKeyDecoder::ParseX10Mouse(std::string_view p) {
  if (p.size() < 6) return {};
  const int code = static_cast<uint8_t>(p[3]) - 32;
  const int x = static_cast<uint8_t>(p[4]) - 33;
  const int y = static_cast<uint8_t>(p[5]) - 33;
  const bool release = code >= 0 && (code & 3) == 3 && !(code & 32);
  TParsed r = MouseReport(code < 0 ? 0 : code, x, y, release);
  r.used = 6;
  return r;
}

TKeyDecoder::TParsed TKeyDecoder::MouseReport(int code, int x, int y, bool release) {
  TParsed r{Status::Done, 0, false, true, {}};
  if (code & (64 | 128)) return r;  // wheel and extra buttons are not reported
  const uint8_t button = (code & 3) == 0   ? mbLeftButton
                         : (code & 3) == 1 ? mbMiddleButton
                         : (code & 3) == 2 ? mbRightButton
                                           : 0;
  if (release)
    buttons_ &= button != 0 ? static_cast<uint8_t>(~button) : 0;
  else
    buttons_ |= button;
  r.has = true;
  r.in.kind = TRawInput::Kind::Mouse;
  r.in.Where = {x < 0 ? 0 : x, y < 0 ? 0 : y};
  r.in.Buttons = buttons_;
  if (code & 4) r.in.Shift |= kb::LeftShift;
  if (code & 8) r.in.Shift |= kb::AltShift;
  if (code & 16) r.in.Shift |= kb::CtrlShift;
  return r;
}
