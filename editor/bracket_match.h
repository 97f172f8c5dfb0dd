// Bracket pairs: the bracket at the cursor and its partner light up in the signal colour after a
// cursor key or a typed bracket, and cmMatchBracket puts the cursor on the partner. The partner
// is found by counting the brackets of the same kind only; nothing is skipped (comments,
// escaped brackets and verbatim text count like all others).
#pragma once

#include <cstddef>
#include <optional>

#include "tv/editors/text_buffer.h"

class TTeXEditWindow;

// The bracket pairs, each opening bracket before its partner.
inline constexpr char kBracketPairs[] = "()[]{}<>";

// The offset of the partner of the bracket at `at`; none when the character there is no bracket
// or has no partner.
std::optional<size_t> FindPartnerBracket(const TextBuffer& text, size_t at);
// The offset of the next occurrence of the character at `at` behind it; none at the end.
std::optional<size_t> FindNextSameChar(const TextBuffer& text, size_t at);

// Paints the bracket and its partner: the character before the cursor when typed (a bracket key
// was pressed), else the one at the cursor. Nothing when the cursor is at the end of the text, no
// bracket is there or it has no partner.
void ShowBracketPair(TTeXEditWindow& window, bool typed);
// Takes a shown pair back to the normal colour.
void HideBracketPair(TTeXEditWindow& window);
// cmMatchBracket: the cursor onto the partner of the bracket at the cursor, or, on any other
// character, onto the next occurrence of that character (from one "$" to the next).
void MatchBracket(TTeXEditWindow& window);
