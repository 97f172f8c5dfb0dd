// The loader over generated damaged files: every cut of a good file and many mutated ones.
// Nothing crashes or hangs; a refused file gives the message and an empty dictionary; a file
// that loads gives a sorted dictionary; the file on disk is never touched.
#include <random>
#include <string>
#include <vector>

#include "tests/dictionary/dictionary_fixture.h"

namespace {

class DamagedDictionaryTest : public DictionaryTest {
 protected:
  // Loads bytes and checks what holds for any input.
  void Check(const std::string& bytes, const std::string& what) {
    messages_.clear();
    WriteFile(files_.Dictionary, bytes);
    auto d = Load();
    const bool refused = messages_ == std::vector<DictionaryMessage>{DictionaryMessage::LoadError};
    ASSERT_TRUE(refused || messages_.empty()) << what;
    if (refused) {
      EXPECT_EQ(d->Count(), 0) << what;
    } else {
      for (int i = 1; i < d->Count(); ++i) EXPECT_LE(*d->StrAt(i - 1), *d->StrAt(i)) << what;
      EXPECT_GE(d->Limit(), d->Count()) << what;
    }
    EXPECT_EQ(ReadFile(files_.Dictionary), bytes) << what;
    ++(refused ? refused_ : loaded_);
  }

  static std::string Good() {
    std::vector<std::string> names;
    for (const char* n : {"Large", "begin{itemize", "end{itemize", "item", "section", "section*",
                          "textbf", "usepackage"})
      names.push_back(n);
    return FileOf(names);
  }

  int refused_ = 0;
  int loaded_ = 0;
};

TEST_F(DamagedDictionaryTest, EveryCutOfAGoodFileIsRefused) {
  const std::string good = Good();
  for (size_t length = 0; length < good.size(); ++length)
    Check(good.substr(0, length), "cut at " + std::to_string(length));
  EXPECT_EQ(loaded_, 0);
  Check(good, "whole");
  EXPECT_EQ(loaded_, 1);
}

TEST_F(DamagedDictionaryTest, MutatedFilesNeverCrash) {
  const std::string good = Good();
  std::mt19937 random(12);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = good;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) {
      // Mostly after the signature, where a change can pass the signature test.
      const size_t at =
          random() % 8 == 0 ? random() % bytes.size() : 20 + random() % (bytes.size() - 20);
      switch (random() % 3) {
        case 0:
          bytes[at] = static_cast<char>(random());
          break;
        case 1:
          bytes.erase(at, 1 + random() % 3);
          break;
        default:
          bytes.insert(at, 1, static_cast<char>(random()));
          break;
      }
      if (bytes.size() <= 20) bytes = good;
    }
    Check(bytes, "round " + std::to_string(round));
    if (HasFatalFailure()) return;
  }
  // The mutations reach both outcomes.
  EXPECT_GT(refused_, 100);
  EXPECT_GT(loaded_, 100);
}

}  // namespace
