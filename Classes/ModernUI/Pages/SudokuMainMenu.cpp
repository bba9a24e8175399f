/*
 * Turns a layout file into the main menu: it finds the named nodes, gives the buttons their texts
 * and actions, adds a sample board and spreads the parts over the page's height. Lookups may fail
 * one by one, and the finder is asked once at the end whether everything was there.
 */
#include "ModernUI/Pages/SudokuMainMenu.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Layout.h"
#include "ModernUI/Widgets/NodeFinder.h"
#include "ModernUI/Widgets/PageLayout.h"
#include "ModernUI/Widgets/Style.h"
#include "SharedUI/PreviewBoard.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

bool SudokuMainMenu::init(Size size) {
    setContentSize(size);

    NodeFinder find(*this, "MainMenu.csb", size);
    const Node* menu = find.child(find.root(), "Panel_mainmenu");
    Node* title = find.child(menu, "Sprite_title");
    Node* preview = find.child(menu, "Panel_sudoku");
    Node* controls = find.child(menu, "Panel_control");

    const auto setUpButton = [&](std::string_view name, const std::string& text, void (SudokuMainMenu::*action)()) {
        // A missing button is passed over here and makes init fail at the check below.
        if (auto* button = find.child<Button>(controls, name)) {
            style::setPageButtonTitle(*button, text);
            setPressFeedback(*button);
            button->setClickCallback([this, action](Node*) { (this->*action)(); });
        }
    };
    const StringMgr& texts = *StringMgr::getInstance();
    setUpButton("Button_start", texts.getTextOfStartGame(), &SudokuMainMenu::onStart);
    setUpButton("Button_collection", texts.getTextOfCollection(), &SudokuMainMenu::onCollection);
    setUpButton("Button_tools", texts.getTextOfTools(), &SudokuMainMenu::onTools);
    setUpButton("Button_sudoku_skill", texts.getTextOfSudokuTrain(), &SudokuMainMenu::onSudokuSkill);
    // Has to come before the preview is used, as that pointer is not tested by itself. The buttons
    // that were found are already wired when this returns false.
    if (!find.foundAll())
        return false;

    preview->add<PreviewBoard>(SudokuType::Standard, preview->getContentSize())->showSample();
    stackUpwards(size.height, {{controls, 0.6078F}, {preview, 0.1176F}, {title, 0.0588F}});
    return true;
}

} // namespace tilvaro
