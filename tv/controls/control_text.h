// Text helpers the controls share: hot keys marked with "~", and moving through UTF-8 text by
// whole characters (a valid multi-byte sequence is one character, any other byte is one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tv/platform/event.h"

// The hot key of a "~"-marked text: the first character after the first "~", as an upper-case
// ASCII letter or digit; 0 when there is none.
char HotKey(std::string_view text);
// The Alt key code of a letter or digit (kbAltA ... kbAlt0); 0 for anything else.
uint16_t GetAltCode(char ch);
// True when event is a key event that selects hot key `hot`: its Alt code, or (when plainToo)
// the letter typed without Alt.
bool IsHotKeyEvent(const TEvent& event, char hot, bool plainToo);

// The character a key event types (its Unicode character, or the code page 437 character of
// its low byte); 0 for keys that type nothing (below blank).
char32_t TypedChar(const TKeyEventData& key);

// Byte position of the character after (before) the one at pos; clamps at the ends.
size_t NextCharPos(std::string_view text, size_t pos);
size_t PrevCharPos(std::string_view text, size_t pos);
// pos moved back to the start of the character it points into.
size_t CharBoundary(std::string_view text, size_t pos);
// Characters between the byte positions from and to (from <= to).
int CharsBetween(std::string_view text, size_t from, size_t to);
// Byte position n characters after pos (clamped at the end).
size_t AdvanceChars(std::string_view text, size_t pos, int n);
// The longest prefix of text of at most maxBytes bytes that does not split a character.
std::string_view CutAtChar(std::string_view text, size_t maxBytes);
