// The terminal's input: any bytes, in any pieces and at any times, decode into reports without
// a crash; and whatever lies between a paste's markers arrives as that paste, byte for byte.
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_support.h"
#include "tv/platform/terminal_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes = fuzz::Bytes(data + 1, size - 1);
  TTerminalInput input;
  TRawInput report;
  if (data[0] & 1) {
    // A paste of the bytes (without any end marker they hold), in pieces of the first byte's
    // size: exactly those bytes arrive.
    std::string text(bytes);
    for (size_t at; (at = text.find(TTerminalInput::kPasteEnd)) != std::string::npos;)
      text.erase(at, TTerminalInput::kPasteEnd.size());
    const std::string all =
        std::string(TTerminalInput::kPasteStart) + text + std::string(TTerminalInput::kPasteEnd);
    const size_t piece = 1 + data[0] / 2;
    for (size_t at = 0; at < all.size(); at += piece) input.Push(all.substr(at, piece), at);
    if (!input.Pop(report) || report.kind != TRawInput::Kind::Paste || report.Text != text)
      std::abort();
    if (input.Pop(report)) std::abort();
    return 0;
  }
  // Pieces and pauses taken from the input: a byte below 8 is a pause of that many ESC delays.
  uint64_t now = 0;
  for (unsigned char c : bytes) {
    if (c < 8) {
      now += c * TKeyDecoder::EscDelayMs;
      input.Timeout(now);
    } else {
      input.Push(std::string_view(reinterpret_cast<const char*>(&c), 1), now);
    }
    while (input.Pop(report)) (void)report.KeyCode;
    if (input.MsUntilTimeout(now) < -1) std::abort();
  }
  input.Flush();
  while (input.Pop(report)) (void)report.KeyCode;
  return 0;
}
