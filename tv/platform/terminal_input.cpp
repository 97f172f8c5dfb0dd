/*
 * Sorts terminal bytes into pasted text and bytes for the key decoder, queueing the reports of
 * both in arrival order. Push holds back bytes that could still become the paste start marker, and
 * sends them to the decoder once they cannot. Timeout must be called as time passes, or a lone ESC
 * stays held.
 */
#include "tv/platform/terminal_input.h"

#include <algorithm>

void TTerminalInput::Push(std::string_view bytes, uint64_t nowMs) {
  while (!bytes.empty()) {
    if (inPaste_) {
      // Up to and with the end marker, which may have begun in an earlier read.
      const size_t keep = paste_.size();
      paste_.append(bytes);
      // The marker has six bytes, so at most five can lie in the earlier part: with 10 bytes kept
      // the search starts at 5.
      const size_t from = keep >= kPasteEnd.size() ? keep - (kPasteEnd.size() - 1) : 0;
      const size_t end = paste_.find(kPasteEnd, from);
      if (end == std::string::npos) return;
      // Counts just this call's bytes: with keep 10 and the marker found at 8, used is 4, and the
      // rest is parsed as typing.
      const size_t used = end + kPasteEnd.size() - keep;
      paste_.resize(end);
      EndPaste();
      bytes.remove_prefix(used);
      continue;
    }
    const char c = bytes.front();
    bytes.remove_prefix(1);
    if (held_.empty() && c != kPasteStart.front()) {
      // The common case: runs of bytes that hold no ESC go to the decoder in one piece.
      size_t run = 0;
      while (run < bytes.size() && bytes[run] != kPasteStart.front()) ++run;
      decoder_.Push(std::string(1, c) + std::string(bytes.substr(0, run)), nowMs);
      bytes.remove_prefix(run);
      TakeDecoded();
      continue;
    }
    if (held_.empty()) heldSinceMs_ = nowMs;
    held_ += c;
    ReleaseHeld(false);
    if (held_ == kPasteStart) {
      held_.clear();
      // Whatever was typed before the paste comes out before it.
      decoder_.Flush();
      TakeDecoded();
      inPaste_ = true;
      paste_.clear();
    }
  }
}

// Drops leading bytes until the remainder begins the start marker or is empty. ESC ESC [ releases
// the first ESC and holds ESC [, while ESC [ A is released whole.
void TTerminalInput::ReleaseHeld(bool all) {
  size_t drop = 0;
  while (drop < held_.size() &&
         (all || !kPasteStart.starts_with(std::string_view(held_).substr(drop))))
    ++drop;
  if (drop == 0) return;
  decoder_.Push(std::string_view(held_).substr(0, drop), heldSinceMs_);
  held_.erase(0, drop);
  TakeDecoded();
}

void TTerminalInput::TakeDecoded() {
  TRawInput in;
  while (decoder_.Pop(in)) out_.push_back(std::move(in));
}

void TTerminalInput::EndPaste() {
  TRawInput in;
  in.kind = TRawInput::Kind::Paste;
  in.Text = std::move(paste_);
  // A moved-from string has no specified content, so it is cleared explicitly.
  paste_.clear();
  out_.push_back(std::move(in));
  inPaste_ = false;
}

void TTerminalInput::Timeout(uint64_t nowMs) {
  if (!held_.empty() && nowMs - heldSinceMs_ >= TKeyDecoder::EscDelayMs) ReleaseHeld(true);
  decoder_.Timeout(nowMs);
  TakeDecoded();
}

void TTerminalInput::Flush() {
  ReleaseHeld(true);
  decoder_.Flush();
  TakeDecoded();
  if (inPaste_) EndPaste();
}

bool TTerminalInput::Pop(TRawInput& out) {
  if (out_.empty()) return false;
  out = std::move(out_.front());
  out_.pop_front();
  return true;
}

int TTerminalInput::MsUntilTimeout(uint64_t nowMs) const {
  int wait = decoder_.MsUntilTimeout(nowMs);
  if (!held_.empty()) {
    const uint64_t due = heldSinceMs_ + TKeyDecoder::EscDelayMs;
    const int heldWait = due > nowMs ? static_cast<int>(due - nowMs) : 0;
    // The earlier deadline wins; a negative wait means the decoder has none.
    if (wait < 0 || heldWait < wait) wait = heldWait;
  }
  return wait;
}
