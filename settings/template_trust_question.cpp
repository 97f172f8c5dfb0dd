/*
 * Shows the templates in a modal box and turns the button pressed into an answer.
 * AskAboutTemplates sizes the box to the host, wraps the lines to the list's width, lays out the
 * buttons and runs the dialog. Whatever ends the box other than Ja or Immer counts as Nein, as
 * does having no host to show it on.
 */
#include "settings/template_trust_question.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "base/char_boundary.h"
#include "tv/controls/run_modal.h"
#include "tv/controls/static_text.h"
#include "tv/dialogs/list_box.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/nav/button.h"
#include "tv/nav/scroll_bar.h"
#include "tv/objects/collection.h"
#include "tv/views/draw_buffer.h"
#include "tv/views/group.h"
#include "tv/views/modal_host.h"

namespace {

constexpr int kMaxWidth = 76, kMaxHeight = 21;
constexpr std::string_view kTitle = "Programmaufrufe prüfen";

// The list's lines, owned.
class TLineCollection : public TCollection {
 public:
  // FreeAll has to be called here: in the base destructor the override of FreeItem is already out
  // of reach, and it is the override that deletes the items as strings.
  ~TLineCollection() override { FreeAll(); }
  void FreeItem(void* item) override { delete static_cast<std::string*>(item); }
};

}  // namespace

// Breaks between characters, not bytes, and indents each continuation by two blanks. With width
// 10, a line of 20 characters gives pieces of 10, 8 and 2. The minimum of 4 leaves room for at
// least two characters after the indent, so the loop always moves on; an empty line still gives
// one empty piece.
std::vector<std::string> WrapTemplateLines(const std::vector<std::string>& lines, size_t width) {
  std::vector<std::string> out;
  width = std::max<size_t>(width, 4);
  for (const std::string& line : lines) {
    const std::vector<std::string_view> chars = SplitCharacters(line);
    size_t at = 0;
    bool first = true;
    do {
      const size_t room = first ? width : width - 2;
      std::string piece = first ? "" : "  ";
      for (size_t n = 0; n < room && at < chars.size(); ++n) piece += chars[at++];
      out.push_back(std::move(piece));
      first = false;
    } while (at < chars.size());
  }
  return out;
}

TTrustAnswer AskAboutTemplates(const std::vector<std::string>& lines,
                               const std::string& settingsFile) {
  TGroup* host = ModalHost();
  if (!host) return TTrustAnswer::No;
  const int width = std::min(kMaxWidth, host->Size.x);
  const int height = std::min(kMaxHeight, host->Size.y);
  TRect bounds(0, 0, width, height);
  bounds.Move((host->Size.x - width) / 2, (host->Size.y - height) / 2);
  auto* dialog = new TNavDialog(bounds, kTitle);
  dialog->Insert(new TStaticText(
      TRect(2, 2, width - 2, 5),
      "Die Einstellungsdatei " + settingsFile +
          " stammt nicht von diesem Editor. Sie enthält diese Programmaufrufe. Ausführen?"));

  const TRect listBounds(2, 5, width - 3, height - 4);
  // Takes the column just right of the list, whose bounds end at width - 3.
  auto* bar = new TNavScrollBar(TRect(width - 3, 5, width - 2, height - 4));
  dialog->Insert(bar);
  auto* list = new TListBox(listBounds, 1, bar);
  auto items = std::make_unique<TLineCollection>();
  for (std::string& line :
       WrapTemplateLines(lines, static_cast<size_t>(std::max(4, listBounds.Width() - 1))))
    items->Insert(new std::string(std::move(line)));
  list->NewList(std::move(items));
  dialog->Insert(list);

  struct TButtonSpec {
    std::string_view text;
    uint16_t command;
    uint16_t flags;
  };
  // Immer ends the box as cmOK does, so the dialog needs no command of its own.
  const TButtonSpec specs[] = {{"~J~a", cmYes, bfNormal},
                               {"~N~ein", cmNo, bfDefault},
                               {"~I~mmer für dieses Verzeichnis", cmOK, bfNormal}};
  std::vector<TView*> buttons;
  // Starts at -2 because each button adds a gap of 2 but the last needs none: widths 10, 10 and 30
  // give 54.
  int total = -2;
  for (const TButtonSpec& spec : specs) {
    const int buttonWidth = std::max(10, CStrLen(spec.text) + 5);
    auto* button = new TNavButton(TRect(0, 0, buttonWidth, 2), spec.text, spec.command, spec.flags);
    total += buttonWidth + 2;
    buttons.push_back(button);
  }
  int x = std::max(1, (width - total) / 2);
  for (TView* button : buttons) {
    dialog->Insert(button);
    button->MoveTo(x, height - 3);
    x += button->Size.x + 2;
  }
  buttons[1]->Select();  // Nein: Enter alone never runs anything
  const uint16_t result = RunModal(*host, dialog);
  delete dialog;
  switch (result) {
    case cmYes:
      return TTrustAnswer::Yes;
    case cmOK:
      return TTrustAnswer::Always;
    default:
      return TTrustAnswer::No;
  }
}
