/*
 * Plays a hint on a small board, one step per call of showNextHint. A look first calls createBoard
 * and setButtons; setHints then stores the hint and resets the step count, but shows no step
 * itself. A state step redraws the cells, the frame, the unit labels and the chains, while the
 * paragraphs add up until a restart clears them. The two buttons fade in with the last step and
 * lead to onApply or back to the first step.
 */
#include "XUI/Interface/IXHintLayer.h"

#include "Core/ConfigStringMgr.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"
#include "Hint/IHint.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float LabelFontSize = 32;

/// The kinds of hint that come with a warning about the player's notes.
bool warnsAboutNotes(HINT_TYPE type) {
    // Both ends count, and the test goes by the order of the enumerators, so a HINT_TYPE moved or
    // inserted there can change which hints warn.
    const auto within = [type](HINT_TYPE first, HINT_TYPE last) { return type >= first && type <= last; };
    using enum HINT_TYPE;
    return within(OnlyOneCandidate, OnlyOneCandidateInBox) || within(Pointing, Fish) || within(Skyscraper, Kite);
}

} // namespace

IXHintLayer::IXHintLayer() = default;

IXHintLayer::~IXHintLayer() = default;

bool IXHintLayer::createBoard(Node& parent, Vec2 corner, Look look, float boardSide, Color labelColor) {
    _board = ISudokuLayer::createSudokuLayer(SudokuType::Standard, look);
    if (!_board)
        return false;
    auto* area = parent.add<Node>();
    area->setPosition(corner);
    area->addChild(_board);
    const Size size = _board->getContentSize();
    _board->setScale(boardSide / size.width);
    // Puts the middle of the unscaled board on the middle of its target, which fits a scale about
    // the middle. With a boardSide of 642 the target's middle is (381, 321), and a board of 900 x
    // 900 gets (-69, -129).
    _board->setPosition(Rect(BoardAreaSide - boardSide, 0, boardSide, boardSide).center() - size.center());
    const bool built = _board->createLayerLaszy([this](Node*) {
        // Only the player's cells let a step change all that they show.
        for (ISudokuItem* item : _board->getAllSudokuItem())
            item->setSudokuItemType(SudokuItemType::Player);
        _board->enableTouch(false);
    });
    if (built)
        addUnitLabels(*area, boardSide, labelColor);
    return built;
}

// Needs a board that createBoard has made, as the pointer is null before.
Color IXHintLayer::colorOf(ColorId role) const {
    return _board->palette().colorOf(role);
}

void IXHintLayer::addUnitLabels(Node& area, float boardSide, Color color) {
    const float strip = BoardAreaSide - boardSide;
    const auto addLabel = [&area, strip, color](const std::string& text, Vec2 position, HAlign alignment) {
        auto* label = area.add<Label>(text, ConfigStringMgr::getDefaultFontName(), LabelFontSize);
        label->setArea({strip, 0});
        label->setAlignment(alignment);
        label->setTextColor(color);
        label->setPosition(position);
        return label;
    };
    const Vec2 corner{strip / 2, boardSide + strip / 2};
    _boxLabel = addLabel("", corner, HAlign::Left);
    for (int i = 0; i < GridSize; ++i) {
        // One cell of the diagonal gives both the height of a row and the x of a column. With a
        // GridSize of 9, i = 0 is the cell (0, 8), so R1 is stored at y 8 and C1 at x 0.
        const Cell onDiagonal{i, GridSize - 1 - i};
        const Node& cell = *_board->getSudokuItem(onDiagonal);
        // Goes through world space, as the board is scaled and shifted within the area.
        const Vec2 centre = area.convertToNodeSpace(cell.convertToWorldSpace(cell.getContentSize().center()));
        _rowLabels[onDiagonal.y] = addLabel("R" + std::to_string(i + 1), {corner.x, centre.y}, HAlign::Left);
        _columnLabels[onDiagonal.x] = addLabel("C" + std::to_string(i + 1), {centre.x, corner.y}, HAlign::Center);
    }
}

void IXHintLayer::setButtons(Widget& apply, Widget& restart) {
    apply.setClickCallback([this](Node*) { onApply(); });
    restart.setClickCallback([this](Node*) { onRestartShow(); });
    _buttons = {&apply, &restart};
    enableButtons(false);
    for (Widget* button : _buttons)
        button->setOpacity(0);
}

void IXHintLayer::enableButtons(bool enable) {
    for (Widget* button : _buttons)
        button->setTouchEnabled(enable);
}

bool IXHintLayer::isCoveredByButton(const Rect& area) const {
    return std::ranges::any_of(_buttons, [&area](const Widget* button) {
        return button->isTouchEnabled() && button->toWorldTransform()(button->getBounds()).intersects(area);
    });
}

void IXHintLayer::fadeButtons(bool in) {
    enableButtons(in);
    for (Widget* button : _buttons) {
        // A fade still running would work against the new one, as when restart is tapped soon
        // after the last step appeared.
        button->stopAllActions();
        button->runAction(in ? act::fadeIn(SlideTime) : act::fadeOut(SlideTime));
    }
}

void IXHintLayer::setHints(std::unique_ptr<IHint> hint) {
    _hint = std::move(hint);
    _shownSteps = 0;
    if (_hint && warnsAboutNotes(_hint->getHintType()))
        showCorrectCandidates();
}

bool IXHintLayer::showNextHint() {
    const IHintStep* step = _hint ? _hint->getHint(_shownSteps) : nullptr;
    if (!step)
        return false;
    // Read before the count goes up: only the first step's paragraphs are centred.
    const bool first = _shownSteps == 0;
    if (++_shownSteps == _hint->getHintCount())
        fadeButtons(true);

    if (step->getHintStepType() == HINT_STEP_TYPE::State)
        showStateHint(step->getHintStepData());
    for (const std::string& text : step->getHintTextList())
        createHintTextSprite(text, first);
    repositionHintText();
    return true;
}

void IXHintLayer::onRestartShow() {
    playClickSound();
    fadeButtons(false);
    // Must be 0 before showNextHint. A hint of one step is at its last step again at once, so the
    // buttons' fade-out is replaced by a fade-in.
    _shownSteps = 0;
    clearHintText();
    showNextHint();
}

void IXHintLayer::applyAndRemove() {
    // The callback comes first, while the panel is still in the scene and holds its hint.
    notify(_applyCallback, this);
    removeFromParent();
}

void IXHintLayer::showStateHint(const HintStepData& state) {
    _board->cancelSelectCurItem();
    std::vector<Cell> framed;
    for (const Cell cell : AllCells) {
        showCell(cell, state);
        if (state.isItemSelect(cell.x, cell.y))
            framed.push_back(cell);
    }
    _board->showSelectAreaFrame(framed, state.getSelectColor());
    showUnitLabels(state);
    showChains(state);
}

void IXHintLayer::showCell(Cell cell, const HintStepData& state) {
    ISudokuItem* item = _board->getSudokuItem(cell);
    if (!item)
        return;
    const ItemStateData& look = state[cell];
    item->highLightItem(look.isHighLight());
    if (look.isCurItem())
        _board->selectCurItem(cell);
    else
        item->setCurItem(false);

    if (look.isMultiMode()) {
        item->setSudokuItemMode(SudokuItemMode::Notes);
        for (const int digit : DigitSet::all()) {
            item->setNoteShow(digit, look.isNoteShow(digit), look.getNoteColor(digit));
            item->setNoteBaseShow(digit, 0, look.isNoteBaseShow(digit), look.getNoteBaseColor(digit));
        }
        return;
    }

    // Takes away the note backgrounds that an earlier step may have left, before the cell turns to
    // a number.
    for (const int digit : DigitSet::all())
        item->setNoteBaseShow(digit, 0, false, ColorId::White);
    item->setSudokuItemMode(SudokuItemMode::Number);
    const int number = look.getNumber();
    // 0 stands for an empty cell: it is hidden, and White only fills the argument, so that no
    // colour is asked for digit 0.
    item->setNumberShow(number, number != 0, number == 0 ? ColorId::White : look.getNumberColor(number));
    item->setNumberBaseShow(look.getNumberBase(), look.isNumberBaseShow(), look.getNumberBaseColor(), true);
}

void IXHintLayer::showUnitLabels(const HintStepData& state) {
    for (int i = 0; i < GridSize; ++i) {
        _rowLabels[i]->setTextColor(getLabelColor(state.getRowColor(i)));
        _columnLabels[i]->setTextColor(getLabelColor(state.getColorColor(i)));
    }
    // The one label serves all boxes, so it has nothing to say while the step is about none.
    const int box = state.getHighLightBox();
    const bool named = box >= 0 && state.getBoxColor() != ColorId::Given;
    _boxLabel->setText(named ? _boxLetter + std::to_string(IHint::getShowBoxIndex(box)) : "");
    _boxLabel->setTextColor(getLabelColor(state.getBoxColor()));
}

void IXHintLayer::showChains(const HintStepData& state) {
    std::vector<ChainLink> links;
    for (const std::uint32_t packed : state.getChains())
        if (const std::optional link = HintStepData::parseChainData(packed))
            links.push_back(*link);
    // Cleared also when this step has no links, or those of the step before would stay. Packed
    // values that do not parse were left out above.
    _board->clearDrawChain();
    _board->drawChains(links);
}

} // namespace tilvaro
