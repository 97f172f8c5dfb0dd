// Input dialogs built at run time: a column of labelled input lines with one OK button ("O~K~",
// the default, centred), for 1, 6 or 9 fields. There is no Cancel button: Esc or closing the
// dialog cancels. Each variable is read at the start and written back only on confirmation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One field: its label, the variable it edits, its maximum length in characters and its help
// context.
struct TInputField {
  std::string_view Label;
  std::string* Value = nullptr;
  size_t MaxLength = 0;
  uint16_t HelpCtx = 0;
};

// Each returns true when the dialog was confirmed, false when it was cancelled.
bool InputDialog1(std::string_view title, const TInputField& field, uint16_t helpCtx);
bool InputDialog6(std::string_view title, const std::array<TInputField, 6>& fields,
                  uint16_t helpCtx);
bool InputDialog9(std::string_view title, const std::array<TInputField, 9>& fields,
                  uint16_t helpCtx);
