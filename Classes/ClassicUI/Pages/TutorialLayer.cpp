/*
 * Stacks a list of variants, a tutorial area and a row of three buttons, and shows one tutorial at
 * a time. The containers are made first, and repositionAllUI() must run before the first
 * showSudokuPage(), which reads the container size and the scale it settles. Tutorials are made on
 * demand and kept in _tutorials by variant; switching only changes which one is visible. The
 * previous and next buttons act on the tutorial that _type names.
 */
#include "ClassicUI/Pages/TutorialLayer.h"

#include "ClassicUI/Pages/SudokuSelectLayer.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/ListViewEx.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Layer.h"
#include "SudokuUI/Tutorial/ITutorial.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float ListHeight = 60;
constexpr float TutorialHeight = 750;
constexpr float ControlHeight = 70;
constexpr float Margin = 8;
constexpr float MaxGap = 20;
constexpr Size ButtonSize{170, 70};

// With alpha 0 the layer itself is not seen; it gives its children a common origin and size.
ColorLayer* addContainer(Node& page, Size size) {
    return page.add<ColorLayer>(colors::White.withAlpha(0), size);
}

} // namespace

bool TutorialLayer::init(Size size) {
    if (!IPage::init())
        return false;
    initData(size);
    initUI();
    return true;
}

void TutorialLayer::initData(Size size) {
    _size = size;
    setContentSize(size);
    setCurTopbarMode(TOP_BAR_MODE::Tutorial);
    setCurTopbarTitle(StringMgr::getInstance()->getTextOfTutorial().c_str());
    _tutorialScale = 1;
    _tutorialSize = {0.9F * size.width, TutorialHeight};
}

void TutorialLayer::initUI() {
    initControlContainer();
    _tutorialContainer = addContainer(*this, {_size.width, TutorialHeight});
    initListViewContainer();
    repositionAllUI();
    const std::vector<SudokuType> variants = SudokuSelectLayer::getSudokuList();
    // An empty list leaves _type at its default.
    if (!variants.empty())
        _type = variants.front();
    // Called directly, because onSudokuSelected() would return at once for a type that is already
    // current.
    showSudokuPage(_type);
}

void TutorialLayer::initControlContainer() {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const StringMgr& texts = *StringMgr::getInstance();
    _controlContainer = addContainer(*this, {_size.width, ControlHeight});
    const auto addButton = [&](const std::string& text, float x, NodeCallback callback) {
        CommonButton* button =
            CommonButton::create(text, ButtonSize, theme.getColorOfCommonText(), theme.getColorOfBackground(),
                                 theme.getColorOfCommonText(), classic::accentColor());
        button->setPosition({x, 0});
        button->_clickCallback = std::move(callback);
        _controlContainer->addChild(button);
        return button;
    };
    // Three buttons leave four equal gaps. On a page 640 wide the gap is (640 - 510) / 4 = 32.5,
    // so the buttons start at 32.5, 235 and 437.5, with the back button in the middle.
    const float gap = (_size.width - 3 * ButtonSize.width) / 4;
    _prevButton = addButton(texts.getTextOfPrev(), gap, [this](Node*) { prevPage(); });
    _nextButton = addButton(texts.getTextOfNext(), _size.width - gap - ButtonSize.width, [this](Node*) { nextPage(); });
    _backButton =
        addButton(texts.getTextOfBack(), 2 * gap + ButtonSize.width, [this](Node*) { notify(_exitCallback, this); });
}

void TutorialLayer::initListViewContainer() {
    _listContainer = addContainer(*this, {_size.width, ListHeight});
    _listView = ListViewEx::createListView({0.9F * _size.width, ListHeight}, {0.9F * _size.width, 0.7F * _size.height});
    // A twentieth of the width on the left centres a list that takes nine tenths.
    _listView->setPositionX(0.05F * _size.width);
    _listContainer->addChild(_listView);
    for (const SudokuType type : SudokuSelectLayer::getSudokuList())
        _listView->addItem(StringMgr::getInstance()->getSudokuName(type),
                           [this, type](Node*) { onSudokuSelected(type); });
}

void TutorialLayer::repositionAllUI() {
    const float height = _size.height;
    // The fixed parts take 60 + 750 + 70 + 2 * 8 = 896. A page 936 high gives gaps of 10, one of
    // 1200 would give 76 and is held at 20, and one below 896 gives a negative value, which marks
    // the page as too short.
    float gap = std::min((height - (ListHeight + TutorialHeight + ControlHeight + 2 * Margin)) / 4, MaxGap);
    if (gap < 0) {
        // A short page shrinks the tutorial to what is left between the list and the buttons.
        const float left = height - 2 * Margin - ListHeight - ControlHeight;
        // On a page 800 high, 800 - 16 - 60 - 70 = 654 is left, and the scale becomes 654 / 750 =
        // 0.872.
        _tutorialContainer->setContentSize({_size.width, left});
        _tutorialScale = left / TutorialHeight;
        gap = 0;
    }
    const float listY = height - Margin - gap - ListHeight;
    _listContainer->setPosition({0, listY});
    // The places are worked out from the top down, so spare height ends up beneath the buttons. On
    // a short page the gap is 0 and exactly Margin remains there.
    const float tutorialY =
        listY - static_cast<float>(0.3 * static_cast<double>(gap)) - _tutorialContainer->getContentSize().height;
    _tutorialContainer->setPosition({0, tutorialY});
    _controlContainer->setPosition({0, tutorialY - gap - ControlHeight});
}

void TutorialLayer::onTopMenu(bool& /*handled*/) {
    notify(_exitCallback, this);
}

void TutorialLayer::onSudokuSelected(SudokuType type) {
    if (type == _type)
        return;
    _type = type;
    showSudokuPage(type);
}

void TutorialLayer::showSudokuPage(SudokuType type) {
    for (auto& [shown, tutorial] : _tutorials) {
        tutorial->setZOrder(shown == type ? 1 : 0);
        tutorial->setVisible(shown == type);
    }
    // A tutorial made earlier has just been made visible by the loop, so nothing is left to do.
    if (_tutorials.contains(type))
        return;
    // If none can be made, no entry is stored: the area stays empty, the page buttons do nothing,
    // and choosing the variant again later makes another attempt.
    ITutorial* tutorial = ITutorial::createTutorialLayer(type, _tutorialSize, Look::Classic);
    if (!tutorial)
        return;
    _tutorialContainer->addChild(tutorial, 1);
    tutorial->setScale(_tutorialScale);
    const Size container = _tutorialContainer->getContentSize();
    // This centres the unscaled size, so y can be negative: (654 - 750) / 2 = -48 in a container
    // 654 high.
    tutorial->setPosition({(container.width - _tutorialSize.width) / 2, (container.height - TutorialHeight) / 2});
    // The map holds plain pointers to children of the container, so a tutorial taken out of the
    // container has to leave the map as well.
    _tutorials.emplace(type, tutorial);
}

ITutorial* TutorialLayer::getTutorial(SudokuType type) const {
    const auto found = _tutorials.find(type);
    return found == _tutorials.end() ? nullptr : found->second;
}

void TutorialLayer::nextPage() {
    if (ITutorial* tutorial = getTutorial(_type))
        tutorial->nextPage();
}

void TutorialLayer::prevPage() {
    if (ITutorial* tutorial = getTutorial(_type))
        tutorial->prevPage();
}

} // namespace tilvaro
