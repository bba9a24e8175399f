/*
 * Lays out the look page from the top down as looks, light or dark, accent and back button, and
 * hands each choice to the theme manager as soon as it is made. A new mode or accent goes through
 * `updateAppearance`, which repaints this page and then tells the changed callback, while
 * `markSection` moves the accent underline. Choosing the modern look reloads the scene instead.
 * The handlers use the widgets that `initUI` creates without checking them, so they may run only
 * after a successful `init`.
 */
#include "ClassicUI/Pages/AppearanceLayer.h"

#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/OptionEx.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

// The band holds the 200 high pictures with 90 left over them for the row of options.
constexpr float LookBand = 290;
constexpr float SectionHeight = 180;
constexpr float PreviewSide = 200;

ThemeMgr& theme() {
    return *ThemeMgr::getInstance();
}

} // namespace

// The colour count and the look must be set before `initPage`, because that calls `initUI`, which
// reads both.
bool AppearanceLayer::init(Size size) {
    _colorCount = 3;
    _theme = _themeAtOpening = theme().getCurTheme();
    if (!initPage(size, TOP_BAR_MODE::Appearance, StringMgr::getInstance()->getTextOfAppearance()))
        return false;
    enableTouch(true, true);
    enableVibrate(false);
    return true;
}

void AppearanceLayer::initUI() {
    const StringMgr& texts = *StringMgr::getInstance();
    const float width = _size.width;
    const float height = _size.height;
    const float sectionWidth = 0.9F * width;

    // The looks, each over its picture.
    auto* looks = add<Layer>();
    looks->setContentSize({width, LookBand});
    looks->setPosition({0, height - LookBand});
    _themeOptions = OptionEx::createOption({width, 45}, {45, 45});
    _themeOptions->setOptionCountInRow(2);
    // Centres the 45 high row in the 90 above the pictures: 200 + (90 - 45) / 2 = 222.5.
    _themeOptions->setPosition({0, 222.5F});
    _themeOptions->addOption("", [this](Node*) { onThemeSelected(AppTheme::Classic); });
    _themeOptions->addOption("", [this](Node*) { onThemeSelected(AppTheme::Modern); });
    // Options are numbered in the order they were added, so Classic is 0 and Modern is 1.
    if (_theme == AppTheme::Modern)
        _themeOptions->selectOption(1);
    looks->addChild(_themeOptions);
    // The two x values are the middles of the left and right halves of the page, one for each
    // look.
    for (const auto& [picture, x] :
         {std::pair{"theme-image-3.webp", width / 4}, {"theme-image-2.webp", 3 * width / 4}}) {
        auto* preview = looks->add<Sprite>(picture);
        preview->setContentSize({PreviewSide, PreviewSide});
        preview->setPosition({x, PreviewSide / 2});
    }

    // Light or dark.
    auto* modes = add<Layer>();
    modes->setContentSize({sectionWidth, SectionHeight});
    modes->setPosition({0.05F * sectionWidth, height - LookBand - SectionHeight});
    const classic::SectionHeading mode = classic::addSectionHeading(*modes, texts.getTextOfTheme(), SectionHeight);
    _modeTitle = mode.title;
    _modeUnderline = mode.underline;
    _modeUnderline->setColor(classic::accentColor());
    _modeOptions = OptionEx::createOption({sectionWidth, 45}, {sectionWidth / 2, 45});
    _modeOptions->setOptionCountInRow(2);
    _modeOptions->addOption(texts.getTextOfDark(), [this](Node*) { onModeSelected(ThemeMode::Dark); });
    _modeOptions->addOption(texts.getTextOfLight(), [this](Node*) { onModeSelected(ThemeMode::Light); });
    // The index has to follow the order of the two `addOption` calls above: Dark is 0 and Light is
    // 1.
    _modeOptions->selectOption(theme().getCurThemeMode() == ThemeMode::Dark ? 0 : 1);
    modes->addChild(_modeOptions);

    // The accent.
    auto* colors = add<Layer>();
    colors->setContentSize({sectionWidth, SectionHeight});
    // Leaves a gap of 45 below the mode section.
    colors->setPosition({0.05F * sectionWidth, height - LookBand - 2 * SectionHeight - 45});
    const classic::SectionHeading color = classic::addSectionHeading(*colors, texts.getTextOfColor(), SectionHeight);
    _colorTitle = color.title;
    _colorUnderline = color.underline;
    _colorOptions = OptionEx::createOption({sectionWidth, 50}, {50, 50});
    _colorOptions->setOptionCountInRow(_colorCount);
    // The index doubles as the theme manager's colour index, so the order of the options must stay
    // that of its colours.
    for (int index = 0; index < _colorCount; ++index)
        _colorOptions->addColorOption(index, [this, index](Node*) { onColorSelected(index); });
    _colorOptions->selectOption(theme().getDefaultColorIndex());
    colors->addChild(_colorOptions);

    const Size button = classic::PageButtonSize;
    // The button's top edge is 90 below the colour section, whose lower edge already lies 45 under
    // the two section heights.
    addBackButton(*this, {(width - button.width) / 2, height - LookBand - 2 * SectionHeight - 135 - button.height});
}

void AppearanceLayer::setCallbackInterface(NodeCallback exit, NodeCallback changed) {
    _exitCallback = std::move(exit);
    _changedCallback = std::move(changed);
}

// When the look differs from the one at opening, the reload takes the place of leaving and the
// exit callback is not told.
void AppearanceLayer::onTopMenu(bool& /*handled*/) {
    if (_theme != _themeAtOpening) {
        theme().loadScene();
        return;
    }
    leave();
}

// Slides in other directions are ignored.
void AppearanceLayer::onSideSlided(SideSlideDirection direction) {
    if (direction == SideSlideDirection::Left)
        leave();
}

// Both looks are stored, but only Modern reloads at once. Nothing after `loadScene` may use this
// page's members.
void AppearanceLayer::onThemeSelected(AppTheme chosen) {
    _theme = chosen;
    theme().setCurTheme(chosen);
    if (chosen != AppTheme::Modern)
        return;
    // This page goes with the scene.
    theme().loadScene();
    PlatformSupport::setAppIconSet("AppIconModern");
}

// Choosing the current mode again changes nothing, not even the underline. The new mode is set
// before `markSection`, so that the plain underline takes its colour from the new mode.
void AppearanceLayer::onModeSelected(ThemeMode mode) {
    if (theme().getCurThemeMode() == mode)
        return;
    theme().setCurThemeMode(mode);
    markSection(false);
    updateAppearance();
}

// Unlike the mode, choosing the current accent again still marks the section; only the repaint is
// skipped. The mark comes after the new index is stored, so the underline is coloured with that
// choice in force.
void AppearanceLayer::onColorSelected(int index) {
    if (index != theme().getDefaultColorIndex()) {
        theme().setDefaultColorIndex(index);
        updateAppearance();
    }
    markSection(true);
}

// Sets both underlines together, so that exactly one has the accent colour. `updateAppearance`
// leaves them alone, so a handler that changes a colour has to call this too.
void AppearanceLayer::markSection(bool colorSection) {
    _modeUnderline->setColor(colorSection ? theme().getColorOfUnderLine() : classic::accentColor());
    _colorUnderline->setColor(colorSection ? classic::accentColor() : theme().getColorOfUnderLine());
}

// Reads the colours afresh from the theme manager, so the new mode or accent must be stored first.
// The callback comes last, when this page already shows the new colours.
void AppearanceLayer::updateAppearance() {
    const Color text = theme().getColorOfCommonText();
    _backButton->updateAppearance(text, theme().getColorOfBackground(), text, classic::accentColor());
    _modeOptions->updateAppearance();
    _colorOptions->updateAppearance();
    _colorTitle->setTextColor(theme().getColorOfTitle());
    _modeTitle->setTextColor(theme().getColorOfTitle());
    _themeOptions->updateAppearance();
    notify(_changedCallback, this);
}

} // namespace tilvaro
