/*
 * Shows one help topic at a time on a scrolling page and moves between topics. Each change of
 * topic goes through LoadTopic, which leaves topic_ non-null, so the other methods use it
 * unchecked. Line numbers and reference places depend on the width, so they are asked for with the
 * current Size.x instead of being kept. Following a reference pushes the present page on history_,
 * and PreviousTopic pops it.
 */
#include "tv/help/help_viewer.h"

#include <algorithm>

#include "tv/objects/stream.h"
#include "tv/objects/streamable.h"
#include "tv/platform/key_codes.h"

namespace {
constexpr char kHelpViewerPalette[] = "\x06\x07\x08";
}  // namespace

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         std::unique_ptr<THelpFile> file, uint16_t context)
    : TScroller(bounds, hScrollBar, vScrollBar), file_(std::move(file)) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  ShowTopic(context);
}

THelpViewer::THelpViewer(TStream& s) : TScroller(s) {
  // These reads follow the order of Store. The index stays in a local because LoadTopic resets
  // selected_, and it is applied only once the topic is there to check it against.
  uint16_t context = s.ReadU16();
  int selected = s.ReadI16();
  if (OpenHelpFile) file_ = OpenHelpFile();
  LoadTopic(context);
  Delta.x = 0;
  // The topic may now have fewer lines than when it was stored. With 40 lines and a height of 15
  // the range is 0 to 25; the inner max keeps the upper bound from falling below 0 on a short
  // page, which std::clamp does not allow.
  Delta.y = std::clamp(Delta.y, 0, std::max(0, Limit.y - Size.y));
  selected_ = (selected >= 0 && selected < topic_->NumCrossRefs()) ? selected : -1;
}

THelpViewer::~THelpViewer() = default;

void THelpViewer::Store(TStream& s) const {
  TScroller::Store(s);
  s.WriteU16(context_);
  s.WriteI16(static_cast<int16_t>(selected_));
}

std::string_view THelpViewer::GetPalette() const {
  return {kHelpViewerPalette, 3};
}

void THelpViewer::LoadTopic(uint16_t context) {
  topic_.reset();
  if (file_ && file_->Status == hfOk) topic_ = file_->GetTopic(context);
  // A damaged record puts the file in error; its page is then the one without help.
  if (!topic_) topic_ = THelpFile::InvalidTopic();
  context_ = context;
  // The old index belongs to the old topic. Callers that want a selection set it after this call.
  selected_ = -1;
  LastHelpTopic = context;
  UpdateLimit();
}

void THelpViewer::UpdateLimit() {
  SetLimit(Size.x, topic_->NumLines(Size.x));
}

void THelpViewer::ShowTopic(uint16_t context) {
  LoadTopic(context);
  ScrollTo(0, 0);
  // The first reference starts selected when it can be seen without scrolling.
  if (topic_->NumCrossRefs() > 0 && topic_->GetCrossRef(0, Size.x).Line < std::max(1, Size.y)) {
    selected_ = 0;
  }
  DrawView();
}

void THelpViewer::SwitchToTopic(uint16_t context) {
  // Saved first, since ShowTopic overwrites the context, the position and the selection.
  history_.push_back({context_, Delta, selected_});
  ShowTopic(context);
}

bool THelpViewer::PreviousTopic() {
  if (history_.empty()) return false;
  THistoryEntry entry = history_.back();
  history_.pop_back();
  // LoadTopic rather than SwitchToTopic, so that going back adds no history entry. It also sets
  // the limits before the old position is restored.
  LoadTopic(entry.Context);
  ScrollTo(entry.Delta.x, entry.Delta.y);
  selected_ = (entry.Selected < topic_->NumCrossRefs()) ? entry.Selected : -1;
  DrawView();
  return true;
}

void THelpViewer::SelectRef(int index) {
  if (index < 0 || index >= topic_->NumCrossRefs()) {
    selected_ = -1;
    DrawView();
    return;
  }
  selected_ = index;
  int line = topic_->GetCrossRef(index, Size.x).Line;
  if (line < Delta.y) {
    ScrollTo(Delta.x, line);
  } else if (line >= Delta.y + Size.y) {
    ScrollTo(Delta.x, line - Size.y + 1);
  }
  DrawView();
}

void THelpViewer::SelectNext(bool forwards) {
  int count = topic_->NumCrossRefs();
  if (count == 0) return;
  int next;
  if (selected_ >= 0) {
    // Adding count - 1 steps back without a negative operand: from 0 of 3, (0 + 2) % 3 gives 2.
    next = (selected_ + (forwards ? 1 : count - 1)) % count;
  } else if (forwards) {
    // Nothing selected yet: the first reference from the top of the page on.
    next = 0;
    // When every reference lies above the page, next stays 0 and the selection wraps to the first.
    for (int i = 0; i < count; ++i) {
      if (topic_->GetCrossRef(i, Size.x).Line >= Delta.y) {
        next = i;
        break;
      }
    }
  } else {
    // Or the last one above the bottom of the page.
    next = count - 1;
    for (int i = count - 1; i >= 0; --i) {
      if (topic_->GetCrossRef(i, Size.x).Line < Delta.y + Size.y) {
        next = i;
        break;
      }
    }
  }
  SelectRef(next);
}

bool THelpViewer::FollowSelected() {
  if (selected_ < 0 || selected_ >= topic_->NumCrossRefs()) return false;
  // The target is passed by value, so it outlives the topic that SwitchToTopic replaces.
  SwitchToTopic(topic_->GetCrossRef(selected_, Size.x).Target);
  return true;
}

int THelpViewer::RefAt(TPoint local) const {
  int line = local.y + Delta.y;
  int column = local.x + Delta.x;
  for (int i = 0; i < topic_->NumCrossRefs(); ++i) {
    THelpRefPlace place = topic_->GetCrossRef(i, Size.x);
    if (place.Line == line && column >= place.Column && column < place.Column + place.Length) {
      return i;
    }
  }
  return -1;
}

void THelpViewer::Draw() {
  uint8_t normal = MapColor(1);
  uint8_t reference = MapColor(2);
  uint8_t selected = MapColor(3);
  std::vector<THelpRefPlace> places;
  places.reserve(static_cast<size_t>(topic_->NumCrossRefs()));
  for (int i = 0; i < topic_->NumCrossRefs(); ++i) places.push_back(topic_->GetCrossRef(i, Size.x));

  TDrawBuffer b(Size.x);
  for (int y = 0; y < Size.y; ++y) {
    int line = Delta.y + y;
    b.MoveChar(0, U' ', normal, Size.x);
    b.MoveStr(0, topic_->GetLine(line, Size.x), normal);
    for (size_t i = 0; i < places.size(); ++i) {
      const THelpRefPlace& place = places[i];
      if (place.Line != line) continue;
      uint8_t color = static_cast<int>(i) == selected_ ? selected : reference;
      // Recolours the cells already filled by MoveStr, leaving out those outside the view's width.
      for (int x = place.Column; x < place.Column + place.Length; ++x) {
        if (x - Delta.x >= 0 && x - Delta.x < Size.x) b.PutAttribute(x - Delta.x, color);
      }
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

void THelpViewer::ChangeBounds(const TRect& bounds) {
  // The size comes first because the line count is worked out from it, and the limits must be new
  // before the old position is applied again.
  SetBounds(bounds);
  UpdateLimit();
  ScrollTo(Delta.x, Delta.y);
  // The lines are laid out anew for the width; keep the selected reference in sight.
  if (selected_ >= 0) SelectRef(selected_);
  DrawView();
}

void THelpViewer::HandleEvent(TEvent& event) {
  TScroller::HandleEvent(event);
  switch (event.What) {
    case evKeyDown:
      switch (event.KeyDown.KeyCode) {
        case kbTab:
          SelectNext(true);
          ClearEvent(event);
          break;
        case kbShiftTab:
          SelectNext(false);
          ClearEvent(event);
          break;
        case kbEnter:
          // Enter is cleared only when a reference was followed; otherwise the event is left for
          // others to handle.
          if (FollowSelected()) ClearEvent(event);
          break;
        case kbAltF1:
          PreviousTopic();
          ClearEvent(event);
          break;
        default:
          break;
      }
      break;
    case evMouseDown: {
      int index = RefAt(MakeLocal(event.Mouse.Where));
      if (index >= 0) {
        selected_ = index;
        FollowSelected();
        ClearEvent(event);
      }
      break;
    }
    case evCommand:
      if (event.Message.Command == cmHelpPrevTopic) {
        PreviousTopic();
        ClearEvent(event);
      }
      break;
    default:
      break;
  }
}

void RegisterHelpViewer() {
  RegisterType<THelpViewer>(kHelpViewerStreamType, "THelpViewer");
}
