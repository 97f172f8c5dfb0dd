#include "tv/editors/emergency_save.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "tv/editors/file_editor.h"
#include "tv/platform/terminal_signals.h"

namespace emergency_save {
namespace {

std::vector<TFileEditor*> g_editors;

// Blocks every signal while the list changes.
class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old_);
  }
  ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t old_;
};

// A fixed buffer that text is appended to without allocating; what does not fit is dropped
// and the buffer marked as overflowed.
template <size_t N>
struct FixedText {
  char data[N];
  size_t size = 0;
  bool overflow = false;

  void Clear() {
    size = 0;
    overflow = false;
  }
  void Append(std::string_view s) {
    if (s.size() > N - 1 - size) {
      overflow = true;
      return;
    }
    for (char c : s) data[size++] = c;
    data[size] = '\0';
  }
  void AppendNumber(unsigned long n) {
    char digits[24];
    size_t k = 0;
    do {
      digits[k++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0);
    while (k > 0) {
      const char d[1] = {digits[--k]};
      Append(std::string_view(d, 1));
    }
  }
  const char* CStr() const { return data; }
  std::string_view View() const { return {data, size}; }
};

FixedText<8192> g_name;     // the copy being written
FixedText<16384> g_report;  // what Report writes

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Writes the two runs into the file named by g_name; a symbolic link in its place is not
// followed (a planted link must not make us overwrite another file). Readable by the user only:
// the text may be private.
bool WriteCopy(std::string_view front, std::string_view back) {
  if (g_name.overflow) return false;
  const int fd = open(g_name.CStr(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, front) && WriteAll(fd, back) && fsync(fd) == 0;
  if (close(fd) != 0) ok = false;
  return ok;
}

void ReportLine(std::string_view what, std::string_view name) {
  g_report.Append("ZOLT: ");
  g_report.Append(what);
  g_report.Append(name);
  g_report.Append("\n");
}

// The copy of one modified text; unnamedCount numbers the unnamed ones.
bool SaveOne(TFileEditor& editor, int& unnamedCount) {
  const std::string_view front = editor.Buffer.FrontPart();
  const std::string_view back = editor.Buffer.BackPart();
  const std::string_view file(editor.FileName.data(), editor.FileName.size());
  g_name.Clear();
  if (file.empty()) {
    g_name.Append(kUntitledName);
    g_name.Append("-");
    g_name.AppendNumber(static_cast<unsigned long>(getpid()));
    if (++unnamedCount > 1) {
      g_name.Append("-");
      g_name.AppendNumber(static_cast<unsigned long>(unnamedCount));
    }
    g_name.Append(".save");
    return WriteCopy(front, back);
  }
  g_name.Append(file);
  g_name.Append(".save");
  if (WriteCopy(front, back)) return true;
  // Beside the file was not possible (a directory we may not write): the current directory.
  const size_t slash = file.rfind('/');
  g_name.Clear();
  g_name.Append(slash == std::string_view::npos ? file : file.substr(slash + 1));
  g_name.Append(".save");
  return WriteCopy(front, back);
}

}  // namespace

void Register(TFileEditor* editor) {
  SignalsBlocked blocked;
  g_editors.push_back(editor);
}

void Unregister(TFileEditor* editor) {
  SignalsBlocked blocked;
  g_editors.erase(std::remove(g_editors.begin(), g_editors.end(), editor), g_editors.end());
}

int SaveAll() {
  g_report.Clear();
  int written = 0;
  int unnamedCount = 0;
  TFileEditor* const* editors = g_editors.data();
  const size_t count = g_editors.size();
  for (size_t i = 0; i < count; ++i) {
    TFileEditor* editor = editors[i];
    if (editor == nullptr || !editor->Modified || editor->IsClipboard()) continue;
    if (SaveOne(*editor, unnamedCount)) {
      ++written;
      ReportLine("Notkopie: ", g_name.View());
    } else {
      ReportLine("Notkopie nicht möglich: ", editor->FileName.empty()
                                                 ? std::string_view(kUntitledName)
                                                 : std::string_view(editor->FileName));
    }
  }
  return written;
}

void Report() {
  WriteAll(STDERR_FILENO, g_report.View());
}

std::string CopyName(std::string_view fileName) {
  return std::string(fileName) + ".save";
}

void Install() {
  terminal_signals::SetEmergencyActions([] { SaveAll(); }, &Report);
}

}  // namespace emergency_save
