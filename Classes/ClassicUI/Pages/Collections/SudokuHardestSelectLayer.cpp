/*
 * Shows a single fixed puzzle with the time of its last solve, and offers to start, share or
 * leave. There are no levels to browse, so init asks for the puzzle once and initUI builds the
 * widgets and places them from the bottom up. showPuzzle fills the board, and updateSpentTime can
 * be called again whenever the stored time may have changed.
 */
#include "ClassicUI/Pages/Collections/SudokuHardestSelectLayer.h"

#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Text/Label.h"
#include "Generator/CollectionProgress.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr SudokuType Collection = SudokuType::Hardest;
constexpr float BoardShare = 0.9F;
constexpr float MaxGap = 20;
/// Kept free under the buttons of a tall page, where a banner may go.
constexpr float BottomRoom = 60;

} // namespace

bool SudokuHardestSelectLayer::init(Size size) {
    _size = size;
    setContentSize(size);
    requestPuzzle(Collection, 1);
    initUI();
    return true;
}

void SudokuHardestSelectLayer::initUI() {
    const StringMgr& texts = *StringMgr::getInstance();
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const float width = _size.width;
    const float button = classic::PageButtonSize.width;

    auto* buttons = add<Node>();
    buttons->setContentSize({width, RowHeight});
    const float gap = (width - 3 * button) / 4;
    addButton(*buttons, texts.getTextOfStartGame(), {gap, 0},
              [this] { notify(_startCallback, Collection, SudokuDifficulty::Unrated, 0); });
    addButton(*buttons, texts.getTextOfBack(), {2 * gap + button, 0}, [this] { notify(_backCallback, this); });
    // Measured from the right edge, which gives the same place as three gaps and two buttons from
    // the left.
    addButton(*buttons, texts.getTextOfShare(), {width - gap - button, 0}, [this] { share(); });

    auto* time = add<Node>();
    time->setContentSize({width, RowHeight});
    _timeLabel = classic::addLabel(*time, "", static_cast<float>(ThemeMgr::getFontSizeOfToolItemTitle()),
                                   theme.getColorOfCommonText(), {width / 2, RowHeight / 2});

    const Size boardArea{width, BoardShare * width};
    auto* boardPanel = add<Node>();
    boardPanel->setContentSize(boardArea);
    addBoard(*boardPanel, boardArea);

    const float free = _size.height - (2 * RowHeight + boardArea.height);
    const float quarter = free / 4;
    const float between = std::min(quarter, MaxGap);
    // Up to 80 of free height is split in four: 60 gives 15 below, between and above the panels.
    // Beyond that the gaps stay at 20 and the buttons rise: 200 free puts them at 140, leaving 20
    // at the top. Truncating keeps the buttons on a whole coordinate.
    buttons->setPositionY(std::trunc(quarter > MaxGap ? free - BottomRoom : quarter));
    time->setPositionY(buttons->getPosition().y + RowHeight + between);
    boardPanel->setPositionY(time->getPosition().y + RowHeight + between);

    // Needs _timeLabel, so it comes after the label is created.
    updateSpentTime();
}

void SudokuHardestSelectLayer::updateSpentTime() {
    const std::optional<int> seconds = collections::hardestSpentTime();
    // The title carries its own punctuation.
    _timeLabel->setText(StringMgr::getInstance()->getTextOfSpentTimeTitle() +
                        classic::formatSeconds(seconds.value_or(0)));
}

void SudokuHardestSelectLayer::showPuzzle(ISudokuLayer& board, const PuzzleData& puzzle) {
    board.setSudokuData(puzzle.puzzle, puzzle.answer);
}

} // namespace tilvaro
