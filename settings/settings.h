// The settings record: everything the user configures outside the desktop file, stored byte
// for byte as the settings file ZOLT.INI (3420 bytes, no header). The offsets are the file
// format; every other part of the program reads and writes the fields of Settings directly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "settings/record_fields.h"

// The data of the print dialog, kept in the settings so that it survives from one print to
// the next.
struct TPrintRequest {
  PString<3> StartPage;    // empty: no start page option
  PString<3> EndPage;      // empty: no end page option
  PString<3> Repetitions;  // page repetitions
  PString<3> Copies;       // number of copies
  LE16 PageSelection;      // 1 even pages only, 2 odd pages only, any other value all pages
};
static_assert(sizeof(TPrintRequest) == 18);

// The settings record. Arrays are indexed from 0: ToolTitle[0] is tool 1, CompilerCall[0] and
// CompilerTitle[0] are compiler 2, RecentFile[0] is the most recent file.
struct TSettings {
  PString<255> MainTexFile;    // runs use it instead of the window's file when not empty
  PString<255> CompilerCall1;  // command line of compiler 1
  PString<255> PreviewerCall;
  PString<255> DviPrintCall;
  PString<4> Reserved1;      // unused; stored and loaded with the record
  PString<2> Reserved2;      // the mouse options (settings/mouse_settings.h)
  uint8_t KbdDelay;          // keyboard repeat delay index 0 to 3
  uint8_t KbdRate;           // keyboard repeat rate index 0 to 31
  PString<10> OptStartPage;  // print program options, each put before its value
  PString<10> OptEndPage;
  ByteBool AutoIndent;
  ByteBool UndoEnabled;
  ByteBool ArrangeLogWindows;  // arrange source and log window on a log jump
  ByteBool SaveBeforeRun;
  ByteBool AutoWrap;
  ByteBool CheckWhileTyping;  // check command names while typing
  PString<10> OptRepetitions;
  PString<10> OptCopies;
  PString<4> RightMarginText;  // the right margin as the editor-options dialog edits it
  PString<10> OptOddPages;
  PString<10> OptEvenPages;
  std::array<PString<77>, 3> ToolTitle;    // padded with blanks to a common menu width
  std::array<PString<128>, 3> ToolCall;    // command templates with placeholders
  std::array<PString<128>, 5> RecentFile;  // newest first, padded with blanks for the menu
  TPrintRequest PrintRequest;
  LE16 RightMargin;        // column beyond which automatic wrap breaks the line
  ByteBool EnvIndent;      // indentation follows the nesting of groups and environments
  uint8_t VideoChoice;     // screen mode choice 0 to 6
  LE16 FreeVideoMode;      // mode number of the free video mode (choice 6)
  ByteBool UseProgramDir;  // settings and desktop file live in the program directory
  std::array<PString<255>, 3> CompilerCall;  // compilers 2 to 4
  std::array<PString<80>, 3> CompilerTitle;  // menu texts of compilers 2 to 4
  ByteBool StopAtOverfull;                   // log navigation stops at "Overfull" lines
  ByteBool UmlautsAsQuotes;                  // typed umlauts and sharp s become their quote forms
  ByteBool MatchBrackets;
  ByteBool StopAtUnderfull;  // log navigation stops at "Underfull" lines
  ByteBool DelJoinsLines;    // Del at a line end also removes the next line's leading blanks
  ByteBool KeepColumn;       // vertical moves keep the cursor column
  ByteBool SmartTab;         // Tab goes to the next column taken from the line above
};

inline constexpr size_t kSettingsSize = 3420;

static_assert(sizeof(TSettings) == kSettingsSize);
static_assert(std::is_trivially_copyable_v<TSettings>);  // read and written as bytes
static_assert(offsetof(TSettings, MainTexFile) == 0);
static_assert(offsetof(TSettings, CompilerCall1) == 256);
static_assert(offsetof(TSettings, PreviewerCall) == 512);
static_assert(offsetof(TSettings, DviPrintCall) == 768);
static_assert(offsetof(TSettings, Reserved1) == 1024);
static_assert(offsetof(TSettings, Reserved2) == 1029);
static_assert(offsetof(TSettings, KbdDelay) == 1032);
static_assert(offsetof(TSettings, KbdRate) == 1033);
static_assert(offsetof(TSettings, OptStartPage) == 1034);
static_assert(offsetof(TSettings, OptEndPage) == 1045);
static_assert(offsetof(TSettings, AutoIndent) == 1056);
static_assert(offsetof(TSettings, UndoEnabled) == 1057);
static_assert(offsetof(TSettings, ArrangeLogWindows) == 1058);
static_assert(offsetof(TSettings, SaveBeforeRun) == 1059);
static_assert(offsetof(TSettings, AutoWrap) == 1060);
static_assert(offsetof(TSettings, CheckWhileTyping) == 1061);
static_assert(offsetof(TSettings, OptRepetitions) == 1062);
static_assert(offsetof(TSettings, OptCopies) == 1073);
static_assert(offsetof(TSettings, RightMarginText) == 1084);
static_assert(offsetof(TSettings, OptOddPages) == 1089);
static_assert(offsetof(TSettings, OptEvenPages) == 1100);
static_assert(offsetof(TSettings, ToolTitle) == 1111);
static_assert(offsetof(TSettings, ToolCall) == 1345);
static_assert(offsetof(TSettings, RecentFile) == 1732);
static_assert(offsetof(TSettings, PrintRequest) == 2377);
static_assert(offsetof(TSettings, RightMargin) == 2395);
static_assert(offsetof(TSettings, EnvIndent) == 2397);
static_assert(offsetof(TSettings, VideoChoice) == 2398);
static_assert(offsetof(TSettings, FreeVideoMode) == 2399);
static_assert(offsetof(TSettings, UseProgramDir) == 2401);
static_assert(offsetof(TSettings, CompilerCall) == 2402);
static_assert(offsetof(TSettings, CompilerTitle) == 3170);
static_assert(offsetof(TSettings, StopAtOverfull) == 3413);
static_assert(offsetof(TSettings, UmlautsAsQuotes) == 3414);
static_assert(offsetof(TSettings, MatchBrackets) == 3415);
static_assert(offsetof(TSettings, StopAtUnderfull) == 3416);
static_assert(offsetof(TSettings, DelJoinsLines) == 3417);
static_assert(offsetof(TSettings, KeepColumn) == 3418);
static_assert(offsetof(TSettings, SmartTab) == 3419);

// The one settings record of the program; all zero until ApplyDefaults.
extern TSettings Settings;

// Sets every field that has a default to it. KbdDelay, KbdRate, KeepColumn and SmartTab have
// none and keep their values.
void ApplyDefaults();
