// TCalcEngine: the arithmetic of the pocket calculator, without any view. It keeps the text of
// the number shown, the pending operator with its first operand, and the error state; the
// keys are fed to it one by one. Operations chain from left to right ("2 + 3 × 4 =" is 20).
#pragma once

#include <cstdint>
#include <string>

class TCalcEngine {
 public:
  // The text shown after an error (division by zero, an overflow).
  static constexpr const char* kErrorText = "Fehler";
  // Digits a typed number may have.
  static constexpr int kMaxDigits = 15;
  // Characters a result may take on the display.
  static constexpr int kMaxText = 18;

  // What a stream stores of the engine.
  struct TState {
    std::string Text = "0";
    char Operator = 0;   // '+', '-', '*', '/' pending, 0 for none
    double Operand = 0;  // the first operand of the pending operator
    bool Error = false;  // Text is kErrorText; only a clear, a digit or a point go on
    bool Fresh = true;   // the next digit starts a new number (after a result or operator)
  };

  const std::string& Text() const { return state_.Text; }
  char Operator() const { return state_.Operator; }
  double Operand() const { return state_.Operand; }
  bool Error() const { return state_.Error; }
  const TState& State() const { return state_; }
  void SetState(const TState& state);

  // One key: '0'..'9', '.' or ',', '+', '-', '*' or 'x', '/' or ':', '%', '=', 'C' or 'c'
  // (clear), '\b' (backspace), '_' (change sign). False for any other character.
  bool Press(char key);

  void Clear();
  void Digit(char digit);
  void Point();
  void Backspace();
  void ChangeSign();
  // x % with an operator pending: + and − take x percent of the operand, × and ÷ take x / 100;
  // without one, x / 100.
  void Percent();
  void SetOperator(char op);
  void Equals();

  // The display text of a value: at most kMaxText characters, no trailing zeros.
  static std::string Format(double value);
  // The value of a display text.
  static double Parse(const std::string& text);

 private:
  // Shows a result; false (and the error) when it is not a finite number.
  bool ShowResult(double value);
  void SetError();
  TState state_;
};
