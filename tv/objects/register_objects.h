// Stream registration of the object layer's classes.
#pragma once

// Registers the collection (50), the string collection (51) and the string list (52, which is
// also what TStrListMaker writes). Calling it again changes nothing.
void RegisterObjects();
