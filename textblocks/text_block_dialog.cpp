/*
 * Runs a modal prompt that compares the typed text with the loaded blocks after each event and
 * closes itself on an exact match. The name then comes back through the dialog's data record, and
 * ChooseTextBlock looks it up again to return the text.
 */
#include "textblocks/text_block_dialog.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "textblocks/text_blocks.h"
#include "tv/app/program.h"
#include "tv/nav/input_line.h"

namespace {
constexpr std::string_view kTitle = "Folgenden Textbaustein einfügen:";
constexpr int kNameLength = 50;
}  // namespace

TTextBlockDialog::TTextBlockDialog() : TNavDialog(TRect(0, 0, 44, 3), kTitle) {
  Options |= ofCentered;
  Input = new TNavInputLine(TRect(1, 1, 43, 2), kNameLength);
  Insert(Input);
}

void TTextBlockDialog::HandleEvent(TEvent& event) {
  TNavDialog::HandleEvent(event);
  // Input is null until the constructor has made the line, so an event before that must not reach
  // Data.
  if ((State & sfModal) && Input && FindTextBlock(Input->Data)) EndModal(cmOK);
}

std::optional<std::string> ChooseTextBlock() {
  TProgram* app = TProgram::Application;
  if (!app) return std::nullopt;
  // The input line's data record: a length byte and the name.
  std::array<uint8_t, 1 + kNameLength> record{};
  if (app->ExecuteDialog(new TTextBlockDialog, record.data()) == cmCancel) return std::nullopt;
  // Capped at 50, so that the name cannot run past the 51-byte record.
  const size_t length = std::min<size_t>(record[0], kNameLength);
  const std::string name(reinterpret_cast<const char*>(record.data() + 1), length);
  const std::string* text = FindTextBlock(name);
  if (!text) return std::nullopt;
  // A copy, because the pointer dies when TextBlocks is next emptied.
  return *text;
}
