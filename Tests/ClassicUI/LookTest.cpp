// Sheets of the classic kit and pictures as the look shows them, in each mode. With TILVARO_SCREENSHOTS set they are
// saved, to be looked at; the checks keep the plainest of their promises.

#include "ClassicUI/SudokuUI/Controls/ToolbarLayer.h"
#include "ClassicUI/Widgets/ButtonEx.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/GradientLabel.h"
#include "ClassicUI/Widgets/ListViewEx.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "ClassicUI/Widgets/OptionEx.h"
#include "ClassicUI/Widgets/SwitchEx.h"
#include "ClassicUI/Widgets/TipsLayer.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"
#include "Rules/LEDNumber.h"
#include "Tests/ClassicUI/ClassicLook.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

// Builds whole sheets of widgets from the theme's current colours, once for each mode. Expected
// colours are asked of the same managers, so the checks hold in dark and light without values of
// their own.
class ClassicSheets : public test::ClassicLookInEachMode {
protected:
    static ThemeMgr& theme() { return *ThemeMgr::getInstance(); }
    static StringMgr& texts() { return *StringMgr::getInstance(); }
    Color background() const { return theme().getColorOfBackground(); }

    // The frame takes the text's colour and the inside that of the page, which is what the pixel
    // checks on the back button rely on.
    CommonButton* addTextButton(Node& parent, const std::string& text, Vec2 position) {
        CommonButton* button = CommonButton::create(text, {170, 70}, theme().getColorOfCommonText(), background(),
                                                    theme().getColorOfCommonText(), classic::accentColor());
        button->setPosition(position);
        parent.addChild(button);
        return button;
    }

    /// A tile of the main menu: an icon over the middle of a coloured button, with its title at the lower left.
    void addTile(Node& parent, Vec2 corner, float width, int colorIndex, const std::string& icon,
                 const std::string& title) {
        const Size size{width, 200};
        ButtonEx* tile =
            ButtonEx::create(size, ColorMgr::getInstance()->getColorByIndex(colorIndex), colors::Transparent);
        tile->setPosition(corner);
        parent.addChild(tile);
        tile->add<Sprite>(icon)->setPosition(size.center());
        Label* label = classic::addLabel(*tile, title, 23, colors::White, {width / 2, 21});
        // The area is 10 short of the tile on each side: on a tile of 200 it is 180 wide around x
        // = 100, so the left-aligned title starts at 10.
        label->setArea({width - 20, 28});
        label->setAlignment(HAlign::Left);
        // Keeps the title in front of the icon, should a tall icon reach down to it.
        label->setZOrder(1);
    }
};

TEST_P(ClassicSheets, TheWidgetsReadInEachMode) {
    Node& sheet = scene();

    // The left half: a side menu with a head, rows, a switch row and a big row.
    MenuListEx* menu = MenuListEx::create({300, stage().getVisibleSize().height}, 90);
    menu->highLightSelectItem(true);
    menu->addMenuHead(texts().getTextOfSetting());
    // A list in braces can't hold references, so it holds pointers to the manager's own strings,
    // and no text is copied.
    for (const std::string* text : {&texts().getTextOfHistory(), &texts().getTextOfChallenge(),
                                    &texts().getTextOfCollection(), &texts().getTextOfTutorial()})
        menu->addMenuItem("", *text, {});
    menu->addSwitchMenuItem("", texts().getTextOfRandomColor(), {})->setSwitchState(true);
    menu->addSwitchMenuItem("", texts().getTextOfSound(), {});
    menu->addMenuHead(texts().getTextOfAbout());
    menu->addMenuItem("", texts().getTextOfAbout(), {});
    menu->showMaskLayer(false);
    sheet.addChild(menu);

    // The right half: buttons, keys, a switch, options, a drop-down and a gradient label.
    auto* right = sheet.add<Node>();
    // The group is shifted as a whole, so its children count x from 0 at the middle of the screen,
    // and nearly all are at most 300 wide.
    right->setPosition({320, 0});
    CommonButton* back = addTextButton(*right, texts().getTextOfBack(), {0, 1050});
    addTextButton(*right, texts().getTextOfNext(), {0, 970})->enableButton(false);
    for (int digit = 1; digit <= 4; ++digit) {
        ButtonEx* key = ButtonEx::create({70, 70}, theme().getColorOfKeyItemBase(), theme().getColorOfKeyItemFrame());
        // Keys of 70 at steps of 78 leave gaps of 8; the fourth runs from 234 to 304.
        key->setPosition({static_cast<float>(digit - 1) * 78, 885});
        classic::addLabel(*key, std::to_string(digit), 35, theme().getColorOfKeyItemText(), {35, 35});
        right->addChild(key);
    }
    SwitchEx* on = SwitchEx::createSwitch({110, 45});
    on->setPosition({0, 825});
    on->setSwitchState(true);
    right->addChild(on);
    SwitchEx* off = SwitchEx::createSwitch({110, 45});
    off->setPosition({130, 825});
    right->addChild(off);

    OptionEx* modes = OptionEx::createOption({300, 45}, {150, 45});
    // Two boxes of 150 fill the width of 300 exactly, so both modes stand in one row.
    modes->setOptionCountInRow(2);
    modes->addOption(texts().getTextOfDark(), {});
    modes->addOption(texts().getTextOfLight(), {});
    modes->setPosition({0, 760});
    right->addChild(modes);
    OptionEx* colours = OptionEx::createOption({300, 50}, {50, 50});
    colours->setOptionCountInRow(3);
    for (int index = 0; index < 3; ++index)
        colours->addColorOption(index, {});
    colours->selectOption(1);
    colours->setPosition({0, 695});
    right->addChild(colours);

    GradientLabel* gradient = GradientLabel::create();
    gradient->setLabelSize({300, 50});
    gradient->setBaseColor(classic::accentColor());
    gradient->setTextColor(colors::White);
    gradient->setString(texts().getTextOfSudokuGame().c_str());
    gradient->setPosition({0, 630});
    right->addChild(gradient);

    ListViewEx* list = ListViewEx::createListView({300, 70}, {300, 420});
    // Seven rows of 70 need 490 and the panel has 420, so one row more than fits shows how the
    // open list cuts off its content.
    for (SudokuType type : {SudokuType::Standard, SudokuType::Ring, SudokuType::LED, SudokuType::Jigsaw,
                            SudokuType::Killer, SudokuType::Consecutive, SudokuType::WindMill})
        list->addItem(texts().getSudokuName(type), {});
    list->setPosition({0, 540});
    right->addChild(list);
    // Opened directly rather than by a tap; the panel then gets 0.3 s to unfold before the picture
    // is taken.
    list->openList();
    advance(0.3);

    saveScreenshot("classic-widgets-" + modeName());
    // The samples are given in the widget's own coordinates, since its parent is shifted: {1, 35}
    // on the back button is {321, 1085} on the screen. It lies on the left frame, {10, 10} lies
    // inside the frame, and {50, 1} lies on the lower rim of the switch that is on.
    EXPECT_TRUE(near(pixelAt(back->convertToWorldSpace({1, 35})), theme().getColorOfCommonText()));
    EXPECT_TRUE(near(pixelAt(back->convertToWorldSpace({10, 10})), background()));
    EXPECT_TRUE(near(pixelAt(on->convertToWorldSpace({50, 1})), classic::accentColor()));
}

TEST_P(ClassicSheets, TheBigRowsOfAFullWidthListRead) {
    MenuListEx* menu = MenuListEx::create(stage().getVisibleSize(), 100);
    menu->addMenuHead(texts().getTextOfCollection());
    menu->addHeadAndContentItem("", texts().getTextOfCollectionEntryLevelTitle(),
                                texts().getTextOfCollectionEntryLevelDesc(), {});
    menu->addHeadAndContentItem("", texts().getTextOfCollectionLockedCandidatesTitle(),
                                texts().getTextOfCollectionLockedCandidatesDesc(), {});
    menu->addMenuHead(texts().getTextOfTools());
    menu->addMenuItem("", texts().getTextOfCalculator(), {});
    menu->addMenuItem("", texts().getTextOfGenerator(), {});
    menu->addMenuItem("", texts().getTextOfSudokuTrain(), {});
    menu->showMaskLayer(false);
    scene().addChild(menu);
    advance(0.3);
    // A row held down shows its light round the finger.
    press(centerOf(*menu->getItems()[5]) + Vec2{120, 0});
    // Saved between press and release, as the light belongs to the held row. Index 5 is the
    // generator's row, because the two heads count as items: head, two big rows, head, calculator,
    // generator.
    saveScreenshot("classic-rows-" + modeName());
    EXPECT_TRUE(dynamic_cast<MenuItemEx&>(*menu->getItems()[5]).isPressed());
    release();
}

TEST_P(ClassicSheets, TheIconsStandOnTheirTilesAndInTheTopBar) {
    Node& sheet = scene();
    const float top = stage().getVisibleSize().height;
    constexpr float Bar = 88;
    // The alpha is forced to 255, so the bar is opaque whatever the theme's colour has.
    auto* bar = sheet.add<ColorLayer>(theme().getColorOfTopbarBackground().withAlpha(255), Size{640, Bar});
    bar->setPosition({0, top - Bar});
    auto* menuIcon = bar->add<Sprite>("icon-menu.png");
    // Scaling by the picture's own width makes any icon 40 wide: one of 80 gets a scale of 0.5.
    // The two icons stand 44 from the left and right edges of the 640.
    menuIcon->setScale(40 / menuIcon->getContentSize().width);
    menuIcon->setPosition({44, Bar / 2});
    classic::addLabel(*bar, "TILVARO", 36, colors::White, {320, Bar / 2});
    auto* backIcon = bar->add<Sprite>("icon-back.png");
    backIcon->setScale(40 / backIcon->getContentSize().width);
    backIcon->setPosition({596, Bar / 2});

    struct Entry {
        const char* icon;
        // Only a reference, so it must be bound to a string that the manager keeps; a temporary
        // would be gone by the time the tiles are built.
        const std::string& title;
        // Either one column of 200, or 410 for two columns and the gap of 10 between them.
        float width;
    };
    const std::vector<Entry> entries{
        {"icon-history.png", texts().getTextOfHistory(), 200},
        {"icon-challenge.png", texts().getTextOfChallenge(), 200},
        {"icon-calc.png", texts().getTextOfCalculator(), 200},
        {"icon-sudoku.png", texts().getTextOfSudokuGame(), 410},
        {"icon-collection.png", texts().getTextOfCollection(), 200},
        {"icon-tutorial.png", texts().getTextOfTutorial(), 200},
        {"icon-appearance.png", texts().getTextOfAppearance(), 200},
        {"icon-setting.png", texts().getTextOfSetting(), 200},
        {"icon-more.png", texts().getTextOfMoreGame(), 200},
        {"icon-share.png", texts().getTextOfShare(), 200},
        {"icon-rate.png", texts().getTextOfRate(), 200},
        {"icon-about.png", texts().getTextOfAbout(), 200},
        {"icon-ranking.png", texts().getTextOfRanking(), 200},
        {"icon-menu.png", texts().getTextOfMoreFunction(), 200},
        {"icon-back.png", texts().getTextOfBack(), 200},
    };
    int column = 0;
    int row = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        const int span = entry.width > 200 ? 2 : 1;
        // Starts a new row when a wide tile no longer fits. In the present order the only wide one
        // comes fourth, at column 0, and takes two columns; the wrap here matters once the entries
        // are reordered.
        if (column + span > 3)
            column = 0, ++row;
        // Column 1 starts at x = 220. Each row lies 210 lower than the one before, and as tiles
        // are 200 high, the first row's upper edge is 10 below the bar.
        addTile(sheet, {10 + 210 * static_cast<float>(column), top - Bar - 210 * static_cast<float>(row + 1)},
                entry.width, static_cast<int>(index % ColorMgr::Count), entry.icon, entry.title);
        column += span;
        if (column > 2)
            column = 0, ++row;
    }
    saveScreenshot("classic-tiles-" + modeName());
    // The first tile begins at x = 10 and ends 10 below the bar, so this point is 10 inside its
    // upper left corner, away from the icon and the title.
    EXPECT_TRUE(near(pixelAt({20, top - Bar - 20}), ColorMgr::getInstance()->getColorByIndex(0)));
}

TEST_P(ClassicSheets, TheGamePicturesReadAtTheirSize) {
    Node& sheet = scene();
    const Color toolbar = theme().getColorOfToolbarItem();

    // A toolbar: the pressed hint button with a fill, the keypad button at rest with a lit key, the undo button.
    auto* strip = sheet.add<Layer>();
    strip->setContentSize({640, 120});
    strip->setPosition({0, 980});
    // Takes the x of the button's middle. The node starts 60 to the left of it, so inside each
    // button x = 60 is the centre line that label and pictures share.
    const auto addButton = [&](float x, const std::string& label) {
        auto* button = strip->add<Node>();
        button->setPosition({x - 60, 0});
        classic::addLabel(*button, label, 24, toolbar, {60, 24});
        return button;
    };
    Node* hint = addButton(96, texts().getTextOfHint());
    auto* pen = hint->add<Sprite>("pen.png");
    pen->setPosition({60, 74.4F});
    pen->setColor(toolbar);
    const Size penSize = pen->getContentSize();
    // The fill is a clipping window over the lower part of the pen: for a picture 100 high it is
    // (100 - 20) x 0.6 = 48 high and starts at 10. The order of -1 puts it behind the pen's
    // outline.
    auto* fill = make<Panel>(Size{penSize.width, (penSize.height - 20) * 0.6F});
    fill->setClipping(true);
    fill->setPosition({0, 10});
    pen->addChild(fill, -1);
    auto* ink = fill->add<Sprite>("pen2.png");
    // The window itself sits 10 up, so the ink goes 10 down to lie exactly over the pen. Whoever
    // moves the window has to change both.
    ink->setPosition({penSize.width / 2, penSize.height / 2 - 10});
    ink->setColor(theme().getColorOfSudokuItemTextHint());
    auto* line = hint->add<Sprite>("line.png");
    line->setPosition({60, 47});
    line->setColor(toolbar);
    const float mark = (line->getContentSize().width - 12) / 3;
    for (int index = 0; index < 2; ++index) {
        auto* segment = hint->add<Sprite>("line.png");
        // With the anchor at the lower left, the position is the mark's left edge and can be
        // counted from the left end of the line.
        segment->setAnchor({0, 0});
        segment->setContentSize({mark, line->getContentSize().height});
        segment->setPosition({60 - line->getContentSize().width / 2 + static_cast<float>(index) * (mark + 6),
                              47 - line->getContentSize().height / 2});
        segment->setColor(theme().getColorOfSudokuItemTextHint());
    }
    Node* keypad = addButton(320, texts().getTextOfChangeKeyboard());
    auto* board = keypad->add<Node>();
    board->setScale(0.7F);
    // Shrinks the picture round {60, 60} instead of the corner: 0.3 x 60 = 18 for the shift, and
    // 18 + 0.7 x 60 is 60 again.
    board->setPosition(Vec2{60, 60} * 0.3F);
    board->add<Sprite>("keyboard.png")->setPosition({60, 76});
    // The last child is the keyboard sprite from the line before, so this has to come before the
    // keys are added.
    board->getChildren().back()->setColor(toolbar);
    auto* keys = board->add<DrawNode>();
    const std::array<Rect, 10>& rects = KeyboardButton::keys();
    for (std::size_t key = 0; key < rects.size(); ++key)
        keys->drawSolidRect(rects[key], key == 6 ? classic::accentColor() : toolbar);
    Node* undo = addButton(544, texts().getTextOfUndo());
    auto* arrow = undo->add<Sprite>("undo.png");
    arrow->setScale(0.8F);
    arrow->setPosition({61, 71});
    arrow->setColor(toolbar);

    // The ring board's picture in the colour of a cell, and LED digits from their bars.
    auto* ring = sheet.add<Sprite>("ring-sudoku.png");
    // The pixel check at the end measures 55 from the centre in the picture's own size, times this
    // scale, which is 33 on the screen. The scale and the position have to change there too.
    ring->setScale(0.6F);
    ring->setPosition({200, 700});
    ring->setColor(theme().getColorOfSudokuItemBase());
    for (int digit = 0; digit <= 9; ++digit) {
        const LEDNumber figure = LEDNumber::fromBits(LEDNumber::bitsOf(digit));
        for (int bar = 0; bar < LEDNumber::SegmentCount; ++bar) {
            if (!figure.isLit(bar))
                continue;
            // Bars count from 0 in code and from 1 in the file names.
            auto* part = sheet.add<Sprite>("led_num_bit_" + std::to_string(bar + 1) + ".png");
            part->setScale(0.8F);
            const int column = digit % 3;
            const int row = digit / 3;
            // All bars of a digit get the same position, so each picture has to hold its bar in
            // the right place. The digits stand in rows of three: 8 is at {570, 732}, and 9 begins
            // the fourth row at {450, 668}.
            part->setPosition({450 + 60 * static_cast<float>(column), 860 - 64 * static_cast<float>(row)});
            part->setColor(digit == 8 ? classic::accentColor() : theme().getColorOfSudokuItemText());
        }
    }

    // A locked level and the two previews of the appearance page.
    auto* lock = sheet.add<ColorLayer>(Color{0, 0, 0, 180}, Size{220, 220});
    lock->setPosition({20, 150});
    auto* padlock = lock->add<Sprite>("lock.png");
    padlock->setScale(0.5F);
    padlock->setOpacity(230);
    padlock->setPosition({110, 110});
    sheet.add<Sprite>("theme-image-3.webp")->setPosition({370, 260});
    sheet.add<Sprite>("theme-image-2.webp")->setPosition({530, 380});

    saveScreenshot("classic-pictures-" + modeName());
    // The middle of sector 0 on ring 0, 20 degrees clockwise from straight up.
    EXPECT_TRUE(near(pixelAt(Vec2{200, 700} + Vec2{std::sin(0.35F), std::cos(0.35F)} * (0.6F * 55)),
                     theme().getColorOfSudokuItemBase()));
}

TEST_P(ClassicSheets, TheLoadingPageAndAToast) {
    LoadingUI* loading = LoadingUI::createLayer(stage().getVisibleSize());
    scene().addChild(loading);
    // Both checks come before any time passes, because the wave is only sure to be full at the
    // very start.
    EXPECT_TRUE(near(pixelAt({20, 20}), background()));
    EXPECT_TRUE(near(pixelAt({272 + 16, 624 + 16}), classic::accentColor())) << "the first wave starts full";
    advance(0.2);
    // The toast appears 0.2 s into the loading animation, and the picture is taken 0.3 s later
    // with both on the screen.
    TipsLayer::show(scene(), texts().getTextOfGameCompleted(), 0.3F);
    advance(0.3);
    saveScreenshot("classic-loading-" + modeName());
}

// Runs each of the five sheets twice. The mode is also part of the picture names, so the second
// run does not overwrite the first.
INSTANTIATE_TEST_SUITE_P(Modes, ClassicSheets, testing::Values(ThemeMode::Dark, ThemeMode::Light), test::nameOfMode);

} // namespace
} // namespace tilvaro
