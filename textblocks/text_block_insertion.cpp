/*
 * Converts a block's line breaks to those of the receiving text and inserts the result at the
 * cursor as one locked step.
 */
#include "textblocks/text_block_insertion.h"

#include "tv/editors/editor.h"

std::string WithLineEnds(std::string_view text, LineEnding lineEnd) {
  const std::string_view end = lineEnd == LineEnding::CrLf ? "\r\n" : "\n";
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    // Only the CR is skipped; the LF after it then writes the line end, so CR LF gives one break,
    // not two.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') {
      out += end;
    } else {
      out += text[i];
    }
  }
  return out;
}

void InsertTextBlock(TEditor& editor, std::string_view text) {
  editor.Lock();
  editor.InsertBytes(WithLineEnds(text, editor.Buffer.LineEnd()), false);
  editor.TrackCursor(!editor.CursorVisible());
  editor.Unlock();
}
