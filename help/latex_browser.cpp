/*
 * Lists the names of LatexIndex in a window, finds them as the user types and shows the help page
 * of the selected one. The list turns typed characters into focus moves; a selection comes back to
 * the window as a broadcast, and the window runs the help page with HelpActive set. SearchLength,
 * the number of typed characters that match, links key handling, search and cursor drawing.
 * OpenLatexBrowser asks the desktop for an open browser before it creates one.
 */
#include "help/latex_browser.h"

#include <algorithm>

#include "base/commands.h"
#include "base/help_contexts.h"
#include "help/context_help.h"
#include "help/latex_index.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/nav/scroll_bar.h"
#include "tv/objects/streamable.h"
#include "tv/platform/key_codes.h"
#include "tv/views/view_constants.h"

namespace {

constexpr int kBrowserWidth = 25, kBrowserHeight = 21;
constexpr int kColumnWidth = 24;  // one list column per 24 columns of window width

bool IsAsciiLetter(char32_t ch) {
  return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z');
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The first n characters of a and b are equal without regard to case (both have n).
bool EqualPrefix(std::string_view a, std::string_view b, size_t n) {
  // A name shorter than the typed text is no match, so typing past the end of a name is refused.
  if (a.size() < n || b.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

}  // namespace

TLatexIndexList::TLatexIndexList(const TRect& bounds, TScrollBar* vScrollBar)
    : TNavListViewer(bounds, 1, nullptr, vScrollBar) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  SetRange(static_cast<int>(LatexIndex.size()));
  ShowCursor();
}

TLatexIndexList::TLatexIndexList(TStream& s) : TNavListViewer(s) {
  // The index is the program's, whatever count a stored list claims.
  SetRange(static_cast<int>(LatexIndex.size()));
}

std::string TLatexIndexList::GetText(int item, int maxLen) {
  // A negative maxLen would become a huge size_t in the cast below and return the whole name.
  if (item < 0 || item >= static_cast<int>(LatexIndex.size()) || maxLen <= 0) return {};
  return std::string(LatexIndex[item].Name).substr(0, static_cast<size_t>(maxLen));
}

void TLatexIndexList::Draw() {
  TNavListViewer::Draw();
  // The text cursor stands behind the typed letters of the focused name.
  if (SearchLength > 0) SetCursor(Cursor.x + SearchLength, Cursor.y);
}

// Rebuilds the typed text from the focused name, so only its length is kept between calls. With
// "aleph" focused and SearchLength 2, "p" makes "alp" and moves to "Alph"; Backspace then leaves
// "Al" and moves back to "aleph".
bool TLatexIndexList::Search(char32_t ch) {
  const int last = static_cast<int>(LatexIndex.size()) - 1;
  SearchText = Focused >= 0 && Focused <= last ? LatexIndex[Focused].Name : "";
  const int oldLength = SearchLength;
  if (ch == U'\b') {
    if (SearchLength == 0) return false;
    --SearchLength;
    SearchText.resize(std::min<size_t>(SearchText.size(), SearchLength));
  } else {
    // No name holds anything but ASCII: another character can only be refused.
    if (ch > 0x7F) return IsAsciiLetter(ch);
    ++SearchLength;
    SearchText.resize(std::min<size_t>(SearchText.size(), SearchLength - 1));
    SearchText += static_cast<char>(ch);
  }
  // Backspace after a single character leaves n at 0; the empty prefix matches the first entry, so
  // the focus goes to the top.
  const size_t n = static_cast<size_t>(SearchLength);
  const int found = static_cast<int>(LatexIndexLowerBound(SearchText, n));
  // The lower bound is an entry even when nothing matches, so the match has to be tested here.
  if (!EqualPrefix(LatexIndex[found].Name, SearchText, n)) {
    SearchLength = oldLength;  // refused: nothing moves
  } else if (found == Focused) {
    DrawView();  // the cursor moves behind the matching letters
  } else {
    FocusItemNum(found);
  }
  // A refused letter is still used up; a refused digit or sign goes on to other handlers.
  return SearchLength != oldLength || IsAsciiLetter(ch);
}

void TLatexIndexList::HandleEvent(TEvent& event) {
  // Any move of the focus, Home and End included, starts the search anew.
  const int oldFocused = Focused;
  if (event.What == evKeyDown) {
    switch (event.KeyDown.KeyCode) {
      case kbHome:
        FocusItemNum(0);
        ClearEvent(event);
        break;
      case kbEnd:
        FocusItemNum(Range - 1);
        ClearEvent(event);
        break;
      case kbEsc: {
        // The close command is queued for the window, so the list is not destroyed while its own
        // handler is running.
        TEvent close = TEvent::CommandEvent(cmClose, Owner);
        PutEvent(close);
        ClearEvent(event);
        break;
      }
      case kbEnter:
        // A blank asks the list to select the focused entry.
        event.KeyDown.KeyCode = kbSpace;
        event.KeyDown.Char = U' ';
        break;
      default:
        break;
    }
  }
  TNavListViewer::HandleEvent(event);
  // This has to come before Search, which moves the focus itself and must keep its count.
  if (Focused != oldFocused) SearchLength = 0;
  if (event.What != evKeyDown) return;
  char32_t ch = event.KeyDown.Char;
  if (ch == 0) ch = event.KeyDown.CharCode();
  if (ch == 0) return;
  if (Search(ch)) ClearEvent(event);
}

TLatexBrowser::TLatexBrowser()
    : TDialog(TRect(0, 0, kBrowserWidth, kBrowserHeight), "LaTeX-Browser") {
  Options |= ofCentered | ofTileable;
  Flags = wfMove | wfGrow | wfClose | wfZoom;
  Number = wnNoNumber;
  HelpCtx = hcLatexBrowser;
  WinCommand = cmFindLatexBrowser;
  TRect inside = GetExtent();
  inside.Grow(-1, -1);
  // The bar comes first because the list's constructor takes it. Inside the frame of 25 × 21 the
  // bar gets column 23 and the list columns 1 to 22, both 19 rows high.
  auto* bar = new TNavScrollBar(TRect(inside.b.x - 1, inside.a.y, inside.b.x, inside.b.y));
  bar->GrowMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;  // stays at the right edge
  Insert(bar);
  List = new TLatexIndexList(TRect(inside.a.x, inside.a.y, inside.b.x - 1, inside.b.y), bar);
  Insert(List);
}

TLatexBrowser::TLatexBrowser(TStream& s) : TDialog(s) {
  // The list pointer is recovered by type from the loaded subviews; it stays null if there is no
  // list.
  for (TView* v : Subviews())
    if (auto* list = dynamic_cast<TLatexIndexList*>(v)) List = list;
}

void TLatexBrowser::ChangeBounds(const TRect& bounds) {
  TDialog::ChangeBounds(bounds);
  if (!List) return;
  // Size is already the new one here. A width of 47 gives one column, 48 gives two.
  List->NumCols = std::max(1, Size.x / kColumnWidth);
  List->DrawView();
}

void TLatexBrowser::SizeLimits(TPoint& min, TPoint& max) {
  TDialog::SizeLimits(min, max);
  min.x = std::max<int>(min.x, kBrowserWidth);
}

void TLatexBrowser::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmListItemSelected && List &&
      event.Message.InfoPtr == List) {
    const int item = List->Focused;
    // RunHelpWindow does not test HelpActive, so the flag is tested and set here around the modal
    // call.
    if (item >= 0 && item < static_cast<int>(LatexIndex.size()) && !HelpActive) {
      HelpActive = true;
      RunHelpWindow(LatexIndex[item].Context);
      HelpActive = false;
    }
    ClearEvent(event);
  }
}

void OpenLatexBrowser(std::string_view word) {
  TProgram* app = TProgram::Application;
  if (!app || !TProgram::Desktop) return;
  auto* answer =
      static_cast<TView*>(Message(TProgram::Desktop, evBroadcast, cmFindLatexBrowser, nullptr));
  auto* browser = dynamic_cast<TLatexBrowser*>(answer);
  if (browser) {
    browser->Select();
  } else {
    browser = dynamic_cast<TLatexBrowser*>(app->InsertWindow(new TLatexBrowser()));
  }
  if (!browser || !browser->List) return;
  browser->List->FocusItemNum(static_cast<int>(LatexIndexLowerBound(word)));
}

void RegisterLatexBrowser() {
  RegisterType<TLatexIndexList>(TLatexIndexList::kStreamType, "TLatexIndexList");
  RegisterType<TLatexBrowser>(TLatexBrowser::kStreamType, "TLatexBrowser");
}
