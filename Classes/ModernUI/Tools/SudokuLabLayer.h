#pragma once

#include "ModernUI/Pages/ButtonColumnPage.h"

namespace tilvaro {

enum class SudokuToolType;

/// The tools, as a column of buttons.
class SudokuLabLayer : public ButtonColumnPage {
public:
    /// Offers the editor only while the debug switch is on.
    static SudokuLabLayer* createLayer(engine::Size size);
    SudokuLabLayer(engine::Size size, bool withEditor);

    void onCalc();
    void onSudokuGenerate();
    void onSudokuPad();

private:
    void openTool(SudokuToolType tool);
};

} // namespace tilvaro
