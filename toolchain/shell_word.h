// Putting a file name into a command line that /bin/sh runs, as one word that the shell takes
// literally.
#pragma once

#include <string>
#include <string_view>

// Whether the shell reads text as it stands: every byte one of A-Z a-z 0-9 . _ / + - , : @ %.
bool IsPlainShellWord(std::string_view text);

// text unchanged when it is plain or empty; otherwise text in single quotes, each ' inside
// written as '\'' , so that blanks, $(...), quotes, globs and line ends are passed to the
// program as they are and nothing in them is run.
std::string ShellWord(std::string_view text);
