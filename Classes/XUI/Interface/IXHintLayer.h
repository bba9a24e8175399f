#pragma once

#include "Core/Grid/Cell.h"
#include "Core/Names.h"
#include "Toolkit/ILayer.h"

#include <array>
#include <memory>

namespace engine {
class Label;
class Widget;
} // namespace engine

namespace tilvaro {

class HintStepData;
class IHint;
class ISudokuLayer;

/// The panel that explains a hint step by step: each step draws a small board and adds its lines of text. At the last
/// step the player can apply the hint or see it again. A look derives from it to lay it out, and to open and close it.
///
/// Add it to the running scene; it removes itself.
class IXHintLayer : public ILayer {
public:
    /// The square that holds the small board and its labels.
    static constexpr float BoardAreaSide = 702;

    /// Null for a look that is not built, or that has none.
    static IXHintLayer* createLayer(Look look);

    IXHintLayer();

    void setHints(std::unique_ptr<IHint> hint);
    const IHint* getHints() const { return _hint.get(); }
    /// Is told the panel, which still has its hint.
    void setApplyCallback(engine::NodeCallback callback) { _applyCallback = std::move(callback); }

    /// False when every step has been shown.
    bool showNextHint();
    /// The small board.
    const ISudokuLayer& getSudokuLayer() const { return *_board; }

protected:
    ~IXHintLayer() override;

    /// Adds a paragraph below those that are there.
    virtual void createHintTextSprite(const std::string& text, bool centred) = 0;
    /// Brings the newest paragraph into view.
    virtual void repositionHintText() = 0;
    virtual void clearHintText() = 0;
    /// Warns that the hint is only as good as the player's notes.
    virtual void showCorrectCandidates() = 0;
    /// Closes the panel, and ends with `applyAndRemove`.
    virtual void onApply() = 0;
    /// The colour of a role on the small board, in the look that the board was made in.
    engine::Color colorOf(ColorId role) const;
    /// That of a unit label of a role.
    virtual engine::Color getLabelColor(ColorId role) const { return colorOf(role); }

    /// Makes `_board` in the lower right of a square area of `BoardAreaSide` with its lower-left corner at `corner`
    /// of `parent`, `boardSide` wide, and labels its rows, columns and box in the strip left at the left and the top.
    bool createBoard(engine::Node& parent, engine::Vec2 corner, Look look, float boardSide, engine::Color labelColor);
    /// Wires the look's two buttons and hides them until the last step.
    void setButtons(engine::Widget& apply, engine::Widget& restart);
    void enableButtons(bool enable);
    /// Whether a button that is on offer lies over that area of the screen.
    bool isCoveredByButton(const engine::Rect& area) const;
    void applyAndRemove();

    ISudokuLayer* _board = nullptr;
    // The look makes the labels.
    std::array<engine::Label*, GridSize> _rowLabels{}; ///< By y.
    std::array<engine::Label*, GridSize> _columnLabels{};
    engine::Label* _boxLabel = nullptr;
    std::string _boxLetter = "B"; ///< Before the number of the box.

private:
    void addUnitLabels(engine::Node& area, float boardSide, engine::Color color);
    void showStateHint(const HintStepData& state);
    void showCell(Cell cell, const HintStepData& state);
    void showUnitLabels(const HintStepData& state);
    void showChains(const HintStepData& state);
    void fadeButtons(bool in);
    void onRestartShow();

    std::unique_ptr<IHint> _hint;
    int _shownSteps = 0;
    std::vector<engine::Widget*> _buttons;
    engine::NodeCallback _applyCallback;
};

} // namespace tilvaro
