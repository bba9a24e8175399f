// The one place that knows every look: it installs the kits of those that are built.

#include "SudokuUI/Kits/LookKits.h"

#include "ModernUI/ModernKits.h"

namespace tilvaro::kits {

void installBuiltLooks() {
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    install(Look::Modern, std::make_shared<ModernGameKit>(), std::make_shared<ModernPageKit>());
}

} // namespace tilvaro::kits
