// TFileInputLine: the file dialog's name field. While the user is elsewhere in the dialog it
// shows the file list's focused entry: a file's name, or a directory's name with "/" and the
// dialog's mask (so that choosing it changes into that directory with the same mask).
#pragma once

#include "tv/nav/input_line.h"

class TFileInputLine : public TNavInputLine {
 public:
  TFileInputLine(const TRect& bounds, int maxLen);
  explicit TFileInputLine(TStream& s);

  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;
};
