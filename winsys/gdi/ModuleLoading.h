#pragma once

namespace winsys {

// Whether LoadLibrary may open the module of that name. In the programs every
// module may; the testing library links a definition of its own that hides
// the modules a test names.
bool moduleLoadAllowed(const char* name);

}
