#include "tv/app/desktop.h"

#include <cmath>
#include <vector>

#include "tv/objects/stream.h"
#include "tv/views/background.h"

TDesktop::TDesktop(const TRect& bounds) : TGroup(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Background = InitBackground(GetExtent());
  if (Background) Insert(Background);
}

TDesktop::TDesktop(TStream& s) : TGroup(s) {
  TView* background = nullptr;
  GetSubViewPtr(s, &background);
  Background = dynamic_cast<TBackground*>(background);
  TileColumnsFirst = s.ReadU8() != 0;
}

void TDesktop::Store(TStream& s) const {
  TGroup::Store(s);
  PutSubViewPtr(s, Background);
  s.WriteU8(TileColumnsFirst ? 1 : 0);
}

TBackground* TDesktop::InitBackground(const TRect& bounds) {
  return new TBackground(bounds, U'░');
}

namespace {
std::vector<TView*> TileableWindows(const TDesktop& d) {
  std::vector<TView*> out;
  for (TView* p : d.Subviews()) {
    if ((p->Options & ofTileable) && (p->State & sfVisible)) out.push_back(p);
  }
  return out;
}
}  // namespace

void TDesktop::Tile(const TRect& r) {
  std::vector<TView*> windows = TileableWindows(*this);
  int n = static_cast<int>(windows.size());
  if (n == 0) return;
  // The most square grid that holds all windows; the last column (or row) may hold fewer.
  int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  int rows = (n + cols - 1) / cols;
  if (TileColumnsFirst) std::swap(cols, rows);
  int w = r.Width(), h = r.Height();
  if (w / cols < 1 || h / rows < 1) return;
  Lock();
  // Windows front to back fill the grid from the top left, column by column.
  int index = 0;
  for (int c = 0; c < cols; ++c) {
    int inColumn = std::min(rows, n - index);
    if (inColumn <= 0) break;
    // Spread the windows that remain when the last column is shorter.
    if (c == cols - 1) inColumn = n - index;
    for (int k = 0; k < inColumn; ++k) {
      TRect b(r.a.x + w * c / cols, r.a.y + h * k / inColumn, r.a.x + w * (c + 1) / cols,
              r.a.y + h * (k + 1) / inColumn);
      windows[index++]->Locate(b);
    }
  }
  Unlock();
}

void TDesktop::Cascade(const TRect& r) {
  std::vector<TView*> windows = TileableWindows(*this);
  int n = static_cast<int>(windows.size());
  if (n == 0) return;
  Lock();
  // The back-most window takes the whole area, each one in front of it a step further in.
  for (int i = 0; i < n; ++i) {
    int offset = n - 1 - i;
    TRect b(r.a.x + offset, r.a.y + offset, r.b.x, r.b.y);
    if (b.Width() < 16 || b.Height() < 6) continue;
    windows[i]->Locate(b);
  }
  Unlock();
}

void TDesktop::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmNext:
      if (Valid(cmReleasedFocus)) {
        // The back-most window that can take the focus comes to the front (views that cannot,
        // such as the background or a box the program keeps behind the windows, are passed).
        const auto& views = Subviews();
        for (auto it = views.rbegin(); it != views.rend(); ++it) {
          TView* v = *it;
          if ((v->State & sfVisible) && (v->Options & ofSelectable) && !(v->State & sfDisabled)) {
            if (v != Current) v->Select();
            break;
          }
        }
      }
      ClearEvent(event);
      break;
    case cmPrev:
      if (Valid(cmReleasedFocus) && Current) {
        // The front window goes to the back, just in front of the background.
        Current->PutInFrontOf(Background);
      }
      ClearEvent(event);
      break;
    default:
      break;
  }
}
