#include "ModernUI/Pages/MoreSudokuLayer.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Pages/SudokuListItem.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

MoreSudokuLayer::MoreSudokuLayer(Size size) {
    ILayer::setContentSize(size);
    const Size listSize{size.width, 0.96F * size.height};
    addChild(SudokuListItem::createList(listSize, ConfigStringMgr::getGameList(), [this](SudokuType type) {
        notify(_selectCallback, type);
        runExitCallback();
    }));
}

std::string MoreSudokuLayer::getTitle() const {
    return StringMgr::getInstance()->getTextOfMoreSudoku();
}

} // namespace tilvaro
