#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "Core/Names.h"

#include <map>

namespace tilvaro {

class CommonButton;
class ITutorial;
class ListViewEx;

/// The classic tutorial page: a drop-down of the variants over the chosen one's tutorial, and buttons to turn its pages
/// and to go back. Each variant's tutorial is made when it is first chosen, and kept at its page.
class TutorialLayer : public IPage {
public:
    static TutorialLayer* create(engine::Size size) { return engine::create<TutorialLayer>(size); }

    bool init(engine::Size size);

    void setCallbackInterface(engine::NodeCallback exit) { _exitCallback = std::move(exit); }
    void onTopMenu(bool& handled) override;

    /// Shows the tutorial of the current variant, made on first use.
    void showSudokuPage(SudokuType type);
    void onSudokuSelected(SudokuType type);
    void nextPage();
    void prevPage();

    SudokuType getSudokuType() const { return _type; }
    /// Null for a variant that has not been shown.
    ITutorial* getTutorial(SudokuType type) const;
    const std::map<SudokuType, ITutorial*>& getTutorials() const { return _tutorials; }
    ListViewEx* getListView() const { return _listView; }
    CommonButton* getPrevButton() const { return _prevButton; }
    CommonButton* getNextButton() const { return _nextButton; }
    CommonButton* getBackButton() const { return _backButton; }
    engine::Node* getTutorialContainer() const { return _tutorialContainer; }

private:
    void initData(engine::Size size);
    void initUI();
    void initControlContainer();
    void initListViewContainer();
    void repositionAllUI();

    engine::Size _size;
    engine::Size _tutorialSize;
    float _tutorialScale = 1;
    SudokuType _type = SudokuType::Standard;
    engine::NodeCallback _exitCallback;
    engine::Node* _listContainer = nullptr;
    engine::Node* _tutorialContainer = nullptr;
    engine::Node* _controlContainer = nullptr;
    ListViewEx* _listView = nullptr;
    CommonButton* _prevButton = nullptr;
    CommonButton* _nextButton = nullptr;
    CommonButton* _backButton = nullptr;
    std::map<SudokuType, ITutorial*> _tutorials;
};

} // namespace tilvaro
