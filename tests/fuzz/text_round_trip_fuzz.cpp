// Texts: whatever bytes a file holds come back byte for byte, from the text buffer (with a
// tiny gap, so that edits cross it all the time) and through a save to disk; edits driven by
// the input change exactly what a plain string would, and the line index agrees with it.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_support.h"
#include "tv/editors/text_buffer.h"
#include "tv/editors/text_file.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckLines(const TextBuffer& buffer, const std::string& model) {
  Check(buffer.Text() == model);
  Check(buffer.LineCount() ==
        static_cast<size_t>(std::count(model.begin(), model.end(), '\n')) + 1);
  size_t line = 0;
  for (size_t pos = 0; pos <= model.size(); pos = buffer.NextLineStart(pos)) {
    Check(buffer.LineStart(line) == pos);
    const size_t end = model.find('\n', pos);
    if (end == std::string::npos) break;
    ++line;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(fuzz::Bytes(data, size));
  TextBuffer buffer(8);
  buffer.Load(bytes);
  Check(std::string(buffer.FrontPart()) + std::string(buffer.BackPart()) == bytes);
  CheckLines(buffer, bytes);

  // Saved and read again: the same bytes.
  const std::string path = fuzz::WorkDir() + "/round-trip.tex";
  Check(SaveFileAtomically(path, buffer.FrontPart(), buffer.BackPart(), false) == FileResult::Ok);
  std::string read;
  Check(ReadWholeFile(path, read) == FileResult::Ok);
  Check(read == bytes);

  // Edits taken from the input itself: position, kind, length.
  std::string model = bytes;
  for (size_t i = 0; i + 3 <= size && i < 48; i += 3) {
    const size_t pos = model.empty() ? 0 : data[i] * model.size() / 256;
    const size_t count = data[i + 2] % 9;
    if (data[i + 1] & 1) {
      const std::string piece = bytes.substr(i, count);
      buffer.Insert(pos, piece);
      model.insert(pos, piece);
    } else {
      buffer.Erase(pos, count);
      model.erase(pos, std::min(count, model.size() - pos));
    }
    Check(buffer.Length() == model.size());
  }
  CheckLines(buffer, model);
  // Every character step stays inside the text and ends at its end.
  size_t steps = 0;
  for (size_t pos = 0; pos < buffer.Length() && steps < 4096; ++steps) {
    const size_t next = buffer.NextChar(pos);
    Check(next > pos && next <= buffer.Length());
    Check(buffer.PrevChar(next) <= pos);
    pos = next;
  }
  return 0;
}
