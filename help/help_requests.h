// The help requests and the page each asks for. The application answers them where it takes
// its events, before anything else sees them.
#pragma once

#include <cstdint>

struct TEvent;

struct THelpRequest {
  enum class TKind {
    None,          // not a help request
    FocusedView,   // the help key: the help context of the focused view
    WordAtCursor,  // the LaTeX command at the cursor of the active editor window
    Fixed,         // a page of its own (Context)
    LastTopic,     // the page the help viewer showed last
  };
  TKind Kind = TKind::None;
  uint16_t Context = 0;  // for Fixed
};

// cmHelp (9), cmHelpOnWord (123), the fixed pages of commands 125 to 133, and commands 121 and
// 124 and the key Alt+F1 for the page shown last.
THelpRequest HelpRequestOf(const TEvent& event);
