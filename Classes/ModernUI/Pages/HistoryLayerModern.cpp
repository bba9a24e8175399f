/*
 * Shows solved games one by one, with their time and hints, for the variant and difficulty chosen
 * in two lists. showSudoku opens a table of records and picks the board, and updateSudokuData then
 * puts the current record on it; stepping only repeats the second part. Each variant has a board
 * of its own, built at first need and hidden when another is shown. The record number is
 * remembered for each table, while the choice to hide answers holds for the whole page.
 */
#include "ModernUI/Pages/HistoryLayerModern.h"

#include "Core/Common/CommonFunc.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Storage/GameRecord.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Pages/ShareLayerModern.h"
#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "ModernUI/Widgets/ListViewModern.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/PageLayout.h"
#include "ModernUI/Widgets/Style.h"
#include "SharedUI/PreviewBoard.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float BarHeight = 88;
// The board stands at 72 and reaches 72 + 702 = 774. That leaves the counter at 20 below it, and
// the time and hints at 802 above.
constexpr float BoardAreaHeight = 822;
constexpr Size BoardSize{702, 702};

} // namespace

HistoryLayerModern::HistoryLayerModern(Size size) : TitledPage(size, StringMgr::getInstance()->getTextOfHistory()) {
    auto* boardArea = add<Panel>(Size{size.width, BoardAreaHeight});
    auto* buttonBar = add<Panel>(Size{size.width, BarHeight});
    auto* listsBar = add<Panel>(Size{size.width, BarHeight}); // Last, as the lists open over the rest.
    stackUpwards(size.height, {{buttonBar, 0.2844F}, {boardArea, 0.5377F}, {listsBar, 0.0888F}});

    fillBoardArea(*boardArea);
    fillButtonBar(*buttonBar);
    fillListsBar(*listsBar);
    // Comes last because it uses the labels, the buttons and the board holder that the fill
    // methods create.
    showSudoku(_type, _difficulty);
}

void HistoryLayerModern::fillListsBar(Node& bar) {
    constexpr Size HeadSize{340, BarHeight};
    const Size page = getContentSize();
    const Size listSize{HeadSize.width, 0.8 * page.height};
    // On a page 740 wide the gap is (740 - 680) / 3 = 20, so the lists start at 20 and 380.
    const float gap = (page.width - 2 * HeadSize.width) / 3;
    const StringMgr& texts = *StringMgr::getInstance();

    auto* variants = bar.add<ListViewModern>(HeadSize, listSize);
    variants->setPositionX(gap);
    // Each list changes its own half of the choice. The other half is read at the tap, not when
    // the item is made.
    for (const SudokuType type : ConfigStringMgr::getGameList())
        variants->addItem(texts.getSudokuName(type), [this, type](Node*) { showSudoku(type, _difficulty); });

    auto* difficulties = bar.add<ListViewModern>(HeadSize, listSize);
    difficulties->setPositionX(page.width - HeadSize.width - gap);
    for (const SudokuDifficulty difficulty : ConfigStringMgr::getGameDifficultyList())
        difficulties->addItem(texts.getDifficultyName(difficulty),
                              [this, difficulty](Node*) { showSudoku(_type, difficulty); });
}

void HistoryLayerModern::fillBoardArea(Node& area) {
    constexpr float TextSize = 32;
    constexpr Vec2 FactsStart{25, 802};
    const float width = area.getContentSize().width;

    _boardHolder = area.add<Node>();
    _boardHolder->setPosition({(width - BoardSize.width) / 2, 72});
    _noRecordText = style::addHeading(*_boardHolder, StringMgr::getInstance()->getTextOfNoRecord(), TextSize,
                                      style::Brown, BoardSize.center());
    _counterText = style::addText(area, {}, 28, style::Brown, {width / 2, 20});

    // The time is anchored at its left end and the hints at their right, so both grow inwards from
    // the margins as their text gets longer.
    _timeText = style::addHeading(area, {}, TextSize, style::Brown, FactsStart);
    _timeText->setAnchor(anchor::Left);
    _hintsText = style::addHeading(area, {}, TextSize, style::Brown, {width - FactsStart.x, FactsStart.y});
    _hintsText->setAnchor(anchor::Right);
}

void HistoryLayerModern::fillButtonBar(Node& bar) {
    constexpr Size ButtonSize{208, BarHeight};
    const Vec2 middle = bar.getBounds().center();
    // This pitch makes the gaps equal. For a width of 720 it is (720 + 208) / 4 = 232, with
    // centres at 128, 360 and 592 and 24 between the buttons.
    const Vec2 pitch{(bar.getContentSize().width + ButtonSize.width) / 4, 0};
    const StringMgr& texts = *StringMgr::getInstance();

    const auto addButton = [&](const std::string& title, Vec2 position, void (HistoryLayerModern::*action)()) {
        Button* button = ModernUIBase::createModernButton(title, ButtonSize);
        button->setPosition(position);
        button->setClickCallback([this, action](Node*) { (this->*action)(); });
        bar.addChild(button);
        return button;
    };
    _prevButton = addButton(texts.getTextOfPrev(), middle - pitch, &HistoryLayerModern::onPrev);
    _showHideButton = addButton(texts.getTextOfHideAnswer(), middle, &HistoryLayerModern::onShowHideAnswer);
    _nextButton = addButton(texts.getTextOfNext(), middle + pitch, &HistoryLayerModern::onNext);
}

void HistoryLayerModern::showSudoku(SudokuType type, SudokuDifficulty difficulty) {
    _type = type;
    _difficulty = difficulty;
    // The history is built anew even for the same table, so records added since are counted.
    _recordCount = _history.emplace(type, difficulty).count();
    // Returning here keeps empty tables out of _recordNumbers, whose numbers start from 1.
    if (_recordCount < 1) {
        setNoRecord();
        return;
    }
    showBoard(boardFor(type));
    // Starts at the last number, but leaves the number of a table opened before as it was.
    _recordNumbers.try_emplace({type, difficulty}, _recordCount);
    updateSudokuData();
}

void HistoryLayerModern::setNoRecord() {
    showBoard(nullptr);
    _counterText->setText("-- / --");
}

PreviewBoard* HistoryLayerModern::boardFor(SudokuType type) {
    // A reference into the map: a new type gets a null entry, which the next lines fill in place.
    PreviewBoard*& board = _boards[type];
    if (!board)
        board = _boardHolder->add<PreviewBoard>(type, BoardSize);
    return board;
}

void HistoryLayerModern::showBoard(PreviewBoard* board) {
    _board = board;
    // Boards share one place, so the others are hidden and also stop taking touches.
    for (const auto& [type, built] : _boards) {
        built->setVisible(built == board);
        built->board().enableTouch(built == board);
    }

    const bool hasRecords = board != nullptr;
    _noRecordText->setVisible(!hasRecords);
    _timeText->setVisible(hasRecords);
    _hintsText->setVisible(hasRecords);
    // Without records the buttons must be off: step would divide by a count of 0, and
    // onShowHideAnswer would use a null board.
    for (Button* button : {_prevButton, _showHideButton, _nextButton})
        style::setAvailable(*button, hasRecords);
}

void HistoryLayerModern::updateSudokuData() {
    // Needs an entry for the table, which showSudoku makes before it calls this.
    const int number = _recordNumbers.at({_type, _difficulty});
    const std::optional<GameRecord> record = _history->record(number);
    // A record that cannot be shown after all, which the board names, leaves the board empty rather than showing the
    // one before.
    const bool shown = record && showRecord(*record);
    // Only the board and the facts are hidden. The counter and the buttons stay, so the player can
    // step past a record that cannot be shown.
    _board->setVisible(shown);
    _timeText->setVisible(shown);
    _hintsText->setVisible(shown);
    _counterText->setText("--  " + std::to_string(number) + "/" + std::to_string(_recordCount) + "  --");
}

// On refusal the labels keep their old text, which updateSudokuData then hides.
bool HistoryLayerModern::showRecord(const GameRecord& record) {
    if (!_board->showRecord(record))
        return false;
    const StringMgr& texts = *StringMgr::getInstance();
    _timeText->setText(texts.getTextOfSpentTimeTitle() + CommonFunc::formatTime(record.spentTime));
    _hintsText->setText(texts.getTextOfUseHintTitle() + std::to_string(record.hintsUsed));
    // Each record is loaded anew, so the page's choice has to be applied again.
    _board->board().showInput(!_answerHidden);
    return true;
}

void HistoryLayerModern::step(int direction) {
    playClickSound();
    int& number = _recordNumbers.at({_type, _difficulty});
    // Wraps at both ends. With 5 records, back from 1 gives (0 - 1 + 5) % 5 + 1 = 5, and on from 5
    // gives (4 + 1 + 5) % 5 + 1 = 1. Adding the count keeps the remainder from being negative.
    number = (number - 1 + direction + _recordCount) % _recordCount + 1;
    updateSudokuData();
}

void HistoryLayerModern::onShowHideAnswer() {
    playClickSound();
    _answerHidden = !_answerHidden;
    _board->board().showInput(!_answerHidden);
    updateShowHideButton();
}

// The title names what the next press will do, not the present state.
void HistoryLayerModern::updateShowHideButton() {
    const StringMgr& texts = *StringMgr::getInstance();
    _showHideButton->title().setText(_answerHidden ? texts.getTextOfShowAnswer() : texts.getTextOfHideAnswer());
}

void HistoryLayerModern::onShare(bool& handled) {
    // The request counts as handled even when there is no board to share.
    handled = true;
    if (_board)
        ShareLayerModern::open(_board->board(), {.type = _type, .difficulty = _difficulty});
}

} // namespace tilvaro
