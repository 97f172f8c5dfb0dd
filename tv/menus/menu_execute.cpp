// The modal walk through a menu: one loop for the view that was opened and every box opened
// below it. The open views form a stack (the opened view first); keys go to the innermost,
// mouse events to the innermost one under the mouse.
#include <algorithm>
#include <vector>

#include "tv/menus/menu_view.h"
#include "tv/platform/key_codes.h"
#include "tv/views/group.h"

// One run of a menu: the stack of open views and what the walk has come to.
class TMenuSession {
 public:
  explicit TMenuSession(TMenuView* root) : root_(root), host_(root->Owner) {
    stack_.push_back(root);
    root->session_ = this;
  }
  ~TMenuSession() {
    CloseTo(1);
    root_->session_ = nullptr;
  }
  TMenuSession(const TMenuSession&) = delete;
  TMenuSession& operator=(const TMenuSession&) = delete;

  uint16_t Run(TEvent start);

 private:
  TMenuView* root_;
  TGroup* host_;                   // where the boxes are inserted
  std::vector<TMenuView*> stack_;  // open views, the root first; the boxes are owned here
  bool dropped_ = false;           // the bar opens the box of an entry as soon as it is highlighted
  bool tracking_ = false;          // a mouse button went down during the walk
  bool done_ = false;
  uint16_t result_ = 0;

  TMenuView* Top() const { return stack_.back(); }
  size_t Depth() const { return stack_.size(); }

  void Finish(uint16_t command) {
    done_ = true;
    result_ = command;
  }
  // Closes the boxes until depth views are left open.
  void CloseTo(size_t depth);
  // Opens the submenu of item below v (the innermost open view).
  void Open(TMenuView* v, TMenuItem* item);
  TRect BoxBounds(TMenuView* v, TMenuItem* item) const;
  // Enter on item, or its hot letter: open its submenu or choose its command.
  void Choose(TMenuView* v, TMenuItem* item);
  void Highlight(TMenuView* v, TMenuItem* item);
  // The next item of v that can be highlighted, in direction dir (wrapping).
  static TMenuItem* Step(TMenuView* v, TMenuItem* from, int dir);
  static TMenuItem* FirstSelectable(TMenuView* v);
  // The bar moves to its next entry and opens it (Left and Right from its boxes).
  void BarMove(int dir);
  // Remembers the highlighted items as the menus' defaults for the next time.
  void KeepDefaults();

  void HandleKey(const TEvent& e);
  void HandleMouse(const TEvent& e);
};

namespace {
bool Selectable(const TMenuItem* item) {
  return TMenuView::ItemEnabled(item);
}
}  // namespace

uint16_t TMenuView::Execute() {
  if (!Owner || session_) return 0;
  TMenuSession session(this);
  return session.Run(startEvent_);
}

void TMenuSession::CloseTo(size_t depth) {
  depth = std::max<size_t>(depth, 1);
  while (stack_.size() > depth) {
    TMenuView* box = stack_.back();
    stack_.pop_back();
    stack_.back()->openBox_ = nullptr;
    host_->Destroy(box);
  }
}

TMenuItem* TMenuSession::FirstSelectable(TMenuView* v) {
  if (!v->Menu) return nullptr;
  for (TMenuItem* item = v->Menu->Items; item; item = item->Next) {
    if (Selectable(item)) return item;
  }
  return nullptr;
}

TMenuItem* TMenuSession::Step(TMenuView* v, TMenuItem* from, int dir) {
  if (!v->Menu || !v->Menu->Items) return nullptr;
  std::vector<TMenuItem*> items;
  for (TMenuItem* item = v->Menu->Items; item; item = item->Next) items.push_back(item);
  int n = static_cast<int>(items.size());
  int at = static_cast<int>(std::find(items.begin(), items.end(), from) - items.begin());
  if (at == n) at = dir > 0 ? n - 1 : 0;  // from nowhere: start at the first or last
  for (int i = 1; i <= n; ++i) {
    TMenuItem* item = items[((at + dir * i) % n + n) % n];
    if (Selectable(item)) return item;
  }
  return nullptr;
}

void TMenuSession::Highlight(TMenuView* v, TMenuItem* item) {
  if (v->Current != item) {
    v->Current = item;
    v->DrawView();
  }
}

TRect TMenuSession::BoxBounds(TMenuView* v, TMenuItem* item) const {
  TPoint size = TMenuBox::MenuSize(item->SubMenu);
  TRect r = v->GetItemRect(item);
  TPoint at;
  if (v->Horizontal()) {
    at = v->MakeGlobal({r.a.x, r.b.y});  // under the bar entry
  } else {
    at = v->MakeGlobal({v->Size.x, r.a.y - 1});  // right of the box, first row level with it
  }
  at = host_->MakeLocal(at);
  // Kept inside the host (the screen).
  TPoint limit = host_->Size;
  size.x = std::min(size.x, limit.x);
  size.y = std::min(size.y, limit.y);
  at.x = std::max(0, std::min(at.x, limit.x - size.x));
  at.y = std::max(0, std::min(at.y, limit.y - size.y));
  return TRect(at, at + size);
}

void TMenuSession::Open(TMenuView* v, TMenuItem* item) {
  if (!item || !item->IsSubMenu() || !Selectable(item) || !host_) return;
  // Guards against a menu that contains itself.
  if (Depth() > static_cast<size_t>(kMaxMenuDepth)) return;
  CloseTo(static_cast<size_t>(std::find(stack_.begin(), stack_.end(), v) - stack_.begin()) + 1);
  Highlight(v, item);
  TMenuView* box = v->NewSubView(BoxBounds(v, item), item->SubMenu, v);
  if (!box) return;
  box->OwnsMenu = false;
  TMenuItem* start = item->SubMenu->Default;
  box->Current = Selectable(start) ? start : FirstSelectable(box);
  host_->Insert(box);
  stack_.push_back(box);
  v->openBox_ = box;
  if (v->Horizontal()) dropped_ = true;
}

void TMenuSession::Choose(TMenuView* v, TMenuItem* item) {
  if (!Selectable(item)) return;
  Highlight(v, item);
  if (item->IsSubMenu()) {
    Open(v, item);
  } else {
    KeepDefaults();
    Finish(item->Command);
  }
}

void TMenuSession::BarMove(int dir) {
  TMenuView* bar = stack_.front();
  CloseTo(1);
  Highlight(bar, Step(bar, bar->Current, dir));
  if (dropped_) Open(bar, bar->Current);
}

void TMenuSession::KeepDefaults() {
  for (TMenuView* v : stack_) {
    if (v->Menu && v->Current) v->Menu->Default = v->Current;
  }
}

void TMenuSession::HandleKey(const TEvent& e) {
  TMenuView* top = Top();
  const bool bar = top->Horizontal();
  const bool underBar = Depth() >= 2 && stack_[Depth() - 2]->Horizontal();
  const uint16_t code = e.KeyDown.KeyCode;
  switch (code) {
    case kbLeft:
    case kbRight: {
      int dir = code == kbLeft ? -1 : 1;
      if (bar) {
        Highlight(top, Step(top, top->Current, dir));
        if (dropped_) Open(top, top->Current);
      } else if (dir > 0 && top->Current && top->Current->IsSubMenu()) {
        Open(top, top->Current);
      } else if (underBar || (dir > 0 && stack_.front()->Horizontal() && Depth() >= 2)) {
        BarMove(dir);
      } else if (dir < 0 && Depth() >= 2) {
        CloseTo(Depth() - 1);  // back to the box this one came from
      }
      return;
    }
    case kbUp:
    case kbDown:
      if (bar) {
        if (code == kbDown && top->Current && top->Current->IsSubMenu()) Open(top, top->Current);
      } else {
        Highlight(top, Step(top, top->Current, code == kbDown ? 1 : -1));
      }
      return;
    case kbHome:
    case kbEnd:
      Highlight(top, Step(top, nullptr, code == kbHome ? 1 : -1));
      if (bar && dropped_) Open(top, top->Current);
      return;
    case kbEnter:
      Choose(top, top->Current);
      return;
    case kbEsc:
      if (Depth() > 1) {
        CloseTo(Depth() - 1);
        if (Top()->Horizontal()) dropped_ = false;
      } else {
        Finish(0);
      }
      return;
    case kbF10:
      Finish(0);
      return;
    default:
      break;
  }
  // Alt+letter: an entry of the bar (of the innermost box when no bar runs).
  if (char letter = AltLetter(code)) {
    TMenuView* target = stack_.front()->Horizontal() ? stack_.front() : top;
    if (TMenuItem* item = target->FindItem(static_cast<char32_t>(letter))) {
      CloseTo(target == top ? Depth() : 1);
      Choose(target, item);
      return;
    }
  }
  // A plain letter: an entry of the innermost view.
  char32_t ch = e.KeyDown.Char;
  if (ch == 0 && e.KeyDown.CharCode() >= 0x20 && e.KeyDown.CharCode() < 0x7F)
    ch = e.KeyDown.CharCode();
  if (ch >= 0x20 && ch != 0x7F && !(e.KeyDown.ShiftState & (kb::CtrlShift | kb::AltShift))) {
    if (TMenuItem* item = top->FindItem(ch)) {
      Choose(top, item);
      return;
    }
  }
  // The hot key of any entry.
  TMenuItem* item = stack_.front()->HotKey(code);
  if (item && TView::CurCommandSet.Has(item->Command)) Finish(item->Command);
}

void TMenuSession::HandleMouse(const TEvent& e) {
  // The innermost open view under the mouse.
  int hit = -1;
  for (int i = static_cast<int>(Depth()) - 1; i >= 0; --i) {
    if (stack_[i]->MouseInView(e.Mouse.Where)) {
      hit = i;
      break;
    }
  }
  TMenuView* v = hit >= 0 ? stack_[hit] : nullptr;
  TMenuItem* item = v ? v->ItemAt(v->MakeLocal(e.Mouse.Where)) : nullptr;
  if (item && item->IsSeparator()) item = nullptr;
  const bool isOpen = item && v->openBox_ && v->Current == item;

  switch (e.What) {
    case evMouseDown:
      tracking_ = true;
      if (!v) {
        Finish(0);  // a click outside every open view closes the menu
      } else if (isOpen && v->Horizontal()) {
        Finish(0);  // a press on the bar entry whose box is open closes the menu
      } else if (item && !isOpen) {
        CloseTo(hit + 1);
        Highlight(v, item);
        if (item->IsSubMenu()) Open(v, item);
      }
      break;
    case evMouseMove:
    case evMouseAuto:
      if (!tracking_ || e.Mouse.Buttons == 0 || !item || isOpen) break;
      CloseTo(hit + 1);
      Highlight(v, item);
      if (item->IsSubMenu()) Open(v, item);
      break;
    case evMouseUp:
      if (!tracking_) break;
      tracking_ = false;
      if (!v) {
        Finish(0);
      } else if (item && !item->IsSubMenu()) {
        if (Selectable(item)) {
          Highlight(v, item);
          CloseTo(hit + 1);
          KeepDefaults();
          Finish(item->Command);
        }
      }
      break;
    default:
      break;
  }
}

uint16_t TMenuSession::Run(TEvent start) {
  if (!host_) return 0;
  root_->UpdateMenu(root_->Menu);
  if (!Selectable(root_->Current)) {
    TMenuItem* d = root_->Menu ? root_->Menu->Default : nullptr;
    root_->Current = Selectable(d) ? d : FirstSelectable(root_);
  }
  root_->DrawView();
  while (!done_) {
    TEvent e;
    if (start.What != evNothing) {
      e = start;
      start.What = evNothing;
    } else {
      root_->GetEvent(e);
    }
    if (TGroup::ForcedExit) {
      Finish(0);
      break;
    }
    if (e.What & evMouse) {
      HandleMouse(e);
    } else if (e.What == evKeyDown) {
      HandleKey(e);
    } else if (e.What == evCommand) {
      // A command from elsewhere (a key of the status line): the menu gives way to it.
      if (e.Message.Command != cmMenu) root_->PutEvent(e);
      Finish(0);
    }
  }
  CloseTo(1);
  if (root_->Horizontal()) root_->Current = nullptr;
  root_->DrawView();
  return result_;
}
