// The resource file as the application reads it: a missing or damaged file ends the program
// with the stream error line and exit code 1, after the terminal was given back.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/tex_app.h"
#include "base/console_message.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/editors/emergency_save.h"
#include "tv/editors/file_editor.h"
#include "tv/filedlg/file_dialog.h"
#include "tv/menus/menu_view.h"
#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/views/view_constants.h"
#include "ui/program_resources.h"
#include "ui/resource_stream.h"

namespace {

// Builds the application in a child process with the default fatal handler; the terminal's
// restoration is recorded in the message output before the error line.
void BuildAndExpectFatal(TZoltApp& z) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        FrameworkShutdown = [] { WriteConsoleMessage("[terminal restored]"); };
        auto app = z.Build();
      },
      testing::ExitedWithCode(1), "");
}

TEST(AppResourceStream, MissingResourceFileIsFatal) {
  TZoltApp z;
  std::filesystem::remove(z.ProgramDir() / "ZOLT.TVR");
  z.RunStartSteps();
  const std::string before = z.Messages();
  BuildAndExpectFatal(z);
  EXPECT_EQ(z.Messages(),
            before + "[terminal restored]Error in stream: Code = -2 Info = 2\n");  // ENOENT
  EXPECT_FALSE(std::filesystem::exists(z.WorkDir() / "ZOLT.INI"));  // no end steps ran
}

TEST(AppResourceStream, DamagedResourceFileIsFatal) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const std::string good = TZoltApp::ReadFile(std::filesystem::path(ZOLT_PROGRAM_DIR) / "ZOLT.TVR");
  ASSERT_GT(good.size(), 100u);
  const Case cases[] = {
      {"not a resource file", "Dies ist keine Ressourcendatei.", "Code = -1 Info = 0"},
      {"cut in the middle", good.substr(0, good.size() / 2), "Code = -1 Info = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TZoltApp z;
    TZoltApp::WriteFile(z.ProgramDir() / "ZOLT.TVR", c.bytes);
    z.RunStartSteps();
    const std::string before = z.Messages();
    BuildAndExpectFatal(z);
    EXPECT_EQ(z.Messages(), before + "[terminal restored]Error in stream: " + c.message + "\n");
  }
}

// The texts typed so far are not lost with the program: they are copied before it ends.
TEST(AppResourceStream, AFatalStreamErrorSavesTheTextsFirst) {
  TZoltApp z;
  std::filesystem::remove(z.ProgramDir() / "ZOLT.TVR");
  z.RunStartSteps();
  const std::string name = (z.WorkDir() / "diss.tex").string();
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        emergency_save::Install();
        FrameworkShutdown = [] {};
        TFileEditor editor(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, name);
        editor.SetText("noch nicht gesichert");
        editor.Modified = true;
        auto app = z.Build();
      },
      testing::ExitedWithCode(1), "Notkopie: .*diss.tex.save");
  EXPECT_EQ(TZoltApp::ReadFile(name + ".save"), "noch nicht gesichert");
}

// The resource file is read whole at start: a copy written over it while the editor runs
// (an update, another build) cannot end the editor at the next dialog.
TEST(AppResourceStream, OverwritingTheFileWhileRunningChangesNothing) {
  TZoltApp z;
  int errors = 0;
  SetStreamFatalHandler([&errors](int, int) { ++errors; });
  z.Start({"diss.tex"});
  TZoltApp::WriteFile(z.ProgramDir() / "ZOLT.TVR", "kaputt");
  z.Command(cmOpen);
  EXPECT_NE(dynamic_cast<TFileDialog*>(TProgram::Desktop->Current), nullptr) << z.H().Text();
  z.H().Keys({kbEsc});
  z.Command(cmSaveAs);
  EXPECT_NE(dynamic_cast<TFileDialog*>(TProgram::Desktop->Current), nullptr) << z.H().Text();
  z.H().Keys({kbEsc});
  EXPECT_EQ(errors, 0);
  EXPECT_FALSE(z.H().Finished());
}

TEST(AppResourceStream, TheBuiltResourceFileLoads) {
  TZoltApp z;
  int errors = 0;
  SetStreamFatalHandler([&errors](int, int) { ++errors; });
  z.Start();
  EXPECT_EQ(errors, 0);
  ASSERT_NE(MessageStrings, nullptr);
  for (uint16_t n = 1; n <= 13; ++n) EXPECT_NE(MessageStrings->Get(n), "") << n;
  ASSERT_NE(TProgram::MenuBar, nullptr);
  EXPECT_EQ(TProgram::MenuBar->StreamType(), 6040);
}

// Thousands of damaged copies of the real file: every one either loads or reports a stream
// error, and none crashes or reads past its data.
TEST(AppResourceStream, GeneratedDamagedFilesNeverCrash) {
  const std::string good = TZoltApp::ReadFile(std::filesystem::path(ZOLT_PROGRAM_DIR) / "ZOLT.TVR");
  ASSERT_FALSE(good.empty());
  TZoltApp z;
  z.RunStartSteps();
  int errors = 0;
  SetStreamFatalHandler([&errors](int status, int) {
    EXPECT_NE(status, stOk);
    ++errors;
  });
  std::mt19937 random(20240611);
  auto pick = [&random](size_t n) {
    return std::uniform_int_distribution<size_t>(0, n - 1)(random);
  };
  constexpr int kRounds = 1500;
  for (int round = 0; round < kRounds; ++round) {
    std::string bytes = good;
    switch (round % 4) {
      case 0:  // a few bytes changed
        for (int k = 0, n = 1 + static_cast<int>(pick(8)); k < n; ++k)
          bytes[pick(bytes.size())] = static_cast<char>(pick(256));
        break;
      case 1:  // cut short
        bytes.resize(pick(bytes.size()));
        break;
      case 2:  // bytes inserted
        bytes.insert(pick(bytes.size()), std::string(1 + pick(16), static_cast<char>(pick(256))));
        break;
      default:  // a 32-bit field set to a large number
        if (bytes.size() > 16) {
          const size_t at = pick(bytes.size() - 4);
          for (size_t i = 0; i < 4; ++i) bytes[at + i] = '\xFF';
        }
        break;
    }
    TZoltApp::WriteFile(z.ProgramDir() / "ZOLT.TVR", bytes);
    auto app = z.Build();
    ASSERT_NE(app, nullptr);
  }
  EXPECT_GT(errors, kRounds / 4);
}

}  // namespace
