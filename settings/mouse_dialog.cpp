/*
 * Runs the mouse options dialog, in which a new double-click interval can be tried at once. Each
 * change of the bar is written straight to TEventQueue::DoubleDelay, whereas the button swap
 * travels through the dialog's data record and takes effect only on OK. MouseOptions finally
 * either restores the old interval or stores both options in Settings.
 */
#include "settings/mouse_dialog.h"

#include <algorithm>

#include "settings/mouse_settings.h"
#include "settings/settings.h"
#include "tv/app/program.h"
#include "tv/nav/button.h"
#include "tv/nav/check_boxes.h"
#include "tv/nav/label.h"
#include "tv/nav/scroll_bar.h"
#include "tv/platform/event_queue.h"
#include "tv/views/draw_buffer.h"
#include "tv/views/view_constants.h"

void TDoubleClickField::Draw() {
  const uint8_t color = MapColor(Toggled ? 2 : 1);
  TDrawBuffer b(Size.x);
  b.MoveChar(0, U' ', color, Size.x);
  b.MoveStr(0, GetText(), color);
  WriteLine(0, 0, Size.x, Size.y, b);
}

std::string_view TDoubleClickField::GetPalette() const {
  static constexpr char kPalette[] = {7, 8};
  return {kPalette, sizeof kPalette};
}

void TDoubleClickField::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.What != evMouseDown) return;
  if (event.Mouse.Double) {
    Toggled = !Toggled;
    DrawView();
  }
  ClearEvent(event);
}

TMouseOptionsDialog::TMouseOptionsDialog() : TNavDialog(TRect(0, 0, 34, 12), "Maus Optionen") {
  Options |= ofCentered;
  auto* bar = new TNavScrollBar(TRect(3, 4, 30, 5));
  // The page step is as large as the top of the range, so paging from 8 goes straight to 20 or to
  // 1.
  bar->SetParams(1, kMinDoubleDelay, kMaxDoubleDelay, kMaxDoubleDelay, 1);
  bar->Options |= ofSelectable;
  bar->SetValue(std::clamp<int>(TEventQueue::DoubleDelay, kMinDoubleDelay, kMaxDoubleDelay));
  DelayBar = bar;
  Insert(bar);
  Insert(new TNavLabel(TRect(2, 2, 21, 3), "~M~aus Doppelclick", bar));
  Insert(new TDoubleClickField(TRect(3, 3, 30, 4), "Schnell    Mittel   Langsam"));
  Insert(new TNavCheckBoxes(TRect(3, 6, 30, 7), {"~V~ertausche Maustasten"}));
  // Taken from the queue and not from the bar, whose value is clamped: an interval of 25 shows as
  // 20, but cancel brings back 25.
  OldDelay = TEventQueue::DoubleDelay;
  Insert(new TNavButton(TRect(8, 9, 19, 11), "O~K~", cmOK, bfDefault));
  Insert(new TNavButton(TRect(20, 9, 31, 11), "Abbruch", cmCancel, bfNormal));
  bar->Select();
}

void TMouseOptionsDialog::HandleEvent(TEvent& event) {
  // Looked at before the base class gets the event, because a dialog's own handling of cmCancel
  // ends it and clears the event.
  if (event.What == evCommand && event.Message.Command == cmCancel)
    TEventQueue::DoubleDelay = OldDelay;
  TNavDialog::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged &&
      event.Message.InfoPtr == DelayBar) {
    TEventQueue::DoubleDelay = static_cast<uint16_t>(DelayBar->Value);
    ClearEvent(event);
  }
}

bool MouseOptions(uint16_t helpCtx) {
  TProgram* app = TProgram::Application;
  if (!app) return false;
  auto* dialog = new TMouseOptionsDialog();
  dialog->HelpCtx = helpCtx;
  const uint16_t oldDelay = TEventQueue::DoubleDelay;
  uint16_t swap = TEventQueue::MouseReverse ? 1 : 0;
  if (app->ExecuteDialog(dialog, &swap) != cmOK) {
    // However the dialog ended: the interval of the moment it opened.
    TEventQueue::DoubleDelay = oldDelay;
    return false;
  }
  TEventQueue::MouseReverse = (swap & 0x01) != 0;
  // The swap flag must already be in the queue here, since CurrentMouseSettings reads both options
  // from there.
  StoreMouseSettings(Settings, CurrentMouseSettings());
  return true;
}
