/*
 * Looks a finished command name up, first in the dictionary and then in the text's own
 * definitions, and turns the user's answer about an unknown one into a result.
 */
#include "dictionary/command_check.h"

#include "dictionary/command_dictionary.h"
#include "dictionary/command_word.h"
#include "dictionary/defined_names.h"
#include "tv/controls/format_str.h"

std::string CommandQuestionText(std::string_view word) {
  return FormatStr(kCommandQuestion, {TFormatParam(word)});
}

CheckResult CheckCommandWord(const TextBuffer& text, size_t cursor, bool editingKey,
                             TCommandDictionary* dictionary, const DefinedNames* names,
                             const CheckQuestion& ask) {
  if (dictionary == nullptr) return CheckResult::NoWord;
  const std::string word = CommandWordAt(text, cursor, editingKey);
  if (word.empty()) return CheckResult::NoWord;
  // Contains, which may scan the whole text, runs only when the dictionary misses.
  if (dictionary->Search(word) || (names && names->Contains(word))) return CheckResult::Known;
  // An empty ask counts as No, since calling it would throw.
  switch (ask ? ask(word) : CheckAnswer::No) {
    case CheckAnswer::Yes:
      dictionary->InsertString(word);
      dictionary->DictionaryModified = true;
      return CheckResult::Added;
    case CheckAnswer::No:
      return CheckResult::Ignored;
    case CheckAnswer::Cancel:
      break;
  }
  return CheckResult::Cancelled;
}
