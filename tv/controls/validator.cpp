/*
 * Judges input by three rules of growing strictness: any text, only bytes from a set, only whole
 * numbers within limits. Validate calls the virtual IsValid and, on refusal, the virtual Error, so
 * derived classes change the rule and the message there. The range validator keeps the filter's
 * IsValidInput, so a lone "+" or a number that is too large can be typed and is refused only by
 * IsValid.
 */
#include "tv/controls/validator.h"

#include <climits>

#include "tv/controls/format_str.h"
#include "tv/controls/message_hook.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/stream.h"

// ---- TValidator ----

TValidator::TValidator(TStream& s) {
  Options = s.ReadU16();
}

void TValidator::Store(TStream& s) const {
  s.WriteU16(Options);
}

uint16_t TValidator::StreamType() const {
  return kValidatorType;
}

bool TValidator::IsValidInput(std::string&, bool) {
  return true;
}

bool TValidator::IsValid(std::string_view) {
  return true;
}

bool TValidator::Validate(std::string_view text) {
  if (IsValid(text)) return true;
  Error();
  return false;
}

// ---- TFilterValidator ----

TFilterValidator::TFilterValidator(std::string_view validChars) {
  // char may be signed; without the cast a byte above 127 could become a huge index.
  for (char c : validChars) ValidChars.set(static_cast<unsigned char>(c));
}

TFilterValidator::TFilterValidator(TStream& s) : TValidator(s) {
  for (int i = 0; i < 32; ++i) {
    uint8_t bits = s.ReadU8();
    for (int b = 0; b < 8; ++b) {
      // For example '0', value 48, is bit 0 of byte 6.
      if (bits & (1 << b)) ValidChars.set(static_cast<size_t>(i * 8 + b));
    }
  }
}

void TFilterValidator::Store(TStream& s) const {
  TValidator::Store(s);
  for (int i = 0; i < 32; ++i) {
    uint8_t bits = 0;
    for (int b = 0; b < 8; ++b) {
      if (ValidChars.test(static_cast<size_t>(i * 8 + b))) bits |= static_cast<uint8_t>(1 << b);
    }
    s.WriteU8(bits);
  }
}

uint16_t TFilterValidator::StreamType() const {
  return kFilterValidatorType;
}

void TFilterValidator::Error() {
  ControlMessageBox("Ungültiges Zeichen in der Eingabe.", mfError | mfOKButton);
}

bool TFilterValidator::AllValid(std::string_view text) const {
  // An empty text passes, as no byte fails.
  for (char c : text) {
    if (!ValidChars.test(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool TFilterValidator::IsValidInput(std::string& text, bool) {
  return AllValid(text);
}

bool TFilterValidator::IsValid(std::string_view text) {
  return AllValid(text);
}

// ---- TRangeValidator ----

bool ParseWholeNumber(std::string_view text, long& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Refuses an empty text and a lone sign, so an empty input is not valid for a range.
  if (i >= text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Checked at each digit, so v cannot overflow on a long text. The extra 1 lets the digits of
    // -2147483648 through; the same digits without a minus are refused below.
    if (v > static_cast<long long>(INT32_MAX) + 1) return false;
  }
  v = negative ? -v : v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  // Written only on success.
  value = static_cast<long>(v);
  return true;
}

// The minus sign is a valid byte only when min is negative.
TRangeValidator::TRangeValidator(long min, long max)
    : TFilterValidator(min < 0 ? "0123456789+-" : "0123456789+"), Min(min), Max(max) {}

TRangeValidator::TRangeValidator(TStream& s) : TFilterValidator(s) {
  // The valid bytes were read with the filter's part and are not derived from Min again.
  Min = s.ReadI32();
  Max = s.ReadI32();
}

void TRangeValidator::Store(TStream& s) const {
  TFilterValidator::Store(s);
  s.WriteI32(static_cast<int32_t>(Min));
  s.WriteI32(static_cast<int32_t>(Max));
}

uint16_t TRangeValidator::StreamType() const {
  return kRangeValidatorType;
}

void TRangeValidator::Error() {
  ControlMessageBox(FormatStr("Wert nicht im Bereich %d bis %d.", {Min, Max}),
                    mfError | mfOKButton);
}

bool TRangeValidator::IsValid(std::string_view text) {
  long value = 0;
  return AllValid(text) && ParseWholeNumber(text, value) && value >= Min && value <= Max;
}
