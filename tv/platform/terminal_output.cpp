/*
 * Turns screen buffers into the bytes that bring a terminal up to date, by comparing each frame
 * with a copy of what is already shown. The constructor prepares the capability strings and a code
 * for each of the 256 attributes; Resize must set the size before Frame can write cells. Frame,
 * Repaint, Cursor and Leave refill one shared buffer, so a returned view holds only until the next
 * of these calls. The remembered attribute, cursor place and visibility keep needless codes out,
 * and Invalidate forgets them.
 */
#include "tv/platform/terminal_output.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "tv/platform/text_rule.h"

// Last: term.h defines short words (lines, columns, tab ...) as macros.
#include <term.h>

namespace {

// DOS colour numbers (black, blue, green, cyan, red, magenta, brown, light grey) as ANSI ones.
constexpr int kDosToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// The bright DOS colours as RGB, for direct-colour terminals.
constexpr int kBrightRgb[8] = {0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                               0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
// The ncv bit of bold.
constexpr int kNcvBold = 32;

// s without terminfo padding ("$<5>", "$<2.5*/>"): nothing that the output waits for.
std::string WithoutPadding(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
      const size_t close = s.find('>', i + 2);
      // Only a closed group of digits, dots, stars and slashes is dropped: "ab$<5>c" becomes
      // "abc", while "$<x>" or an unclosed "$<5" is copied as text.
      if (close != std::string_view::npos &&
          s.substr(i + 2, close - i - 2).find_first_not_of("0123456789.*/") ==
              std::string_view::npos) {
        i = close + 1;
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}

// A parameterised capability expanded, without padding; empty when there is none.
std::string Expand(const std::string& cap, int p1, int p2 = 0) {
  if (cap.empty()) return {};
  // The result of tiparm belongs to curses and a later call may overwrite it, so the caller gets a
  // copy.
  const char* s = tiparm(cap.c_str(), p1, p2);
  return s ? WithoutPadding(s) : std::string();
}

}  // namespace

TTerminalOutput::TTerminalOutput(const TTerminalCaps& caps, bool utf8) : caps_(caps), utf8_(utf8) {
  for (std::string* s : {&caps_.clearScreen, &caps_.exitAttributes, &caps_.origPair, &caps_.bold,
                         &caps_.reverse, &caps_.cursorInvisible, &caps_.cursorNormal,
                         &caps_.cursorVisible, &caps_.autoMarginsOff, &caps_.autoMarginsOn})
    *s = WithoutPadding(*s);
  // Without a way to switch attributes off again, none are switched on.
  if (caps_.exitAttributes.empty()) caps_.bold.clear(), caps_.reverse.clear();
  // A character in the bottom-right cell would scroll the screen where the wrap is immediate.
  if (caps_.autoMargins && !caps_.newlineGlitch)
    corner_ = !caps_.autoMarginsOff.empty() && !caps_.autoMarginsOn.empty()
                  ? TCorner::AutoMarginsOff
                  : TCorner::Skip;
  MakeAttrCodes(caps);
}

// Builds the codes for every attribute byte once, so drawing only copies strings. With 16 ANSI
// colours, 0x1E (foreground 14, background 1) is sent as 11 on 4; with 8 colours it is 3 on 4,
// plus bold where the terminal allows bold with colours.
void TTerminalOutput::MakeAttrCodes(const TTerminalCaps& caps) {
  const bool ansi = !caps.setForeground.empty() && !caps.setBackground.empty();
  const bool old = !ansi && !caps.setForegroundOld.empty() && !caps.setBackgroundOld.empty();
  const int colours = ansi || old ? caps.colors : 0;
  // Exactly 256 colours still counts as a palette; beyond that, bright colours are sent as RGB
  // values while the dark eight keep their small numbers.
  const bool sixteen = colours >= 16, direct = ansi && colours > 256;
  // The number a colour is sent as. setf/setb count in the DOS order already.
  auto param = [&](int dos) {
    if (!sixteen) dos &= 7;
    if (old) return dos;
    if (dos < 8) return kDosToAnsi[dos];
    return direct ? kBrightRgb[dos & 7] : kDosToAnsi[dos & 7] + 8;
  };
  const std::string& setFg = ansi ? caps.setForeground : caps.setForegroundOld;
  const std::string& setBg = ansi ? caps.setBackground : caps.setBackgroundOld;
  const bool boldWithColours = (caps.noColorVideo & kNcvBold) == 0;

  for (int a = 0; a < 256; ++a) {
    TAttrCode& code = attrs_[static_cast<size_t>(a)];
    const int fg = a & 0x0F, bg = a >> 4;
    uint8_t modes = 0;
    // Without eight colours only reverse and bold remain: 0x70 is reversed, 0x0F is bold, and 0x80
    // is neither because the bright bit of the background is ignored.
    if (colours < 8) {
      if ((bg & 7) != 0) modes |= kReverse;
      if (fg & 8) modes |= kBold;
    } else if (!sixteen && (fg & 8) && boldWithColours) {
      modes |= kBold;
    }
    if (caps_.bold.empty()) modes &= static_cast<uint8_t>(~kBold);
    if (caps_.reverse.empty()) modes &= static_cast<uint8_t>(~kReverse);
    code.modes = modes;
    if (colours >= 8) {
      code.fgColour = param(fg);
      code.bgColour = param(bg);
      code.foreground = Expand(setFg, code.fgColour);
      code.background = Expand(setBg, code.bgColour);
    }
    // Starts from a reset, so it is right whatever modes were on before. The reset may also drop
    // the colours, hence both follow.
    code.full = caps_.exitAttributes;
    if (modes & kBold) code.full += caps_.bold;
    if (modes & kReverse) code.full += caps_.reverse;
    code.full += code.foreground;
    code.full += code.background;
    // PutRun reserves its room by this maximum, so it must cover each code that PutAttr can copy.
    longestAttr_ = std::max(longestAttr_, code.full.size());
  }
}

void TTerminalOutput::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == shown_.Width() && height == shown_.Height()) return;
  TScreenBuffer next(width, height);
  for (int y = 0; y < std::min(height, shown_.Height()); ++y)
    for (int x = 0; x < std::min(width, shown_.Width()); ++x) next.At(x, y) = shown_.At(x, y);
  shown_ = std::move(next);
  // The slots are indexed by row times width, so a new width makes the old ones wrong.
  moves_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), TMoveSlot{});
  Invalidate();
}

// The value -1 matches no real attribute or visibility, which makes the next output send both in
// full. The cells in shown_ stay, because Repaint draws from them.
void TTerminalOutput::Invalidate() {
  valid_ = false;
  lastAttr_ = -1;
  visibility_ = -1;
  placed_ = false;
}

void TTerminalOutput::SetCursor(TPoint where, TCursorShape shape) {
  if (where != cursorPos_) placed_ = false;
  cursorPos_ = where;
  cursorShape_ = shape;
}

// Maps control codes to their CP437 pictures, so no control byte from a cell reaches the terminal;
// 0x80 to 0x9F become a question mark for the same reason. The width test depends on the LC_CTYPE
// locale in force.
char32_t TTerminalOutput::Glyph(char32_t ch) const {
  if (ch >= 0x20 && ch < 0x7F) return ch;
  if (ch < 0x20 || ch == 0x7F) ch = Cp437ToUnicode(static_cast<uint8_t>(ch));
  if (ch < 0x80) return ch;
  if (!utf8_ || ch < 0xA0) return U'?';
  // One cell per character: what would take none or two cells is shown as a replacement.
  if (wcwidth(static_cast<wchar_t>(ch)) != 1) return wcwidth(0xFFFD) == 1 ? U'\uFFFD' : U'?';
  return ch;
}

// Makes space after the used part without advancing length_; the caller does that after writing.
// Growing may move the buffer, so an earlier pointer is dead after another call to Room or Put.
char* TTerminalOutput::Room(size_t bytes) {
  if (buffer_.size() < length_ + bytes)
    buffer_.resize(std::max(buffer_.size() * 2, length_ + bytes));
  return buffer_.data() + length_;
}

void TTerminalOutput::Put(std::string_view s) {
  if (s.empty()) return;
  std::memcpy(Room(s.size()), s.data(), s.size());
  length_ += s.size();
}

// Expands a cursor move on first use and keeps it in the cell's slot. A move that is too long or
// empty goes through longMove_ instead and is expanded again each time, so that view must be used
// before the next call.
std::string_view TTerminalOutput::Move(int x, int y) {
  TMoveSlot& slot =
      moves_[static_cast<size_t>(y) * static_cast<size_t>(shown_.Width()) + static_cast<size_t>(x)];
  if (slot.length == kLongMove || slot.length == 0) {
    std::string move = Expand(caps_.cursorAddress, y, x);
    if (move.empty() || move.size() > sizeof slot.bytes) {
      slot.length = kLongMove;
      longMove_ = std::move(move);
      return longMove_;
    }
    std::memcpy(slot.bytes, move.data(), move.size());
    slot.length = static_cast<uint8_t>(move.size());
  }
  return {slot.bytes, slot.length};
}

// Writes through p unchecked; the caller must have reserved longestAttr_ bytes. With equal modes
// only the differing colours are sent, so going from 0x1E to 0x1F on 16 colours sends just a
// foreground. Other modes need the full code, since its reset is the way to switch one off.
inline void TTerminalOutput::PutAttr(uint8_t attr, char*& p) {
  const TAttrCode& to = attrs_[attr];
  auto copy = [&p](const std::string& s) {
    std::memcpy(p, s.data(), s.size());
    p += s.size();
  };
  if (lastAttr_ >= 0 && attrs_[static_cast<size_t>(lastAttr_)].modes == to.modes) {
    const TAttrCode& from = attrs_[static_cast<size_t>(lastAttr_)];
    if (from.fgColour != to.fgColour) copy(to.foreground);
    if (from.bgColour != to.bgColour) copy(to.background);
  } else {
    copy(to.full);
  }
  lastAttr_ = attr;
}

inline void TTerminalOutput::PutGlyph(char32_t ch, char*& p) {
  if (ch >= 0x20 && ch < 0x7F) {
    *p++ = static_cast<char>(ch);
    return;
  }
  // The multiplication spreads the character over 32 bits and the shift keeps the top ten, giving
  // a slot from 0 to 1023. Characters that share a slot simply replace each other.
  TGlyphSlot& slot = glyphs_[(static_cast<uint32_t>(ch) * 2654435761u) >> 22];
  if (slot.ch != ch) {
    const std::string bytes = EncodeUtf8(Glyph(ch));
    slot.ch = ch;
    slot.length = static_cast<uint8_t>(std::min<size_t>(bytes.size(), 4));
    std::memset(slot.bytes, 0, sizeof slot.bytes);
    std::memcpy(slot.bytes, bytes.data(), slot.length);
  }
  // Copying a fixed four bytes is harmless for shorter glyphs: p advances by the real length, and
  // the next write covers the rest.
  std::memcpy(p, slot.bytes, 4);  // the room of a cell holds 4 glyph bytes
  p += slot.length;
}

// Writes the cells x..end-1 of row y, which all changed, and takes them as shown.
void TTerminalOutput::PutRun(const TScreenCell* from, TScreenCell* shown, int x, int end, int y) {
  // Only a run that reaches the last column of the last row needs the corner treatment; its final
  // cell is then split off.
  const bool corner =
      corner_ != TCorner::Plain && y == shown_.Height() - 1 && end == shown_.Width();
  const int last = corner ? end - 1 : end;
  const size_t perCell = longestAttr_ + 4;
  if (x < last) {
    Put(Move(x, y));
    // Reserves the worst case, a full attribute code and four glyph bytes per cell, so the loop
    // needs no checks. Nothing may call Room or Put until length_ is set from p.
    char* p = Room(static_cast<size_t>(last - x) * perCell);
    for (int i = x; i < last; ++i) {
      const TScreenCell c = from[i];
      shown[i] = c;
      if (c.Attr != lastAttr_) PutAttr(c.Attr, p);
      PutGlyph(c.Ch, p);
    }
    length_ = static_cast<size_t>(p - buffer_.data());
  }
  if (!corner) return;
  const TScreenCell c = from[last];
  shown[last] = c;
  if (corner_ == TCorner::Skip) return;  // left blank rather than scroll the screen
  Put(Move(last, y));
  // Wrapping must be off before the glyph is written and on again after it.
  Put(caps_.autoMarginsOff);
  char* p = Room(perCell);
  if (c.Attr != lastAttr_) PutAttr(c.Attr, p);
  PutGlyph(c.Ch, p);
  length_ = static_cast<size_t>(p - buffer_.data());
  Put(caps_.autoMarginsOn);
}

// Uses the same scale as visibility_: 0 hidden, 1 normal, 2 very visible. A position outside the
// screen counts as hidden.
int TTerminalOutput::TargetVisibility() const {
  const bool inside = shown_.Inside(cursorPos_.x, cursorPos_.y);
  if (!inside || cursorShape_ == TCursorShape::Hidden) return 0;
  return cursorShape_ == TCursorShape::Underline ? 1 : 2;
}

void TTerminalOutput::PutCursor() {
  const int target = TargetVisibility();
  // A hidden cursor is not moved; placed_ stays false, so the move is sent when it is shown again.
  if (target != 0 && !placed_) {
    Put(Move(cursorPos_.x, cursorPos_.y));
    placed_ = true;
  }
  if (target == visibility_) return;
  visibility_ = target;
  if (target == 0) {
    Put(caps_.cursorInvisible);
  } else {
    // A terminal without the more visible cursor shows its normal one.
    Put(target == 2 && !caps_.cursorVisible.empty() ? caps_.cursorVisible : caps_.cursorNormal);
  }
}

std::string_view TTerminalOutput::Frame(const TScreenBuffer& screen) {
  length_ = 0;
  const int width = shown_.Width(), height = shown_.Height();
  const bool all = !valid_;
  // Attributes and colours are reset before clearing, because many terminals erase with the
  // current background.
  if (all) {
    Put(caps_.exitAttributes);
    Put(caps_.origPair);
    Put(caps_.clearScreen);
    lastAttr_ = -1;
  }
  // A cursor that goes away goes before the cells are written.
  if (TargetVisibility() == 0 && visibility_ != 0) PutCursor();
  const size_t before = length_;
  for (int y = 0; y < height && width > 0; ++y) {
    const TScreenCell* from;
    // A wide enough row is read in place. Otherwise it is padded: a 60-column buffer on an
    // 80-column terminal gets blanks in columns 60 to 79.
    if (y < screen.Height() && screen.Width() >= width) {
      from = &screen.At(0, y);
    } else {
      blankRow_.assign(static_cast<size_t>(width), TScreenCell{});
      if (y < screen.Height())
        std::copy_n(&screen.At(0, y), std::min(width, screen.Width()), blankRow_.begin());
      from = blankRow_.data();
    }
    TScreenCell* shown = &shown_.At(0, y);
    // After a clear shown_ no longer describes the terminal, so whole rows are written without
    // comparing.
    if (all) {
      PutRun(from, shown, 0, width, y);
      continue;
    }
    int x = 0;
    for (;;) {
      while (x < width && from[x] == shown[x]) ++x;
      if (x == width) break;
      int end = x + 1;
      while (end < width && !(from[end] == shown[end])) ++end;
      PutRun(from, shown, x, end, y);
      x = end;
    }
  }
  // Writing cells moved the terminal's own cursor, so PutCursor has to place it again.
  if (length_ != before) placed_ = false;
  valid_ = true;
  PutCursor();
  return {buffer_.data(), length_};
}

std::string_view TTerminalOutput::Repaint() {
  // Frame updates shown_ while it reads its argument, so it is given a separate copy.
  const TScreenBuffer shown = shown_;
  Invalidate();
  return Frame(shown);
}

std::string_view TTerminalOutput::Cursor() {
  length_ = 0;
  PutCursor();
  return {buffer_.data(), length_};
}

std::string_view TTerminalOutput::Leave() {
  length_ = 0;
  Put(caps_.exitAttributes);
  Put(caps_.origPair);
  Put(caps_.cursorNormal);
  // Others may write to the terminal from here on, so the next Frame clears and redraws
  // everything.
  Invalidate();
  return {buffer_.data(), length_};
}
