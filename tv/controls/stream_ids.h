// Stream type numbers of the dialog controls, validators and dialog classes of the framework,
// and of the navigating classes built on them. Objects are written with TStream::Put as this
// 16-bit id followed by their Store data.
#pragma once

#include <cstdint>

// Framework classes.
inline constexpr uint16_t kListViewerType = 5, kDialogType = 10, kInputLineType = 11,
                          kButtonType = 12, kClusterType = 13, kRadioButtonsType = 14,
                          kCheckBoxesType = 15, kListBoxType = 16, kStaticTextType = 17,
                          kLabelType = 18, kHistoryType = 19, kParamTextType = 20,
                          kHistoryViewerType = 21, kHistoryWindowType = 22, kSortedListBoxType = 23;
inline constexpr uint16_t kValidatorType = 80, kFilterValidatorType = 81, kRangeValidatorType = 82;

// The navigating classes: the matching framework number plus 6000.
inline constexpr uint16_t kNavScrollBarType = 6003, kNavListViewerType = 6005,
                          kNavWindowType = 6007, kNavDialogType = 6010, kNavInputLineType = 6011,
                          kNavButtonType = 6012, kNavRadioButtonsType = 6014,
                          kNavCheckBoxesType = 6015, kNavLabelType = 6018, kNavHistoryType = 6019;
// The range validator that accepts an empty input.
inline constexpr uint16_t kOptionalRangeValidatorType = 4100;
