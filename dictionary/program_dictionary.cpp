/*
 * Connects the command dictionary to the running program: it supplies the file names and callbacks
 * from which LoadCommandDictionary builds the global CommandDictionary, and turns a message box's
 * answer into a CheckAnswer. SaveCommandDictionaryAtEnd ends that object's life and saves it first
 * if it was modified.
 */
#include "dictionary/program_dictionary.h"

#include <string>

#include "base/console_message.h"
#include "base/own_file_name.h"
#include "tv/app/program.h"
#include "tv/controls/message_hook.h"
#include "tv/views/modal_host.h"
#include "tv/views/view_constants.h"
#include "ui/show_message.h"

DictionaryFiles ProgramDictionaryFiles() {
  return {OwnFileName(".SYN"), OwnFileName(".STX")};
}

DictionaryHooks ProgramDictionaryHooks() {
  DictionaryHooks hooks;
  hooks.Report = [](DictionaryMessage message) {
    const std::string_view text = DictionaryMessageText(message);
    if (ModalHost() == nullptr) {
      WriteConsoleMessage(std::string(text) + "\r\n");
      return;
    }
    ProgramTextBox(text, (IsDictionaryError(message) ? mfError : mfInformation) | mfOKButton);
  };
  // The application is looked up at each call, so the hooks can be built before it exists; without
  // one, memory counts as not low.
  hooks.LowMemory = [] { return TProgram::Application && TProgram::Application->LowMemory(); };
  hooks.OutOfMemory = [] {
    if (TProgram::Application) TProgram::Application->OutOfMemory();
  };
  return hooks;
}

void LoadCommandDictionary() {
  CommandDictionary =
      std::make_unique<TCommandDictionary>(ProgramDictionaryFiles(), ProgramDictionaryHooks());
}

void SaveCommandDictionaryAtEnd() {
  // The null test makes a call without a loaded dictionary, or a second call, harmless.
  if (CommandDictionary && CommandDictionary->DictionaryModified)
    CommandDictionary->SaveDictionary();
  CommandDictionary.reset();
}

CheckAnswer AskAboutCommandWord(std::string_view word) {
  const TFormatParam params[] = {TFormatParam(word)};
  switch (ProgramMessageBox(kCommandQuestion, params, mfConfirmation | mfYesNoCancel)) {
    case cmYes:
      return CheckAnswer::Yes;
    case cmNo:
      return CheckAnswer::No;
    default:
      return CheckAnswer::Cancel;
  }
}
