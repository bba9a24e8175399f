/*
 * Browses the solved puzzles of one variant and difficulty at a time. A choice in either list
 * leads to updateSudokuData, which opens that table, brings its board to the front and has
 * getSudokuLevelData read the record with the remembered number. The record reaches the board
 * through whenBuilt, because a board takes several frames to build. Previous and next only change
 * the remembered number and read again. Boards are built once per variant and then shown or
 * hidden, with _board naming the one the buttons act on.
 */
#include "ClassicUI/Pages/History/HistoryLayer.h"

#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/ListViewEx.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Storage/GameRecord.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Text/Label.h"
#include "Rules/VariantTraits.h"
#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float BoardShare = 0.92F;
constexpr float InfoFontSize = 24;
constexpr float ListShare = 0.44F;
constexpr float ListPanelShare = 0.7F;
constexpr float UpperRowY = 90;
constexpr float TopMargin = 8;
constexpr float BoardOverlap = 2;
constexpr float MaxGap = 20;

// The height of one line of the info row: a title font of 20 gives 24.
float infoHeight() {
    return 1.2F * static_cast<float>(ThemeMgr::getFontSizeOfToolItemTitle());
}

} // namespace

bool HistoryLayer::init(Size size) {
    // Must precede initPage, because initUI sizes the board panel from it.
    _boardHeight = BoardShare * size.width;
    if (!initPage(size, TOP_BAR_MODE::History, StringMgr::getInstance()->getTextOfHistory()))
        return false;
    updateSudokuData();
    return true;
}

// Panels get their sizes here and their places in repositionAllUI, since each place depends on the
// panels above it.
void HistoryLayer::initUI() {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const float width = _size.width;

    _boardPanel = add<Node>();
    _boardPanel->setContentSize({width, _boardHeight});
    _noRecordLabel = classic::addLabel(*this, StringMgr::getInstance()->getTextOfNoRecord(),
                                       static_cast<float>(ThemeMgr::getFontSizeOfMenuItemTitle()),
                                       theme.getColorOfCommonText(), {width / 2, 0});
    _noRecordLabel->setVisible(false);

    _controlPanel = add<Node>();
    _controlPanel->setContentSize({width, ControlHeight});
    initControlLayer(*_controlPanel);

    _levelPanel = add<Node>();
    _levelPanel->setContentSize({width, LevelHeight});
    _infoPanel = add<Node>();
    _infoPanel->setContentSize({width, infoHeight()});
    initInfoLayer(*_levelPanel, *_infoPanel);

    // Last, so that an open list lies over the rest.
    _listPanel = add<Node>();
    _listPanel->setContentSize({width, ListHeight});
    initListView(*_listPanel);

    repositionAllUI();
}

void HistoryLayer::initControlLayer(Node& panel) {
    const StringMgr& texts = *StringMgr::getInstance();
    const float width = _size.width;
    const float button = classic::PageButtonSize.width;
    // Equal gaps around three buttons, and below around two. On a width of 640 with buttons of
    // 170, `third` is 32.5 and puts the upper row at 32.5, 235 and 437.5; `half` is 100 and puts
    // the lower row at 100 and 370.
    const float third = (width - 3 * button) / 4;
    const float half = (width - 2 * button) / 3;
    const auto add = [&](const std::string& text, Vec2 corner, void (HistoryLayer::*action)()) {
        return classic::addPageButton(panel, text, corner, [this, action](Node*) { (this->*action)(); });
    };
    _prevButton = add(texts.getTextOfPrev(), {third, UpperRowY}, &HistoryLayer::prevLevel);
    _showHideButton =
        add(texts.getTextOfHideAnswer(), {(width - button) / 2, UpperRowY}, &HistoryLayer::showHideAnswer);
    _nextButton = add(texts.getTextOfNext(), {width - third - button, UpperRowY}, &HistoryLayer::nextLevel);
    _shareButton = add(texts.getTextOfShare(), {half, 0}, &HistoryLayer::exportSudoku);
    // Not kept among the buttons that setNoRecord disables, so an empty table can still be left.
    addBackButton(panel, {2 * half + button, 0});
}

void HistoryLayer::initInfoLayer(Node& level, Node& info) {
    const Color text = ThemeMgr::getInstance()->getColorOfCommonText();
    const float width = _size.width;
    _levelLabel = classic::addLabel(level, "", static_cast<float>(ThemeMgr::getFontSizeOfMenuItemTitle()), text,
                                    {width / 2, LevelHeight / 2});

    // Both labels get this same area and differ only in alignment, so time and hints share one
    // line, at its left and right ends.
    const Size area{0.9F * width, infoHeight()};
    const auto addInfo = [&](HAlign alignment) {
        Label* label = classic::addLabel(info, "", InfoFontSize, text, {width / 2, area.height / 2});
        label->setArea(area);
        label->setAlignment(alignment, VAlign::Center);
        return label;
    };
    _timeLabel = addInfo(HAlign::Left);
    _hintsLabel = addInfo(HAlign::Right);
}

void HistoryLayer::initListView(Node& panel) {
    const StringMgr& texts = *StringMgr::getInstance();
    // Each list takes 44% of the width. Starting at 5% and 51%, they leave 5% free at either side
    // and 2% between them.
    const Size row{ListShare * _size.width, ListHeight};
    const Size shown{row.width, ListPanelShare * _size.height};

    _variantList = ListViewEx::createListView(row, shown);
    _variantList->setPositionX(0.05F * _size.width);
    panel.addChild(_variantList);
    // The classic look has no board of some of the variants that the other looks play.
    for (const SudokuType type : ConfigStringMgr::getGameList())
        if (isOfferedInLook(type, Look::Classic))
            _variantList->addItem(texts.getSudokuName(type), [this, type](Node*) { onSudokuSelected(type); });

    _difficultyList = ListViewEx::createListView(row, shown);
    _difficultyList->setPositionX(0.51F * _size.width);
    panel.addChild(_difficultyList);
    for (const SudokuDifficulty difficulty : ConfigStringMgr::getGameDifficultyList())
        _difficultyList->addItem(texts.getDifficultyName(difficulty),
                                 [this, difficulty](Node*) { onDifficultySelected(difficulty); });
}

// Stacks the panels downwards from the top edge, each placed from the one before, so the order of
// the lines matters.
void HistoryLayer::repositionAllUI() {
    const float fixed = ListHeight + LevelHeight + infoHeight() + ControlHeight + 2 * TopMargin;
    // With an info row of 24 the fixed parts take 300. On a page of 640 by 960 the board wants
    // 588.8, which leaves a gap of 14.24; at a height of 800 the gap would be negative, and the
    // board shrinks to 500 instead.
    float gap = std::min((_size.height - fixed - _boardHeight) / 5, MaxGap);
    if (gap < 0) {
        // A short page shrinks the board, and nothing else.
        _boardHeight = _size.height - fixed;
        _boardPanel->setContentSize({_size.width, _boardHeight});
        // Boards built later need no such call, as they take their area from the panel.
        for (const auto& [type, board] : _boards)
            board->fitInto(_boardPanel->getContentSize());
        gap = 0;
    }
    _listPanel->setPositionY(_size.height - TopMargin - ListHeight - gap);
    _infoPanel->setPositionY(_listPanel->getPosition().y - 0.8F * gap - infoHeight());
    // The board's top edge reaches this much over the lower edge of the info row.
    _boardPanel->setPositionY(_infoPanel->getPosition().y + BoardOverlap - _boardHeight);
    _noRecordLabel->setPositionY(_boardPanel->getPosition().y + _boardHeight / 2);
    _levelPanel->setPositionY(_boardPanel->getPosition().y - gap - LevelHeight);
    _controlPanel->setPositionY(_levelPanel->getPosition().y - gap - ControlHeight);
}

void HistoryLayer::onSudokuSelected(SudokuType type) {
    // The exchange stores the new choice and yields the old one, so choosing the same entry again
    // reads nothing.
    if (std::exchange(_type, type) != type)
        updateSudokuData();
}

void HistoryLayer::onDifficultySelected(SudokuDifficulty difficulty) {
    if (std::exchange(_difficulty, difficulty) != difficulty)
        updateSudokuData();
}

void HistoryLayer::updateSudokuData() {
    const SudokuType type = _type;
    const SudokuDifficulty difficulty = _difficulty;
    // The table is opened afresh each time, so the count is current and the previous table is let
    // go.
    _recordCount = _history.emplace(type, difficulty).count();
    if (_recordCount < 1) {
        setNoRecord();
        return;
    }
    // Shown before the board is looked up: if there is no board, showSudokuLayer calls
    // setNoRecord, which must have the last word and hide them again.
    _noRecordLabel->setVisible(false);
    _levelPanel->setVisible(true);
    _infoPanel->setVisible(true);
    for (CommonButton* button : {_prevButton, _showHideButton, _nextButton, _shareButton})
        button->enableButton(true);
    showSudokuLayer(type);
    if (!_board)
        return;
    // Adds a number only for a table not seen before. With 12 records it opens at 12; if it was
    // left at 5, it opens at 5 again.
    _recordNumbers.try_emplace({type, difficulty}, _recordCount);
    getSudokuLevelData();
}

void HistoryLayer::setNoRecord() {
    // Also reached when records exist but the look has no board for them. With the count at 0,
    // step does nothing and getRecordNumber gives 0; the remembered numbers stay as they are.
    _recordCount = 0;
    _board = nullptr;
    for (const auto& [type, board] : _boards) {
        board->setVisible(false);
        board->board().enableTouch(false);
    }
    _levelPanel->setVisible(false);
    _infoPanel->setVisible(false);
    _noRecordLabel->setVisible(true);
    for (CommonButton* button : {_prevButton, _showHideButton, _nextButton, _shareButton})
        button->enableButton(false);
}

// A failure is not stored, so choosing the variant again tries again.
classic::StagedBoard* HistoryLayer::createSudokuLayer(SudokuType type) {
    classic::StagedBoard* board = classic::StagedBoard::create(type, _boardPanel->getContentSize());
    if (board) {
        _boardPanel->addChild(board);
        _boards.emplace(type, board);
    }
    return board;
}

void HistoryLayer::showSudokuLayer(SudokuType type) {
    const auto built = _boards.find(type);
    classic::StagedBoard* board = built != _boards.end() ? built->second : createSudokuLayer(type);
    if (!board)
        return setNoRecord();
    // A board built before is made the one on show again, so that the buttons act on it.
    _board = board;
    // All boards share one panel, so exactly one may be visible and take touches.
    for (const auto& [shown, built] : _boards) {
        built->setVisible(built == board);
        built->board().enableTouch(built == board);
        built->setZOrder(built == board ? 1 : 0);
    }
}

int HistoryLayer::getRecordNumber() const {
    const auto found = _recordNumbers.find({_type, _difficulty});
    // The count is tested too, because a number can be remembered for a table that now shows
    // nothing.
    return _recordCount > 0 && found != _recordNumbers.end() ? found->second : 0;
}

void HistoryLayer::getSudokuLevelData() {
    if (!_board)
        return;
    const int number = getRecordNumber();
    // Written before the record is read, so a record that cannot be read still shows its place and
    // can be stepped past.
    _levelLabel->setText("--  " + std::to_string(number) + "/" + std::to_string(_recordCount) + "  --");
    const std::optional<GameRecord> record = _history->record(number);
    if (!record) {
        // Rather an empty place than another record's board under this one's number.
        _board->setVisible(false);
        _infoPanel->setVisible(false);
        return;
    }
    classic::StagedBoard* board = _board;
    // The record is copied into the callback, which may run frames later. While the board is being
    // built, each further step replaces the waiting callback, so only the last one asked for is
    // shown.
    board->whenBuilt([this, board, record = *record](ISudokuLayer&) {
        // Another table may be on show by the time the board is built. A record that cannot be shown after all is named
        // by the board.
        if (board != _board)
            return;
        const bool shown = showRecord(record);
        board->setVisible(shown);
        _infoPanel->setVisible(shown);
    });
}

bool HistoryLayer::showRecord(const GameRecord& record) {
    ISudokuLayer& board = _board->board();
    // Comes first: on failure the labels keep their text, and the caller hides the board and the
    // info row.
    if (!board.setResultData(record))
        return false;
    board.highlightArea(true);
    board.highlightNotes(true);
    board.highlightSameNumbers(true);
    // Applied for each record, so hiding the answer carries over to the next one.
    board.showInput(!_answerHidden);
    const StringMgr& texts = *StringMgr::getInstance();
    // The titles carry their own punctuation.
    _timeLabel->setText(texts.getTextOfSpentTimeTitle() + classic::formatSeconds(record.spentTime));
    _hintsLabel->setText(texts.getTextOfUseHintTitle() + std::to_string(record.hintsUsed));
    return true;
}

void HistoryLayer::step(int direction) {
    if (_recordCount < 1)
        return;
    int& number = _recordNumbers[{_type, _difficulty}];
    // Wraps round at both ends. Of 5 records, back from 1 gives (0 - 1 + 5) % 5 + 1 = 5, and on
    // from 5 gives (4 + 1 + 5) % 5 + 1 = 1. Adding the count keeps the remainder from going
    // negative.
    number = (number - 1 + direction + _recordCount) % _recordCount + 1;
    getSudokuLevelData();
}

void HistoryLayer::showHideAnswer() {
    _answerHidden = !_answerHidden;
    // For a board still being built the flag is enough, as showRecord reads it later.
    if (_board && _board->isBuilt())
        _board->board().showInput(!_answerHidden);
    updateShowHideAnswerButtonTitle();
}

void HistoryLayer::updateShowHideAnswerButtonTitle() {
    const StringMgr& texts = *StringMgr::getInstance();
    _showHideButton->setString(_answerHidden ? texts.getTextOfShowAnswer() : texts.getTextOfHideAnswer());
}

void HistoryLayer::exportSudoku() {
    // The board is hidden when its record could not be shown, and then there is nothing to share.
    if (_board && _board->isVisible())
        classic::shareBoard(*this, _board->board());
}

} // namespace tilvaro
