// The program's own file and the names of the companion files beside it. The program file is
// the binary ZOLT in the program directory; ZOLT.INI, ZOLT.DSK, ZOLT.TVR and the other
// companion files share its directory and base name.
#pragma once

#include <string>
#include <string_view>

// Determines the program's own file: from the system (/proc/self/exe on Linux,
// _NSGetExecutablePath on macOS), else from argv0: a name with a '/' is taken as it is (made
// absolute), a bare name is searched along PATH. When that search finds nothing, writes
// "Kann ZOLT.EXE nicht finden." CR LF to the message output, leaves the program file empty and
// returns false.
bool SetProgramPath(const char* argv0);
// The same with the system's answer given: an empty systemPath means the system did not tell.
bool SetProgramPathFrom(std::string systemPath, const char* argv0);

// Sets the program file explicitly (tests, and callers that know it); path is used as given.
void SetProgramFile(std::string path);

// The program's own file as determined last; empty when it was not found.
const std::string& ProgramFile();

// The directory of the program file without a trailing '/' ("/" for the root, "" when the
// program file is not known).
std::string ProgramDirectory();

// Directory + base name of the program file + ext ("/opt/zolt/ZOLT" and ".INI" give
// "/opt/zolt/ZOLT.INI"; the base name is cut before its last point). With no program file the
// result is ext alone, a name in the current directory.
std::string OwnFileName(std::string_view ext);

// The first directory of pathList (colon-separated, an empty entry is the current directory)
// that holds an executable regular file called name; returns its path or "" when none does.
std::string SearchAlongPath(std::string_view name, std::string_view pathList);
