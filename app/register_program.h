// Stream registration of every class the resource file and the desktop file may hold.
#pragma once

// Registers the framework's objects, menus, editors, windows, help viewer and gadgets, and the
// program's own classes. Calling it again changes nothing.
void RegisterProgramTypes();
