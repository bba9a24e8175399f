/*
 * Spreads three tool buttons evenly over a fixed row and passes their taps to callbacks that the
 * owner sets later.
 */
#include "ModernUI/Tools/SudokuPadToolLayer.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size RowSize{750, 144};
constexpr int ButtonCount = 3;

} // namespace

SudokuPadToolLayer::SudokuPadToolLayer() {
    Layer::setContentSize(RowSize);
    addButton(0, "候选数", "icon-candidates.png", _autoCandidatesCallback);
    // The middle place has no tool of its own, so it does what it shows.
    for (const int place : {1, 2})
        addButton(place, StringMgr::getInstance()->getTextOfUndo(), "btn-undo.png", _undo);
}

void SudokuPadToolLayer::addButton(int place, const std::string& caption, const std::string& icon,
                                   const NodeCallback& callback) {
    Button* button = ModernUIBase::createToolButton(caption, icon);
    addChild(button);
    const float width = ModernUIBase::ToolTileWidth;
    const float gap = (RowSize.width - ButtonCount * width) / (ButtonCount + 1);
    // Equal gaps stand before, between and after the buttons. With a tile width of 150 the gap
    // would be (750 - 450) / 4 = 75, and the centres 150, 375 and 600.
    button->setPositionX(gap + width / 2 + static_cast<float>(place) * (gap + width));
    // Captured by reference, because the members are still empty when the constructor runs.
    button->setClickCallback([this, &callback](Node*) {
        playClickSound();
        notify(callback, this);
    });
}

} // namespace tilvaro
