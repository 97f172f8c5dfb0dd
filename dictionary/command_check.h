// The check of a command name the user has just finished: a name neither the dictionary nor the
// text's own definitions know is put to the user, who adds it, ignores it or cancels (and then
// goes back behind the word to correct it).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class TextBuffer;
class TCommandDictionary;
class DefinedNames;

// The question, with the word as its one "%s" parameter. The carriage return breaks the line in
// the message box.
inline constexpr std::string_view kCommandQuestion =
    "Das Wort: »%s«\rgehört nicht zum Syntax!! Soll es in den Syntax aufgenommen werden?";

// The question's text for word.
std::string CommandQuestionText(std::string_view word);

enum class CheckAnswer { Yes, No, Cancel };

enum class CheckResult {
  NoWord,     // no command word before the cursor
  Known,      // in the dictionary or defined by the text
  Added,      // answered Yes: now in the dictionary, which is marked modified
  Ignored,    // answered No
  Cancelled,  // answered otherwise: the cursor is to return behind the word
};

// Asks the user about word and returns the answer.
using CheckQuestion = std::function<CheckAnswer(std::string_view word)>;

// Checks the command word before cursor (see CommandWordAt). names may be null (no definitions
// of the text are known); without a dictionary nothing is checked.
CheckResult CheckCommandWord(const TextBuffer& text, size_t cursor, bool editingKey,
                             TCommandDictionary* dictionary, const DefinedNames* names,
                             const CheckQuestion& ask);
