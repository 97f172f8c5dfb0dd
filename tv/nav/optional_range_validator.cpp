/*
 * Lets an empty text pass before the range check, which judges all other input.
 */
#include "tv/nav/optional_range_validator.h"

#include "tv/controls/stream_ids.h"

bool OptionalRangeValidator::IsValid(std::string_view text) {
  return text.empty() || TRangeValidator::IsValid(text);
}

uint16_t OptionalRangeValidator::StreamType() const {
  return kOptionalRangeValidatorType;
}
