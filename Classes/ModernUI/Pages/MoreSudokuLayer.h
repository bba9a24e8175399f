#pragma once

#include "Core/Names.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

/// Every variant as a card. A tap reports the choice and leaves the page.
class MoreSudokuLayer : public ILayer {
public:
    static MoreSudokuLayer* createLayer(engine::Size size) { return engine::make<MoreSudokuLayer>(size); }
    explicit MoreSudokuLayer(engine::Size size);

    std::string getTitle() const override;
    TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const override { return TOP_RIGHT_BUTTON_TYPE::Share; }
    int getLayerOpacity() const override { return FaintBackground; }

    std::function<void(SudokuType)> _selectCallback;
};

} // namespace tilvaro
