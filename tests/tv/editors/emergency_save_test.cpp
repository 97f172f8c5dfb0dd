// Emergency copies: what SaveAll writes, that a dying process writes them on the signals that
// end it, and the question when a file with a newer copy is opened.
#include "tv/editors/emergency_save.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <memory>

#include "tests/tv/editors/editor_fixture.h"
#include "tests/tv/editors/temp_dir.h"
#include "tv/platform/terminal_signals.h"

namespace {

std::unique_ptr<TFileEditor> EditorOn(const std::string& name, const std::string& text,
                                      bool modified) {
  auto ed = std::make_unique<TFileEditor>(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, name);
  ed->SetText(text);
  ed->Modified = modified;
  return ed;
}

// Sets a file's modification time to now + seconds.
void Touch(const std::string& path, int seconds) {
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec += seconds;
  times[1] = times[0];
  utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace

TEST_F(EditorTest, EmergencySaveCopiesEveryModifiedText) {
  Open("");
  const std::string pid = std::to_string(getpid());
  auto named = EditorOn(File("diss.tex"), "getippt\r\nmit ä", true);
  auto clean = EditorOn(File("clean.tex"), "unverändert", false);
  auto first = EditorOn("", "ohne Namen 1", true);
  auto second = EditorOn("", "ohne Namen 2", true);
  auto clip = EditorOn("", "Zwischenablage", true);
  TEditor::Clipboard = clip.get();

  // The fixture's own unnamed editor is unmodified and writes nothing.
  EXPECT_EQ(emergency_save::SaveAll(), 3);
  EXPECT_EQ(ReadFileBytes(File("diss.tex.save")), "getippt\r\nmit ä");
  EXPECT_FALSE(std::filesystem::exists(File("clean.tex.save")));
  EXPECT_EQ(ReadFileBytes(File("OhneName-" + pid + ".save")), "ohne Namen 1");
  EXPECT_EQ(ReadFileBytes(File("OhneName-" + pid + "-2.save")), "ohne Namen 2");
  struct stat st;
  ASSERT_EQ(stat(File("diss.tex.save").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // the text may be private
  TEditor::Clipboard = clipboard_.get();
}

TEST_F(EditorTest, EmergencyCopyGoesToTheCurrentDirectoryWhenItsOwnRefuses) {
  Open("");
  std::filesystem::create_directory(File("ro"));
  auto ed = EditorOn(File("ro/kapitel.tex"), "Text", true);
  ::chmod(File("ro").c_str(), 0555);
  ::chmod(h_.Dir().c_str(), 0777);
  {
    Unprivileged user;
    EXPECT_EQ(emergency_save::SaveAll(), 1);
  }
  EXPECT_FALSE(std::filesystem::exists(File("ro/kapitel.tex.save")));
  EXPECT_EQ(ReadFileBytes(File("kapitel.tex.save")), "Text");
  // A link planted where the copy goes is not followed.
  ::chmod(File("ro").c_str(), 0755);
  WriteFileBytes(File("victim"), "unberührt");
  std::filesystem::create_symlink(File("victim"), File("ro/kapitel.tex.save"));
  std::filesystem::remove(File("kapitel.tex.save"));
  emergency_save::SaveAll();
  EXPECT_EQ(ReadFileBytes(File("victim")), "unberührt");
  EXPECT_EQ(ReadFileBytes(File("kapitel.tex.save")), "Text");
}

// A process killed by one of the ending signals leaves the copy and dies of that signal; so
// does one that ends through std::terminate (an uncaught exception), with SIGABRT.
TEST(EmergencySaveOnSignals, TheDyingProcessLeavesItsCopies) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer keeps SIGSEGV for its own report and ends the process itself.
  const int signals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT, 0};
#else
  const int signals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGSEGV, 0};
#endif
  for (int sig : signals) {
    SCOPED_TRACE(sig ? strsignal(sig) : "std::terminate");
    TempDir dir;
    const std::string name = dir / "diss.tex";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!terminal_signals::Install(nullptr)) _exit(3);
      emergency_save::Install();
      auto ed = EditorOn(name, "ungesichert", true);
      const int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, STDERR_FILENO);
      if (sig == 0) std::terminate();
      kill(getpid(), sig);  // from "another process": SI_USER, like kill(1)
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), sig ? sig : SIGABRT);
    EXPECT_EQ(ReadFileBytes(name + ".save"), "ungesichert");
  }
}

// Ctrl+C typed on a terminal whose line discipline makes signals (a shell started from the
// editor shares it) reaches the editor from the kernel; it is not an outside request to end.
TEST(EmergencySaveOnSignals, ACtrlCFromTheTerminalIsIgnored) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string slaveName = ptsname(master);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setsid();
    const int slave = open(slaveName.c_str(), O_RDWR);  // becomes the controlling terminal
    termios t;
    tcgetattr(slave, &t);
    t.c_lflag |= ISIG;
    tcsetattr(slave, TCSANOW, &t);
    if (!terminal_signals::Install(nullptr)) _exit(3);
    [[maybe_unused]] ssize_t w = write(ready[1], "r", 1);
    usleep(300 * 1000);
    _exit(7);  // still alive: the Ctrl+C did not end us
  }
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(write(master, "\x03", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << status;
  close(master);
  close(ready[0]);
  close(ready[1]);
}

TEST_F(EditorTest, ANewerEmergencyCopyIsOfferedWhenTheFileIsOpened) {
  const std::string name = File("diss.tex");
  const std::string copy = name + ".save";
  struct Case {
    const char* what;
    uint16_t answer;
    int copyAge;  // seconds of the copy's time after the file's
    const char* text;
    bool asked;
  };
  const Case cases[] = {
      {"taken", cmYes, 5, "aus der Notkopie", true},
      {"declined", cmNo, 5, "auf der Platte", true},
      {"older copy", cmYes, -5, "auf der Platte", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(name, "auf der Platte");
    WriteFileBytes(copy, "aus der Notkopie");
    Touch(name, 0);
    Touch(copy, c.copyAge);
    DialogScript::Reset();
    DialogScript::Answer(c.answer);
    auto ed = EditorOn("", "", false);
    ed->FileName = name;
    ASSERT_TRUE(ed->LoadFile());
    EXPECT_EQ(ed->GetText(0, ed->BufLen()), c.text);
    EXPECT_EQ(!DialogScript::Calls.empty(), c.asked);
    if (c.asked) {
      EXPECT_EQ(DialogScript::Calls[0].Code, edRestoreCopy);
      EXPECT_EQ(DialogScript::Calls[0].FileName, copy);
    }
    // Only a taken copy is removed, and only by a successful save.
    EXPECT_EQ(ed->Modified, c.answer == cmYes && c.asked);
    EXPECT_TRUE(std::filesystem::exists(copy));
    ed->Modified = true;
    ASSERT_TRUE(ed->SaveFile());
    EXPECT_EQ(ReadFileBytes(name), c.text);
    EXPECT_EQ(std::filesystem::exists(copy), !(c.answer == cmYes && c.asked));
  }
  // The copy of a file that is gone is offered too.
  std::filesystem::remove(name);
  WriteFileBytes(copy, "nur noch hier");
  DialogScript::Reset();
  DialogScript::Answer(cmYes);
  Open(name);
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), "nur noch hier");
  EXPECT_TRUE(ed_->Modified);
}
