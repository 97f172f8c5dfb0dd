// The LaTeX editor's line break: Enter indents the new line by the nesting that the broken line
// opens or closes, so that the lines inside a group or an environment stand one blank further
// in than the line that opened it and the closing line one blank less. The paragraph formatter
// and the automatic wrap break lines the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tv/editors/text_buffer.h"

struct TNewLineRule {
  bool EnvIndent = true;   // indentation follows the nesting (the indentation is always kept)
  bool AutoIndent = true;  // without EnvIndent: the new line takes the old one's indentation
};

// The most blanks one line break adds for an opened nesting.
inline constexpr int64_t kMaxIndentStep = 254;

// The nesting change of text: "{" adds 1, "}" subtracts 1; after a backslash the letters "end"
// subtract 1, else "begin" or "item" add 1 (A to Z compared without case, as a prefix, and only
// when all of them lie within text). The character right after a backslash never counts itself,
// so \{ and \} count nothing.
int64_t NestingChange(std::string_view text);

// What Enter inserts at cursor: the text's line end, then the indentation of the new line. The
// indentation is that of the cursor's line as far as it lies left of the cursor; with EnvIndent
// a positive nesting change of the text left of the cursor adds as many blanks (at most
// kMaxIndentStep), a negative one takes as many characters off its end (tabs count as one).
std::string NewLineBytes(const TextBuffer& text, size_t cursor, const TNewLineRule& rule);
// The same for the part of the cursor's line left of the cursor, and the text's line end.
std::string NewLineBytes(std::string_view lineLeftOfCursor, std::string_view lineEnd,
                         const TNewLineRule& rule);
