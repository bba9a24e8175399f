#pragma once

#include "Core/Names.h"
#include "ModernUI/Pages/TitledPage.h"

namespace tilvaro {

/// Every variant as a card. A tap reports the choice and leaves the page.
class MoreSudokuLayer : public TitledPage {
public:
    static MoreSudokuLayer* createLayer(engine::Size size) { return engine::make<MoreSudokuLayer>(size); }
    explicit MoreSudokuLayer(engine::Size size);

    std::function<void(SudokuType)> _selectCallback;
};

} // namespace tilvaro
