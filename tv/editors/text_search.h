// Forward search in a text: a find string (UTF-8, as the dialogs hold it) is put into the
// text's encoding once and then matched, case-sensitively or ignoring the case of ASCII and
// Latin-1 letters (the German umlauts among them), optionally as a whole word only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tv/editors/text_buffer.h"

class TextSearch {
 public:
  // Compiles pattern for text. A character the text's encoding cannot hold makes a pattern that
  // matches nothing, as does an empty pattern.
  TextSearch(const TextBuffer& text, std::string_view pattern_utf8, bool case_sensitive,
             bool whole_words);

  // Start of the first match at or after from, or nothing.
  std::optional<size_t> FindNext(const TextBuffer& text, size_t from) const;
  // Byte length of every match.
  size_t Length() const { return primary_.size(); }

 private:
  bool MatchesAt(const TextBuffer& text, size_t pos) const;
  // Whether the pattern's bytes match the bytes at data (Length() of them).
  bool BytesMatch(const char* data) const;

  // The pattern's bytes and, byte for byte, those of its other case (the same bytes where a
  // character has no other case of the same length); a text byte matches either.
  std::string primary_;
  std::string alternate_;
  size_t anchor_ = 0;  // the pattern byte the scan looks for: the rarest in running text
  bool whole_words_;
  bool valid_ = true;  // false: the pattern can match nothing
};

// A match at pos of length len is a whole word: no word character touches it on either side.
bool IsWholeWordAt(const TextBuffer& text, size_t pos, size_t len);
