// One record of a macro file (".MAK"): an input event as the program read it and the shift
// state of that moment. A macro file is nothing but these records, 9 bytes each, without header
// or trailer; the end of the file ends the macro. Numbers are little-endian.
//
//   offset 0, 2 bytes  event class: evMouseDown, evMouseUp, evMouseMove, evMouseAuto or
//                      evKeyDown; 0 only in the closing record of a recording that was still
//                      running when the program ended
//   offset 2, 6 bytes  a key: its key code, then 4 bytes that are zero unless the key's character
//                      does not follow from the code (one that code page 437 lacks): then its
//                      Unicode code point. A mouse event: buttons, double-click flag, X, Y
//                      (signed 16-bit, screen cells)
//   offset 8, 1 byte   the shift state (kb:: bits)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tv/platform/event.h"

class TStream;

inline constexpr size_t kMacroRecordSize = 9;
using TMacroRecord = std::array<uint8_t, kMacroRecordSize>;

// The character a key code gives when its event brings none of its own: the character byte for
// the printable ASCII keys, the code page 437 character for a code without scan code (the
// characters typed beyond ASCII), else 0.
char32_t CharOfKeyCode(uint16_t keyCode);

// The record of a key or mouse event; any other event gives the zero record.
TMacroRecord EncodeMacroRecord(const TEvent& event, uint8_t shiftState);
// The event of a record, with the record's shift state in KeyDown.ShiftState. The zero record
// and a record of a class the input never makes (a damaged file) give an empty event.
TEvent DecodeMacroRecord(const TMacroRecord& record);

// Writes one record.
void WriteMacroRecord(TStream& s, const TEvent& event, uint8_t shiftState);
// Reads one record and decodes it into event, the shift byte into shiftState. A record cut short
// by the end of the stream, or a read error, puts the stream into its error state and gives the
// zero record (an empty event, shift 0).
void ReadMacroRecord(TStream& s, TEvent& event, uint8_t& shiftState);
