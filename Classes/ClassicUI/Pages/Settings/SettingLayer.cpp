/*
 * Builds the settings page from two stacked sections and a back button, all measured down from the
 * page's top. Each switch row or keypad option writes to the settings from its click callback and
 * then calls markChanged, so no save step follows when the page is left. The two underlines are
 * shared by both sections: they must exist before a callback runs, and markChanged recolours them
 * as a pair. A leftward side slide leaves the page as well.
 */
#include "ClassicUI/Pages/Settings/SettingLayer.h"

#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/OptionEx.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Layer.h"
#include "XUI/Interface/SettingSwitch.h"

#include <array>

namespace tilvaro {

using namespace engine;

namespace {

// The section nodes take these heights, and their contents are placed from the same numbers. A
// page of height H has the first section's bottom at H - 585 and the keypad section's at H - 585 -
// 180 - 45 = H - 810.
constexpr float AppSectionHeight = 585;
constexpr float KeyboardSectionHeight = 180;
constexpr float SectionGap = 45;
/// From a section's top to the middle of its heading.
constexpr float HeadingDrop = 45;
constexpr float OptionHeight = 45;
/// From the keypad section's bottom to the back button's top.
constexpr float ButtonGap = 90;

constexpr std::array Switches{SettingSwitch::Id::Sound,          SettingSwitch::Id::Vibration,
                              SettingSwitch::Id::HighlightArea,  SettingSwitch::Id::HighlightSameNumbers,
                              SettingSwitch::Id::HighlightNotes, SettingSwitch::Id::ShowNumberCount};

} // namespace

bool SettingLayer::init(Size size) {
    // When the base page fails, init stops before touch is enabled and reports the failure to the
    // caller.
    if (!initPage(size, TOP_BAR_MODE::Setting, StringMgr::getInstance()->getTextOfSetting()))
        return false;
    enableTouch(true, true);
    enableVibrate(false);
    return true;
}

void SettingLayer::initUI() {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    // Nine tenths of the width with a twentieth on the left leaves equal margins: a page 640 wide
    // gets sections of 576 that start at 32.
    const float width = 0.9F * _size.width;
    const float left = 0.05F * _size.width;
    add<ColorLayer>(theme.getColorOfBackground(), _size);

    auto* app = add<Node>();
    app->setContentSize({width, AppSectionHeight});
    app->setPosition({left, _size.height - AppSectionHeight});
    initAppSection(*app);

    auto* keyboard = add<Node>();
    keyboard->setContentSize({width, KeyboardSectionHeight});
    const float keyboardBottom = _size.height - AppSectionHeight - KeyboardSectionHeight - SectionGap;
    keyboard->setPosition({left, keyboardBottom});
    initKeyboardSection(*keyboard);

    const Size button = classic::PageButtonSize;
    // The left edge is half of the width that the button leaves over, which centres it. Its own
    // height is subtracted because the position is that of its bottom, while ButtonGap runs to its
    // top.
    addBackButton(*this, {(_size.width - button.width) / 2, keyboardBottom - ButtonGap - button.height});
}

void SettingLayer::initAppSection(Node& section) {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const float width = section.getContentSize().width;
    _appUnderline =
        classic::addSectionHeading(section, StringMgr::getInstance()->getTextOfAppSetting(), AppSectionHeight)
            .underline;
    // The first section starts as the marked one. The keypad's underline keeps its heading's own
    // colour until a change calls markChanged.
    _appUnderline->setColor(classic::accentColor());

    // The heading takes a strip of twice HeadingDrop, and one more row height gives the first
    // row's bottom: 585 - 90 - 90 = 405. The next row is at 315.
    float y = AppSectionHeight - 2 * HeadingDrop - RowHeight;
    for (const SettingSwitch::Id id : Switches) {
        const SettingSwitch setting(id);
        MenuSwitchItem* row = MenuSwitchItem::create({width, RowHeight}, theme.getColorOfBackground().withAlpha(0),
                                                     theme.getColorOfCommonText(), "", setting.getText());
        // The click callback flips the setting and does not copy the row's state, so the two agree
        // later only if they start equal here.
        row->setSwitchState(setting.isOn());
        // The switch has turned over already; the setting follows it.
        row->setClickCallback([this, setting](Node*) {
            setting.flip();
            markChanged(true);
        });
        row->setPositionY(y);
        section.addChild(row);
        _rows.push_back(row);
        y -= RowHeight;
    }
}

void SettingLayer::initKeyboardSection(Node& section) {
    const StringMgr& texts = *StringMgr::getInstance();
    const float width = section.getContentSize().width;
    _keyboardUnderline =
        classic::addSectionHeading(section, texts.getTextOfKeyboardSetting(), KeyboardSectionHeight).underline;

    // The option's callbacks capture the type by value, because they run long after the loop
    // variable is gone.
    _keyboardOption = OptionEx::createOption({width, OptionHeight}, {width / 2, OptionHeight});
    _keyboardOption->setOptionCountInRow(2);
    for (const KeyboardType type : {KeyboardType::Single, KeyboardType::Double})
        _keyboardOption->addOption(type == KeyboardType::Single ? texts.getTextOfSingleKey()
                                                                : texts.getTextOfDoubleKey(),
                                   [this, type](Node*) {
                                       SettingMgr::getInstance()->setKeyboardType(type);
                                       markChanged(false);
                                   });
    // The index follows the order in which the loop above added the options: 0 is Single and 1 is
    // Double. Change both together.
    _keyboardOption->selectOption(SettingMgr::getInstance()->getKeyboardType() == KeyboardType::Single ? 0 : 1);
    _keyboardOption->setPositionY(KeyboardSectionHeight - 2 * HeadingDrop - 1.5F * OptionHeight);
    section.addChild(_keyboardOption);
}

// Sets both colours on each call, so the accent moves from one section to the other and never
// stays on both.
void SettingLayer::markChanged(bool appSection) {
    const Color accent = classic::accentColor();
    const Color plain = ThemeMgr::getInstance()->getColorOfUnderLine();
    _appUnderline->setColor(appSection ? accent : plain);
    _keyboardUnderline->setColor(appSection ? plain : accent);
}

void SettingLayer::onSideSlided(SideSlideDirection direction) {
    if (direction == SideSlideDirection::Left)
        leave();
}

} // namespace tilvaro
