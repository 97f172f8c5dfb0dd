/*
 * Keeps the children front to back in one list and sends drawing, events, state, data and
 * streaming through it. Painting, data records and streams run from the back. Keys and commands
 * pass through three phases around the current child, a mouse event goes to the frontmost visible
 * child under the pointer, and other events are offered along the whole list. Execute handles
 * events until EndModal sets an end state; ExecView wraps such a run and restores focus and
 * commands afterwards. Handlers may remove children, so event loops walk a copy of the list and
 * check membership again.
 */
#include "tv/views/group.h"

#include <algorithm>

#include "tv/objects/stream.h"
#include "tv/views/screen.h"

namespace {
// Peer table of a group while its children are stored or loaded.
struct PeerTable {
  const TGroup* group = nullptr;
  std::vector<TView*> loaded;  // children read so far, back to front
  std::vector<std::pair<std::function<void(TView*)>, int>> fixups;  // waiting for a child
};

constexpr uint16_t kPositionalEvents = evMouse;
constexpr uint16_t kFocusedEvents = evKeyboard | evCommand;
}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable;
  // Takes in all event kinds so that they can be passed down; HandleChild then filters by each
  // child's own mask.
  EventMask = 0xFFFF;
  Clip = GetExtent();
}

TGroup::TGroup(TStream& s) : TView(s) {
  Clip = GetExtent();
  PeerTable table;
  table.group = this;
  // A child that is itself a group installs its own table while loading, so the outer one is saved
  // and put back. Peer indexes thus refer to siblings only.
  void* saveContext = s.PeerContext;
  s.PeerContext = &table;
  uint16_t count = s.ReadU16();
  // Every stored child takes at least its two-byte type id.
  if (count > s.Remaining() / 2) {
    s.Error(stReadError, 0);
    count = 0;
  }
  for (uint16_t i = 0; i < count && s.Status == stOk; ++i) {
    TStreamable* obj = s.Get();
    TView* child = dynamic_cast<TView*>(obj);
    if (obj && !child) {
      // Nobody else holds the object yet, so one that is not a view must be destroyed here.
      delete obj;
      s.Error(stGetError, 0);
      break;
    }
    if (child) {
      // Linked in front as Insert would, but without showing it anew: the child's state is
      // the stored one, and the stored current child is set below. (Showing each child would
      // make it the current one for a moment, and selecting and deselecting a view changes
      // it: an input line loses its selection.)
      InsertAt(child, 0);
      table.loaded.push_back(child);
    }
  }
  // After an error the children that asked for peers may be gone (a half-read object is
  // destroyed by Get), so their slots must not be touched.
  if (s.Status != stOk) table.fixups.clear();
  // Load order is back to front, so index 1 is the backmost child. An index out of range assigns
  // nullptr.
  for (auto& [assign, index] : table.fixups) {
    assign((index >= 1 && index <= static_cast<int>(table.loaded.size())) ? table.loaded[index - 1]
                                                                          : nullptr);
  }
  s.PeerContext = saveContext;
  TView* current = nullptr;
  GetSubViewPtr(s, &current);
  if (current) SetCurrent(current, true);
}

TGroup::~TGroup() {
  // Children are destroyed front to back; each one's destructor takes it out of the list.
  while (!subviews_.empty()) {
    TView* p = subviews_.front();
    // Taken out first, so that the child no longer has an owner when its destructor runs.
    Remove(p);
    delete p;
  }
}

void TGroup::Store(TStream& s) const {
  TView::Store(s);
  PeerTable table;
  table.group = this;
  void* saveContext = s.PeerContext;
  s.PeerContext = &table;
  s.WriteU16(static_cast<uint16_t>(subviews_.size()));
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) s.Put(*it);
  s.PeerContext = saveContext;
  PutSubViewPtr(s, Current);
}

int TGroup::IndexOf(const TView* p) const {
  auto it = std::find(subviews_.begin(), subviews_.end(), p);
  return it == subviews_.end() ? -1 : static_cast<int>(it - subviews_.begin());
}

// Index as stored: 1-based in back-to-front order, 0 for none.
void TGroup::PutSubViewPtr(TStream& s, const TView* p) const {
  int i = p ? IndexOf(p) : -1;
  // With three children the front one (i = 0) is written as 3 and the back one (i = 2) as 1.
  s.WriteU16(i < 0 ? 0 : static_cast<uint16_t>(subviews_.size() - i));
}

// Reverses PutSubViewPtr: with three children, index 3 gives subviews_[0]. The lookup happens at
// once, so the children must already be in the list.
void TGroup::GetSubViewPtr(TStream& s, TView** slot) {
  uint16_t index = s.ReadU16();
  int n = static_cast<int>(subviews_.size());
  *slot = (index >= 1 && index <= n) ? subviews_[n - index] : nullptr;
}

// Writes 0 when there is no table or no view, and also when p is not a child of the group being
// stored.
void TGroup::PutPeerViewPtr(TStream& s, const TView* p) {
  auto* table = static_cast<PeerTable*>(s.PeerContext);
  if (!table || !p || !table->group) {
    s.WriteU16(0);
    return;
  }
  table->group->PutSubViewPtr(s, p);
}

// The sibling may not have been read yet, so the assignment waits in the table until the group's
// loading constructor has all children. For index 0 assign is not called, which is why the
// template form clears its slot beforehand.
void TGroup::GetPeerViewPtr(TStream& s, std::function<void(TView*)> assign) {
  uint16_t index = s.ReadU16();
  auto* table = static_cast<PeerTable*>(s.PeerContext);
  if (table && index != 0) table->fixups.emplace_back(std::move(assign), index);
}

void TGroup::InsertAt(TView* p, size_t index) {
  p->Owner = this;
  subviews_.insert(subviews_.begin() + static_cast<ptrdiff_t>(index), p);
}

void TGroup::Insert(TView* p) {
  InsertBefore(p, First());
}

void TGroup::InsertBefore(TView* p, TView* target) {
  // A view that still has an owner is left alone; it must be removed from its old group first.
  if (!p || p->Owner) return;
  if (p->Options & ofCenterX) p->Origin.x = (Size.x - p->Size.x) / 2;
  if (p->Options & ofCenterY) p->Origin.y = (Size.y - p->Size.y) / 2;
  uint16_t saveState = p->State;
  // Hidden while it is linked in, so that the SetState call below really changes the bit and
  // showing takes effect with the view already in the list.
  p->State &= ~sfVisible;
  int t = target ? IndexOf(target) : -1;
  // Without a target, or with one that is no child of this group, p goes to the back.
  InsertAt(p, t < 0 ? subviews_.size() : static_cast<size_t>(t));
  if (saveState & sfVisible) p->SetState(sfVisible, true);
  if (State & sfActive) p->SetState(sfActive, true);
  TScreen::Invalidate();
}

void TGroup::Remove(TView* p) {
  int i = IndexOf(p);
  if (i < 0) return;
  bool wasVisible = p->State & sfVisible;
  if (Current == p) {
    // Leave the focus properly before the view goes.
    p->State &= ~sfVisible;
    ResetCurrent();
    if (Current == p) Current = nullptr;
  }
  // Looked up again, since the state changes set off by ResetCurrent may have altered the list.
  i = IndexOf(p);
  if (i >= 0) subviews_.erase(subviews_.begin() + i);
  p->Owner = nullptr;
  // Keeps the view's own visibility, so that a later Insert shows it again.
  if (wasVisible) p->State |= sfVisible;
  p->State &= ~(sfSelected | sfFocused | sfActive);
  TScreen::Invalidate();
}

void TGroup::Destroy(TView* p) {
  if (!p) return;
  Remove(p);
  delete p;
}

void TGroup::ForEach(const std::function<void(TView*)>& f) const {
  std::vector<TView*> copy = subviews_;
  for (TView* p : copy) {
    if (IndexOf(p) >= 0) f(p);
  }
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& test) const {
  for (TView* p : subviews_) {
    if (test(p)) return p;
  }
  return nullptr;
}

// ---- drawing ----

void TGroup::Draw() {
  DrawSubviews();
}

void TGroup::DrawSubviews() {
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    TView* p = *it;
    if (!(p->State & sfVisible)) continue;
    p->Draw();
    if (p->State & sfShadow) {
      // A shadow two columns right and one row below the view, drawn over what lies behind.
      TPoint origin;
      TRect clip;
      if (!RenderPosition(origin, clip)) continue;
      TScreenBuffer& screen = TScreen::Buffer();
      TRect b = p->GetBounds();
      b.Move(origin.x, origin.y);
      auto darken = [&](int x, int y) {
        if (!clip.Contains({x, y})) return;
        // Only the attribute changes, so the text below stays readable through the shadow.
        screen.At(x, y).Attr = 0x08;
        // The cell now belongs to the group, so a view behind that is redrawn alone does not paint
        // over the shadow.
        TScreen::MarkCell(x, y, this);
      };
      // For bounds (10,5)-(30,15), this darkens columns 30 and 31 on rows 6 to 15, and the loop
      // after it columns 12 to 29 on row 15.
      for (int y = b.a.y + 1; y <= b.b.y; ++y) {
        for (int x = b.b.x; x < b.b.x + 2; ++x) darken(x, y);
      }
      for (int x = b.a.x + 2; x < b.b.x; ++x) darken(x, b.b.y);
    }
  }
}

void TGroup::Lock() {
  ++lockFlag_;
}

// Calls nest: only the Unlock that brings the count back to 0 redraws, and one without a matching
// Lock does nothing.
void TGroup::Unlock() {
  if (lockFlag_ > 0 && --lockFlag_ == 0) DrawView();
}

// ---- events ----

void TGroup::HandleChild(TView* p, TEvent& event) {
  if (!p || event.What == evNothing) return;
  if (IndexOf(p) < 0) return;  // removed by an earlier handler
  // A disabled child is cut off from mouse, keys and commands but still receives broadcasts.
  if ((p->State & sfDisabled) && (event.What & (kPositionalEvents | kFocusedEvents))) return;
  switch (Phase) {
    case TPhase::PreProcess:
      if (!(p->Options & ofPreProcess)) return;
      break;
    case TPhase::PostProcess:
      if (!(p->Options & ofPostProcess)) return;
      break;
    default:
      break;
  }
  if (event.What & p->EventMask) p->HandleEvent(event);
}

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evNothing) return;
  std::vector<TView*> copy = subviews_;
  if (event.What & kFocusedEvents) {
    // HandleChild reads Phase to choose which children take part: those with ofPreProcess come
    // before the current child, those with ofPostProcess after it. As soon as one clears the
    // event, the rest are skipped.
    Phase = TPhase::PreProcess;
    for (TView* p : copy) HandleChild(p, event);
    Phase = TPhase::Focused;
    HandleChild(Current, event);
    Phase = TPhase::PostProcess;
    for (TView* p : copy) HandleChild(p, event);
    Phase = TPhase::Focused;
  } else {
    Phase = TPhase::Focused;
    if (event.What & kPositionalEvents) {
      for (TView* p : copy) {
        if ((p->State & sfVisible) && p->MouseInView(event.Mouse.Where)) {
          HandleChild(p, event);
          // The search ends at the first hit even if that view is disabled or ignores the event,
          // so nothing behind it gets the press.
          break;
        }
      }
    } else {
      for (TView* p : copy) HandleChild(p, event);
    }
  }
}

void TGroup::EventError(TEvent& event) {
  if (Owner) Owner->EventError(event);
}

uint16_t TGroup::Execute() {
  do {
    // Cleared for each round: when Valid refuses the end command, the loop starts over and the
    // view stays open.
    EndState = 0;
    do {
      // Leaves without asking Valid, so no child can hold up a forced exit.
      if (ForcedExit) {
        EndState = cmCancel;
        return EndState;
      }
      TEvent event;
      GetEvent(event);
      HandleEvent(event);
      if (event.What != evNothing) EventError(event);
    } while (EndState == 0);
  } while (!ForcedExit && !Valid(EndState));
  return EndState;
}

void TGroup::EndModal(uint16_t command) {
  if (State & sfModal) {
    EndState = command;
  } else {
    TView::EndModal(command);
  }
}

uint16_t TGroup::ExecView(TView* p) {
  if (!p) return cmCancel;
  if (ForcedExit) return cmCancel;
  uint16_t saveOptions = p->Options;
  TGroup* saveOwner = p->Owner;
  TView* saveCurrent = Current;
  TCommandSet saveCommands;
  GetCommands(saveCommands);
  // Keeps the searches in ResetCurrent and FindNext from picking the modal view; the saved options
  // return at the end.
  p->Options &= ~ofSelectable;
  p->SetState(sfModal, true);
  // A view without an owner is inserted only for the run and removed afterwards, so the caller
  // still has to destroy it. One that has an owner stays where it is.
  if (!saveOwner) Insert(p);
  // Passing false leaves the previous current view marked as selected while p runs.
  SetCurrent(p, false);
  ++ModalDepth;
  uint16_t result = p->Execute();
  --ModalDepth;
  // The view that was current comes back before p goes, so that taking p out does not pick
  // another view to select.
  if (saveCurrent && IndexOf(saveCurrent) >= 0) {
    SetCurrent(saveCurrent, true);
  } else if (Current == p) {
    SetCurrent(nullptr, true);
  }
  if (!saveOwner) Remove(p);
  p->SetState(sfModal, false);
  p->Options = saveOptions;
  // Undoes whatever was enabled or disabled among the commands during the run.
  SetCommands(saveCommands);
  TScreen::Invalidate();
  return result;
}

bool TGroup::Valid(uint16_t command) {
  // Moving the focus concerns the current child alone, and only if it has ofValidate; other
  // commands ask the children in turn until one refuses.
  if (command == cmReleasedFocus) {
    if (Current && (Current->Options & ofValidate)) return Current->Valid(command);
    return true;
  }
  std::vector<TView*> copy = subviews_;
  for (TView* p : copy) {
    if (IndexOf(p) >= 0 && !p->Valid(command)) {
      if (command == cmQuit || command == cmClose)
        Message(this, evBroadcast, cmCloseRefused, nullptr);
      return false;
    }
  }
  return true;
}

uint16_t TGroup::GetHelpCtx() {
  uint16_t h = hcNoContext;
  if (Current) h = Current->GetHelpCtx();
  if (h == hcNoContext) h = TView::GetHelpCtx();
  return h;
}

// ---- focus ----

void TGroup::FocusView(TView* p, bool enable) {
  // A child gets the focused bit only while the group has it; in an unfocused group a new current
  // child is merely selected.
  if ((State & sfFocused) && p) p->SetState(sfFocused, enable);
}

void TGroup::SelectView(TView* p, bool enable) {
  if (p) p->SetState(sfSelected, enable);
}

// The old child loses focus before Current changes, and the new one is selected before it is
// focused. The lock joins the redraws into one.
void TGroup::SetCurrent(TView* p, bool normalSelect) {
  if (Current == p) return;
  Lock();
  TView* old = Current;
  FocusView(old, false);
  if (normalSelect) SelectView(old, false);
  Current = p;
  SelectView(p, true);
  FocusView(p, true);
  Unlock();
}

void TGroup::ResetCurrent() {
  // Takes the frontmost match and, unlike FindNext, does not pass over disabled children.
  TView* p =
      FirstThat([](TView* v) { return (v->State & sfVisible) && (v->Options & ofSelectable); });
  SetCurrent(p, true);
}

TView* TGroup::FindNext(bool forwards) const {
  // Forwards is the order of insertion: from the back towards the front.
  int n = static_cast<int>(subviews_.size());
  if (n == 0) return nullptr;
  int start = Current ? IndexOf(Current) : (forwards ? 0 : n - 1);
  if (start < 0) return nullptr;
  int i = start;
  for (int step = 0; step < n; ++step) {
    // With A, B and C inserted in turn the list is C, B, A: forwards from B (index 1) gives C (0),
    // and from C it wraps to A (2).
    i = forwards ? (i - 1 + n) % n : (i + 1) % n;
    TView* p = subviews_[i];
    if ((p->State & sfVisible) && !(p->State & sfDisabled) && (p->Options & ofSelectable)) {
      // Back at the current child means there is no other candidate.
      return p == Current ? nullptr : p;
    }
  }
  return nullptr;
}

void TGroup::SelectNext(bool forwards) {
  if (TView* p = FindNext(forwards)) p->Select();
}

bool TGroup::FocusNext(bool forwards) {
  TView* p = FindNext(forwards);
  // Having nowhere to go counts as success.
  return p ? p->Focus() : true;
}

void TGroup::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfDragging)) {
    Lock();
    for (TView* p : subviews_) p->SetState(state, enable);
    Unlock();
  }
  if (state & sfFocused) {
    // Focus follows the current child only, whereas active and dragging above reach all children.
    if (Current) Current->SetState(sfFocused, enable);
  }
  if (state & sfExposed) {
    for (TView* p : subviews_) {
      if (p->State & sfVisible) p->SetState(sfExposed, enable);
    }
  }
}

void TGroup::ChangeBounds(const TRect& bounds) {
  // The change in size, not in position: a group that is only moved leaves its children's bounds
  // alone.
  TPoint d = (bounds.b - bounds.a) - Size;
  if (d.x == 0 && d.y == 0) {
    SetBounds(bounds);
    Clip = GetExtent();
    DrawView();
    return;
  }
  SetBounds(bounds);
  Clip = GetExtent();
  Lock();
  for (TView* p : subviews_) {
    TRect r;
    p->CalcBounds(r, d);
    p->ChangeBounds(r);
  }
  Unlock();
}

// ---- data ----

uint32_t TGroup::DataSize() {
  uint32_t n = 0;
  for (TView* p : subviews_) n += p->DataSize();
  return n;
}

void TGroup::GetData(void* rec) {
  auto* bytes = static_cast<uint8_t*>(rec);
  uint32_t offset = 0;
  // Records lie back to front without gaps: children of 4 and 2 bytes start at offsets 0 and 4.
  // The buffer must hold DataSize() bytes, and SetData relies on the same order.
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    (*it)->GetData(bytes + offset);
    offset += (*it)->DataSize();
  }
}

void TGroup::SetData(const void* rec) {
  const auto* bytes = static_cast<const uint8_t*>(rec);
  uint32_t offset = 0;
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    (*it)->SetData(bytes + offset);
    offset += (*it)->DataSize();
  }
}

namespace {
std::vector<TView*>& Doomed() {
  static std::vector<TView*> doomed;
  return doomed;
}
}  // namespace

void DestroyLater(TView* p) {
  // A view may be queued only once, since each entry is deleted.
  if (p) Doomed().push_back(p);
}

void FlushDestroyed() {
  while (!Doomed().empty()) {
    std::vector<TView*> batch;
    // Destructors may queue more views; swapping the list out keeps the batch unchanged while it
    // is walked, and the outer loop picks up the newcomers.
    batch.swap(Doomed());
    for (TView* p : batch) delete p;
  }
}
