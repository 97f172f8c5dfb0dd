/*
 * Builds a dialog from a list of fields, runs it modally and copies the texts back after OK. The
 * public functions only work out the geometry from the longest label and the longest field; one
 * shared routine creates the views, packs the starting texts into a byte record and unpacks that
 * record afterwards. Packing and unpacking step through the fields in the same order with the same
 * lengths, so a change to one needs the same change in the other.
 */
#include "ui/input_dialogs.h"

#include <algorithm>
#include <span>
#include <vector>

#include "base/char_boundary.h"
#include "tv/app/program.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/nav/button.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/views/draw_buffer.h"

namespace {

// Limits the columns on screen, not the text: a field of 100 characters shows 40 of them, while
// its record slot still has 100 bytes.
constexpr size_t kMaxVisibleWidth = 40;
constexpr size_t kMaxFieldLength = 255;  // what an input line's record holds

// Where the parts of a built dialog go (columns and rows inside the dialog).
struct TLayout {
  TRect Dialog;
  int InputLeft = 0;   // left edge of the input lines
  int LabelRight = 0;  // right edge of the labels
  int FirstRow = 0;    // row of field 1
  TRect Button;        // before it is centred
};

// The input line, the record slot and the visible width all take their length from here. If they
// differed, the offsets of all later fields in the record would shift. The cap of 255 also lets
// the length fit its single byte.
size_t FieldLength(const TInputField& field) {
  return std::min(field.MaxLength, kMaxFieldLength);
}

// One dialog of labelled input lines; true when it was confirmed. The variables are changed
// only then.
bool RunInputDialog(std::string_view title, std::span<const TInputField> fields, uint16_t helpCtx,
                    const TLayout& layout, size_t width) {
  auto* dialog = new TNavDialog(layout.Dialog, title);
  dialog->Options |= ofCentered;
  dialog->HelpCtx = helpCtx;

  std::vector<uint8_t> record;
  TView* firstInput = nullptr;
  for (size_t i = 0; i < fields.size(); ++i) {
    const TInputField& field = fields[i];
    const int row = layout.FirstRow + static_cast<int>(i);
    const size_t length = FieldLength(field);
    auto* input = new TNavInputLine(
        TRect(layout.InputLeft, row, layout.InputLeft + static_cast<int>(width) + 2, row + 1),
        static_cast<int>(length));
    input->HelpCtx = field.HelpCtx;
    dialog->Insert(input);
    if (!firstInput) firstInput = input;
    // The label is made after its input line because it needs the pointer to link to.
    dialog->Insert(new TNavLabel(TRect(2, row, layout.LabelRight, row + 1), field.Label, input));

    // A null Value starts as empty text. The cut falls between characters, so that a multi-byte
    // character is not split, and the result must fit the slot of length bytes copied into below.
    const std::string_view text = CutAtCharBoundary(
        field.Value ? std::string_view(*field.Value) : std::string_view(), length);
    // Each slot is a length byte and then the full field length, padded with zeros. "abc" in a
    // field of length 5 gives 3, a, b, c, 0, 0, so the next slot starts six bytes later.
    record.push_back(static_cast<uint8_t>(text.size()));
    const size_t start = record.size();
    record.resize(start + length, 0);
    std::copy(text.begin(), text.end(), record.begin() + static_cast<std::ptrdiff_t>(start));
  }
  TRect buttonBounds = layout.Button;
  auto* ok = new TNavButton(buttonBounds, "O~K~", cmOK, bfDefault);
  const int buttonWidth = buttonBounds.Width();
  // The x given in the layout only sets the button's width; a 14-column button in a 39-column
  // dialog ends up at column 12.
  ok->Origin.x = (dialog->Size.x - buttonWidth) / 2;
  dialog->Insert(ok);
  // Selected once all views are in, so that typing starts in the top field.
  if (firstInput) firstInput->Select();

  TProgram* app = TProgram::Application;
  const uint16_t result = app ? app->ExecuteDialog(dialog, record.data()) : cmCancel;
  // ExecuteDialog disposes of the dialog itself; without an application nobody else would.
  if (!app) delete dialog;
  if (result != cmOK) return false;

  size_t at = 0;
  for (const TInputField& field : fields) {
    const size_t length = FieldLength(field);
    // The length byte is limited to the slot, so a larger value cannot make the text run into the
    // next field.
    const size_t used = std::min<size_t>(record[at], length);
    std::string text(reinterpret_cast<const char*>(record.data() + at + 1), used);
    // The text ends at its first NUL (the record is cleared behind the text).
    text.resize(std::min(text.size(), text.find('\0')));
    if (field.Value) *field.Value = text;
    at += 1 + length;
  }
  return true;
}

size_t VisibleWidth(std::span<const TInputField> fields) {
  size_t width = 0;
  for (const TInputField& f : fields) width = std::max(width, FieldLength(f));
  return std::min(width, kMaxVisibleWidth);
}

// CStrLen leaves out the tildes that mark the hot key, so "~N~ame" counts as 4 columns.
int LabelLength(std::string_view label) {
  return CStrLen(label);
}

template <size_t N>
bool InputDialogN(std::string_view title, const std::array<TInputField, N>& fields,
                  uint16_t helpCtx) {
  // The heights and button rows below exist for these two counts only. Six fields fill rows 2 to 7
  // with the button on row 9; nine fill rows 2 to 10 with the button on row 12.
  static_assert(N == 6 || N == 9);
  int longest = 0;
  for (const TInputField& f : fields) longest = std::max(longest, LabelLength(f.Label));
  const int l = 1 + longest;
  const size_t w = VisibleWidth(fields);
  const int iw = static_cast<int>(w);
  TLayout layout;
  // Example: a longest label of 10 and a width of 20 give l = 11, labels in columns 2 to 13, input
  // lines from 14 to 36 and a dialog 39 columns wide.
  layout.Dialog = TRect(1, 1, l + iw + 9, N == 6 ? 13 : 16);
  layout.InputLeft = l + 3;
  layout.LabelRight = l + 2;
  layout.FirstRow = 2;
  layout.Button = N == 6 ? TRect(1, 9, 15, 11) : TRect(1, 12, 15, 14);
  return RunInputDialog(title, fields, helpCtx, layout, w);
}

}  // namespace

bool InputDialog1(std::string_view title, const TInputField& field, uint16_t helpCtx) {
  const int l = LabelLength(field.Label);
  const std::array<TInputField, 1> fields = {field};
  const size_t w = VisibleWidth(fields);
  const int iw = static_cast<int>(w);
  TLayout layout;
  // Here l is the bare label length, without the 1 that InputDialogN adds, so each offset is one
  // higher and the columns come out the same.
  layout.Dialog = TRect(1, 1, l + iw + 10, 8);
  layout.InputLeft = l + 4;
  layout.LabelRight = l + 3;
  layout.FirstRow = 2;
  layout.Button = TRect(1, 4, 15, 6);
  return RunInputDialog(title, fields, helpCtx, layout, w);
}

bool InputDialog6(std::string_view title, const std::array<TInputField, 6>& fields,
                  uint16_t helpCtx) {
  return InputDialogN(title, fields, helpCtx);
}

bool InputDialog9(std::string_view title, const std::array<TInputField, 9>& fields,
                  uint16_t helpCtx) {
  return InputDialogN(title, fields, helpCtx);
}
