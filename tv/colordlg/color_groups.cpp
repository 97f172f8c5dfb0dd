/*
 * Builds the group and item names that the colour dialog offers for the application palette. Each
 * group pairs a table of names with the number of its first palette entry, and the position in the
 * table gives the rest. The order of the names is therefore part of the data: moving one makes it
 * edit a different colour.
 */
#include "tv/colordlg/color_groups.h"

#include <array>
#include <string_view>

namespace {

// The entries of a window block (8 entries; the last is reserved).
constexpr std::array<std::string_view, 7> kWindowItems = {
    "Rahmen passiv",     "Rahmen aktiv", "Rahmensymbol", "Rollbalken Fläche",
    "Rollbalken Pfeile", "Text normal",  "Text markiert"};

// The entries of a dialog block (32 entries; the last is reserved).
constexpr std::array<std::string_view, 31> kDialogItems = {
    "Rahmen passiv",       "Rahmen aktiv",      "Rahmensymbol",      "Rollbalken Fläche",
    "Rollbalken Pfeile",   "Statischer Text",   "Marke normal",      "Marke gewählt",
    "Marke Kurzwahl",      "Schalter normal",   "Schalter Vorgabe",  "Schalter gewählt",
    "Schalter gesperrt",   "Schalter Kurzwahl", "Schalter Schatten", "Auswahl normal",
    "Auswahl gewählt",     "Auswahl Kurzwahl",  "Eingabe normal",    "Eingabe gewählt",
    "Eingabe Pfeile",      "Historie Schalter", "Historie Seiten",   "Historie Rollfläche",
    "Historie Rollpfeile", "Liste normal",      "Liste fokussiert",  "Liste gewählt",
    "Liste Trenner",       "Informationsfeld",  "Auswahl gesperrt"};

constexpr std::array<std::string_view, 6> kMenuItems = {
    "Normal", "Gesperrt", "Kurzwahl", "Ausgewählt", "Ausgewählt gesperrt", "Ausgewählte Kurzwahl"};

constexpr std::array<std::string_view, 8> kHelpItems = {
    "Rahmen passiv",     "Rahmen aktiv", "Rahmensymbol", "Rollbalken Fläche",
    "Rollbalken Pfeile", "Hilfetext",    "Querverweis",  "Gewählter Querverweis"};

// Numbers the items upwards from first: "Text normal", at index 5 of a window block that starts at
// 8, gets entry 13. Entry numbers are stored in one byte, so first + N - 1 must not exceed 255.
template <size_t N>
TColorGroup Group(std::string_view name, int first, const std::array<std::string_view, N>& items) {
  TColorGroup group;
  group.Name = name;
  for (size_t i = 0; i < N; ++i)
    group.Items.push_back({std::string(items[i]), static_cast<uint8_t>(first + i)});
  return group;
}

}  // namespace

TColorGroups AppColorGroups() {
  TColorGroups groups;
  // Entries count from 1, as the dialog subtracts one when it looks them up.
  groups.push_back(Group("Desktop", 1, std::array<std::string_view, 1>{"Hintergrund"}));
  groups.push_back(Group("Menüs", 2, kMenuItems));
  groups.push_back(Group("Blaues Fenster", 8, kWindowItems));
  groups.push_back(Group("Türkises Fenster", 16, kWindowItems));
  groups.push_back(Group("Graues Fenster", 24, kWindowItems));
  // The 31 names cover entries 32 to 62; 63 is left out, and the next block starts at 64.
  groups.push_back(Group("Graue Dialoge", 32, kDialogItems));
  groups.push_back(Group("Blaue Dialoge", 64, kDialogItems));
  groups.push_back(Group("Türkise Dialoge", 96, kDialogItems));
  // Eight names from 128 end at 135, the last entry of the palette.
  groups.push_back(Group("Hilfe", 128, kHelpItems));
  return groups;
}
