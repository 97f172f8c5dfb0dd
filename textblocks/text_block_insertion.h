// Putting a text block into an editor's text. A block is inserted as bytes (the shipped blocks
// are ASCII wherever they can be, so they suit every encoding); its line breaks become the line
// end of the text it goes into, so that a block never mixes LF and CR LF in one text.
#pragma once

#include <string>
#include <string_view>

#include "tv/editors/text_buffer.h"

class TEditor;

// text with every line break (CR LF or LF) written as lineEnd; a CR alone stays as it is.
std::string WithLineEnds(std::string_view text, LineEnding lineEnd);

// Inserts text at the cursor of editor (in place of its selection, if any), not selected, and
// scrolls the cursor into view.
void InsertTextBlock(TEditor& editor, std::string_view text);
