// The one place that knows every look: it installs the kits of those that are built.

#include "SudokuUI/Kits/LookKits.h"

#include "ClassicUI/ClassicGameKit.h"
#include "ClassicUI/ClassicPageKit.h"
#include "ModernUI/ModernKits.h"

namespace tilvaro::kits {

void installBuiltLooks() {
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    install(Look::Modern, std::make_shared<ModernGameKit>(), std::make_shared<ModernPageKit>());
    install(Look::Classic, std::make_shared<ClassicGameKit>(), std::make_shared<ClassicPageKit>());
}

} // namespace tilvaro::kits
