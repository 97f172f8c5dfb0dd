// The resource file: any bytes are opened as one, and every object it names is read (and the
// string lists asked for their texts) without a crash or a read past the data.
#include <memory>

#include "tests/fuzz/fuzz_support.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/resource_file.h"
#include "tv/objects/string_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Application();  // every type the program's resources may hold is registered
  TResourceFile file(std::make_unique<TMemoryStream>(fuzz::Bytes(data, size)));
  for (int i = 0; i < file.Count() && i < 64; ++i) {
    std::unique_ptr<TStreamable> object(file.Get(file.KeyAt(i)));
    if (auto* strings = dynamic_cast<TStringList*>(object.get()))
      for (uint16_t n = 0; n < 32; ++n) (void)strings->Get(n);
    file.Stream().Reset();
  }
  return 0;
}
