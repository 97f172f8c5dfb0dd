// The program registers the classes the desktop file may hold under their stream numbers: the
// framework's editor family, the program's own editor and the re-registered editor window, the
// help views and the accessories.
#include "app/register_program.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tv/objects/streamable.h"

namespace {

TEST(RegisterProgram, EditorHelpAndAccessoryClassesHaveTheirNumbers) {
  RegisterProgramTypes();
  std::map<uint16_t, std::string> registered;
  for (const auto& [type, name] : RegisteredTypes()) registered[type] = name;
  const std::map<uint16_t, std::string> expected = {
      {70, "TEditor"},          {72, "TFileEditor"},   {73, "TIndicator"},
      {74, "TEditWindow"},      {6072, "TTeXEditor"},  {6074, "TEditWindow"},
      {4000, "TTeXEditWindow"}, {110, "THelpViewer"},  {111, "THelpWindow"},
      {89, "TClockView"},       {90, "THeapView"},     {92, "TCalendarWindow"},
      {95, "TAsciiChart"},      {97, "TPuzzleWindow"}, {99, "TCalculator"},
  };
  for (const auto& [type, name] : expected) {
    ASSERT_TRUE(registered.count(type)) << type;
    EXPECT_EQ(registered[type], name) << type;
  }
}

}  // namespace
