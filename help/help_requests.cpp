/*
 * Sorts an event into one of the help requests, or none, without changing it. HelpRequestOf first
 * tests the key and the commands that depend on the current state, then looks the rest up in
 * kFixedPages, where each command is paired with its page.
 */
#include "help/help_requests.h"

#include <array>
#include <utility>

#include "base/commands.h"
#include "base/help_contexts.h"
#include "tv/platform/event.h"
#include "tv/platform/key_codes.h"
#include "tv/views/view_constants.h"

namespace {

// The size must match the rows: a spare element would be {0, 0} and turn command 0 into a request
// for page 0.
constexpr std::array<std::pair<uint16_t, uint16_t>, 9> kFixedPages = {{
    {cmHelpSingleCharCommands, hcSingleCharacterCommands},
    {cmHelpStructure, hcSectioning},
    {cmHelpEnvironments, hcEnvironments},
    {cmHelpFonts, hcFonts},
    {cmHelpMathematics, hcMathematics},
    {cmHelpSpecialChars, hcSpecialCharacters},
    {cmHelpEditorKeys, hcEditorKeys},
    {cmHelpPageStyles, hcPageStyles},
    {cmHelpContents, hcHelpContents},
}};

}  // namespace

THelpRequest HelpRequestOf(const TEvent& event) {
  using TKind = THelpRequest::TKind;
  if (event.What == evKeyDown && event.KeyDown.KeyCode == kbAltF1) return {TKind::LastTopic, 0};
  if (event.What != evCommand) return {};
  const uint16_t command = event.Message.Command;
  if (command == cmHelp) return {TKind::FocusedView, 0};
  if (command == cmHelpOnWord) return {TKind::WordAtCursor, 0};
  if (command == cmHelpLastTopic || command == cmHelpAgain) return {TKind::LastTopic, 0};
  for (const auto& [fixed, context] : kFixedPages)
    if (command == fixed) return {TKind::Fixed, context};
  return {};
}
