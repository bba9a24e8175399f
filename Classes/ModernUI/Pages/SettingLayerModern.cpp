/*
 * Builds the settings list in one go while the page is constructed. Headings and rows are added to
 * a loose node, each below the last, while their heights are summed. Only when the sum is complete
 * does the node move into a scroll view sized from it, so a row added after that would not be
 * counted in the scrolling height.
 */
#include "ModernUI/Pages/SettingLayerModern.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/BuildSettings.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Pages/PageDirectory.h"
#include "ModernUI/Pages/PrivacyLayer.h"
#include "ModernUI/Pages/SettingRows.h"
#include "ModernUI/Widgets/MenuRows.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float ViewShare = 0.9754F;
constexpr float FirstHeadingGap = 25;
constexpr float HeadingGap = 40;
constexpr float BottomRoom = 100;

// Goes straight onto the running scene, over the pages, rather than through LayerMgr as the page
// rows do.
void showPrivacyPolicy() {
    PrivacyLayer* policy = PrivacyLayer::create();
    policy->hideCancelButton();
    stage().getRunningScene()->addChild(policy);
}

} // namespace

SettingLayerModern::SettingLayerModern(Size size)
    : TitledPage(size, StringMgr::getInstance()->getTextOfSetting()), _rows(make<Node>()) {
    using enum SettingSwitch::Id;
    const StringMgr& texts = *StringMgr::getInstance();

    addHeading(texts.getTextOfAppSetting());
    for (const SettingSwitch::Id id : {Sound, Vibration, GestureToBack})
        addRow(createSettingRow(SettingSwitch(id)));
    addPageRow("btn-skin.png", texts.getTextOfAppearance(), pages::createAppearance);
    addPageRow("icon-lang.png", texts.getTextOfLanguage(), pages::createLanguage);

    addHeading(texts.getTextOfGameSettingTitle());
    for (const SettingSwitch::Id id :
         {HighlightArea, HighlightSameNumbers, HighlightNotes, AutoRemoveCandidates, ShowNumberCount})
        addRow(createSettingRow(SettingSwitch(id)));

    addHeading(texts.getTextOfKeyboardSetting());
    addPageRow("btn-keyboard3.png", texts.getTextOfChangeKeyboard(), pages::createKeyboard);

    addMoreFunctions();
    moveRowsIntoView();
}

void SettingLayerModern::addMoreFunctions() {
    const StringMgr& texts = *StringMgr::getInstance();
    const BuildSettings& build = BuildSettings::current();
    // False only on Android in mainland China. Elsewhere a store row still needs its link in the
    // build settings.
    const bool storeReachable = !(PlatformSupport::isAndroid() && PlatformSupport::isChinaMainland());

    addHeading(texts.getTextOfMoreFunction());
    if (storeReachable && !build.publisherSearchLink.empty())
        addRow(createMenuRow("btn-more.png", texts.getTextOfMoreGame(), [](Node*) { PlatformSupport::moreGame(); }));
    if (storeReachable && !build.storePageLink.empty())
        addRow(createMenuRow("btn-ranking.png", texts.getTextOfRate(), [](Node*) { PlatformSupport::rateApp(); }));
    addPageRow("btn-about.png", texts.getTextOfAbout(), pages::createAbout);
    // This asks for isChinese, not for isChinaMainland as above, so the two conditions can differ
    // on the same device.
    if (PlatformSupport::isAndroid() && PlatformSupport::isChinese())
        addRow(createMenuRow("btn-empty.png", PrivacyLayer::Title, [](Node*) { showPrivacyPolicy(); }));
}

// The gap is added before the heading's own height: 25 above the first one, 40 above the others.
void SettingLayerModern::addHeading(const std::string& text) {
    _rowsHeight += _rows->getChildren().empty() ? FirstHeadingGap : HeadingGap;
    addRow(MenuHeadItemModern::create(text));
}

// The height is added first, because a row is placed by its lower edge. After the first gap of 25,
// a heading 60 high sits at -85 and a row 100 high below it at -185.
void SettingLayerModern::addRow(Node* row) {
    _rowsHeight += row->getContentSize().height;
    row->setPositionY(-_rowsHeight);
    _rows->addChild(row);
}

// The page is created at the tap, not together with the row, and takes the size this page has
// then.
void SettingLayerModern::addPageRow(const std::string& icon, const std::string& text, ILayer* (*createPage)(Size)) {
    addRow(createMenuRow(
        icon, text, [this, createPage](Node*) { LayerMgr::getInstance()->openPage(createPage(getContentSize())); }));
}

void SettingLayerModern::moveRowsIntoView() {
    const Size size = getContentSize();
    auto* view = add<ScrollView>(Size{size.width, ViewShare * size.height});
    view->setBounce(true);
    // The extra room lies below the last row, so that it can be scrolled clear of the view's lower
    // edge.
    view->setInnerSize({size.width, _rowsHeight + BottomRoom});
    view->addChild(_rows);
    // The rows hang at negative heights, so their origin goes to the top of the inner area. With
    // rows 2000 high the inner height is 2100, and the last row ends at 100.
    _rows->setPositionY(view->getInnerSize().height);
}

} // namespace tilvaro
