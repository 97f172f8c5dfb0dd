/*
 * Describes three input dialogs as lists of labels, settings, length limits and help contexts.
 * Each public function passes its list to EditSettings, which copies the settings into strings,
 * lets the builder edit those and writes them back on confirmation. Run gives the six-field and
 * the nine-field dialog one common signature, so that either can serve as the builder. The order
 * of a list is the order in which the fields reach the dialog.
 */
#include "settings/program_call_dialogs.h"

#include <array>
#include <string>

#include "base/help_contexts.h"
#include "settings/settings.h"
#include "ui/input_dialogs.h"

namespace {

// One field of a dialog: its label, the setting it edits, its maximum length and help context.
template <size_t Capacity>
struct TSettingField {
  // Only a view: the text must outlive the dialog, which the literals passed below do.
  std::string_view Label;
  // Points into the settings record and is used twice, for reading before the dialog and for
  // writing after it.
  PString<Capacity>* Setting;
  size_t MaxLength;
  uint16_t HelpCtx;
};

// Runs the builder on copies of the settings and writes them back on confirmation.
template <size_t N, class Builder, class... Fields>
bool EditSettings(std::string_view title, uint16_t helpCtx, Builder builder,
                  const Fields&... settingFields) {
  // N must equal the number of fields passed, because the folds below run once per field and index
  // both arrays; a longer list would write past their ends.
  std::array<std::string, N> values;
  // Each entry points at its string in values, so values has to stay in place until the builder
  // returns.
  std::array<TInputField, N> fields;
  size_t i = 0;
  ((values[i] = settingFields.Setting->Get(),
    fields[i] = {settingFields.Label, &values[i], settingFields.MaxLength, settingFields.HelpCtx},
    ++i),
   ...);
  if (!builder(title, fields, helpCtx)) return false;
  // A comma fold runs from left to right, so this second pass meets the fields in the order of the
  // first and values[i] returns to the setting it came from.
  i = 0;
  ((settingFields.Setting->Set(values[i]), ++i), ...);
  return true;
}

template <size_t N>
bool Run(std::string_view title, const std::array<TInputField, N>& fields, uint16_t helpCtx) {
  // Any N other than 6 takes the nine-field dialog, so a further size needs a branch of its own.
  if constexpr (N == 6) {
    return InputDialog6(title, fields, helpCtx);
  } else {
    return InputDialog9(title, fields, helpCtx);
  }
}

// Each limit is below the capacity of the PString it feeds: 200 of 255, 24 of 80, 9 of 10, 29 of
// 77 and 127 of 128.
constexpr size_t kCallLength = 200, kCompilerTitleLength = 24, kPrintOptionLength = 9,
                 kToolTitleLength = 29, kToolCallLength = 127;

}  // namespace

bool ProgramCallsDialog() {
  TSettings& s = Settings;
  using Call = TSettingField<255>;
  using Title = TSettingField<80>;
  // The first compiler has its own setting, CompilerCall1, and no title row; index 0 of the two
  // arrays is therefore compiler 2 on the screen, and index 2 is compiler 4.
  return EditSettings<9>(
      "TeX-Programaufrufe", hcProgramCalls, Run<9>,
      Call{"TeX-Compiler        :", &s.CompilerCall1, kCallLength, hcCompilerCall1},
      Title{"2.Compiler Menütitel:", &s.CompilerTitle[0], kCompilerTitleLength, hcCompilerTitle},
      Call{"2.Compiler Aufruf   :", &s.CompilerCall[0], kCallLength, hcCompilerCall},
      Title{"3.Compiler Menütitel:", &s.CompilerTitle[1], kCompilerTitleLength, hcCompilerTitle},
      Call{"3.Compiler Aufruf   :", &s.CompilerCall[1], kCallLength, hcCompilerCall},
      Title{"4.Compiler Menütitel:", &s.CompilerTitle[2], kCompilerTitleLength, hcCompilerTitle},
      Call{"4.Compiler Aufruf   :", &s.CompilerCall[2], kCallLength, hcCompilerCall},
      Call{"Previewer           :", &s.PreviewerCall, kCallLength, hcPreviewerCall},
      Call{"DVI-Druckprogram    :", &s.DviPrintCall, kCallLength, hcDviPrintCall});
}

bool PrintOptionsDialog() {
  TSettings& s = Settings;
  using Option = TSettingField<10>;
  return EditSettings<6>("TeX-Druckparameter :", hcPrintOptions, Run<6>,
                         Option{"Option für Startseite des Ausdrucks       :", &s.OptStartPage,
                                kPrintOptionLength, hcOptStartPage},
                         Option{"Option für Endseite des Ausdrucks         :", &s.OptEndPage,
                                kPrintOptionLength, hcOptEndPage},
                         Option{"Option um nur gerade Seiten zu drucken    :", &s.OptEvenPages,
                                kPrintOptionLength, hcOptEvenPages},
                         Option{"Option um nur ungerade Seiten zu drucken  :", &s.OptOddPages,
                                kPrintOptionLength, hcOptOddPages},
                         Option{"Option für Anzahl der Exemplare           :", &s.OptCopies,
                                kPrintOptionLength, hcOptCopies},
                         Option{"Option für Anzahl der Seitenwiederholungen:", &s.OptRepetitions,
                                kPrintOptionLength, hcOptRepetitions});
}

bool ToolDefinitionsDialog() {
  TSettings& s = Settings;
  using Title = TSettingField<77>;
  using Call = TSettingField<128>;
  // Title and call of a tool stand in neighbouring rows, and index 0 appears as tool 1.
  return EditSettings<6>(
      "Tool-Definitionen", hcToolDefinitions, Run<6>,
      Title{" Titel von Tool 1 :", &s.ToolTitle[0], kToolTitleLength, hcToolTitle},
      Call{"Aufruf von Tool 1 :", &s.ToolCall[0], kToolCallLength, hcToolCall},
      Title{" Titel von Tool 2 :", &s.ToolTitle[1], kToolTitleLength, hcToolTitle},
      Call{"Aufruf von Tool 2 :", &s.ToolCall[1], kToolCallLength, hcToolCall},
      Title{" Titel von Tool 3 :", &s.ToolTitle[2], kToolTitleLength, hcToolTitle},
      Call{"Aufruf von Tool 3 :", &s.ToolCall[2], kToolCallLength, hcToolCall});
}
