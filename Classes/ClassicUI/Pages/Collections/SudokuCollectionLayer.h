#pragma once

#include "ClassicUI/Pages/Collections/CollectionSubPage.h"
#include "ClassicUI/Widgets/IPage.h"

namespace tilvaro {

class MenuListEx;

/// The classic collections: a menu of the puzzles with 17 givens and the hardest puzzle. Choosing one slides the menu
/// out and that collection's page in; the top bar's button and the page's own back button bring the menu back.
class SudokuCollectionLayer : public IPage {
public:
    using StartCallback = CollectionSubPage::StartCallback;

    static constexpr float RowHeight = 100;

    static SudokuCollectionLayer* create(engine::Size size) { return engine::create<SudokuCollectionLayer>(size); }

    bool init(engine::Size size);

    /// `start` is told the collection, the difficulty and the level to play.
    void setCallbackInterface(engine::NodeCallback exit, StartCallback start);

    /// Opens the page of a collection.
    void onSudokuSelected(SudokuType type);
    /// Slide the page of a collection out, and the menu back in.
    void backFrom17SelectLayer() { backFromSubPage(); }
    void backFromHardestSelectLayer() { backFromSubPage(); }

    void onTopMenu(bool& handled) override;
    void onSideSlided(SideSlideDirection direction) override;

    MenuListEx* getMenu() const { return _menu; }
    /// The page of the collection that is open; null while the menu is shown.
    CollectionSubPage* getSubPage() const { return _subPage; }

private:
    void initData(engine::Size size);
    void initCollectionMenu();
    void backFromSubPage();
    void moveOutMainLayer();
    void moveInMainMenu();
    void askTopbar(const std::string& title);

    engine::Size _size;
    MenuListEx* _menu = nullptr;
    CollectionSubPage* _subPage = nullptr;
    engine::NodeCallback _exitCallback;
    StartCallback _startCallback;
};

} // namespace tilvaro
