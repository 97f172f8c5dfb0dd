/*
 * Owns the program's one settings record and writes the defaults into it field by field. The
 * braces make the record all zero first, so a field that is skipped here stays zero until
 * something else sets it.
 */
#include "settings/settings.h"

TSettings Settings{};

void ApplyDefaults() {
  TSettings& s = Settings;
  s.MainTexFile = "";
  s.CompilerCall1 = "";
  s.PreviewerCall = "";
  s.DviPrintCall = "";
  // The length is given because a view made from the literal alone would end at the first zero
  // byte and be empty.
  s.Reserved1.Set(std::string_view("\0\0\0\0", 4));
  s.Reserved2.Set(std::string_view("\0\0", 2));
  s.OptStartPage = "/b";
  s.OptEndPage = "/e";
  s.AutoIndent = true;
  s.UndoEnabled = true;
  s.ArrangeLogWindows = true;
  s.SaveBeforeRun = true;
  s.AutoWrap = true;
  s.CheckWhileTyping = true;
  s.OptRepetitions = "/np";
  s.OptCopies = "/nf";
  s.RightMarginText = "78";
  s.OptOddPages = "/do";
  s.OptEvenPages = "/de";
  for (auto& title : s.ToolTitle) title = "";
  for (auto& call : s.ToolCall) call = "";
  for (auto& file : s.RecentFile) file = "";
  s.PrintRequest.StartPage = "";
  s.PrintRequest.EndPage = "";
  s.PrintRequest.Repetitions = "1";
  s.PrintRequest.Copies = "1";
  s.PrintRequest.PageSelection = 3;
  s.RightMargin = 78;
  s.EnvIndent = true;
  s.VideoChoice = 0;
  s.FreeVideoMode = 0;
  s.UseProgramDir = false;
  for (auto& call : s.CompilerCall) call = "";
  for (auto& title : s.CompilerTitle) title = "";
  s.StopAtOverfull = true;
  s.UmlautsAsQuotes = false;
  s.MatchBrackets = true;
  s.StopAtUnderfull = false;
  s.DelJoinsLines = true;
}
