// The history lists of input lines: one block of HistorySize bytes shared by all lists.
//
// Block format: entries one after another, oldest first, each the list's id byte, a length
// byte and that many bytes of text. When a new entry does not fit, the oldest entries of any
// list are dropped until it does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TStream;

// Size of the block in bytes; takes effect when the block is made (first use or InitHistory).
extern uint16_t HistorySize;

// Makes an empty block of HistorySize bytes (replacing any earlier one).
void InitHistory();
// Releases the block; the next use makes a new one.
void DoneHistory();

// Adds text (cut as TStream::CutStr does) as the newest entry of list id; an equal entry of
// that list moves there instead of staying twice. Empty texts and texts that cannot fit the
// whole block are not added.
void HistoryAdd(uint8_t id, std::string_view text);
// Number of entries of list id.
int HistoryCount(uint8_t id);
// Entry index of list id, 0 the oldest and HistoryCount(id) - 1 the newest; empty when there
// is none.
std::string HistoryStr(uint8_t id, int index);
void ClearHistory();
// Bytes of the block in use.
size_t HistoryUsed();

// Writes the used length as a 16-bit number, then the used bytes.
void StoreHistory(TStream& s);
// Reads what StoreHistory writes. A length larger than the block is refused (stReadError) and,
// like any read error, leaves the block empty; an entry cut off at the end is dropped.
void LoadHistory(TStream& s);
