/*
 * Translates between the slot array and its fixed-size file image, and loads or saves that image.
 * Loading ends in DecodeMacroSlots and saving starts from EncodeMacroSlots, so the layout is
 * settled in those two.
 */
#include "macros/macro_slots.h"

#include "tv/editors/text_file.h"
#include "tv/objects/file_stream.h"

TMacroSlots DecodeMacroSlots(std::string_view bytes) {
  TMacroSlots slots;
  for (size_t i = 0; i < kMacroSlotCount; ++i) {
    const size_t at = i * kMacroSlotRecordSize;
    if (bytes.size() < at + kMacroSlotRecordSize) break;
    // Where char is signed, a length byte of 200 would turn negative and then into a huge size_t
    // without this cast.
    const size_t length = static_cast<uint8_t>(bytes[at]);
    slots[i] = std::string(bytes.substr(at + 1, length));
  }
  return slots;
}

std::string EncodeMacroSlots(const TMacroSlots& slots) {
  // Starting from zeros makes a slot skipped below a record of length 0.
  std::string bytes(kMacroSlotCount * kMacroSlotRecordSize, '\0');
  for (size_t i = 0; i < kMacroSlotCount; ++i) {
    const std::string& path = slots[i];
    if (path.size() > kMacroSlotPathMax) continue;
    const size_t at = i * kMacroSlotRecordSize;
    bytes[at] = static_cast<char>(path.size());
    bytes.replace(at + 1, path.size(), path);
  }
  return bytes;
}

TMacroSlots LoadMacroSlots(const std::string& path) {
  TFileStream file(path, stOpenRead);
  if (file.Status != stOk) return {};
  // Only the ten records are read, however large the file is.
  const int64_t size = file.GetSize();
  if (file.Status != stOk || size <= 0) return {};
  const size_t wanted = kMacroSlotCount * kMacroSlotRecordSize;
  // Asks for no more than the file holds, so a short file still loads: 600 bytes give slots 0 and
  // 1, as slot 2 would need 768.
  std::string bytes(size < static_cast<int64_t>(wanted) ? static_cast<size_t>(size) : wanted, '\0');
  file.Read(bytes.data(), bytes.size());
  if (file.Status != stOk) return {};
  return DecodeMacroSlots(bytes);
}

bool SaveMacroSlots(const std::string& path, const TMacroSlots& slots) {
  return SaveFileAtomically(path, EncodeMacroSlots(slots), {}, false) == FileResult::Ok;
}
