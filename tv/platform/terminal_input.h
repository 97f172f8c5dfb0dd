// The input bytes of a terminal as reports: a bracketed paste (ESC [ 200 ~ ... ESC [ 201 ~)
// becomes one Paste report holding the bytes between the markers, and everything else goes
// through the key decoder (key_decoder.h). No byte inside a paste is ever decoded as a key,
// whatever it is (ESC, control characters, sequences); markers split over several reads are
// recognised. Like the decoder it talks to no terminal: bytes and time are pushed in.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "tv/platform/key_decoder.h"
#include "tv/platform/terminal.h"

class TTerminalInput {
 public:
  static constexpr std::string_view kPasteStart = "\x1b[200~";
  static constexpr std::string_view kPasteEnd = "\x1b[201~";

  // Feeds bytes that arrived at nowMs.
  void Push(std::string_view bytes, uint64_t nowMs);
  // Completes what has waited long enough (a lone ESC, an unfinished sequence). A paste is
  // never completed by time: it ends with its end marker only.
  void Timeout(uint64_t nowMs);
  // Completes everything that waits, an unfinished paste too (the input has ended).
  void Flush();
  // Takes the oldest report; false when there is none.
  bool Pop(TRawInput& out);
  // Milliseconds until Timeout would complete waiting bytes; -1 when nothing waits.
  int MsUntilTimeout(uint64_t nowMs) const;
  // As TKeyDecoder::SetHeldModifiers.
  void SetHeldModifiers(uint8_t shift) { decoder_.SetHeldModifiers(shift); }
  // True between a paste's start and end markers.
  bool InPaste() const { return inPaste_; }

 private:
  // Passes the held-back bytes that cannot start a paste marker on to the decoder.
  void ReleaseHeld(bool all);
  void TakeDecoded();
  void EndPaste();

  TKeyDecoder decoder_;
  std::deque<TRawInput> out_;  // reports in arrival order, decoded keys and pastes mixed
  bool inPaste_ = false;
  std::string paste_;         // the paste so far
  std::string held_;          // bytes that may be the beginning of the start marker
  uint64_t heldSinceMs_ = 0;  // arrival of held_'s first byte
};
