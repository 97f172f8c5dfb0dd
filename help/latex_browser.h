// The LaTeX browser: a window listing the names of the LaTeX index. Typing the first letters of
// a name finds it, Enter (or a double click) opens its help page, Esc closes the browser. At
// most one browser is open; it is saved with the desktop like the other windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tv/dialogs/dialog.h"
#include "tv/nav/list_viewer.h"

class TScrollBar;

// The browser's list of the index names, with type-ahead search.
class TLatexIndexList : public TNavListViewer {
 public:
  static constexpr uint16_t kStreamType = 4300;

  TLatexIndexList(const TRect& bounds, TScrollBar* vScrollBar);
  // Loads as the navigating list viewer does; the search starts anew.
  explicit TLatexIndexList(TStream& s);

  int SearchLength = 0;    // how many typed characters match the focused name
  std::string SearchText;  // the focused name with the typed characters put in place

  void HandleEvent(TEvent& event) override;
  std::string GetText(int item, int maxLen) override;
  void Draw() override;

  uint16_t StreamType() const override { return kStreamType; }

 private:
  // Type-ahead for a typed character (Backspace included); false when the event goes on.
  bool Search(char32_t ch);
};

// The browser window: a non-modal dialog of 25 × 21 with the list and its scroll bar.
class TLatexBrowser : public TDialog {
 public:
  static constexpr uint16_t kStreamType = 4301;

  TLatexBrowser();
  explicit TLatexBrowser(TStream& s);

  TLatexIndexList* List = nullptr;  // a subview

  void ChangeBounds(const TRect& bounds) override;
  void HandleEvent(TEvent& event) override;
  void SizeLimits(TPoint& min, TPoint& max) override;

  uint16_t StreamType() const override { return kStreamType; }
};

// Fronts the open browser (the one answering cmFindLatexBrowser) or inserts a new one into the
// desktop, and focuses the first entry not less than word without regard to case (the last
// entry when every name is less; the first for an empty word).
void OpenLatexBrowser(std::string_view word);

// Registers both classes for streams (the desktop file holds an open browser).
void RegisterLatexBrowser();
