// Stream registration of the menu views and the status line.
#pragma once

// Registers the menu bar (40), the menu box (41) and the status line (42). Calling it again
// changes nothing.
void RegisterMenus();
