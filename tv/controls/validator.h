// Validators of input lines: a validator tells whether a text typed so far may stand
// (IsValidInput, asked after every change) and whether a finished text is acceptable (IsValid,
// asked when the line is validated: when the field is left, if the input line has ofValidate,
// and when its dialog is confirmed). Validate shows the validator's error box when the text is
// not acceptable.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "tv/objects/streamable.h"

inline constexpr uint16_t vsOk = 0, vsSyntax = 1;
inline constexpr uint16_t voFill = 0x0001, voTransfer = 0x0002, voOnAppend = 0x0004;

// Accepts every text. Stream form: Options (16-bit).
class TValidator : public TStreamable {
 public:
  TValidator() = default;
  explicit TValidator(TStream& s);

  uint16_t Status = vsOk;  // vsOk when the validator was built usable
  uint16_t Options = 0;

  // Shows why the text was refused (through the controls' message box hook).
  virtual void Error() {}
  // text as typed so far; a validator may complete it (when suppressFill is false).
  virtual bool IsValidInput(std::string& text, bool suppressFill);
  virtual bool IsValid(std::string_view text);
  // IsValid, and the error box when it fails.
  bool Validate(std::string_view text);

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};

// Accepts texts made only of the given bytes. Stream form: the validator's, then the set of
// valid bytes as 32 bytes (bit b of byte b / 8 for byte value b).
class TFilterValidator : public TValidator {
 public:
  explicit TFilterValidator(std::string_view validChars);
  explicit TFilterValidator(TStream& s);

  std::bitset<256> ValidChars;

  void Error() override;
  bool IsValidInput(std::string& text, bool suppressFill) override;
  bool IsValid(std::string_view text) override;
  // Every byte of text is a valid one.
  bool AllValid(std::string_view text) const;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};

// Accepts whole numbers from Min to Max (an optional sign, then digits). Stream form: the
// filter validator's, then Min and Max (signed 32-bit).
class TRangeValidator : public TFilterValidator {
 public:
  TRangeValidator(long min, long max);
  explicit TRangeValidator(TStream& s);

  long Min = 0;
  long Max = 0;

  // "Wert nicht im Bereich <Min> bis <Max>." as an error box with an OK button.
  void Error() override;
  bool IsValid(std::string_view text) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};

// The number a text gives (an optional sign and digits, nothing else); false otherwise.
bool ParseWholeNumber(std::string_view text, long& value);
