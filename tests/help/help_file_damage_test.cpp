// The shipped help file, cut and damaged in many generated ways: reading it never reads past
// the data, and in the running program a damaged file gives message 9 or a page (the page
// without help when a topic cannot be read), never a crash. Meant to run under the sanitizers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/commands.h"
#include "help/context_help.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/help/help_file.h"
#include "tv/objects/memory_stream.h"
#include "tv/platform/key_codes.h"
#include "tv/windows/help_window.h"

namespace {

std::string ShippedHelp() {
  return TZoltApp::ReadFile(std::filesystem::path(ZOLT_PROGRAM_DIR) / "ZOLT.HLP");
}

// Damaged copies of bytes: cuts at spread offsets, random byte changes, and large numbers
// written over the header, the index and the start of the topics.
std::vector<std::string> DamagedCopies(const std::string& bytes) {
  std::vector<std::string> copies;
  const size_t n = bytes.size();
  for (size_t cut : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{15}, size_t{16}, size_t{17},
                     size_t{27}, size_t{28}})
    if (cut < n) copies.push_back(bytes.substr(0, cut));
  for (int i = 1; i < 48; ++i) copies.push_back(bytes.substr(0, n * i / 48));
  std::mt19937 random(20260101);
  for (int i = 0; i < 120; ++i) {
    std::string copy = bytes;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) copy[random() % n] = static_cast<char>(random() & 0xFF);
    copies.push_back(copy);
  }
  for (size_t at = 8; at < 16 + 12 * 8 && at + 4 <= n; at += 2) {
    std::string copy = bytes;
    copy[at] = copy[at + 1] = copy[at + 2] = copy[at + 3] = '\xFF';
    copies.push_back(copy);
  }
  return copies;
}

TEST(HelpFileDamage, EveryDamagedCopyReadsAsAnErrorOrAsPages) {
  const std::string bytes = ShippedHelp();
  ASSERT_GT(bytes.size(), 100000u);
  int readable = 0;
  for (const std::string& copy : DamagedCopies(bytes)) {
    THelpFile file(std::make_unique<TMemoryStream>(copy));
    if (file.Status != hfOk) {
      EXPECT_EQ(file.GetTopic(33), nullptr);
      continue;
    }
    ++readable;
    std::vector<uint16_t> contexts = file.Contexts();
    // Every tenth page, the first and the last, and the contents page.
    std::vector<uint16_t> probe = {0, 33, 65535};
    for (size_t i = 0; i < contexts.size(); i += 10) probe.push_back(contexts[i]);
    if (!contexts.empty()) probe.push_back(contexts.back());
    for (uint16_t context : probe) {
      std::unique_ptr<THelpTopic> topic = file.GetTopic(context);
      if (!topic) continue;  // a damaged record: the file says so in its status
      for (int width : {1, 20, 66}) {
        const int lines = topic->NumLines(width);
        for (int line = 0; line < lines; ++line) (void)topic->GetLine(line, width);
      }
    }
  }
  EXPECT_GT(readable, 0);  // some damage lies in the pages themselves
}

// In the program: the help request with a damaged ZOLT.HLP in the current directory.
TEST(HelpFileDamage, TheProgramShowsMessage9OrAPage) {
  TZoltApp z;
  z.Start();
  const std::string bytes = ShippedHelp();
  std::vector<std::string> copies = {"",
                                     "ZOLTHLP",
                                     std::string(40, '\0'),
                                     bytes.substr(0, 16),
                                     bytes.substr(0, 100),
                                     bytes.substr(0, bytes.size() / 2)};
  std::string badTopic = bytes;
  // Pages damaged in the middle of the topic records.
  for (size_t at = bytes.size() / 3; at < bytes.size() / 3 + 64; ++at) badTopic[at] = '\xFF';
  copies.push_back(badTopic);
  int messages = 0, pages = 0;
  for (const std::string& copy : copies) {
    TZoltApp::WriteFile(z.WorkDir() / "ZOLT.HLP", copy);
    z.Command(cmHelpContents);
    THelpWindow* shown = nullptr;
    for (TView* v : TProgram::Desktop->Subviews())
      if (auto* w = dynamic_cast<THelpWindow*>(v)) shown = w;
    if (shown) {
      ++pages;
      z.H().Keys({kbEsc});
    } else {
      ++messages;
      EXPECT_NE(z.H().Text().find("Die Hilfedatei ZOLT.HLP kann nicht"), std::string::npos)
          << copy.size();
      z.H().Keys({kbEnter});
    }
    EXPECT_FALSE(HelpActive);
  }
  EXPECT_GE(messages, 5);
  z.Quit();
}

}  // namespace
