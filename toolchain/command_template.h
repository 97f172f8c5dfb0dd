// Command lines built from the templates of the settings. Two forms exist:
//   name-appended (compilers, previewer, print program): the template, a blank and the bare
//     name of the target file; the template is not scanned;
//   placeholder (tools): %hn %hs %hd %hp name the target file (the main TeX file, else the
//     window's file), %fn %fs %fd %fp the window's own file: the bare name, the name with its
//     extension, the whole path and the directory; %% is one %.
// Every inserted name is one shell word (ShellWord): a name with blanks, quotes or $(...) is
// quoted, a plain one goes in as it stands. Lines are never cut.
#pragma once

#include <string>
#include <string_view>

// The file the "h" placeholders and the name-appended form refer to: mainTexFile when it is
// not empty, else the title of the window that issued the command (a full path, "OhneName" or
// "Clipboard").
std::string MainOrCurrentFile(std::string_view mainTexFile, std::string_view windowTitle);

// templ, one blank and the bare name of target (no directory, no extension), also when templ
// is empty.
std::string AppendTargetName(std::string_view templ, std::string_view target);

// templ with its placeholders replaced, in the order %hn %hs %hd %hp %fn %fs %fd %fp, each
// occurrence from left to right; inserted text is never searched again. Last, every run of
// two or more % of the template's own text becomes one %; a % inside an inserted name stays.
// Upper-case letters after % are no placeholder, and any other % stays as it is.
std::string ExpandCommandTemplate(std::string_view templ, std::string_view target,
                                  std::string_view current);
