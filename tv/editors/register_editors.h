// Stream registration of the editor family.
#pragma once

// Registers the editor (70), the file editor (72) and the indicator (73). Calling it again
// changes nothing.
void RegisterEditors();
