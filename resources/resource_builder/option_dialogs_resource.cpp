#include "resources/resource_builder/option_dialogs_resource.h"

#include <string>
#include <vector>

#include "base/help_contexts.h"
#include "tv/nav/button.h"
#include "tv/nav/check_boxes.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/nav/optional_range_validator.h"
#include "tv/nav/radio_buttons.h"
#include "tv/views/view_constants.h"

namespace {

// A centred dialog whose controls all share its help context.
std::unique_ptr<TNavDialog> NewDialog(const TRect& bounds, std::string_view title,
                                      uint16_t helpCtx) {
  auto dialog = std::make_unique<TNavDialog>(bounds, title);
  dialog->Options |= ofCentered;
  dialog->HelpCtx = helpCtx;
  return dialog;
}

template <class T>
T* Add(TNavDialog& dialog, T* control) {
  control->HelpCtx = dialog.HelpCtx;
  dialog.Insert(control);
  return control;
}

// An input line for a number of up to 3 digits, which may also stay empty.
TNavInputLine* NumberField(TNavDialog& dialog, const TRect& bounds, long min, long max) {
  return Add(dialog,
             new TNavInputLine(bounds, 3, std::make_unique<OptionalRangeValidator>(min, max)));
}

void OkCancelButtons(TNavDialog& dialog, std::string_view okTitle, int y) {
  const int mid = dialog.Size.x / 2;
  Add(dialog, new TNavButton(TRect(mid - 13, y, mid - 1, y + 2), okTitle, cmOK, bfDefault));
  Add(dialog, new TNavButton(TRect(mid + 1, y, mid + 13, y + 2), "Abbruch", cmCancel, bfNormal));
}

}  // namespace

std::unique_ptr<TNavDialog> BuildEditorOptsDialog() {
  auto dialog = NewDialog(TRect(0, 0, 70, 15), "Editor-Optionen", hcEditorOptsDialog);
  // Item i is bit i of the data record's set.
  std::vector<std::string> options = {
      "~R~ückgängig möglich",           // UndoEnabled
      "~A~utomatisch einrücken",        // AutoIndent
      "~L~og-Fenster anordnen",         // ArrangeLogWindows
      "Vor Aufruf ~s~peichern",         // SaveBeforeRun
      "~B~efehle beim Tippen prüfen",   // CheckWhileTyping
      "~E~inrücken nach Umgebungen",    // EnvIndent
      "Entf ~v~erbindet Zeilen",        // DelJoinsLines
      "~U~mlaute als \"a \"o \"u \"s",  // UmlautsAsQuotes
      "Bei ~O~verfull anhalten",        // StopAtOverfull
      "Bei U~n~derfull anhalten",       // StopAtUnderfull
      "Klammer~p~aare zeigen",          // MatchBrackets
      "Intelligenter ~T~abulator",      // SmartTab
      "Spalte senkrecht ~h~alten",      // KeepColumn
      "Automatischer ~Z~eilenumbruch",  // AutoWrap
  };
  Add(*dialog, new TNavCheckBoxes(TRect(3, 2, 67, 9), std::move(options)));
  TNavInputLine* margin = NumberField(*dialog, TRect(19, 10, 25, 11), 10, 999);
  Add(*dialog, new TNavLabel(TRect(3, 10, 18, 11), "Rechter Ran~d~:", margin));
  OkCancelButtons(*dialog, "O~K~", 12);
  dialog->SelectNext(true);  // the first control inserted
  return dialog;
}

std::unique_ptr<TNavDialog> BuildPrintDialog() {
  auto dialog = NewDialog(TRect(0, 0, 46, 15), "DVI-Datei drucken", hcPrintDialog);
  struct Field {
    const char* label;
    long min;
  };
  // The order of the data record: start page, end page, repetitions, copies.
  const Field fields[] = {{"~S~tartseite:", 1},
                          {"~E~ndseite:", 1},
                          {"Seiten~w~iederholungen:", 1},
                          {"Anzahl der E~x~emplare:", 1}};
  int y = 2;
  for (const Field& f : fields) {
    TNavInputLine* line = NumberField(*dialog, TRect(28, y, 34, y + 1), f.min, 999);
    Add(*dialog, new TNavLabel(TRect(3, y, 27, y + 1), f.label, line));
    ++y;
  }
  // Item i is the page selection value i; any value beyond them also prints all pages.
  auto* pages = Add(
      *dialog, new TNavRadioButtons(TRect(3, 8, 43, 11), {"al~l~e Seiten", "nur ~g~erade Seiten",
                                                          "nur ~u~ngerade Seiten"}));
  Add(*dialog, new TNavLabel(TRect(3, 7, 20, 8), "Seiten~a~uswahl:", pages));
  OkCancelButtons(*dialog, "~D~rucken", 12);
  dialog->SelectNext(true);  // the first control inserted
  return dialog;
}
