/*
 * Ties the dialog layer to the stream system and to the controls beneath it. RegisterNavDialogs
 * binds the control, validator and dialog classes to their stream type numbers and then installs
 * the hooks. InstallDialogServices fills two global hooks, through which lower code can open a
 * message box or a history window without including this layer.
 */
#include "tv/dialogs/dialog_registration.h"

#include "tv/controls/param_text.h"
#include "tv/controls/radio_buttons.h"
#include "tv/controls/stream_ids.h"
#include "tv/dialogs/history_viewer.h"
#include "tv/dialogs/history_window.h"
#include "tv/dialogs/message_box.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/dialogs/sorted_list_box.h"
#include "tv/nav/button.h"
#include "tv/nav/check_boxes.h"
#include "tv/nav/history.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/nav/optional_range_validator.h"
#include "tv/nav/radio_buttons.h"
#include "tv/objects/streamable.h"

namespace {
// The hook needs one function of fixed signature, while MessageBox is overloaded; this picks the
// form without format parameters.
uint16_t ShowMessageBox(std::string_view text, uint16_t options) {
  return MessageBox(text, options);
}
}  // namespace

// Each hook is tested on its own before it is set, so a message box or factory the program chose
// earlier survives later dialog constructors.
void InstallDialogServices() {
  if (!GetControlMessageBox()) SetControlMessageBox(&ShowMessageBox);
  if (!THistory::WindowFactory) THistory::WindowFactory = &THistoryWindow::Make;
}

void RegisterNavDialogs() {
  // The number has to equal what the class returns from StreamType (TDialog returns kDialogType);
  // if the two differ, a stored object can't be read back as its own class.
  RegisterType<TDialog>(kDialogType, "TDialog");
  RegisterType<TInputLine>(kInputLineType, "TInputLine");
  RegisterType<TButton>(kButtonType, "TButton");
  RegisterType<TCluster>(kClusterType, "TCluster");
  RegisterType<TRadioButtons>(kRadioButtonsType, "TRadioButtons");
  RegisterType<TCheckBoxes>(kCheckBoxesType, "TCheckBoxes");
  RegisterType<TListBox>(kListBoxType, "TListBox");
  RegisterType<TStaticText>(kStaticTextType, "TStaticText");
  RegisterType<TLabel>(kLabelType, "TLabel");
  RegisterType<THistory>(kHistoryType, "THistory");
  RegisterType<TParamText>(kParamTextType, "TParamText");
  RegisterType<THistoryViewer>(kHistoryViewerType, "THistoryViewer");
  RegisterType<THistoryWindow>(kHistoryWindowType, "THistoryWindow");
  RegisterType<TSortedListBox>(kSortedListBoxType, "TSortedListBox");
  RegisterType<TValidator>(kValidatorType, "TValidator");
  RegisterType<TFilterValidator>(kFilterValidatorType, "TFilterValidator");
  RegisterType<TRangeValidator>(kRangeValidatorType, "TRangeValidator");
  RegisterType<TNavDialog>(kNavDialogType, "TNavDialog");
  RegisterType<TNavInputLine>(kNavInputLineType, "TNavInputLine");
  RegisterType<TNavButton>(kNavButtonType, "TNavButton");
  RegisterType<TNavRadioButtons>(kNavRadioButtonsType, "TNavRadioButtons");
  RegisterType<TNavCheckBoxes>(kNavCheckBoxesType, "TNavCheckBoxes");
  RegisterType<TNavHistory>(kNavHistoryType, "TNavHistory");
  RegisterType<TNavLabel>(kNavLabelType, "TNavLabel");
  RegisterType<OptionalRangeValidator>(kOptionalRangeValidatorType, "OptionalRangeValidator");
  // Repeated here although dialog constructors do it too, so the hooks are set before the first
  // dialog exists.
  InstallDialogServices();
}
