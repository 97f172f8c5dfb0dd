#include "dictionary/command_dictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "tv/editors/text_file.h"
#include "tv/objects/buf_stream.h"
#include "tv/objects/memory_stream.h"

std::unique_ptr<TCommandDictionary> CommandDictionary;

namespace {

constexpr size_t kFileBufferSize = 1024;
// Numbers up to this are written as they are; larger ones behind kNumberEscape.
constexpr uint32_t kLargestPlainNumber = 0x7FFF;
constexpr uint16_t kNumberEscape = 0xFFFF;
constexpr size_t kMaxEntryLength = 255;

void WriteNumber(TStream& s, int value) {
  const auto v = static_cast<uint32_t>(std::max(value, 0));
  if (v <= kLargestPlainNumber) {
    s.WriteU16(static_cast<uint16_t>(v));
  } else {
    s.WriteU16(kNumberEscape);
    s.WriteU32(v);
  }
}

// Reads a number written by WriteNumber; false for a negative one or a short stream.
bool ReadNumber(TStream& s, int& value) {
  const uint16_t raw = s.ReadU16();
  if (s.Status != stOk) return false;
  if (raw == kNumberEscape) {
    const uint32_t wide = s.ReadU32();
    if (s.Status != stOk || wide > static_cast<uint32_t>(INT_MAX)) return false;
    value = static_cast<int>(wide);
    return true;
  }
  if (raw > kLargestPlainNumber) return false;  // a negative 16-bit number
  value = raw;
  return true;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

enum class TextRead { Ok, OpenError, ReadError };

// Reads the lines of a text file: LF or CR LF ends a line, a longer line gives its first 255
// bytes (not splitting a UTF-8 character), empty lines are left out.
TextRead ReadLines(const std::string& path, std::vector<std::string>& lines) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st;
  if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
    return TextRead::OpenError;
  std::string line;
  bool cut = false;  // the line was longer than what is kept of it
  auto endLine = [&] {
    if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
    line.resize(TStream::CutStr(line).size());
    if (!line.empty()) lines.push_back(line);
    line.clear();
    cut = false;
  };
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return TextRead::ReadError;
    if (n == 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      const char c = buffer[static_cast<size_t>(i)];
      if (c == '\n') {
        endLine();
      } else if (line.size() <= kMaxEntryLength) {  // one byte more than kept, for a CR
        line += c;
      } else {
        cut = true;
      }
    }
  }
  if (!line.empty()) endLine();
  return TextRead::Ok;
}

}  // namespace

std::string_view DictionaryMessageText(DictionaryMessage message) {
  switch (message) {
    case DictionaryMessage::LoadError:
      return "Fehler beim Laden der Syntax-Datei!";
    case DictionaryMessage::SaveError:
      return "Fehler beim Abspeichern der Syntax-Datei!";
    case DictionaryMessage::TextOpenError:
      return "Die Syntax-Textdatei läßt sich nicht öffnen!";
    case DictionaryMessage::TextReadError:
      return "Fehler beim Lesen der Syntax-Textdatei!";
    case DictionaryMessage::TextWriteError:
      return "Fehler beim Schreiben der Syntax-Textdatei!";
    case DictionaryMessage::Reloaded:
      return "Syntax-Begriffe erneut nachgeladen!";
  }
  return {};
}

TCommandDictionary::TCommandDictionary(DictionaryFiles files, DictionaryHooks hooks, Start start)
    : TStringCollection(0, kDictionaryDelta), files_(std::move(files)), hooks_(std::move(hooks)) {
  if (start == Start::Load) LoadDictionary();
}

bool TCommandDictionary::Search(std::string_view name) const {
  const std::string key(name);
  int index = 0;
  return SearchString(key, index);
}

void TCommandDictionary::Report(DictionaryMessage message) const {
  if (hooks_.Report) hooks_.Report(message);
}

bool TCommandDictionary::LowMemory() const {
  if (!hooks_.LowMemory || !hooks_.LowMemory()) return false;
  if (hooks_.OutOfMemory) hooks_.OutOfMemory();
  return true;
}

void TCommandDictionary::LoadDictionary() {
  {
    TBufStream s(files_.Dictionary, stOpenRead, kFileBufferSize);
    if (LowMemory()) {
      // reported by the application
    } else if (s.Status != stOk) {
      Report(DictionaryMessage::LoadError);
    } else if (!ReadEntries(s)) {
      // Refused as a whole: never a half dictionary.
      FreeAll();
      SetLimit(0);
      SetDelta(kDictionaryDelta);
      Duplicates = false;
      Report(DictionaryMessage::LoadError);
    }
  }
  DictionaryModified = false;
}

bool TCommandDictionary::ReadEntries(TStream& s) {
  char signature[kDictionarySignature.size()];
  s.Read(signature, sizeof signature);
  if (s.Status != stOk || std::string_view(signature, sizeof signature) != kDictionarySignature) {
    return false;
  }
  int count = 0, limit = 0, delta = 0;
  if (!ReadNumber(s, count) || !ReadNumber(s, limit) || !ReadNumber(s, delta)) return false;
  // Every entry takes at least its length byte, and the duplicates byte follows them.
  if (count >= s.Remaining()) return false;

  std::vector<std::unique_ptr<std::string>> entries;
  entries.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto entry = std::make_unique<std::string>(s.ReadStr());
    if (s.Status != stOk) return false;
    entries.push_back(std::move(entry));
  }
  const uint8_t duplicates = s.ReadU8();
  if (s.Status != stOk) return false;

  FreeAll();
  for (auto& entry : entries) items_.push_back(entry.release());
  SetDelta(delta);
  // The room is kept as the file gives it (at least Count), so that the file is written back
  // byte for byte; a room beyond what 16 bits hold is not reserved ahead.
  SetLimit(std::min(limit, std::max(count, static_cast<int>(kLargestPlainNumber))));
  Duplicates = duplicates != 0;
  auto before = [this](const void* a, const void* b) { return Compare(a, b) < 0; };
  if (!std::is_sorted(items_.begin(), items_.end(), before))
    std::stable_sort(items_.begin(), items_.end(), before);
  return true;
}

std::string TCommandDictionary::FileBytes() const {
  TMemoryStream s;
  s.Write(kDictionarySignature.data(), kDictionarySignature.size());
  WriteNumber(s, Count());
  WriteNumber(s, Limit());
  WriteNumber(s, Delta());
  for (int i = 0; i < Count(); ++i) PutItem(s, At(i));
  s.WriteU8(Duplicates ? 1 : 0);
  const std::vector<uint8_t>& data = s.Data();
  return std::string(data.begin(), data.end());
}

bool TCommandDictionary::SaveDictionary() {
  bool saved = false;
  // Memory is checked before anything is written, so that the old file stays whole.
  if (!LowMemory()) {
    const std::string bytes = FileBytes();
    saved = SaveFileAtomically(files_.Dictionary, bytes, {}, false) == FileResult::Ok;
    if (!saved) Report(DictionaryMessage::SaveError);
  }
  DictionaryModified = false;
  return saved;
}

bool TCommandDictionary::ExportText() {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    text += *StrAt(i);
    text += "\r\n";
  }
  switch (SaveFileAtomically(files_.Text, text, {}, false)) {
    case FileResult::Ok:
      return true;
    case FileResult::WriteError:
      Report(DictionaryMessage::TextWriteError);
      return false;
    default:
      Report(DictionaryMessage::TextOpenError);
      return false;
  }
}

bool TCommandDictionary::ImportText() {
  std::vector<std::string> lines;
  switch (ReadLines(files_.Text, lines)) {
    case TextRead::Ok:
      break;
    case TextRead::OpenError:
      Report(DictionaryMessage::TextOpenError);
      return false;
    case TextRead::ReadError:
      Report(DictionaryMessage::TextReadError);
      return false;
  }
  FreeAll();
  for (const std::string& line : lines) InsertString(line);
  SaveDictionary();
  return true;
}

bool ReloadDictionary(std::unique_ptr<TCommandDictionary>& dictionary) {
  if (!dictionary->ImportText()) return false;
  auto reloaded = std::make_unique<TCommandDictionary>(dictionary->Files(), dictionary->Hooks());
  dictionary = std::move(reloaded);
  if (dictionary->Hooks().Report) dictionary->Hooks().Report(DictionaryMessage::Reloaded);
  return true;
}
