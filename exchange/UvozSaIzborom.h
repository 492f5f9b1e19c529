// An import of clsUvoz run for the screen that asked for it: where the file's document takes
// its stock location from the firm and the firm has more than one, the import stops before it
// writes; the user then chooses the location (the location chooser) and the import runs again
// with that one. No choice gives what the import gave without one.
#pragma once
#include <functional>

namespace zorel {

class clsUvoz;

// What the import gives.
int uveziSaIzborom(const std::function<int(clsUvoz&)>& uvoz);

}  // namespace zorel
