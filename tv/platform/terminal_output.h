// The bytes that show cell buffers on a terminal, made without curses' screen handling. A frame
// is one buffer: a cursor move for each run of changed cells, an attribute change where the DOS
// attribute differs from the last one written, the glyphs as UTF-8, then the cursor. The escape
// sequences come from the terminal's terminfo capabilities and are made once per DOS attribute
// and per screen position.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tv/platform/geometry.h"
#include "tv/platform/screen_buffer.h"
#include "tv/platform/terminal.h"

// The capabilities the output uses, as terminfo holds them; padding ("$<5>") is dropped where
// they are used. An empty string: the terminal lacks it.
struct TTerminalCaps {
  std::string cursorAddress;     // cup (row, column)
  std::string clearScreen;       // clear
  std::string exitAttributes;    // sgr0
  std::string origPair;          // op: the default colours
  std::string bold;              // bold
  std::string reverse;           // rev
  std::string setForeground;     // setaf, ANSI colour numbers
  std::string setBackground;     // setab
  std::string setForegroundOld;  // setf, its own colour numbers; used without setaf/setab
  std::string setBackgroundOld;  // setb
  std::string cursorInvisible;   // civis
  std::string cursorNormal;      // cnorm
  std::string cursorVisible;     // cvvis: the more visible (block) cursor
  std::string autoMarginsOff;    // rmam
  std::string autoMarginsOn;     // smam
  int colors = 0;                // colours of the terminal; below 8 none are used
  int noColorVideo = 0;          // ncv: attributes (terminfo bits) that do not mix with colours
  bool autoMargins = false;      // am: a character in the last column wraps the cursor
  bool newlineGlitch = false;    // xenl: that wrap waits for the next character
};

// The output side of one terminal: what it shows, the attribute and cursor state last written,
// and the sequences made for it. Frames are built here; writing them is the caller's job.
//
// DOS attributes are shown like this: with 16 or more colours each of the 16 DOS colours is its
// own terminal colour (the bright ones 8-15; on a direct-colour terminal, more than 256
// colours, the bright ones are given as their RGB values); with 8 colours a bright foreground is
// drawn bold and the background loses its brightness; without colours a lit background is drawn
// reversed and a bright foreground bold.
class TTerminalOutput {
 public:
  // utf8: the terminal takes UTF-8; otherwise everything beyond ASCII is shown as '?'.
  TTerminalOutput(const TTerminalCaps& caps, bool utf8);

  // The terminal's size. A new size makes the next frame clear the screen and write every cell;
  // what was shown is kept where it still fits.
  void Resize(int width, int height);
  int Width() const { return shown_.Width(); }
  int Height() const { return shown_.Height(); }
  // The terminal's content, attributes and cursor are not known any more (a resize, another
  // program used it): the next frame clears the screen and writes everything.
  void Invalidate();
  // Where the cursor goes at the end of every frame, and how it looks; outside the screen it is
  // hidden.
  void SetCursor(TPoint where, TCursorShape shape);

  // The bytes that bring the terminal from what it shows to `screen` (cells outside it count as
  // blank, cells beyond the terminal are left out), the cursor last; empty when nothing
  // changed. Valid until the next call.
  std::string_view Frame(const TScreenBuffer& screen);
  // Clears the screen and writes everything shown last, with the cursor.
  std::string_view Repaint();
  // The bytes that put the cursor where SetCursor asked; empty when it is there already.
  std::string_view Cursor();
  // The bytes that leave the terminal in its normal state: attributes and colours reset, the
  // normal cursor. The terminal's state counts as unknown afterwards.
  std::string_view Leave();

  // What the terminal shows, at its size.
  const TScreenBuffer& Shown() const { return shown_; }
  // The character a cell shows for ch: control characters as their code page 437 glyph, and a
  // replacement for what would not take exactly one cell.
  char32_t Glyph(char32_t ch) const;

 private:
  // The sequences of one DOS attribute.
  struct TAttrCode {
    std::string full;        // from any state: reset, modes, colours
    std::string foreground;  // the foreground colour alone
    std::string background;  // the background colour alone
    int fgColour = -1;       // terminal colour numbers sent, -1 none
    int bgColour = -1;
    uint8_t modes = 0;  // kBold | kReverse
  };
  // The UTF-8 form of a recently shown character (direct-mapped cache).
  struct TGlyphSlot {
    char32_t ch = 0xFFFFFFFF;  // the character; an impossible value when empty
    uint8_t length = 0;
    char bytes[4] = {};
  };
  // The cursor move to one position; made on first use.
  struct TMoveSlot {
    uint8_t length = 0;  // 0: not made yet; kLongMove: too long, made on each use
    char bytes[15] = {};
  };
  static constexpr uint8_t kBold = 1, kReverse = 2, kLongMove = 0xFF;
  enum class TCorner : uint8_t { Plain, AutoMarginsOff, Skip };

  void MakeAttrCodes(const TTerminalCaps& caps);
  char* Room(size_t bytes);
  void Put(std::string_view s);
  std::string_view Move(int x, int y);
  void PutAttr(uint8_t attr, char*& p);
  void PutGlyph(char32_t ch, char*& p);
  void PutRun(const TScreenCell* from, TScreenCell* shown, int x, int end, int y);
  void PutCursor();
  int TargetVisibility() const;

  TTerminalCaps caps_;
  bool utf8_;
  TCorner corner_ = TCorner::Plain;  // how the bottom-right cell is written
  std::array<TAttrCode, 256> attrs_;
  size_t longestAttr_ = 0;        // bytes of the longest attribute change
  std::vector<TMoveSlot> moves_;  // per position, row by row
  std::string longMove_;
  std::array<TGlyphSlot, 1024> glyphs_{};

  TScreenBuffer shown_;
  std::vector<TScreenCell> blankRow_;  // a source row for what lies outside a smaller frame
  bool valid_ = false;                 // shown_ is what the terminal shows
  int lastAttr_ = -1;                  // DOS attribute the terminal is set to, -1 unknown
  TPoint cursorPos_;
  TCursorShape cursorShape_ = TCursorShape::Hidden;
  int visibility_ = -1;  // 0 hidden, 1 normal, 2 block as last written; -1 unknown
  bool placed_ = false;  // the terminal's cursor stands at cursorPos_

  std::vector<char> buffer_;  // the bytes being built
  size_t length_ = 0;
};
