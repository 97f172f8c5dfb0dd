#include "settings/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/atomic_file.h"
#include "base/console_message.h"
#include "base/own_file_name.h"
#include "settings/settings.h"
#include "settings/template_trust.h"
#include "tv/platform/regular_file.h"

std::function<void()> KeyboardRateHook = [] {};

namespace {

constexpr const char* kLoadError = "Fehler beim Laden der Grundeinstellungen!";
constexpr const char* kSaveError = "Fehler beim Abspeichern der Grundeinstellungen!";

// Reads up to size bytes; returns the number read, or -1 on a read error.
ssize_t ReadFully(int fd, unsigned char* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t got = read(fd, buffer + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

// One load attempt: the first name, else the second; reads one record into Settings. True when
// the record now in Settings is the first name's.
bool LoadFrom(const std::string& first, const std::string& second) {
  // Only a regular file: a FIFO in its place must not hang the start.
  int fd = OpenRegularFile(first, O_RDONLY);
  const bool isFirst = fd >= 0;
  if (fd < 0 && second != first) fd = OpenRegularFile(second, O_RDONLY);
  if (fd < 0) {
    WriteConsoleMessage(std::string(kLoadError) + "\r\n");
    return false;
  }
  bool read = false;
  unsigned char record[kSettingsSize];
  if (ReadFully(fd, record, sizeof record) != static_cast<ssize_t>(sizeof record)) {
    WriteConsoleMessage(kLoadError);
    ApplyDefaults();
  } else {
    std::memcpy(&Settings, record, sizeof record);
    if (KeyboardRateHook) KeyboardRateHook();
    read = true;
  }
  close(fd);
  return read && isFirst;
}

}  // namespace

void LoadSettings() {
  const std::string ownName = OwnFileName(".INI");
  LoadFrom(ownName, ownName);
  // The installation's templates (or the defaults): trusted, whatever the current directory
  // holds.
  const TSettings installation = Settings;
  const bool fromCurrentDirectory =
      !Settings.UseProgramDir && LoadFrom(kCurrentDirSettingsFile, ownName);
  NoteLoadedTemplates(installation, fromCurrentDirectory);
}

bool SaveSettings() {
  const std::string name = Settings.UseProgramDir ? OwnFileName(".INI") : kCurrentDirSettingsFile;
  // Written whole or not at all: a full disk leaves the old file, not an empty one.
  const std::string_view record(reinterpret_cast<const char*>(&Settings), kSettingsSize);
  if (WriteFileAtomically(name, record) == WriteOutcome::Written) {
    RecordWrittenTemplates();
    return true;
  }
  WriteConsoleMessage(kSaveError);
  return false;
}
