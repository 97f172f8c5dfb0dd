// Stream registration of the dialog classes: the framework's dialog (10), input line (11),
// button (12), cluster (13), radio buttons (14), check boxes (15), list box (16), static text
// (17), label (18), history (19), parameter text (20), history viewer (21) and window (22),
// sorted list box (23) and validators (80 to 82), then the navigating dialog (6010), input
// line (6011), button (6012), radio buttons (6014), check boxes (6015), history (6019) and
// label (6018), and the optional range validator (4100). Also installs the dialog services.
// Calling it again changes nothing.
#pragma once

void RegisterNavDialogs();

// Installs what the controls below this layer reach through hooks, where nothing is installed
// yet: MessageBox as the controls' message box (the validators' error boxes) and the history
// window factory. Every dialog does this when it is made.
void InstallDialogServices();
