/*
 * Holds the cell buffer, a parallel table naming the view that owns each cell, and the list of
 * views to redraw, and presents the result on the attached terminal. Render either draws the whole
 * tree and builds the owner table anew, or draws the listed views alone and relies on the owners
 * from the last full pass. Without a terminal, UpdateSize and Render do nothing.
 */
#include "tv/views/screen.h"

#include <algorithm>
#include <memory>

#include "tv/views/group.h"
#include "tv/views/view.h"

namespace {
std::unique_ptr<TEventQueue> ownedQueue;
}

TPoint ScreenModeSize(uint16_t mode) {
  // A zero size sets no limit in UpdateSize, which then uses the terminal's own.
  if (mode == smFollowTerminal) return {0, 0};
  TPoint size(80, 25);
  switch (mode & 0xFF) {
    case 0x00:
    case 0x01:
      size = {40, 25};
      break;
    case 0x41:
    case 0x55:
      size = {132, 25};
      break;
    case 0x54:
      size = {132, 43};
      break;
    default:
      break;
  }
  // Only 25-line modes change: 80x25 becomes 80x50, while 132x43 stays.
  if ((mode & smFont8x8) && size.y == 25) size.y = 50;
  return size;
}

uint16_t FixMode(uint16_t mode) {
  if (FreeModeActive || mode == smFollowTerminal) return mode;
  switch (mode & 0xFF) {
    case 0x02:
    case 0x03:
    case 0x07:
    case 0x41:
    case 0x54:
    case 0x55:
      return mode;
    default:
      // Flags such as smFont8x8 are not carried over to this fallback.
      return smCO80;
  }
}

void TScreen::Attach(TTerminal* terminal) {
  terminal_ = terminal;
  ownedQueue = std::make_unique<TEventQueue>(*terminal);
  events_ = ownedQueue.get();
  logicalWidth_ = logicalHeight_ = 0;
  UpdateSize();
  dirty_ = true;
}

void TScreen::Detach() {
  events_ = nullptr;
  ownedQueue.reset();
  terminal_ = nullptr;
}

void TScreen::SetLogicalSize(int width, int height) {
  logicalWidth_ = width;
  logicalHeight_ = height;
  UpdateSize();
}

bool TScreen::UpdateSize() {
  if (!terminal_) return false;
  TPoint t = terminal_->Size();
  // The logical size can only shrink the screen: 80 columns give 80 on a terminal of 120, but 60
  // on one of 60.
  int w = logicalWidth_ > 0 ? std::min(logicalWidth_, t.x) : t.x;
  int h = logicalHeight_ > 0 ? std::min(logicalHeight_, t.y) : t.y;
  if (w == buffer_.Width() && h == buffer_.Height()) return false;
  buffer_.Resize(w, h);
  // Shares its index arithmetic with the buffer, so both must change size together.
  owners_.assign(static_cast<size_t>(std::max(0, w)) * std::max(0, h), nullptr);
  dirty_ = true;
  return true;
}

void TScreen::MarkCell(int x, int y, const TView* owner) {
  // Unlike CellOwner, this checks no range: x and y must lie inside the buffer.
  owners_[static_cast<size_t>(y) * buffer_.Width() + x] = owner;
}

const TView* TScreen::CellOwner(int x, int y) {
  if (!buffer_.Inside(x, y)) return nullptr;
  return owners_[static_cast<size_t>(y) * buffer_.Width() + x];
}

void TScreen::InvalidateView(const TView* view) {
  if (std::find(dirtyViews_.begin(), dirtyViews_.end(), view) == dirtyViews_.end())
    dirtyViews_.push_back(view);
}

// Needed before a listed view is destroyed, because Render follows the stored pointers.
void TScreen::Forget(const TView* view) {
  dirtyViews_.erase(std::remove(dirtyViews_.begin(), dirtyViews_.end(), view), dirtyViews_.end());
}

void TScreen::Render(TView* root) {
  if (!terminal_ || !root) return;
  rendering_ = true;
  if (dirty_) {
    std::fill(owners_.begin(), owners_.end(), nullptr);
    if (root->State & sfVisible) root->Draw();
  } else {
    // The views are drawn as they stand in the tree; a view a full pass never drew owns no
    // cell, so it writes none.
    for (const TView* view : dirtyViews_) {
      if (!view->Exposed()) continue;
      drawnAlone_ = view;
      const_cast<TView*>(view)->Draw();
    }
    drawnAlone_ = nullptr;
  }
  dirtyViews_.clear();
  rendering_ = false;
  dirty_ = false;
  cursorDirty_ = false;

  // The cursor belongs to the innermost focused view, if it shows one and is not covered.
  TView* v = root;
  while (auto* g = dynamic_cast<TGroup*>(v)) {
    if (!g->Current) break;
    v = g->Current;
  }
  TCursorShape shape = TCursorShape::Hidden;
  TPoint where;
  if (v && (v->State & (sfCursorVis | sfFocused)) == (sfCursorVis | sfFocused) &&
      v->GetExtent().Contains(v->Cursor)) {
    where = v->MakeGlobal(v->Cursor);
    if (CellOwner(where.x, where.y) == v) {
      shape = (v->State & sfCursorIns) ? TCursorShape::Block : TCursorShape::Underline;
    }
  }
  terminal_->Present(buffer_);
  terminal_->SetCursor(where, shape);
}
