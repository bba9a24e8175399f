/*
 * Builds the pieces that classic pages share: buttons, section headings, time texts, the share
 * card and a board that is built over several frames. StagedBoard starts building in its
 * constructor and holds at most one request, which runs when the build ends.
 */
#include "ClassicUI/Pages/PageParts.h"

#include "ClassicUI/Pages/ShareLayer.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "Core/Common/CommonFunc.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Callback.h"

namespace tilvaro::classic {

using namespace engine;

CommonButton* addPageButton(Node& parent, const std::string& text, Vec2 corner, NodeCallback clicked, Size size) {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    CommonButton* button = CommonButton::create(text, size, theme.getColorOfCommonText(), theme.getColorOfBackground(),
                                                theme.getColorOfCommonText(), accentColor());
    button->setPosition(corner);
    button->_clickCallback = std::move(clicked);
    parent.addChild(button);
    return button;
}

SectionHeading addSectionHeading(Node& section, const std::string& text, float top) {
    // From the section's top to the middle of the title.
    constexpr float TitleDrop = 45;
    constexpr float UnderlineHeight = 4;
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    Label* title =
        addLabel(section, text, static_cast<float>(ThemeMgr::getFontSizeOfHeadTitle()), theme.getColorOfTitle(), {});
    const Size size = title->getContentSize();
    // The title can be placed only now that its size is known, since it is positioned by its
    // middle. With a top of 200 and a title 40 high, its middle is at 155 and the underline fills
    // 131 to 135, touching it.
    title->setPosition({size.width / 2, top - TitleDrop});
    auto* underline = section.add<ColorLayer>(theme.getColorOfUnderLine(), Size{size.width, UnderlineHeight});
    underline->setPosition({0, top - TitleDrop - size.height / 2 - UnderlineHeight});
    return {title, underline};
}

std::string formatSeconds(std::int64_t seconds) {
    // Negative times get the dashes as well as zero.
    return seconds < 1 ? "--:--:--" : CommonFunc::formatTime(seconds);
}

ShareLayer* shareBoard(Node& page, ISudokuLayer& board) {
    ShareLayer* card = ShareLayer::create(page.getContentSize());
    page.addChild(card);
    card->_exitCallback = [](Node* shown) { shown->removeFromParent(); };
    card->setSudokuImage(capture(board));
    return card;
}

StagedBoard* StagedBoard::create(SudokuType type, Size area) {
    ISudokuLayer* board = ISudokuLayer::createSudokuLayer(type, Look::Classic);
    return board ? make<StagedBoard>(*board, area) : nullptr;
}

StagedBoard::StagedBoard(ISudokuLayer& board, Size area) : _board(&board) {
    addChild(_board);
    fitInto(area);
    _board->createLayerLaszy([this](Node*) {
        // Set before the request runs, so that a whenBuilt call made from inside it is served at
        // once. The slot is emptied first for the same reason: nothing runs twice.
        _built = true;
        if (auto show = std::exchange(_waiting, {}))
            show(*_board);
    });
}

void StagedBoard::whenBuilt(std::function<void(ISudokuLayer&)> show) {
    if (_built)
        show(*_board);
    else
        _waiting = std::move(show);
}

void StagedBoard::fitInto(Size area) {
    Node::setContentSize(area);
    const Size size = _board->getContentSize();
    // The smaller ratio keeps the whole board inside: 1000 by 1000 in an area of 600 by 500 is
    // scaled by 0.5. Its position becomes (-200, -250), which puts its centre at (300, 250), the
    // middle of the area.
    const float scale = std::min(area.width / size.width, area.height / size.height);
    _board->setScale(scale);
    // A layer scales about its centre.
    _board->setPosition((area - size).center());
}

} // namespace tilvaro::classic
