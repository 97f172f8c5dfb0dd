/*
 * Lets the user edit a private copy of a palette through two lists, selectors and a sample.
 * SetData fills Pal, restores the remembered positions and focuses a group; the entry number then
 * arrives as a cmNewColorIndex broadcast, and HandleEvent points the sample at that byte of Pal.
 * The sample changes the byte in place, and GetData copies the result out. Because the sample
 * holds a pointer into Pal, the string must not be resized or reassigned without resetting that
 * pointer.
 */
#include "tv/colordlg/color_dialog.h"

#include <algorithm>
#include <cstring>

#include "tv/colordlg/color_dialog_ids.h"
#include "tv/colordlg/color_display.h"
#include "tv/colordlg/color_lists.h"
#include "tv/colordlg/color_selector.h"
#include "tv/colordlg/mono_selector.h"
#include "tv/nav/button.h"
#include "tv/nav/label.h"
#include "tv/nav/scroll_bar.h"
#include "tv/objects/stream.h"
#include "tv/views/screen.h"

TColorDialog::TColorDialog(std::string_view palette, TColorGroups groups)
    : TNavDialog(TRect(0, 0, 68, 19), "Farben") {
  Options |= ofCentered;
  Pal = palette;

  auto* groupBar = new TNavScrollBar(TRect(20, 3, 21, 15));
  Insert(groupBar);
  // Copied before groups is moved into the group list below, which leaves nothing to rely on in
  // the parameter.
  const std::vector<TColorItem> firstItems =
      groups.empty() ? std::vector<TColorItem>() : groups.front().Items;
  Groups = new TColorGroupList(TRect(3, 3, 20, 15), groupBar, std::move(groups));
  Insert(Groups);
  Insert(new TNavLabel(TRect(2, 2, 11, 3), "~G~ruppe", Groups));

  auto* itemBar = new TNavScrollBar(TRect(45, 3, 46, 15));
  Insert(itemBar);
  Items = new TColorItemList(TRect(23, 3, 45, 15), itemBar, firstItems);
  Insert(Items);
  Insert(new TNavLabel(TRect(22, 2, 32, 3), "~E~lement", Items));

  ForSel = new TColorSelector(TRect(49, 3, 61, 7), TColorSelector::TSelType::Foreground);
  Insert(ForSel);
  ForLabel = new TNavLabel(TRect(48, 2, 62, 3), "~V~ordergrund", ForSel);
  Insert(ForLabel);
  BakSel = new TColorSelector(TRect(49, 9, 61, 11), TColorSelector::TSelType::Background);
  Insert(BakSel);
  BakLabel = new TNavLabel(TRect(48, 8, 62, 9), "~H~intergrund", BakSel);
  Insert(BakLabel);

  Display = new TColorDisplay(TRect(49, 12, 61, 14), "Text ");
  Insert(Display);

  MonoSel = new TMonoSelector(TRect(48, 3, 66, 7));
  // The monochrome selector occupies the same area as the colour selectors. ShowSelectors decides
  // which set is visible.
  MonoSel->Hide();
  Insert(MonoSel);
  MonoLabel = new TNavLabel(TRect(48, 2, 62, 3), "~M~onochrom", MonoSel);
  MonoLabel->Hide();
  Insert(MonoLabel);

  Insert(new TNavButton(TRect(34, 16, 46, 18), "O~K~", cmOK, bfDefault));
  Insert(new TNavButton(TRect(48, 16, 60, 18), "Abbruch", cmCancel, bfNormal));
  Groups->Select();

  // Builds the length-prefixed record that SetData expects, so both ways of giving a palette share
  // one path. A palette of 135 attributes makes a record of 136 bytes; more than 255 cannot be
  // expressed and are cut off.
  if (!Pal.empty()) {
    std::string rec(1, static_cast<char>(std::min<size_t>(Pal.size(), 255)));
    rec += Pal.substr(0, 255);
    SetData(rec.data());
  }
}

TColorDialog::TColorDialog(TStream& s) : TNavDialog(s) {
  // Reads one subview pointer into a member; a view of another type leaves the member nullptr. The
  // calls below must keep the order in which Store writes.
  auto sub = [&](auto*& slot) {
    TView* p = nullptr;
    GetSubViewPtr(s, &p);
    slot = dynamic_cast<std::remove_reference_t<decltype(slot)>>(p);
  };
  sub(Display);
  sub(Groups);
  sub(ForLabel);
  sub(ForSel);
  sub(BakLabel);
  sub(BakSel);
  sub(MonoLabel);
  sub(MonoSel);
  // The item list is not among the stored pointers: it is the one item list among the children.
  for (TView* p : Subviews())
    if (auto* items = dynamic_cast<TColorItemList*>(p)) Items = items;
}

uint16_t TColorDialog::StreamType() const {
  return kStreamColorDialog;
}

void TColorDialog::Store(TStream& s) const {
  TNavDialog::Store(s);
  for (const TView* p : std::initializer_list<const TView*>{Display, Groups, ForLabel, ForSel,
                                                            BakLabel, BakSel, MonoLabel, MonoSel})
    PutSubViewPtr(s, p);
}

void TColorDialog::ShowSelectors() {
  // Read at each call, since the screen's palette kind can change between uses of the dialog.
  const bool mono = TScreen::PaletteKind == apMonochrome;
  for (TView* p : std::initializer_list<TView*>{ForSel, ForLabel, BakSel, BakLabel})
    if (p) mono ? p->Hide() : p->Show();
  for (TView* p : std::initializer_list<TView*>{MonoSel, MonoLabel})
    if (p) mono ? p->Show() : p->Hide();
}

void TColorDialog::HandleEvent(TEvent& event) {
  TNavDialog::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmNewColorIndex && Display) {
    const long entry = event.Message.InfoInt;
    // Entries count from 1, so entry 33 is Pal[32]. A number outside the palette leaves the sample
    // on its previous entry.
    if (entry >= 1 && entry <= static_cast<long>(Pal.size()))
      Display->SetColor(reinterpret_cast<uint8_t*>(&Pal[static_cast<size_t>(entry - 1)]));
  }
}

void TColorDialog::GetIndexes(TColorIndexes& indexes) const {
  indexes.GroupIndex = static_cast<uint8_t>(Groups ? Groups->Focused : 0);
  indexes.ColorIndex.clear();
  if (!Groups) return;
  for (int i = 0; i < Groups->GetNumGroups(); ++i)
    indexes.ColorIndex.push_back(static_cast<uint8_t>(Groups->GetGroupIndex(i)));
}

void TColorDialog::SetIndexes(const TColorIndexes& indexes) {
  if (!Groups) return;
  // The remembered indexes may come from a dialog with another number of groups, so only the
  // groups that both have are set.
  const int n = std::min<int>(Groups->GetNumGroups(), static_cast<int>(indexes.ColorIndex.size()));
  for (int i = 0; i < n; ++i) {
    const int count = static_cast<int>(Groups->Groups[i].Items.size());
    // An index past the end moves to the last item: 9 in a group of 6 items becomes 5. An empty
    // group gets 0.
    Groups->SetGroupIndex(i, std::clamp<int>(indexes.ColorIndex[i], 0, std::max(0, count - 1)));
  }
  // Only noted here; SetData moves the focus.
  GroupIndex = indexes.GroupIndex;
}

uint32_t TColorDialog::DataSize() {
  return 1 + static_cast<uint32_t>(std::min<size_t>(Pal.size(), 255));
}

void TColorDialog::GetData(void* rec) {
  TColorIndexes indexes;
  GetIndexes(indexes);
  // Positions are remembered here and not while browsing, so a dialog whose data is never fetched
  // leaves them alone.
  RememberColorIndexes(indexes);
  auto* bytes = static_cast<uint8_t*>(rec);
  const size_t n = std::min<size_t>(Pal.size(), 255);
  // The caller's buffer must hold DataSize() bytes: this length byte and the n attributes after
  // it.
  bytes[0] = static_cast<uint8_t>(n);
  std::memcpy(bytes + 1, Pal.data(), n);
}

void TColorDialog::SetData(const void* rec) {
  const auto* bytes = static_cast<const uint8_t*>(rec);
  Pal.assign(reinterpret_cast<const char*>(bytes + 1), bytes[0]);
  if (Display) Display->Color = nullptr;  // it pointed into the old copy
  // The first group is the default when nothing has been remembered yet.
  GroupIndex = 0;
  if (const TColorIndexes* remembered = RememberedColorIndexes()) SetIndexes(*remembered);
  ShowSelectors();
  if (Groups) {
    Groups->FocusItemNum(GroupIndex);  // focuses the group's remembered item, which shows it
    Groups->Select();
  }
}
