/*
 * Turns a run command into the text left in PendingCommand. PrepareProgramRun is the entry: it
 * gets the user's consent, saves, and only then has the line built, so a refusal on the way leaves
 * the earlier PendingCommand alone. The two line builders work only from their arguments and
 * change no settings.
 */
#include "toolchain/program_run.h"

#include "base/commands.h"
#include "settings/settings.h"
#include "settings/template_trust.h"
#include "toolchain/command_template.h"
#include "toolchain/pending_command.h"
#include "tv/app/program.h"
#include "tv/views/view.h"
#include "tv/views/view_constants.h"
#include "ui/resource_dialogs.h"

namespace {

// Appends a blank, option and value when value is not empty.
void AppendOption(std::string& line, std::string_view option, std::string_view value) {
  // Without a value the option goes too, so the print program gets no option that lacks its
  // argument. Option and value are joined directly: "-p" and "3" add " -p3".
  if (value.empty()) return;
  line += ' ';
  line += option;
  line += value;
}

}  // namespace

// The gate of PrepareProgramRun: a new run command needs a case here as well as in RunCommandLine,
// or it is turned away before a line is built.
bool IsProgramRunCommand(uint16_t command) {
  switch (command) {
    case cmRunCompiler:
    case cmRunCompiler2:
    case cmRunCompiler3:
    case cmRunCompiler4:
    case cmRunPreviewer:
    case cmCompileAndPreview:
    case cmPrintDvi:
    case cmRunTool1:
    case cmRunTool2:
    case cmRunTool3:
      return true;
    default:
      return false;
  }
}

std::string RunCommandLine(const TSettings& settings, uint16_t command, std::string_view target,
                           std::string_view current) {
  switch (command) {
    case cmRunCompiler:
      return AppendTargetName(settings.CompilerCall1.View(), target);
    case cmRunCompiler2:
    case cmRunCompiler3:
    case cmRunCompiler4:
      // The distance from cmRunCompiler2 is the index, 0 for that command itself, so the three
      // command numbers must stay consecutive and in this order. The same holds for the tools
      // below.
      return AppendTargetName(settings.CompilerCall[command - cmRunCompiler2].View(), target);
    case cmRunPreviewer:
      return AppendTargetName(settings.PreviewerCall.View(), target);
    case cmCompileAndPreview:
      // Only the break between the lines is added here; WriteBatchFile adds the one at the end.
      return AppendTargetName(settings.CompilerCall1.View(), target) + "\r\n" +
             AppendTargetName(settings.PreviewerCall.View(), target);
    case cmRunTool1:
    case cmRunTool2:
    case cmRunTool3:
      return ExpandCommandTemplate(settings.ToolCall[command - cmRunTool1].View(), target, current);
    default:
      return {};
  }
}

std::string PrintCommandLine(const TSettings& settings, std::string_view target) {
  const TPrintRequest& request = settings.PrintRequest;
  std::string line(settings.DviPrintCall.View());
  AppendOption(line, settings.OptStartPage.View(), request.StartPage.View());
  AppendOption(line, settings.OptEndPage.View(), request.EndPage.View());
  AppendOption(line, settings.OptRepetitions.View(), request.Repetitions.View());
  AppendOption(line, settings.OptCopies.View(), request.Copies.View());
  const uint16_t pages = request.PageSelection;
  // Any other selection adds neither option, and the page range alone decides.
  if (pages == 1 || pages == 2) {
    line += ' ';
    line += pages == 1 ? settings.OptEvenPages.View() : settings.OptOddPages.View();
  }
  return AppendTargetName(line, target);
}

bool PrepareProgramRun(uint16_t command, const std::function<std::string()>& windowTitle) {
  if (!IsProgramRunCommand(command)) return false;
  // A stranger's settings file runs nothing before the user has seen its templates.
  if (!EnsureTemplatesTrusted()) return false;
  // The dialog gets Settings.PrintRequest itself as its data, which is where PrintCommandLine
  // picks up the entries afterwards.
  if (command == cmPrintDvi &&
      ExecuteResourceDialog("PrintDialog", &Settings.PrintRequest) == cmCancel)
    return false;
  if (Settings.SaveBeforeRun && TProgram::Application)
    Message(TProgram::Application, evBroadcast, cmSaveAll, nullptr);
  // Asked for only now, because the broadcast above can change the title.
  const std::string title = windowTitle();
  const std::string target = MainOrCurrentFile(Settings.MainTexFile.View(), title);
  PendingCommand = command == cmPrintDvi ? PrintCommandLine(Settings, target)
                                         : RunCommandLine(Settings, command, target, title);
  return true;
}
