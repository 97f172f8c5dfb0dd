// How the file dialog turns what the user typed or chose into a full name.
#pragma once

#include <string>
#include <string_view>

// The full name for input in the dialog's directory (with its trailing '/') and mask:
//   - blanks around input are dropped; a relative input is taken in directory, then the whole
//     name is expanded (tv/filedlg/file_path.h: absolute, "." and ".." resolved);
//   - a name without an extension that names no existing file or directory takes the mask's
//     extension when the mask has a plain one ("diss" with "*.tex" gives "diss.tex"); if a file
//     with that extension exists in another letter case ("diss.TEX"), that file's name is used.
std::string FileDialogFullName(std::string_view input, std::string_view directory,
                               std::string_view mask);
