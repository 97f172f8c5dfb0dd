// The logical screen: the terminal the program runs on, the cell buffer the views are drawn
// into, and the redraw bookkeeping. Drawing is deferred: views ask for a redraw, and the
// program draws when it waits for input and presents the changed cells. A change of the view
// tree draws the whole tree back to front; a view that fills its extent (TView::FillsExtent)
// and only changed its content is drawn alone, into the cells it showed in the last pass.
#pragma once

#include <cstdint>
#include <vector>

#include "tv/platform/event_queue.h"
#include "tv/platform/screen_buffer.h"
#include "tv/platform/terminal.h"

class TView;

// Screen modes the program can ask for: the low byte is the video mode number, smFont8x8 asks
// for the 8x8 font (twice the rows). smFollowTerminal takes the terminal's size, also when it
// changes; every other mode has a fixed size (ScreenModeSize), clipped to the terminal.
inline constexpr uint16_t smBW80 = 0x0002, smCO80 = 0x0003, smMono = 0x0007, smFont8x8 = 0x0100,
                          smFollowTerminal = 0xFFFF;

// The logical screen size of a mode: 80 x 25 for modes 2, 3 and 7, 132 x 25 for the extended
// modes 0x41 and 0x55, 132 x 43 for 0x54, 40 x 25 for modes 0 and 1, 80 x 25 for any other
// number; smFont8x8 makes 25 rows 50. {0, 0} for smFollowTerminal.
TPoint ScreenModeSize(uint16_t mode);

// The mode check of switches made while the program runs: mode itself when FreeModeActive is
// set, for smFollowTerminal and for a low byte of 2, 3, 7, 0x41, 0x54 or 0x55; otherwise mode 3.
uint16_t FixMode(uint16_t mode);
// While true, FixMode lets every mode through (a mode number the user entered himself).
inline bool FreeModeActive = false;

// Palette kinds: the colour, black-and-white and monochrome application palettes.
inline constexpr int apColor = 0, apBlackWhite = 1, apMonochrome = 2;

class TScreen {
 public:
  // Attaches a terminal (not owned); the event queue is made for it.
  static void Attach(TTerminal* terminal);
  static void Detach();
  static TTerminal* Terminal() { return terminal_; }
  static TEventQueue* Events() { return events_; }

  static TScreenBuffer& Buffer() { return buffer_; }
  static int Width() { return buffer_.Width(); }
  static int Height() { return buffer_.Height(); }

  // A logical screen size (0 = the terminal's size); the screen is clipped to the terminal.
  static void SetLogicalSize(int width, int height);
  // Re-reads the terminal size; true when the screen size changed.
  static bool UpdateSize();

  // Screen mode: its low byte 2 (black and white) or 7 (monochrome) select those palettes.
  static inline uint16_t ScreenMode = smFollowTerminal;
  // The palette kind the mode asks for (apColor, apBlackWhite or apMonochrome); the program
  // object sets it with the mode, and views such as the colour dialog read it.
  static inline int PaletteKind = 0;

  static void Invalidate() { dirty_ = true; }
  // Asks for a redraw of view alone (one that fills its extent); cells views above it cover
  // stay as they are.
  static void InvalidateView(const TView* view);
  // Only the cursor's place or shape changed: the next pass presents it and draws nothing.
  static void InvalidateCursor() { cursorDirty_ = true; }
  // A view that goes is no longer drawn alone.
  static void Forget(const TView* view);
  static bool Dirty() { return dirty_ || cursorDirty_ || !dirtyViews_.empty(); }
  // Draws what changed into the buffer (root and everything in it after a change of the
  // tree, else the views asked for) and presents it with the cursor of the focused view.
  static void Render(TView* root);
  // While Render draws one view alone: that view (its writes go only to the cells it owns).
  static const TView* DrawnAlone() { return drawnAlone_; }

  // While Render runs: which view wrote each cell last (for the cursor's visibility).
  static bool Rendering() { return rendering_; }
  static void MarkCell(int x, int y, const TView* owner);
  static const TView* CellOwner(int x, int y);
  // The owners of row y's cells, indexed by column (y inside the screen).
  static const TView** OwnerRow(int y) {
    return owners_.data() + static_cast<size_t>(y) * buffer_.Width();
  }

 private:
  static inline TTerminal* terminal_ = nullptr;
  static inline TEventQueue* events_ = nullptr;
  static inline TScreenBuffer buffer_;
  static inline std::vector<const TView*> owners_;
  static inline std::vector<const TView*> dirtyViews_;
  static inline const TView* drawnAlone_ = nullptr;
  static inline bool dirty_ = true;
  static inline bool cursorDirty_ = false;
  static inline bool rendering_ = false;
  static inline int logicalWidth_ = 0;
  static inline int logicalHeight_ = 0;
};
