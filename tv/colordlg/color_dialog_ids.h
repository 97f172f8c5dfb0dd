// Numbers of the colour dialog family: stream type ids and the broadcasts inside the dialog.
#pragma once

#include <cstdint>

// Stream type ids of the colour dialog family (21-23 are the history viewer and window and the
// sorted list box).
inline constexpr uint16_t kStreamColorSelector = 24, kStreamMonoSelector = 25,
                          kStreamColorDisplay = 26, kStreamColorGroupList = 27,
                          kStreamColorItemList = 28, kStreamColorDialog = 29;

// Broadcasts inside the colour dialog.
inline constexpr uint16_t cmColorForegroundChanged = 71, cmColorBackgroundChanged = 72,
                          cmColorSet = 73, cmNewColorItem = 74, cmNewColorIndex = 75,
                          cmSaveColorIndex = 76;
