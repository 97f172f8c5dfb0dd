// The wait line is on the screen's bottom row, drawn at once, while its scope lives.
#include "editor/wait_line.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/zolt_app.h"

namespace {

TEST(WaitLine, ShownAtOnceOnTheBottomRowAndGoneAfterwards) {
  TZoltApp z;
  z.Start();
  const std::string statusRow = z.H().Row(24);
  std::string shownRow;
  bool shown = false;
  z.H().Post([&] {
    const TWaitLineScope wait("Formatiere Absätze....  Bitte warten!");
    shown = wait.Shown();
    shownRow = z.H().Terminal().Row(24);  // presented before any work starts
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(shownRow.rfind("Formatiere Absätze....  Bitte warten!", 0), 0u) << shownRow;
  // The status line again (the memory display at its right end changes by itself).
  EXPECT_EQ(z.H().Row(24).substr(0, 40), statusRow.substr(0, 40));
  EXPECT_NE(statusRow.find("F1 Hilfe"), std::string::npos);
}

}  // namespace
