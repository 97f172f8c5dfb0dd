/*
 * Gives the application private files and freshly reset globals, then drives it through the
 * harness. The usual path is Start, input, Quit; Start goes through Build, which runs the start
 * steps unless started_ says they ran, so a test can run them early, change settings and start
 * afterwards. Settings, hooks and the environment variable belong to the whole process, so only
 * one fixture should be alive at a time. The destructor puts back the environment, the message
 * output and the handlers.
 */
#include "tests/support/zolt_app.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "app/start_and_end.h"
#include "app/tex_app.h"
#include "base/console_message.h"
#include "base/own_file_name.h"
#include "desktop/info_box.h"
#include "dictionary/command_dictionary.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "toolchain/pending_command.h"
#include "tv/editors/editor_dialog.h"
#include "tv/views/screen.h"
#include "tv/views/view.h"
#include "ui/program_resources.h"
#include "ui/resource_stream.h"

namespace {

// The command set the program starts with: all commands but the window commands.
TCommandSet InitialCommands() {
  TCommandSet s;
  for (int c = 0; c <= 255; ++c) s.EnableCmd(static_cast<uint16_t>(c));
  for (uint16_t c : {cmZoom, cmClose, cmResize, cmNext, cmPrev}) s.DisableCmd(c);
  return s;
}

}  // namespace

TZoltApp::TZoltApp(int width, int height) : harness_(width, height) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zolt-prog-XXXXXX").string();
  if (mkdtemp(pattern.data())) root_ = pattern;
  programDir_ = root_ / "prog";
  std::filesystem::create_directory(programDir_);
  for (const char* name : {"ZOLT.TVR", "ZOLT.HLP", "ZOLT.SYN", "ZOLT.TBS"}) {
    const std::filesystem::path built = std::filesystem::path(ZOLT_PROGRAM_DIR) / name;
    std::error_code ec;
    // The error_code overload does not throw, so a missing file is reported by its path and the
    // remaining ones are still copied.
    std::filesystem::copy_file(built, programDir_ / name, ec);
    if (ec) ADD_FAILURE() << "cannot copy " << built << ": " << ec.message();
  }
  SetProgramFile((programDir_ / "ZOLT").string());
  // The trusted templates are recorded below the test's own directory, never in the home.
  if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome_ = old;
  setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);

  messages_ = root_ / "messages";
  messageFd_ = open(messages_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  oldMessageFd_ = SetConsoleMessageFd(messageFd_);

  Settings = TSettings{};
  CommandDictionary.reset();
  PendingCommand.clear();
  ResourceFileName.clear();
  StartMemAvail = 0;
  KeyboardRateHook = [] {};
  // The screen mode a test chose does not reach the next one.
  TScreen::ScreenMode = smFollowTerminal;
  FreeModeActive = false;
  SetStreamFatalHandler({});
  TView::SetCommands(InitialCommands());
}

TZoltApp::~TZoltApp() {
  // The program thread ends before the environment and the hooks change under it. The application
  // object lives on until harness_ is destroyed, which is after root_ has been removed.
  harness_.Stop();
  // An empty optional means the variable was not set at all, which is different from set but
  // empty.
  if (oldConfigHome_) {
    setenv("XDG_CONFIG_HOME", oldConfigHome_->c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  SetStreamFatalHandler({});
  SetConsoleMessageFd(oldMessageFd_);
  if (messageFd_ >= 0) close(messageFd_);
  EditorDialog = &DefaultEditorDialog;
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void TZoltApp::RunStartSteps() {
  started_ = true;
  // The program file is the one the fixture set.
  RunStartStepsAfterProgramFile();
}

std::unique_ptr<TTexApp> TZoltApp::Build(const std::vector<std::string>& arguments) {
  if (!started_) RunStartSteps();
  return std::make_unique<TTexApp>(arguments);
}

TTexApp& TZoltApp::Start(const std::vector<std::string>& arguments) {
  // Ownership passes to the harness, so app_ stays valid after Quit, until the fixture goes away.
  app_ = Build(arguments).release();
  harness_.Start(app_);
  return *app_;
}

// info travels as a bare pointer and must stay valid until the command has been handled on the
// program thread.
void TZoltApp::Command(uint16_t command, void* info) {
  harness_.Post([command, info] {
    TEvent e;
    e.What = evCommand;
    e.Message.Command = command;
    e.Message.InfoPtr = info;
    TProgram::Application->PutEvent(e);
  });
}

void TZoltApp::Quit() {
  Command(cmQuit);
  // EXPECT rather than ASSERT: should the program still be running, Stop must end its thread
  // before the end steps run.
  EXPECT_TRUE(harness_.Finished()) << "the program did not end on cmQuit";
  harness_.Stop();
  RunEndSteps();
}

// The leading :: picks the free function; without it the method would call itself.
void TZoltApp::RunEndSteps() {
  ::RunEndSteps();
}

std::string TZoltApp::Messages() const {
  return ReadFile(messages_);
}

std::string TZoltApp::ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void TZoltApp::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The length comes from the view, so zero bytes within the data are written as well.
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
