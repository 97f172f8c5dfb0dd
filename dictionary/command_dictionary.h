// The command dictionary: the sorted list of LaTeX command names the editor knows, kept in
// memory for the whole run, stored in the dictionary file (".SYN") and exported to and imported
// from a plain text file (".STX") that the user edits like any text.
//
// Dictionary file, all numbers little-endian:
//   0   19  "TeX-Zolt-Syntaxfile"
//   19   1  0x1A
//   20   2  Count  signed 16-bit number of entries
//   22   2  Limit  signed 16-bit room for entries (at least Count)
//   24   2  Delta  signed 16-bit growth step
//   26      Count entries in the collection's order, each a length byte and that many bytes
//   end  1  duplicates: 1 when the collection admits duplicates, else 0
// A number beyond 0x7FFF (no 16-bit file of the old program holds one; the host has no entry
// limit) is written as 0xFFFF followed by the number as a 32-bit value. Loading refuses the
// whole file when the first 20 bytes differ, a number is negative, or the file ends before the
// entries and the duplicates byte; bytes after the duplicates byte are not looked at. Entries
// out of order are sorted, since the lookup halves the range.
//
// Text file: one entry per line, each ended by CR LF. Reading takes LF or CR LF as the line end
// and the first 255 bytes of a longer line.
//
// Files are written beside their final name and renamed over it, so a failed write never
// destroys the file on disk.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tv/objects/string_collection.h"

// The messages of the dictionary; every one but Reloaded is an error.
enum class DictionaryMessage {
  LoadError,       // "Fehler beim Laden der Syntax-Datei!"
  SaveError,       // "Fehler beim Abspeichern der Syntax-Datei!"
  TextOpenError,   // "Die Syntax-Textdatei läßt sich nicht öffnen!"
  TextReadError,   // "Fehler beim Lesen der Syntax-Textdatei!"
  TextWriteError,  // "Fehler beim Schreiben der Syntax-Textdatei!"
  Reloaded,        // "Syntax-Begriffe erneut nachgeladen!" (information)
};

// The German text of a message.
std::string_view DictionaryMessageText(DictionaryMessage message);
constexpr bool IsDictionaryError(DictionaryMessage message) {
  return message != DictionaryMessage::Reloaded;
}

// What the dictionary asks of the program. Empty functions do nothing (LowMemory: false).
struct DictionaryHooks {
  std::function<void(DictionaryMessage)> Report;  // shows the message
  std::function<bool()> LowMemory;                // memory is below the safety reserve
  std::function<void()> OutOfMemory;              // the application's out-of-memory message
};

// The two files of the dictionary.
struct DictionaryFiles {
  std::string Dictionary;  // the ".SYN" file
  std::string Text;        // the ".STX" file
};

// The signature and end mark that open a dictionary file.
inline constexpr std::string_view kDictionarySignature = "TeX-Zolt-Syntaxfile\x1A";
// Growth step of a dictionary that starts empty because no file could be loaded.
inline constexpr int kDictionaryDelta = 100;

class TCommandDictionary : public TStringCollection {
 public:
  enum class Start { Load, Empty };

  // With Start::Load: LoadDictionary from files.Dictionary (a failure is reported and leaves
  // the dictionary empty). With Start::Empty: an empty dictionary, no file is read.
  TCommandDictionary(DictionaryFiles files, DictionaryHooks hooks, Start start = Start::Load);
  ~TCommandDictionary() override = default;

  // Set when a name was added (by the command check), cleared whenever the dictionary was
  // loaded from or stored to its file.
  bool DictionaryModified = false;

  // Exact, case-sensitive lookup.
  using TSortedCollection::Search;
  bool Search(std::string_view name) const;

  // Writes the dictionary file; returns false (after the message) when it could not be written,
  // the file on disk is then unchanged. Clears DictionaryModified in any case.
  virtual bool SaveDictionary();
  // Replaces the entries by the lines of the text file (each at its sorted place; an empty line
  // adds nothing), then SaveDictionary. When the text cannot be read the entries stay as they
  // were and false is returned (after the message).
  virtual bool ImportText();
  // Writes every entry on a line of its own; false (after the message) when that failed.
  virtual bool ExportText();
  virtual std::string DictionaryFileName() const { return files_.Dictionary; }
  virtual std::string TextFileName() const { return files_.Text; }

  const DictionaryFiles& Files() const { return files_; }
  const DictionaryHooks& Hooks() const { return hooks_; }

  // The bytes SaveDictionary writes.
  std::string FileBytes() const;

 private:
  void LoadDictionary();
  // Reads the file's content after the signature; false when it is refused.
  bool ReadEntries(TStream& s);
  void Report(DictionaryMessage message) const;
  bool LowMemory() const;

  DictionaryFiles files_;
  DictionaryHooks hooks_;
};

// The program's dictionary: made when the application starts, disposed of at the end.
extern std::unique_ptr<TCommandDictionary> CommandDictionary;

// After the window of the text file was closed: imports the text file into the dictionary
// (which saves it), loads the dictionary anew from its file and reports Reloaded. When the
// import fails the dictionary stays as it was (names added since the last save are kept) and
// false is returned. dictionary must not be empty.
bool ReloadDictionary(std::unique_ptr<TCommandDictionary>& dictionary);
