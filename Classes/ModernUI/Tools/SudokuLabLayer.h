#pragma once

#include "ModernUI/Pages/TitledPage.h"

#include <vector>

namespace engine {
class ScrollView;
}

namespace tilvaro {

enum class SudokuToolType;

/// The tools, as a column of buttons.
class SudokuLabLayer : public TitledPage {
public:
    /// Offers the editor only while the debug switch is on.
    static SudokuLabLayer* createLayer(engine::Size size);
    SudokuLabLayer(engine::Size size, bool withEditor);

    /// Adds a button below the others.
    void addMenuItem(const std::string& caption, std::function<void()> action);

    void onCalc();
    void onSudokuGenerate();
    void onSudokuPad();

private:
    void openTool(SudokuToolType tool);

    engine::ScrollView* _list;
    std::vector<engine::Node*> _buttons;
};

} // namespace tilvaro
