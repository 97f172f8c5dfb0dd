/*
 * Lets the user edit the message box tones as text and turns the result back into numbers.
 * SoundSettingsDialog converts the global settings to a dialog record, runs the dialog on it and,
 * after OK, converts the record back. The test button takes the same way back, but only for the
 * time its four boxes are shown. The record is filled in the order in which the controls are
 * inserted, so check boxes, durations and frequencies must be inserted in just that order.
 */
#include "settings/sound_dialog.h"

#include <string>

#include "tv/app/program.h"
#include "tv/controls/validator.h"
#include "tv/nav/button.h"
#include "tv/nav/check_boxes.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/views/view_constants.h"
#include "ui/show_message.h"

namespace {

constexpr int kFirstRow = 3;  // the rows of information, warning, error and question

// Member pointers let one loop convert the four kinds in both directions; row i here is row i in
// the dialog.
struct TToneFields {
  uint16_t TSoundSettings::*Dur;
  uint16_t TSoundSettings::*Freq;
};
// Information, warning, error, question: the order of the dialog's rows and record.
constexpr std::array<TToneFields, 4> kKinds = {{
    {&TSoundSettings::InfoDur, &TSoundSettings::InfoFreq},
    {&TSoundSettings::WarnDur, &TSoundSettings::WarnFreq},
    {&TSoundSettings::ErrorDur, &TSoundSettings::ErrorFreq},
    {&TSoundSettings::QueryDur, &TSoundSettings::QueryFreq},
}};

// This is 0x000F: the start value 0xFFFF of Enabled thus becomes 0x000F after a confirmed dialog
// with all four boxes checked.
constexpr uint16_t kKindBits = sbInformation | sbWarning | sbError | sbQuery;

// The range check comes before the cast, which would otherwise wrap: -5 gives 0, not 65531.
uint16_t NumberOf(const PString<4>& text) {
  long value = 0;
  if (!ParseWholeNumber(text.View(), value) || value < 0 || value > 0xFFFF) return 0;
  return static_cast<uint16_t>(value);
}

// A column of four number fields with their unit labels; the first has the column's title.
void AddNumberColumn(TNavDialog& dialog, int left, long min, long max, std::string_view unit,
                     std::string_view title) {
  for (int i = 0; i < 4; ++i) {
    const int r = kFirstRow + i;
    auto* field = new TNavInputLine(TRect(left, r, left + 6, r + 1), 4,
                                    std::make_unique<TRangeValidator>(min, max));
    field->Options |= ofValidate;
    dialog.Insert(field);
    dialog.Insert(new TNavLabel(TRect(left + 5, r, left + 8, r + 1), unit, field));
    // The title belongs to the first field alone, so its hot key leads to the top row.
    if (i == 0) dialog.Insert(new TNavLabel(TRect(left - 1, 2, left + 8, 3), title, field));
  }
}

}  // namespace

TSoundDialogData SoundDialogDataOf(const TSoundSettings& sounds) {
  TSoundDialogData data;
  data.Enabled = sounds.Enabled;
  for (size_t i = 0; i < kKinds.size(); ++i) {
    data.Durations[i].Set(std::to_string(sounds.*kKinds[i].Dur));
    data.Frequencies[i].Set(std::to_string(sounds.*kKinds[i].Freq));
  }
  return data;
}

TSoundSettings SoundSettingsOf(const TSoundDialogData& data) {
  TSoundSettings sounds;
  sounds.Enabled = data.Enabled & kKindBits;
  for (size_t i = 0; i < kKinds.size(); ++i) {
    sounds.*kKinds[i].Dur = NumberOf(data.Durations[i]);
    sounds.*kKinds[i].Freq = NumberOf(data.Frequencies[i]);
  }
  return sounds;
}

TSoundDialog::TSoundDialog() : TNavDialog(TRect(0, 0, 41, 11), "Ton Einstellungen") {
  Options |= ofCentered;
  // Box i stands for bit i of Enabled, so the texts must keep the order of the sb* bits:
  // information 1, warning 2, error 4, question 8.
  auto* kinds = new TNavCheckBoxes(TRect(2, 3, 21, 7),
                                   {"~I~nformationen", "~W~arnungen", "~F~ehlern", "~N~achfragen"});
  Insert(kinds);
  Insert(new TNavLabel(TRect(2, 2, 10, 3), "~T~on bei", kinds));
  AddNumberColumn(*this, 22, 1, 999, "ms", "Ton~d~auer");
  AddNumberColumn(*this, 31, 50, 9999, "Hz", "Frequen~z~");
  Insert(new TNavButton(TRect(1, 8, 13, 10), "O~K~", cmOK, bfDefault));
  Insert(new TNavButton(TRect(14, 8, 26, 10), "Te~s~t", cmSoundTest, bfNormal));
  Insert(new TNavButton(TRect(27, 8, 40, 10), "Ab~b~ruch", cmCancel, bfNormal));
  kinds->Select();
}

void TSoundDialog::HandleEvent(TEvent& event) {
  // The test button's command is the framework's cmYes, which would end the dialog.
  if (event.What == evCommand && event.Message.Command == cmSoundTest) {
    PlayTest();
    ClearEvent(event);
    return;
  }
  TNavDialog::HandleEvent(event);
}

// Message boxes take their tones from the global record, so the edited values are put there for
// the four boxes and the old ones back at the end; a return in between would leave the test values
// in force.
void TSoundDialog::PlayTest() {
  TSoundDialogData data;
  GetData(&data);
  const TSoundSettings kept = SoundSettings;
  SoundSettings = SoundSettingsOf(data);
  ProgramTextBox("Dies ist eine Test-Information", mfInformation | mfOKButton);
  ProgramTextBox("Dies ist eine Test-Warnung", mfWarning | mfOKButton);
  ProgramTextBox("Dies ist eine Test-Fehlermeldung", mfError | mfOKButton);
  ProgramTextBox("Dies ist eine Test-Nachfrage", mfConfirmation | mfYesNoCancel);
  SoundSettings = kept;
}

bool SoundSettingsDialog(uint16_t helpCtx) {
  TProgram* app = TProgram::Application;
  if (!app) return false;
  auto* dialog = new TSoundDialog();
  dialog->HelpCtx = helpCtx;
  TSoundDialogData data = SoundDialogDataOf(SoundSettings);
  if (app->ExecuteDialog(dialog, &data) != cmOK) return false;
  SoundSettings = SoundSettingsOf(data);
  return true;
}
