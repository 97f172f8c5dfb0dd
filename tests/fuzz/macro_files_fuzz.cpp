// Macro files and the macro slot file: any bytes are read record by record into events without
// a crash or a read past the data, and what is read writes back to the same events; the slot
// file's bytes give ten slots that write back to the same slots.
#include <cstdlib>

#include "macros/macro_record.h"
#include "macros/macro_slots.h"
#include "tests/fuzz/fuzz_support.h"
#include "tv/objects/memory_stream.h"

namespace {

bool SameEvent(const TEvent& a, const TEvent& b) {
  return a.What == b.What && a.KeyDown.KeyCode == b.KeyDown.KeyCode &&
         a.KeyDown.Char == b.KeyDown.Char && a.KeyDown.ShiftState == b.KeyDown.ShiftState &&
         a.Mouse.Buttons == b.Mouse.Buttons && a.Mouse.Double == b.Mouse.Double &&
         a.Mouse.Where == b.Mouse.Where;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  TMemoryStream s(bytes);
  for (size_t n = 0; n <= size / kMacroRecordSize; ++n) {
    TEvent event;
    uint8_t shift = 0;
    ReadMacroRecord(s, event, shift);
    if (s.Status != stOk) break;
    if (event.What == evNothing) continue;
    const TEvent again = DecodeMacroRecord(EncodeMacroRecord(event, shift));
    if (!SameEvent(again, event)) std::abort();
  }

  const TMacroSlots slots = DecodeMacroSlots(bytes);
  if (DecodeMacroSlots(EncodeMacroSlots(slots)) != slots) std::abort();
  return 0;
}
