// TFileInputLine: the file dialog's name field. While the user is elsewhere in the dialog it
// shows the file list's focused entry: a file's name, or a directory's name with "/" and the
// dialog's mask (so that choosing it changes into that directory with the same mask).
#pragma once

#include "tv/nav/input_line.h"

//
// Unlike other input lines it takes more than 255 bytes (a whole path): maxLen up to
// kMaxPathLength. Its stream form is the navigating input line's, then MaxLen as a 16-bit value
// again (the input line's own field holds at most 255 when read back).
class TFileInputLine : public TNavInputLine {
 public:
  static constexpr int kMaxPathLength = 4095;

  TFileInputLine(const TRect& bounds, int maxLen);
  explicit TFileInputLine(TStream& s);
  void Store(TStream& s) const override;

  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;
};
