/*
 * Shows a head that names the chosen row, and rows that slide out below it. The rows sit in a
 * scroll view on a panel, and the panel moves inside a clipping node just under the head, so a
 * closed list is simply a panel pushed up out of the clip. `_open` decides where the panel rests
 * and which touches are on; openList and closeList change it before the slide starts.
 */
#include "ModernUI/Widgets/ListViewModern.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Widgets/Style.h"
#include "SharedUI/ScrollingTitle.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float TitleSize = 36;
constexpr float SmallestTitleSize = 26;
constexpr float TitleHeight = 60;
constexpr float TitleMargin = 24;
/// The head's title leaves this much room for the flag.
constexpr float FlagRoom = 40;
constexpr float OpenFlagAngle = -90;
constexpr float DropTime = 0.15F;
/// A touch that travels this far is a drag of the rows.
constexpr float ClickTolerance = 8;

} // namespace

ListViewItemModern::ListViewItemModern(const std::string& title, Size size)
    : _title(add<ScrollingTitle>(Size{size.width - 2 * TitleMargin, TitleHeight}, TitleSize, style::Brown)) {
    Node::setContentSize(size);
    _title->setPosition((size - _title->getContentSize()).center());
    setTitle(title);

    setTouchRect(getBounds());
    enableVibrate(true);
    setTouchBeganCallback([](const Touch&) { playClickSound(); });
    setTouchEndedCallback([this](const Touch& touch) {
        if (touch.travel().length() < ClickTolerance)
            notify(_clickCallback, this);
    });
}

const std::string& ListViewItemModern::getTitle() const {
    return _title->label().getText();
}

void ListViewItemModern::setTitle(const std::string& title) {
    Label& label = _title->label();
    label.setText(title);
    // Starts from full size again because the head reuses its label: after a long title had
    // brought it down to 26, a short one would stay small. The loop then goes 36, 34, 32 and so on
    // until the text fits or 26 is reached.
    label.setFontSize(TitleSize);
    while (label.getTextSize().width > _title->getContentSize().width && label.getFontSize() > SmallestTitleSize)
        label.setFontSize(label.getFontSize() - 2);
    _title->setText(title);
}

// Members are initialised in the order the header declares them. `_panel` is created inside
// `_clip`, and `_paper` and `_view` inside `_panel`, so each must stay declared after its parent.
ListViewModern::ListViewModern(Size headSize, Size listSize)
    : _listSize(listSize),
      _head(add<ListViewItemModern>("NULL", headSize - Size{FlagRoom, 0})),
      _flag(add<Sprite>("listview-switch-flag.png")),
      _clip(add<Panel>()),
      _panel(_clip->add<Panel>()),
      _paper(_panel->add<NineSlice>("result-base.png", Insets::all(TitleMargin * 2))),
      _view(_panel->add<ScrollView>()) {
    Node::setContentSize(headSize);

    auto* frame = add<Sprite>("listview-frame.png");
    frame->setZOrder(-1);
    frame->setPosition(headSize.center());
    _flag->setPosition({headSize.width - _flag->getContentSize().width, headSize.height / 2});
    // The head item is 40 narrower than the list, to spare the flag. Its touch area is widened to
    // the whole list node, so a tap on the flag counts too.
    _head->setTouchRect(getBounds());
    _head->setClickCallback([this](Node*) { onHeadClickCallback(); });
    _head->enableTouch(true, false);

    _clip->setClipping(true);
    _view->setSwallowTouches(false);
    setTouchEndedCallback([this](const Touch& touch) { closeIfOutside(touch); });
    repositionAllItem();
}

void ListViewModern::addItem(const std::string& title, NodeCallback callback) {
    auto* row = _view->add<ListViewItemModern>(title, getContentSize());
    row->setClickCallback([this, row, callback = std::move(callback)](Node*) { onItemClickCallback(*row, callback); });
    if (_rows.empty())
        _head->setTitle(title);
    _rows.push_back(row);
    repositionAllItem();
}

float ListViewModern::contentHeight() const {
    return getContentSize().height * static_cast<float>(_rows.size());
}

// Stacks the rows from the top down, then fits the sliding parts to the shown height. Three rows
// of 60 give a content height of 180 and positions 120, 60 and 0. With a list height of 150, the
// clip sits at -150, the closed panel at 150 within it, and the view scrolls over 180.
void ListViewModern::repositionAllItem() {
    float y = contentHeight();
    for (ListViewItemModern* row : _rows) {
        y -= row->getContentSize().height;
        row->setPosition({0, y});
    }

    const Size shown{_listSize.width, shownHeight()};
    for (Node* part : std::initializer_list<Node*>{_clip, _panel, _paper, _view})
        part->setContentSize(shown);
    _clip->setPositionY(-shown.height);
    _panel->setPositionY(_open ? 0 : shown.height);
    _paper->setPosition(shown.center());
    _view->setInnerSize({shown.width, contentHeight()});
    _view->setBounce(contentHeight() >= _listSize.height);
}

void ListViewModern::openList() {
    if (std::exchange(_open, true))
        return;
    enableTouch(true, true);
    _view->jumpToTop();
    // The rows take touches only once the slide has ended, so none can be picked while still
    // moving.
    slide(0, OpenFlagAngle, [this] { enableRows(true); });
}

void ListViewModern::closeList() {
    if (!std::exchange(_open, false))
        return;
    enableTouch(false, false);
    enableRows(false);
    slide(shownHeight(), 0);
}

void ListViewModern::slide(float panelY, float flagAngle, std::function<void()> done) {
    // Stopping the slide also drops its pending `done`. Otherwise a list closed while still
    // opening would have its rows enabled afterwards.
    _panel->stopAllActions();
    _panel->runAction(
        act::sequence({act::moveTo(DropTime, {0, panelY}), act::call([done = std::move(done)] { notify(done); })}));
    _flag->stopAllActions();
    _flag->runAction(act::rotateTo(DropTime, flagAngle));
}

void ListViewModern::enableRows(bool enable) {
    for (ListViewItemModern* row : _rows)
        row->enableTouch(enable, false);
}

void ListViewModern::onHeadClickCallback() {
    if (_open)
        closeList();
    else
        openList();
}

// The caller's callback runs last, so it finds the list marked closed and the head already showing
// the new title.
void ListViewModern::onItemClickCallback(ListViewItemModern& row, const NodeCallback& callback) {
    closeList();
    _head->setTitle(row.getTitle());
    notify(callback, &row);
}

// Works in the list's own coordinates, where the head lies above 0 and the rows below. With a head
// of 60, content of 360 and 200 shown, a touch that began on the rows may end down to -360, any
// other down to -200. The head counts as inside, which leaves a tap on it to its own toggle.
void ListViewModern::closeIfOutside(const Touch& touch) {
    // A drag of the rows may end below those on show.
    const float depth = _view->hitTest(touch.start) ? contentHeight() : shownHeight();
    const Rect inside{{0, -depth}, getContentSize() + Size{0, depth}};
    if (!inside.contains(convertToNodeSpace(touch.location)))
        closeList();
}

} // namespace tilvaro
