#pragma once

#include "Engine/Scene/Layer.h"
#include "Generator/PuzzleData.h"
#include "Rules/Regions.h"

namespace engine {
class Label;
}

namespace tilvaro {

class ISudokuLayer;
struct TutorialLayout;

/// The rules of one variant, told page by page: a solved board, a text below it and a page counter.
///
/// It takes no touches: whoever shows it also provides the buttons that turn its pages. It shows its first page, and
/// can be turned, once its board is built and holds the variant's sample.
class ITutorial : public engine::Layer {
public:
    /// What a page does to the board.
    using PageAction = std::function<void()>;

    /// Null for a type that has no tutorial. The collections get the standard one, over a puzzle of their own.
    static ITutorial* createTutorialLayer(SudokuType type, engine::Size size, Look look);

    /// On the last page this runs the completed callback instead.
    void nextPage();
    void prevPage() { showPage(_pageIndex - 1); }
    /// Ignores an index that names no page.
    void showPage(int index);
    /// Shows the current page afresh.
    void updatePage();
    /// Fades all digits out, and switches off whatever blinks or is lit.
    virtual void resetPage();

    int getPageCount() const { return static_cast<int>(_pages.size()); }
    int getCurPageIndex() const { return _pageIndex; }
    SudokuType getSudokuType() const { return _type; }
    void setSudokuType(SudokuType type) { _type = type; }
    void setCompletedCallback(engine::NodeCallback callback) { _completedCallback = std::move(callback); }
    /// Whether pages can be shown.
    bool isCreateSudokuCompleted() const { return _ready; }

    /// Only once pages can be shown.
    ISudokuLayer& board() const { return *_board; }

protected:
    /// `subject` is the variant whose texts the pages show.
    explicit ITutorial(SudokuType subject) : _subject(subject) {}

    /// Adds the pages. The board does not exist yet: only their actions may ask it.
    virtual void initPageInfo() = 0;

    /// Every action starts from a board that has been reset, so a page looks the same from whichever side it is
    /// reached.
    void addPage(std::string text, PageAction action);
    /// Adds a page for each action, with the subject's next texts.
    void addSteps(std::initializer_list<PageAction> actions);
    /// Adds one more page with the text of the last.
    void continueStep(PageAction action) { addPage(_pages.back().text, std::move(action)); }
    /// The whole board, the bottom row and the left column.
    void addLineSteps();
    /// Those three, then the bottom left box.
    void addStandardSteps();

    // What most pages do.

    PageAction wholeBoard();
    PageAction only(Region cells);

    void revealAll();
    /// Fades the digits of these cells in and lets the cells blink, in a look that can. Skips places without a cell.
    void highlight(const Region& cells);

    /// The cells of a rectangle, row by row from the bottom.
    static Region block(Cell lowerLeft, int width, int height);

private:
    struct Page {
        std::string text;
        PageAction action;
    };

    void initData(SudokuType type, engine::Size size, Look look);
    void initUI();
    void build(const TutorialLayout& layout);
    void updateSudokuData();

    SudokuType _subject;
    SudokuType _type = SudokuType::Unknown;
    Look _look = Look::Modern;
    PuzzleData _sample;
    bool _ready = false;

    std::vector<Page> _pages;
    int _stepCount = 0;
    int _pageIndex = 0;
    engine::NodeCallback _completedCallback;

    ISudokuLayer* _board = nullptr;
    engine::Label* _textLabel = nullptr;
    engine::Label* _counterLabel = nullptr;
};

/// Gives the tutorial class `Self` its `create`.
template <class Self, class Base = ITutorial>
class Tutorial : public Base {
public:
    /// Still without pages or board: see `ITutorial::createTutorialLayer`.
    static Self* create() { return engine::make<Self>(); }

private:
    friend Self;
    using Base::Base;
    Tutorial() = default;
};

} // namespace tilvaro
