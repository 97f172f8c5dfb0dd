// The group in which the framework's own boxes (message box, input box) run modally. The program
// object names it (its desktop while it has one, else itself), so that the dialogs below the
// program need not know it.
#pragma once

class TGroup;

// The current host; nullptr while there is no program.
TGroup* ModalHost();

// Sets the function that tells the host (nullptr: there is none).
void SetModalHostSource(TGroup* (*source)());
