#pragma once

#include "ModernUI/Tools/ModernToolScreen.h"

namespace tilvaro {

/// What the generator and the editor share: the board right under the info bar, with every aid switched on whatever
/// the player's settings.
class WorkbenchScreen : public ModernToolScreen<ToolScreen> {
protected:
    void onCreateSudokuLayerCompleted() override;
};

} // namespace tilvaro
