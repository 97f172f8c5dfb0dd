/*
 * Runs the calculator as a small state machine over the shown text, a pending operator and its
 * first operand. Press translates keys into the public methods, which can also be called directly.
 * Fresh tells a finished result from a number being typed, and so decides whether a digit replaces
 * the text and whether a further operator computes first. Results are turned into display text and
 * parsed from it again for the next step, so a chain goes on with the rounded number shown.
 */
#include "tv/gadgets/calc_engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// Brings a state from outside back to the rules the other methods rely on: non-empty text, a
// finite operand and a known operator.
void TCalcEngine::SetState(const TState& state) {
  state_ = state;
  if (state_.Error) {
    state_.Text = kErrorText;
  } else if (state_.Text.empty() || state_.Text.size() > 32) {
    state_.Text = "0";
  }
  if (!std::isfinite(state_.Operand)) state_.Operand = 0;
  // An unknown operator would match no case in Equals and give the result 0.
  if (state_.Operator != '+' && state_.Operator != '-' && state_.Operator != '*' &&
      state_.Operator != '/') {
    state_.Operator = 0;
  }
}

bool TCalcEngine::Press(char key) {
  switch (key) {
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      Digit(key);
      return true;
    case '.':
    case ',':
      Point();
      return true;
    case '+':
    case '-':
    case '*':
    case '/':
      SetOperator(key);
      return true;
    case 'x':
    case 'X':
      SetOperator('*');
      return true;
    case ':':
      SetOperator('/');
      return true;
    case '%':
      Percent();
      return true;
    case '=':
      Equals();
      return true;
    case 'C':
    case 'c':
      Clear();
      return true;
    case '\b':
      Backspace();
      return true;
    case '_':
      ChangeSign();
      return true;
    default:
      return false;
  }
}

void TCalcEngine::Clear() {
  state_ = TState{};
}

void TCalcEngine::SetError() {
  state_ = TState{};
  state_.Text = kErrorText;
  state_.Error = true;
}

void TCalcEngine::Digit(char digit) {
  if (state_.Error) Clear();
  std::string& text = state_.Text;
  if (state_.Fresh) {
    text = "0";
    state_.Fresh = false;
  }
  // Counts digits alone, so that sign and point take nothing from the limit. Further digits are
  // ignored, though Press still reports the key as handled.
  int digits = static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
  if (text == "0") {
    text = std::string(1, digit);
  } else if (text == "-0") {
    text = std::string("-") + digit;
  } else if (digits < kMaxDigits) {
    text += digit;
  }
}

void TCalcEngine::Point() {
  if (state_.Error) Clear();
  if (state_.Fresh) {
    // A point after a result or an operator starts a new number, "0.".
    state_.Text = "0";
    state_.Fresh = false;
  }
  if (state_.Text.find('.') == std::string::npos) state_.Text += '.';
}

void TCalcEngine::Backspace() {
  if (state_.Error) {
    Clear();
    return;
  }
  // A result is no typed number: it is replaced as a whole, not edited.
  if (state_.Fresh) return;
  std::string& text = state_.Text;
  text.pop_back();
  // Deleting the 5 of "-5" leaves a lone sign, which becomes "0", so the text does not end up
  // empty.
  if (text.empty() || text == "-") text = "0";
}

void TCalcEngine::ChangeSign() {
  if (state_.Error) return;
  std::string& text = state_.Text;
  // Zero takes no sign. Fresh is left as it is, so a negated result is still replaced by the next
  // digit.
  if (text == "0") return;
  if (text.front() == '-') {
    text.erase(0, 1);
  } else {
    text.insert(0, 1, '-');
  }
}

void TCalcEngine::Percent() {
  if (state_.Error) return;
  double x = Parse(state_.Text);
  // For "200 + 10 %" this gives 20 and leaves the addition pending, so that "=" then shows 220.
  double value =
      (state_.Operator == '+' || state_.Operator == '-') ? state_.Operand * x / 100 : x / 100;
  ShowResult(value);
}

void TCalcEngine::SetOperator(char op) {
  if (state_.Error) return;
  // In "2 + 3 * 4 =" the "*" finds a typed 3, computes 5 and makes it the new operand, which leads
  // to 20. Right after another operator nothing has been typed, and the new one just replaces it.
  if (state_.Operator && !state_.Fresh) {
    Equals();
    if (state_.Error) return;
  }
  state_.Operand = Parse(state_.Text);
  state_.Operator = op;
  state_.Fresh = true;
}

void TCalcEngine::Equals() {
  if (state_.Error) return;
  if (state_.Operator) {
    double a = state_.Operand;
    double b = Parse(state_.Text);
    double result = 0;
    switch (state_.Operator) {
      case '+':
        result = a + b;
        break;
      case '-':
        result = a - b;
        break;
      case '*':
        result = a * b;
        break;
      case '/':
        if (b == 0) {
          SetError();
          return;
        }
        result = a / b;
        break;
    }
    // Cleared before the result is shown, so a second "=" computes nothing and leaves the number
    // standing.
    state_.Operator = 0;
    state_.Operand = 0;
    if (!ShowResult(result)) return;
  }
  state_.Fresh = true;
}

bool TCalcEngine::ShowResult(double value) {
  if (!std::isfinite(value)) {
    SetError();
    return false;
  }
  state_.Text = Format(value);
  state_.Fresh = true;
  return true;
}

std::string TCalcEngine::Format(double value) {
  if (value == 0) return "0";  // also -0
  // to_chars and from_chars do not follow the locale: the point stays a point.
  std::string text;
  // Precision drops until the text fits: -1.23456789012345e-100 takes 22 characters with 15 digits
  // and 18 with 11. Starting at 15 digits also shows 0.1 + 0.2 as "0.3".
  for (int precision = kMaxDigits; precision >= 1; --precision) {
    char buf[64];
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    text.assign(buf, ec == std::errc() ? end : buf);
    if (static_cast<int>(text.size()) <= kMaxText) break;
  }
  return text;
}

double TCalcEngine::Parse(const std::string& text) {
  double value = 0;
  // Text that is no number, such as kErrorText, leaves the value at 0; "5." reads as 5.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
