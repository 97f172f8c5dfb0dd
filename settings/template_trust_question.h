// The question before untrusted command templates run: what the settings file holds, and
// whether it may run.
#pragma once

#include <string>
#include <vector>

enum class TTrustAnswer { No, Yes, Always };

// Shows the template lines (wrapped to the width of a list that scrolls) under a German
// explanation naming settingsFile, with the buttons Ja, Nein (the default) and Immer für dieses
// Verzeichnis; Esc and closing the box answer Nein. No without a program to show it in.
TTrustAnswer AskAboutTemplates(const std::vector<std::string>& lines,
                               const std::string& settingsFile);

// The lines as the list shows them: each cut into pieces of at most width characters, the
// pieces after the first indented by two blanks.
std::vector<std::string> WrapTemplateLines(const std::vector<std::string>& lines, size_t width);
