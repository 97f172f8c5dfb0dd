/*
 * Runs a calculator whose display turns key events and button broadcasts into the same set of
 * one-character engine keys. Both ways meet in TCalcDisplay::Press, which hands the key to the
 * engine and redraws when it was accepted. The dialog only lays out the display and the buttons; a
 * button broadcasts itself, and the display derives the key from its title. Each stream
 * constructor reads in the order its Store writes, with the base class first.
 */
#include "tv/windows/calculator.h"

#include <bit>

#include "tv/gadgets/gadget_stream_types.h"
#include "tv/nav/button.h"
#include "tv/objects/stream.h"
#include "tv/objects/streamable.h"
#include "tv/platform/event.h"
#include "tv/platform/key_codes.h"

namespace {
// The dialog's input line colour (entry 19 of the dialog palette).
constexpr char kDisplayPalette[] = "\x13";
}  // namespace

TCalcDisplay::TCalcDisplay(const TRect& bounds) : TView(bounds) {
  // Keys are the display's before any button's; no focus of its own is needed.
  Options |= ofPreProcess;
  // EventMask starts without broadcasts, and button presses arrive as broadcasts.
  EventMask |= evBroadcast;
}

TCalcDisplay::TCalcDisplay(TStream& s) : TView(s) {
  TCalcEngine::TState state;
  state.Text = s.ReadStr();
  state.Operator = static_cast<char>(s.ReadU8());
  uint64_t low = s.ReadU32();
  uint64_t high = s.ReadU32();
  // The double travels as its bit pattern, low half first, so it returns without rounding. 1.0 is
  // 0x3FF0000000000000: low is 0, high is 0x3FF00000. high must be 64 bits wide for the shift.
  state.Operand = std::bit_cast<double>(low | high << 32);
  uint8_t flags = s.ReadU8();
  state.Error = flags & 1;
  state.Fresh = flags & 2;
  Engine.SetState(state);
}

void TCalcDisplay::Store(TStream& s) const {
  TView::Store(s);
  const TCalcEngine::TState& state = Engine.State();
  s.WriteStr(state.Text);
  s.WriteU8(static_cast<uint8_t>(state.Operator));
  auto bits = std::bit_cast<uint64_t>(state.Operand);
  s.WriteU32(static_cast<uint32_t>(bits));
  s.WriteU32(static_cast<uint32_t>(bits >> 32));
  // Bit 0 is Error and bit 1 is Fresh; a fresh state without an error is stored as 2.
  s.WriteU8(static_cast<uint8_t>((state.Error ? 1 : 0) | (state.Fresh ? 2 : 0)));
}

uint16_t TCalcDisplay::StreamType() const {
  return kCalcDisplayType;
}

bool TCalcDisplay::Press(char key) {
  if (!Engine.Press(key)) return false;
  DrawView();
  return true;
}

std::string_view TCalcDisplay::OperatorSign(char op) {
  switch (op) {
    case '+':
      return "+";
    case '-':
      return "−";
    case '*':
      return "×";
    case '/':
      return "÷";
    default:
      return {};
  }
}

// Titles are compared byte for byte, so the signs here must be the same characters as in kButtons.
// "×" gives '*', while a title "*" gives 0.
char TCalcDisplay::KeyOfTitle(std::string_view title) {
  static constexpr struct {
    std::string_view title;
    char key;
  } kTitles[] = {{"C", 'C'}, {"←", '\b'}, {"%", '%'}, {"±", '_'}, {"÷", '/'},
                 {"×", '*'}, {"−", '-'},  {"+", '+'}, {"=", '='}, {".", '.'}};
  if (title.size() == 1 && title[0] >= '0' && title[0] <= '9') return title[0];
  for (const auto& t : kTitles) {
    if (t.title == title) return t.key;
  }
  return 0;
}

char TCalcDisplay::KeyOfEvent(const TKeyEventData& key) {
  switch (key.KeyCode) {
    case kbEnter:
      return '=';
    case kbBack:
      return '\b';
    case kbEsc:
    case kbDel:
      return 'C';
    default:
      break;
  }
  // Ctrl and Alt combinations are no calculator keys and stay free for other views. Enter,
  // Backspace, Esc and Del were already matched by key code above.
  if (key.ShiftState & (kb::CtrlShift | kb::AltShift)) return 0;
  char32_t ch = key.Char ? key.Char : key.CharCode();
  switch (ch) {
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
    case '.':
    case ',':
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '=':
    case '_':
      return static_cast<char>(ch);
    case 'c':
    case 'C':
      return 'C';
    case U'×':
      return '*';
    case U'÷':
      return '/';
    case U'±':
      return '_';
    default:
      return 0;
  }
}

std::string_view TCalcDisplay::GetPalette() const {
  return {kDisplayPalette, 1};
}

void TCalcDisplay::Draw() {
  uint8_t color = MapColor(1);
  TDrawBuffer b(Size.x);
  b.MoveChar(0, U' ', color, Size.x);
  b.MoveStr(1, OperatorSign(Engine.Operator()), 0);
  const std::string& text = Engine.Text();
  int len = static_cast<int>(text.size());
  // Right-aligns the number with one blank column after it: in 20 columns "12.5" starts at 15 and
  // ends at 18. size() counts bytes, so this expects one byte per character.
  b.MoveStr(Size.x - 1 - len, text, 0);
  WriteLine(0, 0, Size.x, Size.y, b);
}

void TCalcDisplay::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evKeyDown) {
    char key = KeyOfEvent(event.KeyDown);
    // The event is cleared only when the engine took the key; otherwise it goes on to the rest of
    // the dialog. An accepted Esc therefore clears the number and does not reach the dialog as
    // Esc.
    if (key && Press(key)) ClearEvent(event);
  } else if (event.What == evBroadcast && event.Message.Command == cmCalcButton) {
    // The cast is unchecked: whoever sends cmCalcButton must pass a TButton or null.
    auto* button = static_cast<TButton*>(event.Message.InfoPtr);
    if (button) {
      char key = KeyOfTitle(button->Title);
      if (key) Press(key);
    }
    ClearEvent(event);
  }
}

TCalculator::TCalculator(TPoint origin) : TNavDialog(TRect(origin, origin + kSize), "Rechner") {
  // Without wfGrow and wfZoom the size stays fixed, as the layout below needs.
  Flags = wfMove | wfClose;
  Display = new TCalcDisplay(TRect(3, 2, 23, 3));
  Insert(Display);
  for (int i = 0; i < 20; ++i) {
    // Four buttons to a row: number 7, "÷", is in column 3 of row 1 and gets (18,6)-(23,8). The
    // last row ends at y 14, inside the height of 15.
    int x = 3 + (i % 4) * kButtonSize.x, y = 4 + (i / 4) * kButtonSize.y;
    auto* button = new TNavButton(TRect(x, y, x + kButtonSize.x, y + kButtonSize.y), kButtons[i],
                                  cmCalcButton, bfNormal | bfBroadcast);
    // The keyboard works through the display; the buttons take no focus.
    button->Options &= ~ofSelectable;
    Insert(button);
  }
}

TCalculator::TCalculator(TStream& s) : TNavDialog(s) {
  TView* display = nullptr;
  GetSubViewPtr(s, &display);
  // Display is nullptr when the stored view is missing or of another type; Valid(cmValid) then
  // refuses the dialog.
  Display = dynamic_cast<TCalcDisplay*>(display);
}

void TCalculator::Store(TStream& s) const {
  TNavDialog::Store(s);
  PutSubViewPtr(s, Display);
}

uint16_t TCalculator::StreamType() const {
  return kCalculatorType;
}

bool TCalculator::Valid(uint16_t command) {
  // Only cmValid depends on the display, so a calculator without one can still answer cmClose
  // through the base class.
  if (command == cmValid && !Display) return false;
  return TNavDialog::Valid(command);
}

void RegisterCalculator() {
  // The ids must equal what StreamType of each class returns.
  RegisterType<TCalcDisplay>(kCalcDisplayType, "TCalcDisplay");
  RegisterType<TCalculator>(kCalculatorType, "TCalculator");
}
