// The calculator accessory: TCalcDisplay, the display line that owns the arithmetic, and
// TCalculator, the dialog "Rechner" with its 20 buttons around it. The calculator is not
// modal: it stays on the desktop like a window, and any number of them can be open.
//
// Keys (taken before the buttons see them): the digits, "." or ",", + - * /, %, "=" or Enter,
// Backspace, Esc, Del or "C" to clear, "_" to change the sign. A button sends its title to the
// display (cmCalcButton broadcast), so a click does what the key of that title does.
#pragma once

#include <string_view>

#include "tv/dialogs/nav_dialog.h"
#include "tv/gadgets/calc_engine.h"

// Broadcast of a calculator button to its dialog; InfoPtr is the button.
inline constexpr uint16_t cmCalcButton = 8001;

class TCalcDisplay : public TView {
 public:
  explicit TCalcDisplay(const TRect& bounds);
  explicit TCalcDisplay(TStream& s);

  TCalcEngine Engine;  // the number shown, the pending operator and operand, the error

  // Feeds one engine key (TCalcEngine::Press) and redraws; false for no calculator key.
  bool Press(char key);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  std::string_view GetPalette() const override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  // The engine key of a button title ("7", "÷", "←" ...), 0 for none.
  static char KeyOfTitle(std::string_view title);
  // The engine key of a key event, 0 for none.
  static char KeyOfEvent(const TKeyEventData& key);
  // The sign shown for a pending operator ("+", "−", "×", "÷"), empty for none.
  static std::string_view OperatorSign(char op);
};

class TCalculator : public TNavDialog {
 public:
  // Top left corner in the desktop.
  explicit TCalculator(TPoint origin = {2, 2});
  explicit TCalculator(TStream& s);

  TCalcDisplay* Display = nullptr;

  // A calculator read from a damaged stream without its display is not valid.
  bool Valid(uint16_t command) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  // Button titles row by row, four to a row.
  static constexpr std::string_view kButtons[20] = {"C", "←", "%", "±", "7", "8", "9",
                                                    "÷", "4", "5", "6", "×", "1", "2",
                                                    "3", "−", "0", ".", "=", "+"};
  static constexpr TPoint kSize{26, 15};
  static constexpr TPoint kButtonSize{5, 2};
};

// Registers TCalcDisplay and TCalculator (ids in tv/gadgets/gadget_stream_types.h). The
// buttons and the dialog's own parts are registered with the dialog classes.
void RegisterCalculator();
