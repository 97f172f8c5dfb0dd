// The ten macro slots behind Shift+F1 ... Shift+F10 and the slot file that keeps them between
// runs (beside the program, extension ".MKD").
//
// Slot file: exactly 10 records of 256 bytes, 2560 bytes, no header. Record i (slot i) holds
// the length n (0 to 255) of the slot's path in its first byte and the path's n bytes after
// it; the remaining 255 - n bytes mean nothing (written as zeros, ignored when read). A record
// of length 0 is an empty slot.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t kMacroSlotCount = 10;
inline constexpr size_t kMacroSlotRecordSize = 256;
inline constexpr size_t kMacroSlotPathMax = kMacroSlotRecordSize - 1;

// The path of each slot's macro file; an empty string is an empty slot.
using TMacroSlots = std::array<std::string, kMacroSlotCount>;

// The slots stored in bytes: a record that is there whole gives its slot; a record cut short
// (a file shorter than 2560 bytes) and every record after it leave their slots empty. Bytes
// beyond the tenth record are ignored.
TMacroSlots DecodeMacroSlots(std::string_view bytes);
// The 2560 bytes of the slot file. A path longer than a record holds is never stored cut (it
// would name another file): its record is written empty.
std::string EncodeMacroSlots(const TMacroSlots& slots);

// Reads the slot file; a missing or unreadable file gives empty slots.
TMacroSlots LoadMacroSlots(const std::string& path);
// Writes the slot file anew (through a new file renamed over the old one); false when that
// failed, which the program does not report.
bool SaveMacroSlots(const std::string& path, const TMacroSlots& slots);
