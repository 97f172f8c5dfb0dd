// The colour dialog's memory: which group was focused and which item in each group, kept for
// the program's whole run and saved in the desktop file.
//
// Stored form (the desktop file's): a count byte n, 0 when nothing is remembered; otherwise
// n = 2 + count and n bytes follow: the group index, count, and count item indexes (one per
// group, in group order).
#pragma once

#include <cstdint>
#include <vector>

class TStream;

struct TColorIndexes {
  uint8_t GroupIndex = 0;           // the focused group
  std::vector<uint8_t> ColorIndex;  // the focused item of each group
};

// The remembered selection, nullptr when the colour dialog was never confirmed (or after a
// load found none).
const TColorIndexes* RememberedColorIndexes();
void RememberColorIndexes(const TColorIndexes& indexes);
void ForgetColorIndexes();

// Writes the stored form of the remembered selection (the single byte 0 when there is none).
// More than 253 groups cannot be stored; only the first 253 are written.
void StoreIndexes(TStream& s);
// Reads the stored form. When n is not 0, the remembered selection is released and the n bytes
// become the new one; a count byte that disagrees with n is bounded by the bytes there are.
// On a stream error nothing stays remembered.
void LoadIndexes(TStream& s);
