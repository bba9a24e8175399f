/*
 * Declares a page that wraps one menu list and reports through two callbacks, one for leaving and
 * one for the chosen variant. `create` runs `init`, which builds the list; the owner then sets the
 * callbacks.
 */
#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "Core/Names.h"

#include <functional>

namespace tilvaro {

class MenuListEx;

/// The classic calculator's menu of variants. A variant opens the calculator for it.
class SudokuCalculatorSelectLayer : public IPage {
public:
    using SelectedCallback = std::function<void(SudokuType)>;

    static constexpr float RowHeight = 100;

    static SudokuCalculatorSelectLayer* create(engine::Size size) {
        return engine::create<SudokuCalculatorSelectLayer>(size);
    }

    bool init(engine::Size size);

    // Replaces both callbacks at once.
    void setCallbackInterface(engine::NodeCallback exit, SelectedCallback selected);
    void onSudokuSelected(SudokuType type);
    void backToMainMenu();
    // Passed straight to the menu list, so it needs a page that has been set up.
    void showScroll(bool show, float duration);

    void onTopMenu(bool& handled) override;
    void onSideSlided(SideSlideDirection direction) override;

    // Standard until the player has chosen, so it does not tell whether a choice was made.
    SudokuType getSelectedType() const { return _selected; }
    // Null until `init` has built the list.
    MenuListEx* getMenu() const { return _menu; }

private:
    engine::Size _size;
    MenuListEx* _menu = nullptr;
    SudokuType _selected = SudokuType::Standard;
    engine::NodeCallback _exitCallback;
    SelectedCallback _selectedCallback;
};

} // namespace tilvaro
