// The data model of the colour dialog: named groups of named items, each item one entry of the
// application palette, and the application's standard groups over its 135 entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One palette entry the user can colour.
struct TColorItem {
  std::string Name;
  uint8_t Index = 0;  // the palette entry, 1-based
};

// A group of items, shown in the dialog's group list.
struct TColorGroup {
  std::string Name;
  uint8_t Index = 0;  // the group's focused item, remembered while the user moves between groups
  std::vector<TColorItem> Items;
};

using TColorGroups = std::vector<TColorGroup>;

// The groups over the 135-entry application palette: "Desktop", "Menüs", "Blaues Fenster",
// "Türkises Fenster", "Graues Fenster", "Graue Dialoge", "Blaue Dialoge", "Türkise Dialoge",
// "Hilfe", with an item for every entry but the reserved ones (15, 23, 31, 63, 95, 127).
TColorGroups AppColorGroups();
