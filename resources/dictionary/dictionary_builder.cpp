// dictionary_builder <word list> <output>: writes the shipped command dictionary ZOLT.SYN from
// the word list kept as text beside this file. It is linked with the program's dictionary, so
// the file is written and read back by the very code that loads it at start-up.
//
// Word list: names separated by blanks, "#" starts a comment, a line "[commands]" or
// "[environments]" says what follows. An environment gives "begin{name" and "end{name". A name
// that the command check could never see (anything but letters and "*") stops the build, so a
// typing error in the list does not pass unnoticed. On any failure the exit code is 1 and the
// output is left as it was.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/command_dictionary.h"
#include "dictionary/command_word.h"

namespace {

bool IsName(const std::string& name) {
  if (name.empty() || name.size() > kMaxCommandWord - 6) return false;
  for (char c : name)
    if (!IsCommandNameChar(c)) return false;
  return true;
}

// Reads the list; false (after a message) on a name that is not one.
bool ReadWordList(const std::string& path, std::vector<std::string>& names) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "dictionary_builder: cannot read %s\n", path.c_str());
    return false;
  }
  bool environments = false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      if (word == "[commands]" || word == "[environments]") {
        environments = word == "[environments]";
        continue;
      }
      if (!IsName(word)) {
        std::fprintf(stderr, "%s:%d: \"%s\" is no command or environment name\n", path.c_str(),
                     number, word.c_str());
        return false;
      }
      if (environments) {
        names.push_back("begin{" + word);
        names.push_back("end{" + word);
      } else {
        names.push_back(word);
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dictionary_builder <word list> <output>\n");
    return 1;
  }
  const std::string output = argv[2];
  std::vector<std::string> names;
  if (!ReadWordList(argv[1], names)) return 1;

  bool failed = false;
  DictionaryHooks hooks;
  hooks.Report = [&](DictionaryMessage message) {
    std::fprintf(stderr, "dictionary_builder: %s: %s\n", output.c_str(),
                 std::string(DictionaryMessageText(message)).c_str());
    failed = true;
  };
  TCommandDictionary dictionary({output, {}}, hooks, TCommandDictionary::Start::Empty);
  for (const std::string& name : names) dictionary.InsertString(name);
  if (!dictionary.SaveDictionary()) return 1;

  // Read back through the loader of the program.
  const TCommandDictionary check({output, {}}, hooks);
  if (failed || check.FileBytes() != dictionary.FileBytes()) {
    std::fprintf(stderr, "dictionary_builder: %s does not read back as written\n", output.c_str());
    return 1;
  }
  std::printf("%s: %d names\n", output.c_str(), dictionary.Count());
  return 0;
}
