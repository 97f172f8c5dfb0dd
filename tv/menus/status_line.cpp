/*
 * Shows and answers the key bindings that fit the current help context. Update fetches the context
 * from the top view, and FindItems points Items at the list of the matching definition; drawing,
 * mouse and keys all work on that borrowed list. Draw, ItemAt and UsedWidth repeat the same column
 * arithmetic, so a change to one must be made in all three or clicks miss the items shown. A click
 * posts its command as a new event, while a key event is turned into the command itself.
 */
#include "tv/menus/status_line.h"

#include <algorithm>
#include <memory>

#include "tv/objects/stream.h"

namespace {
constexpr char kStatusPalette[] = "\x02\x03\x04\x05\x06\x07";

// Frees a list one node at a time, so that a long list does not nest destructors.
template <class T>
void DeleteChain(T*& head) {
  T* p = head;
  head = nullptr;
  while (p) {
    T* n = p->Next;
    // Cut the link before deleting: the node's destructor frees its own Next chain, which would
    // leave n dangling.
    p->Next = nullptr;
    delete p;
    p = n;
  }
}

void Damaged(TStream& s) {
  s.Error(stReadError, 0);
}

// The smallest stored definition and item, for checking counts against the bytes left.
constexpr int64_t kDefBytes = 6, kItemBytes = 5;

// Reads the definitions; nullptr (and the error set) when the stream is damaged.
TStatusDef* LoadDefs(TStream& s) {
  uint16_t defCount = s.ReadU16();
  if (s.Status != stOk) return nullptr;
  // Rejects an impossible count before anything is allocated: 1000 definitions need at least 6000
  // bytes, so with 100 left the stream is damaged.
  if (defCount > TStatusLine::kMaxStatusEntries || defCount * kDefBytes > s.Remaining()) {
    Damaged(s);
    return nullptr;
  }
  TStatusDef* first = nullptr;
  // Points at the link to fill next, so nodes are appended in stored order with no special case
  // for the first.
  TStatusDef** defSlot = &first;
  // Everything built so far hangs from first, so one call frees it. An error the stream already
  // carries is kept.
  auto fail = [&]() -> TStatusDef* {
    DeleteChain(first);
    if (s.Status == stOk) Damaged(s);
    return nullptr;
  };
  for (uint16_t d = 0; d < defCount; ++d) {
    uint16_t min = s.ReadU16();
    uint16_t max = s.ReadU16();
    uint16_t itemCount = s.ReadU16();
    if (s.Status != stOk || itemCount > TStatusLine::kMaxStatusEntries ||
        itemCount * kItemBytes > s.Remaining())
      return fail();
    *defSlot = new TStatusDef(min, max);
    // The definition is already linked in, so a failure among its items frees it with the rest.
    TStatusItem** itemSlot = &(*defSlot)->Items;
    for (uint16_t i = 0; i < itemCount; ++i) {
      std::string text = s.ReadStr();
      uint16_t key = s.ReadU16();
      uint16_t command = s.ReadU16();
      if (s.Status != stOk) return fail();
      *itemSlot = new TStatusItem(text, key, command);
      itemSlot = &(*itemSlot)->Next;
    }
    defSlot = &(*defSlot)->Next;
  }
  return first;
}
}  // namespace

TStatusItem::~TStatusItem() {
  DeleteChain(Next);
}

TStatusDef::~TStatusDef() {
  DeleteChain(Items);
  DeleteChain(Next);
}

TStatusLine::TStatusLine(const TRect& bounds, TStatusDef* defs) : TView(bounds), Defs(defs) {
  // Pre-processing lets the line see keys before the focused view does.
  Options |= ofPreProcess;
  EventMask |= evBroadcast;
  GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  // helpCtx_ is still hcNoContext here, so items for that context show before the first Update.
  FindItems();
}

TStatusLine::TStatusLine(TStream& s) : TView(s) {
  Defs = LoadDefs(s);
  FindItems();
}

TStatusLine::~TStatusLine() {
  DeleteChain(Defs);
}

void TStatusLine::Store(TStream& s) const {
  // Writes what LoadDefs reads, in the same order, each count ahead of its entries. Items and the
  // help context are not stored; FindItems chooses the items anew after loading.
  TView::Store(s);
  uint16_t defCount = 0;
  for (const TStatusDef* d = Defs; d; d = d->Next) ++defCount;
  s.WriteU16(defCount);
  for (const TStatusDef* d = Defs; d; d = d->Next) {
    uint16_t itemCount = 0;
    for (const TStatusItem* i = d->Items; i; i = i->Next) ++itemCount;
    s.WriteU16(d->Min);
    s.WriteU16(d->Max);
    s.WriteU16(itemCount);
    for (const TStatusItem* i = d->Items; i; i = i->Next) {
      s.WriteStr(i->Text);
      s.WriteU16(i->KeyCode);
      s.WriteU16(i->Command);
    }
  }
}

std::string_view TStatusLine::GetPalette() const {
  return {kStatusPalette, 6};
}

std::string TStatusLine::Hint(uint16_t) {
  return {};
}

// The first matching range wins, so a narrow one such as 10 to 20 must stand before a wide one
// such as 0 to 65535. With no match the line has no items. pressed_ is dropped because it may
// point into the list being left.
void TStatusLine::FindItems() {
  Items = nullptr;
  pressed_ = nullptr;
  for (TStatusDef* d = Defs; d; d = d->Next) {
    if (helpCtx_ >= d->Min && helpCtx_ <= d->Max) {
      Items = d->Items;
      return;
    }
  }
}

void TStatusLine::Update() {
  TView* top = TopView();
  uint16_t ctx = top ? top->GetHelpCtx() : hcNoContext;
  if (ctx != helpCtx_) {
    helpCtx_ = ctx;
    FindItems();
    DrawView();
  }
}

// Each item takes its text plus a blank on both sides: "~F2~ Save" has 7 visible characters, so it
// covers columns 0 to 8 and the next starts at 9.
TStatusItem* TStatusLine::ItemAt(TPoint local) {
  if (local.y < 0 || local.y >= Size.y) return nullptr;
  int x = 0;
  for (TStatusItem* item = Items; item; item = item->Next) {
    if (item->Text.empty()) continue;
    int width = CStrLen(item->Text) + 2;
    // The first item that does not fit ends the row, even if a shorter one follows.
    if (x + width > Size.x) break;
    if (local.x >= x && local.x < x + width) return item;
    x += width;
  }
  return nullptr;
}

int TStatusLine::UsedWidth() {
  int x = 0;
  for (TStatusItem* item = Items; item; item = item->Next) {
    if (item->Text.empty()) continue;
    const int width = CStrLen(item->Text) + 2;
    if (x + width > Size.x) break;
    x += width;
  }
  if (x < Size.x - 2) {
    // The hint starts two columns after the items and is cut at the edge: 70 columns of items and
    // a hint of 20 give 92, limited to 80 in a view that wide.
    const std::string hint = Hint(helpCtx_);
    if (!hint.empty()) x = std::min(Size.x, x + 2 + CStrLen(hint));
  }
  return x;
}

void TStatusLine::Draw() {
  // The low byte colours the text and the high byte the key name, so 0x0301 is entry 1 with entry
  // 3.
  const uint16_t normal = GetColor(0x0301), pressed = GetColor(0x0604);
  const uint16_t disabled = GetColor(0x0202), pressedDisabled = GetColor(0x0505);
  TDrawBuffer b(Size.x);
  b.MoveChar(0, U' ', static_cast<uint8_t>(normal), Size.x);
  int x = 0;
  for (TStatusItem* item = Items; item; item = item->Next) {
    if (item->Text.empty()) continue;
    int width = CStrLen(item->Text) + 2;
    if (x + width > Size.x) break;
    bool enabled = CommandEnabled(item->Command);
    uint16_t color =
        item == pressed_ ? (enabled ? pressed : pressedDisabled) : (enabled ? normal : disabled);
    b.MoveChar(x, U' ', static_cast<uint8_t>(color), width);
    b.MoveCStr(x + 1, item->Text, color);
    x += width;
  }
  // Needs at least three free columns: the bar, a blank and one character of hint.
  if (x < Size.x - 2) {
    std::string hint = Hint(helpCtx_);
    if (!hint.empty()) {
      b.MoveChar(x, U'│', static_cast<uint8_t>(normal), 1);
      b.MoveStr(x + 2, hint, static_cast<uint8_t>(normal));
    }
  }
  WriteLine(0, 0, Size.x, 1, b);
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      // The item under the mouse is highlighted while the button is held; releasing it there
      // posts its command.
      do {
        TStatusItem* hit = ItemAt(MakeLocal(event.Mouse.Where));
        // Redraws only when the mouse crosses to another item; off the items hit is null and the
        // highlight goes out.
        if (hit != pressed_) {
          pressed_ = hit;
          DrawView();
        }
      } while (MouseEvent(event, evMouseMove | evMouseAuto));
      TStatusItem* chosen = nullptr;
      // event now holds whatever ended the loop. Releasing outside the items finds none, so
      // nothing is posted.
      if (event.What == evMouseUp) chosen = ItemAt(MakeLocal(event.Mouse.Where));
      pressed_ = nullptr;
      DrawView();
      if (chosen && CommandEnabled(chosen->Command)) {
        TEvent e = TEvent::CommandEvent(chosen->Command);
        PutEvent(e);
      }
      ClearEvent(event);
      break;
    }
    case evKeyDown:
      // The focus may have moved since the last Update, so the items are refreshed before the key
      // is compared.
      Update();
      for (TStatusItem* item = Items; item; item = item->Next) {
        // Items with empty text take part too. A disabled match does not end the search, so a
        // later enabled item with the same key can answer.
        if (item->KeyCode != 0 && item->KeyCode == event.KeyDown.KeyCode &&
            CommandEnabled(item->Command)) {
          // Not cleared: the event travels on to the other views as a command.
          event.SetCommand(item->Command);
          return;
        }
      }
      break;
    case evBroadcast:
      // Draw asks CommandEnabled for each item, so a redraw is all that is needed.
      if (event.Message.Command == cmCommandSetChanged) DrawView();
      break;
    default:
      break;
  }
}
