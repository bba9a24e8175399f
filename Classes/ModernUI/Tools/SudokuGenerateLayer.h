#pragma once

#include "ModernUI/Tools/ToolPage.h"

namespace tilvaro {

class ToolScreen;

enum class SudokuToolType { Generator = 0, Editor = 1 };

/// The page of the generator or of the editor, which slides in when it has been built.
class SudokuGenerateLayer : public ToolPage {
public:
    static SudokuGenerateLayer* createLayer(SudokuToolType tool, engine::Size size) {
        return engine::make<SudokuGenerateLayer>(size, tool);
    }
    SudokuGenerateLayer(engine::Size size, SudokuToolType tool);

    void updateLayer() override;
    int getLayerOpacity() const override { return FullBackground; }
    TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const override;

    /// Is told the page when the tool has slid in.
    engine::NodeCallback _createCompleted;

private:
    void createGeneratorLayer();
    void createPadLayer();
    void load(ToolScreen* screen);

    SudokuToolType _tool;
};

} // namespace tilvaro
