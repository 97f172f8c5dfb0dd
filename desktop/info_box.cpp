/*
 * Puts the box's text together from fixed lines and the memory figure and runs it as a dialog;
 * StartMemAvail must be set before the box is shown.
 */
#include "desktop/info_box.h"

#include <string_view>

#include "settings/settings.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/controls/static_text.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/nav/button.h"
#include "tv/views/view_constants.h"

int64_t StartMemAvail = 0;

namespace {

constexpr int64_t kObjectMemory = 61440;
constexpr int kRuleLength = 36;

}  // namespace

// 655360 bytes at start give (655360 - 61440) / 1024 = 580; a value too far below 61440 gives a
// negative figure, as 0 gives -60.
int64_t TextMemoryKBytes(int64_t startMemAvail) {
  return (startMemAvail - kObjectMemory) / 1024;
}

std::string InformationText(int64_t startMemAvail) {
  std::string rule;
  for (int i = 0; i < kRuleLength; ++i) rule += "─";
  const std::string lines[] = {
      "",
      "TeX-Zolt V1.6a",
      "",
      "Entwickelt vom ZOLT-Team,",
      "frei verwendbar und weiterzugeben.",
      "",
      rule,
      std::to_string(TextMemoryKBytes(startMemAvail)) + " KByte für Texte verfügbar,",
      "keine Grenze je Text",  // the host has no per-text limit
  };
  std::string text;
  for (const std::string& line : lines) {
    // The first line is empty, yet its centring character makes text non-empty, so the second line
    // still gets its separator.
    if (!text.empty()) text += '\n';
    text += kCenterChar;
    text += line;
  }
  return text;
}

void ShowInformationBox() {
  TProgram* app = TProgram::Application;
  if (!app || !TProgram::Desktop) return;
  auto* dialog = new TNavDialog(TRect(0, 0, 40, 15), "Information");
  dialog->Options |= ofCentered;
  TRect r = dialog->GetExtent();
  r.Grow(-1, -1);
  // Leaves rows 1 to 10 for the text, clear of the button that starts at row 12.
  r.b.y -= 3;
  dialog->Insert(new TStaticText(r, InformationText(StartMemAvail)));
  dialog->Insert(new TNavButton(TRect(15, 12, 25, 14), "O~K~", cmOK, bfDefault));
  dialog->SelectNext(false);
  app->ExecuteDialog(dialog, nullptr);
}
