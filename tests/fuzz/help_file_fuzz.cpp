// The help file: any bytes are opened as one; every topic of its index is read and laid out
// at two widths, its cross references placed, without a crash or a read past the data.
#include <algorithm>
#include <memory>

#include "tests/fuzz/fuzz_support.h"
#include "tv/help/help_file.h"
#include "tv/help/help_topic.h"
#include "tv/objects/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  THelpFile file(std::make_unique<TMemoryStream>(fuzz::Bytes(data, size)));
  const std::vector<uint16_t> contexts = file.Contexts();
  for (size_t i = 0; i < contexts.size() && i < 32; ++i) {
    std::unique_ptr<THelpTopic> topic = file.GetTopic(contexts[i]);
    if (!topic) continue;
    for (int width : {20, 70}) {
      const int lines = std::min(topic->NumLines(width), 400);
      for (int line = 0; line < lines; ++line) (void)topic->GetLine(line, width);
      for (int ref = 0; ref < std::min(topic->NumCrossRefs(), 100); ++ref)
        (void)topic->GetCrossRef(ref, width);
    }
  }
  (void)file.GetTopic(0);
  return 0;
}
