/*
 * Builds a fixed-size window around one puzzle view and saves and restores the two together. Store
 * writes the window's state and then the reference to the puzzle, the order in which the reading
 * constructor takes them.
 */
#include "tv/gadgets/puzzle_window.h"

#include "tv/gadgets/gadget_stream_types.h"
#include "tv/gadgets/puzzle_view.h"

TPuzzleWindow::TPuzzleWindow(uint32_t seed, TPoint origin)
    : TWindow(TRect(origin, origin + kSize), "Puzzle", wnNoNumber) {
  Flags = wfMove | wfClose;
  GrowMode = 0;
  Palette = wpGrayWindow;
  Puzzle = new TPuzzleView(TRect(2, 1, 2 + TPuzzleView::kSize.x, 1 + TPuzzleView::kSize.y), seed);
  Insert(Puzzle);
}

TPuzzleWindow::TPuzzleWindow() : TPuzzleWindow(TPuzzleView::RandomSeed()) {}

TPuzzleWindow::TPuzzleWindow(TStream& s) : TWindow(s) {
  TView* view = nullptr;
  GetSubViewPtr(s, &view);
  Puzzle = dynamic_cast<TPuzzleView*>(view);
}

void TPuzzleWindow::Store(TStream& s) const {
  TWindow::Store(s);
  PutSubViewPtr(s, Puzzle);
}

uint16_t TPuzzleWindow::StreamType() const {
  return kPuzzleWindowType;
}

bool TPuzzleWindow::Valid(uint16_t command) {
  // The pointer alone is not enough: a view that read a damaged board replaces it with a solved
  // one, and just BoardValid still tells.
  if (command == cmValid && (!Puzzle || !Puzzle->BoardValid())) return false;
  return TWindow::Valid(command);
}
