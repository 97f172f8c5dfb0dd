// The application's command shell.
#include "tv/app/application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/headless_app.h"

namespace {

TEST(ApplicationShell, PrintsTheMessageRunsTheShellAndTakesTheTerminalBack) {
  THarness h(80, 25);
  const std::string script = (h.Dir() / "shell.sh").string();
  const std::string marker = (h.Dir() / "ran").string();
  {
    // The inner scope closes the file, so the script is completely written, and no longer open for
    // writing, before it is run. It leaves its argument count in the marker file.
    std::ofstream out(script);
    out << "#!/bin/sh\necho \"$#\" > '" << marker << "'\n";
  }
  chmod(script.c_str(), 0700);
  const char* old = std::getenv("SHELL");
  // Copied, since setenv may invalidate the pointer that getenv returned; afterwards only whether
  // it was null matters.
  std::string saved = old ? old : "";
  setenv("SHELL", script.c_str(), 1);

  auto* app = new TApplication;
  h.Start(app);
  // Counted after the start, so that a larger number later means a redraw following the shell.
  int frames = h.Terminal().PresentCount();
  testing::internal::CaptureStdout();
  h.Post([] {
    TEvent e;
    e.What = evCommand;
    e.Message.Command = cmDosShell;
    TProgram::Application->PutEvent(e);
  });
  std::string printed = testing::internal::GetCapturedStdout();
  // SHELL is put back before the assertions, as a failing ASSERT_TRUE leaves the test at once.
  if (old) {
    setenv("SHELL", saved.c_str(), 1);
  } else {
    unsetenv("SHELL");
  }

  EXPECT_EQ(printed, "Geben Sie exit ein, um zurückzukehren...\n");
  std::ifstream in(marker);
  std::string args;
  ASSERT_TRUE(std::getline(in, args)) << "the shell did not run";
  EXPECT_EQ(args, "0") << "started without arguments";
  EXPECT_EQ(h.Terminal().SuspendCount(), 1);
  EXPECT_EQ(h.Terminal().ResumeCount(), 1);
  EXPECT_GT(h.Terminal().PresentCount(), frames) << "the screen is drawn again";
  EXPECT_NE(h.Row(24).find("Alt+X"), std::string::npos);
  EXPECT_FALSE(h.Finished());
}

}  // namespace
