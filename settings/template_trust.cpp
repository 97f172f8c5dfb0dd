/*
 * Decides whether the command templates now in Settings may run without a question, by comparing a
 * digest of them with known ones. NoteLoadedTemplates must run first: it records the
 * installation's digest and whether the loaded templates count as the user's own. A run command
 * then goes through EnsureTemplatesTrusted, which asks only when neither that flag nor a known
 * digest settles it. Answers live in State for this run and, for Always, as lines in the store
 * file, where RecordWrittenTemplates also adds what the editor saves.
 */
#include "settings/template_trust.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/atomic_file.h"
#include "base/sha256.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/template_trust_question.h"

namespace {

// One template field: what the question calls it and where it is.
struct TTemplateField {
  std::string label;
  // A view into the settings record, so it must not outlive that record or a change to it.
  std::string_view text;
};

// Both the shown list and the digest come from here. Adding, dropping or moving an entry changes
// the digests, so lines already in the store would no longer match.
std::vector<TTemplateField> TemplateFields(const TSettings& s) {
  std::vector<TTemplateField> fields = {
      {"TeX-Compiler", s.CompilerCall1.View()},
      {"Compiler 2", s.CompilerCall[0].View()},
      {"Compiler 3", s.CompilerCall[1].View()},
      {"Compiler 4", s.CompilerCall[2].View()},
      {"Previewer", s.PreviewerCall.View()},
      {"DVI-Druck", s.DviPrintCall.View()},
      {"Tool 1", s.ToolCall[0].View()},
      {"Tool 2", s.ToolCall[1].View()},
      {"Tool 3", s.ToolCall[2].View()},
      {"Druckoption Startseite", s.OptStartPage.View()},
      {"Druckoption Endseite", s.OptEndPage.View()},
      {"Druckoption Wiederholungen", s.OptRepetitions.View()},
      {"Druckoption Kopien", s.OptCopies.View()},
      {"Druckoption ungerade Seiten", s.OptOddPages.View()},
      {"Druckoption gerade Seiten", s.OptEvenPages.View()},
  };
  return fields;
}

struct TTrustState {
  // The templates read are the user's own: no current-directory file, or one whose templates
  // are the installation's, the defaults or written by this editor. Later changes in the
  // dialogs are the user's own then.
  bool ownTemplates = true;
  std::string installationDigest;
  std::set<std::string> acceptedThisRun;
};

TTrustState& State() {
  static TTrustState state;
  return state;
}

// ApplyDefaults works on the global record only, so that record is saved, overwritten and put
// back.
std::string DefaultsDigest() {
  const TSettings saved = Settings;
  ApplyDefaults();
  const std::string digest = TemplatesDigest(Settings);
  Settings = saved;
  return digest;
}

std::string CurrentDirectory() {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  return ec ? std::string() : here.string();
}

// The store's lines: "w <digest>" written by this editor, "a <digest> <directory>" accepted.
std::vector<std::string> StoreLines() {
  std::vector<std::string> lines;
  const std::string name = TrustStoreFileName();
  if (name.empty()) return lines;
  std::ifstream in(name, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool StoreHas(const std::string& line) {
  for (const std::string& known : StoreLines())
    if (known == line) return true;
  return false;
}

// The file is rewritten whole with the new line at its end; a line already there is not added
// twice.
void StoreAdd(const std::string& line) {
  const std::string name = TrustStoreFileName();
  if (name.empty() || StoreHas(line)) return;
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::path(name).parent_path();
  std::filesystem::create_directories(dir, ec);
  ::chmod(dir.c_str(), 0700);
  std::string bytes;
  for (const std::string& known : StoreLines()) bytes += known + "\n";
  bytes += line + "\n";
  WriteOptions options;
  options.newFileMode = 0600;
  // A failure only means the question comes again next time.
  WriteFileAtomically(name, bytes, options);
}

std::string WrittenLine(const std::string& digest) {
  return "w " + digest;
}

std::string AcceptedLine(const std::string& digest, const std::string& directory) {
  return "a " + digest + " " + directory;
}

// Answers of the user are left out here, unlike in DigestTrusted: templates that were merely
// accepted must not set ownTemplates, or RecordWrittenTemplates would record them as the editor's
// own.
bool DigestIsOwn(const std::string& digest) {
  return digest == State().installationDigest || digest == DefaultsDigest() ||
         StoreHas(WrittenLine(digest));
}

bool DigestTrusted(const std::string& digest) {
  return DigestIsOwn(digest) || State().acceptedThisRun.count(digest) > 0 ||
         StoreHas(AcceptedLine(digest, CurrentDirectory()));
}

}  // namespace

std::vector<std::string> TemplateLines(const TSettings& settings) {
  std::vector<std::string> lines;
  for (const TTemplateField& field : TemplateFields(settings))
    if (!field.text.empty()) lines.push_back(field.label + ": " + std::string(field.text));
  return lines;
}

// The fields "ab" and "c" give 2:ab1:c, but "a" and "bc" give 1:a2:bc; an empty field still adds
// 0:.
std::string TemplatesDigest(const TSettings& settings) {
  // Each field with its length, so that moving text from one field to the next changes it.
  std::string all;
  for (const TTemplateField& field : TemplateFields(settings)) {
    all += std::to_string(field.text.size());
    all += ':';
    all += field.text;
  }
  return Sha256Hex(all);
}

// A value that is not an absolute path counts as unset, so a relative XDG_CONFIG_HOME falls
// through to HOME.
std::string TrustStoreFileName() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config == '/') return std::string(config) + "/zolt/trusted-templates";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::string(home) + "/.config/zolt/trusted-templates";
  return {};
}

void NoteLoadedTemplates(const TSettings& installation, bool fromCurrentDirectory) {
  TTrustState& state = State();
  state.acceptedThisRun.clear();
  // Must be set before the next line, since DigestIsOwn compares with it.
  state.installationDigest = TemplatesDigest(installation);
  state.ownTemplates = !fromCurrentDirectory || DigestIsOwn(TemplatesDigest(Settings));
}

// Without ownTemplates the digest is taken anew at each call, so templates changed after an answer
// no longer match that answer.
bool TemplatesTrusted() {
  return State().ownTemplates || DigestTrusted(TemplatesDigest(Settings));
}

bool AskTrustForTemplates() {
  const std::string digest = TemplatesDigest(Settings);
  const std::string directory = CurrentDirectory();
  switch (
      AskAboutTemplates(TemplateLines(Settings),
                        (std::filesystem::path(directory) / kCurrentDirSettingsFile).string())) {
    case TTrustAnswer::Always:
      // Falls through to Yes so that the answer counts for this run even when the store cannot be
      // written.
      StoreAdd(AcceptedLine(digest, directory));
      [[fallthrough]];
    case TTrustAnswer::Yes:
      State().acceptedThisRun.insert(digest);
      return true;
    case TTrustAnswer::No:
      break;
  }
  return false;
}

bool EnsureTemplatesTrusted() {
  return TemplatesTrusted() || AskTrustForTemplates();
}

void RecordWrittenTemplates() {
  if (State().ownTemplates) StoreAdd(WrittenLine(TemplatesDigest(Settings)));
}
