// OptionalRangeValidator: a range validator that also accepts an empty input; any other input
// is judged as by the range validator. Same stream form as TRangeValidator.
#pragma once

#include "tv/controls/validator.h"

class OptionalRangeValidator : public TRangeValidator {
 public:
  using TRangeValidator::TRangeValidator;

  bool IsValid(std::string_view text) override;

  uint16_t StreamType() const override;
};
