/*
 * Builds the status line as a chain of definitions, each pairing a range of help contexts with its
 * own chain of key bindings. Both chains are built from back to front, because a new element takes
 * its successor as an argument.
 */
#include "resources/resource_builder/status_line_resource.h"

#include <initializer_list>
#include <string_view>

#include "base/commands.h"
#include "base/help_contexts.h"
#include "tv/platform/key_codes.h"
#include "tv/views/view_constants.h"

namespace {

struct Binding {
  std::string_view text;  // empty: the key is bound but not shown
  uint16_t keyCode;
  uint16_t command;
};

TStatusItem* Items(std::initializer_list<Binding> bindings) {
  TStatusItem* first = nullptr;
  // For bindings A, B, C this makes C with no successor, then B before C, then A before B, and
  // returns A. An empty list gives nullptr.
  for (auto it = std::rbegin(bindings); it != std::rend(bindings); ++it) {
    first = new TStatusItem(it->text, it->keyCode, it->command, first);
  }
  return first;
}

// Called once per range, so that each definition gets a chain of its own.
TStatusItem* HelpKeyOnly() {
  return Items({{"~F1~ Hilfe", kbF1, cmHelp}});
}

TStatusItem* EverywhereItems() {
  return Items({
      {"~F1~ Hilfe", kbF1, cmHelp},
      {"~F2~ Speichern", kbF2, cmSave},
      {"~F3~ Öffnen", kbF3, cmOpen},
      {"~Alt+F3~ Schließen", kbAltF3, cmClose},
      {"~F10~ Menü", kbF10, cmMenu},
      {"", kbAltX, cmQuit},
      {"", kbF5, cmZoom},
      {"", kbCtrlF5, cmResize},
      {"", kbF6, cmNext},
      {"", kbCtrlF6, cmPrev},
      {"", kbAltF1, cmHelpAgain},
  });
}

}  // namespace

std::unique_ptr<TStatusLine> BuildStatusLine() {
  struct Range {
    uint16_t min, max;
  };
  // Menus and dialogs: only the help key. The first definition whose range holds the context
  // wins, so the catch-all comes last.
  constexpr Range helpOnly[] = {
      {hcMouseDialog, hcMouseDialog},
      {hcFixedDialogsFirst, hcFixedDialogsLast},
      {hcCommandsFirst, hcCommandsLast},
      {hcSettingsDialogsFirst, hcSettingsDialogsLast},
  };
  // This range covers every 16-bit context. The loop then puts the narrower ranges in front of it,
  // the last of them first, so hcMouseDialog ends up at the head.
  TStatusDef* defs = new TStatusDef(0, 0xFFFF, EverywhereItems());
  for (auto it = std::rbegin(helpOnly); it != std::rend(helpOnly); ++it) {
    defs = new TStatusDef(it->min, it->max, HelpKeyOnly(), defs);
  }
  return std::make_unique<TStatusLine>(TRect(0, 24, 80, 25), defs);
}
