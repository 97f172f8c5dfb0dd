/*
 * Lays out a text and a row of buttons in a dialog, runs it modally and returns the end command.
 * The MessageBox forms compute a centred rectangle high enough for the wrapped text, then go on to
 * MessageBoxRect, where the dialog is made, run and deleted. The overloads without a span just
 * convert their parameters to one. The bits of options choose the title and the buttons.
 */
#include "tv/dialogs/message_box.h"

#include <algorithm>
#include <vector>

#include "tv/controls/run_modal.h"
#include "tv/controls/static_text.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/nav/button.h"
#include "tv/views/modal_host.h"

namespace {
// Indexed by the two lowest bits of options.
constexpr std::string_view kTitles[] = {"Warnung", "Fehler", "Information", "Bestätigung"};
// Parallel to kButtonCommands: index i belongs to option bit 0x0100 << i, so both arrays and the
// loop limit must change together.
constexpr std::string_view kButtonTexts[] = {"~J~a", "~N~ein", "O~K~", "Abbruch"};
constexpr uint16_t kButtonCommands[] = {cmYes, cmNo, cmOK, cmCancel};
constexpr int kWidth = 40, kHeight = 9;

// The group message boxes run in.

std::span<const TFormatParam> Span(std::initializer_list<TFormatParam> params) {
  // The span points into the initializer list's array, which lives until the caller's full
  // expression ends; the box has finished by then.
  return {params.begin(), params.size()};
}
}  // namespace

uint16_t MessageBoxRect(const TRect& bounds, std::string_view text,
                        std::span<const TFormatParam> params, uint16_t options) {
  TGroup* host = ModalHost();
  if (!host) return cmCancel;
  auto* dialog = new TNavDialog(bounds, kTitles[options & 0x3]);
  dialog->Insert(new TStaticText(TRect(3, 2, dialog->Size.x - 2, dialog->Size.y - 3),
                                 FormatStr(text, params)));
  std::vector<TView*> buttons;
  // Starts at -2 because the loop adds a gap after each button and the last one needs none. For
  // "~J~a" (10) and "Abbruch" (12) the sum is 24; in a box of 40 they start at columns 8 and 20.
  int width = -2;
  for (int i = 0; i < 4; ++i) {
    if (!(options & (0x0100 << i))) continue;
    // Room for the text between the focus marks in the second and the last-but-one column.
    const int buttonWidth = std::max(10, CStrLen(kButtonTexts[i]) + 5);
    auto* button =
        new TNavButton(TRect(0, 0, buttonWidth, 2), kButtonTexts[i], kButtonCommands[i], bfNormal);
    width += button->Size.x + 2;
    buttons.push_back(button);
  }
  int x = (dialog->Size.x - width) / 2;
  // A second pass, as the starting column depends on the total width.
  for (TView* button : buttons) {
    dialog->Insert(button);
    button->MoveTo(x, dialog->Size.y - 3);
    x += button->Size.x + 2;
  }
  dialog->SelectNext(true);
  uint16_t result = RunModal(*host, dialog);
  delete dialog;
  return result;
}

uint16_t MessageBox(std::string_view text, std::span<const TFormatParam> params, uint16_t options) {
  TGroup* host = ModalHost();
  if (!host) return cmCancel;
  // Room for the text: the box grows below the usual height when the text needs more rows.
  const int textWidth = kWidth - 5;
  // Must match the text area in MessageBoxRect, which is 5 columns narrower and 5 rows lower than
  // the box.
  int rows = static_cast<int>(WrapStaticText(FormatStr(text, params), textWidth, 255).size());
  // 6 rows give a height of 11, and up to 4 rows the usual 9. The inner max keeps clamp's upper
  // limit from falling below its lower one on a desktop of fewer than 9 rows.
  int height = std::clamp(rows + 5, kHeight, std::max(kHeight, host->Size.y));
  TRect r(0, 0, kWidth, height);
  r.Move((host->Size.x - r.b.x) / 2, (host->Size.y - r.b.y) / 2);
  return MessageBoxRect(r, text, params, options);
}

uint16_t MessageBox(std::string_view text, uint16_t options) {
  return MessageBox(text, std::span<const TFormatParam>(), options);
}

uint16_t MessageBox(std::string_view text, std::initializer_list<TFormatParam> params,
                    uint16_t options) {
  return MessageBox(text, Span(params), options);
}

uint16_t MessageBoxRect(const TRect& bounds, std::string_view text, uint16_t options) {
  return MessageBoxRect(bounds, text, std::span<const TFormatParam>(), options);
}

uint16_t MessageBoxRect(const TRect& bounds, std::string_view text,
                        std::initializer_list<TFormatParam> params, uint16_t options) {
  return MessageBoxRect(bounds, text, Span(params), options);
}
