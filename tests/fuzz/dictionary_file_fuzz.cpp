// The command dictionary's files: any bytes as ZOLT.SYN load (or give the load message) and as
// ZOLT.STX are taken in, and the dictionary stays one that can be searched and written.
#include "dictionary/command_dictionary.h"

#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  DictionaryFiles files;
  files.Dictionary = fuzz::WriteTemp("ZOLT.SYN", bytes);
  files.Text = fuzz::WriteTemp("ZOLT.STX", bytes);
  TCommandDictionary loaded(files, DictionaryHooks{});
  (void)loaded.Search("\\begin");
  (void)loaded.FileBytes();
  TCommandDictionary imported(files, DictionaryHooks{}, TCommandDictionary::Start::Empty);
  imported.ImportText();  // also writes ZOLT.SYN again
  (void)imported.Search("\\section");
  TCommandDictionary again(files, DictionaryHooks{});
  if (again.Count() != imported.Count()) std::abort();  // what was written loads back whole
  return 0;
}
