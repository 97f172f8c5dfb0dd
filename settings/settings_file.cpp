#include "settings/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/console_message.h"
#include "base/own_file_name.h"
#include "settings/settings.h"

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

bool WriteFully(int fd, const unsigned char* data, size_t size) {
  while (size > 0) {
    const ssize_t put = write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

// One load attempt: the first name, else the second; reads one record into Settings.
void LoadFrom(const std::string& first, const std::string& second) {
  int fd = open(first.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && second != first) fd = open(second.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    WriteConsoleMessage(std::string(kLoadError) + "\r\n");
    return;
  }
  unsigned char record[kSettingsSize];
  if (ReadFully(fd, record, sizeof record) != static_cast<ssize_t>(sizeof record)) {
    WriteConsoleMessage(kLoadError);
    ApplyDefaults();
  } else {
    std::memcpy(&Settings, record, sizeof record);
    if (KeyboardRateHook) KeyboardRateHook();
  }
  close(fd);
}

}  // namespace

void LoadSettings() {
  const std::string ownName = OwnFileName(".INI");
  LoadFrom(ownName, ownName);
  if (!Settings.UseProgramDir) LoadFrom(kCurrentDirSettingsFile, ownName);
}

bool SaveSettings() {
  const std::string name = Settings.UseProgramDir ? OwnFileName(".INI") : kCurrentDirSettingsFile;
  const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    WriteConsoleMessage(kSaveError);
    return false;
  }
  bool ok = WriteFully(fd, reinterpret_cast<const unsigned char*>(&Settings), kSettingsSize);
  // A failed close can mean the data never reached the disk: report it like a failed write.
  if (close(fd) != 0) ok = false;
  if (!ok) WriteConsoleMessage(kSaveError);
  return ok;
}
