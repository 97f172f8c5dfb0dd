/*
 * Builds a dialog around one input line, runs it and copies the text in and out through a data
 * record. InputBox computes a centred rectangle and leaves the rest to InputBoxRect, which creates
 * the dialog and deletes it before returning.
 */
#include "tv/dialogs/input_box.h"

#include <algorithm>
#include <vector>

#include "tv/controls/control_text.h"
#include "tv/controls/run_modal.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/nav/button.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/views/modal_host.h"

uint16_t InputBoxRect(const TRect& bounds, std::string_view title, std::string_view label,
                      std::string& text, int maxLen) {
  TGroup* host = ModalHost();
  if (!host) return cmCancel;
  // The record keeps the text length in one byte, hence the limit of 255.
  maxLen = std::clamp(maxLen, 0, 255);
  auto* dialog = new TNavDialog(bounds, title);
  const int x = dialog->Size.x, y = dialog->Size.y;
  const int labelWidth = CStrLen(label);
  // A label 6 columns wide in a box of 60 puts the line at columns 10 to 56. The line is made
  // before the label, which takes a pointer to it.
  auto* line = new TNavInputLine(TRect(4 + labelWidth, 2, x - 3, 3), maxLen);
  dialog->Insert(line);
  dialog->Insert(new TNavLabel(TRect(2, 2, 3 + labelWidth, 3), label, line));
  dialog->Insert(new TNavButton(TRect(x - 24, y - 4, x - 14, y - 2), "O~K~", cmOK, bfDefault));
  dialog->Insert(new TNavButton(TRect(x - 12, y - 4, x - 2, y - 2), "Abbruch", cmCancel, bfNormal));
  dialog->SelectNext(true);
  std::vector<uint8_t> record(line->DataSize(), 0);
  // Shortened at a character boundary, so that a multi-byte character isn't split.
  std::string_view initial = CutAtChar(text, static_cast<size_t>(maxLen));
  // Record layout: the length byte, then the text; SetData and GetData both use it.
  record[0] = static_cast<uint8_t>(initial.size());
  std::copy(initial.begin(), initial.end(), record.begin() + 1);
  dialog->SetData(record.data());
  uint16_t result = RunModal(*host, dialog);
  if (result != cmCancel) {
    // The controls hold the text, so it has to be fetched before the dialog is deleted.
    dialog->GetData(record.data());
    text.assign(reinterpret_cast<const char*>(record.data() + 1), record[0]);
  }
  delete dialog;
  return result;
}

uint16_t InputBox(std::string_view title, std::string_view label, std::string& text, int maxLen) {
  TGroup* host = ModalHost();
  if (!host) return cmCancel;
  TRect r(0, 0, 60, 8);
  r.Move((host->Size.x - r.b.x) / 2, (host->Size.y - r.b.y) / 2);
  return InputBoxRect(r, title, label, text, maxLen);
}
