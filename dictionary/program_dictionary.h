// The command dictionary of the running program: its files beside the program file, its
// messages in the program's message boxes (on the message output before the user interface
// exists and after it is gone), and the question the command check asks.
#pragma once

#include <string_view>

#include "dictionary/command_check.h"
#include "dictionary/command_dictionary.h"

// OwnFileName(".SYN") and OwnFileName(".STX").
DictionaryFiles ProgramDictionaryFiles();
// Error boxes and the information box with an OK button; the application's memory check.
DictionaryHooks ProgramDictionaryHooks();

// At start: CommandDictionary is loaded from its file.
void LoadCommandDictionary();
// At the end: CommandDictionary is saved if it changed, then disposed of.
void SaveCommandDictionaryAtEnd();

// The question about word, as a confirmation with Yes, No and Cancel; Esc counts as Cancel.
CheckAnswer AskAboutCommandWord(std::string_view word);
