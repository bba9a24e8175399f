/*
 * Shows a modal question with a title, an optional text and two buttons, and reports the answer
 * once. Opening it puts a dimmed, screen-sized layer on the running scene, with a card whose
 * height follows from its contents. Either button, or a tap outside the card, leads to the same
 * closing step, which removes the dialog and then calls the reply.
 */
#include "ClassicUI/Widgets/DialogLayerClassic.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Callback.h"

#include <climits>

namespace tilvaro {

using namespace engine;

namespace {

constexpr int DimOpacity = 160;
constexpr float Margin = 36;
constexpr float Gap = 28;
constexpr Size ButtonSize{200, 70};
constexpr float TitleFontSize = ThemeMgr::getFontSizeOfHeadTitle();
constexpr float TextFontSize = 26;
constexpr float FadeTime = 0.2F;

} // namespace

DialogLayerClassic* DialogLayerClassic::open(const std::string& title, const std::string& content,
                                             const std::string& confirm, const std::string& cancel, Reply reply) {
    Scene* scene = stage().getRunningScene();
    // Without a running scene no dialog is made, and the reply is not called.
    if (!scene)
        return nullptr;
    auto* dialog = make<DialogLayerClassic>(title, content, confirm, cancel, std::move(reply));
    scene->addChild(dialog, INT_MAX);
    return dialog;
}

DialogLayerClassic::DialogLayerClassic(const std::string& title, const std::string& content, const std::string& confirm,
                                       const std::string& cancel, Reply reply)
    : _card(add<Node>()), _reply(std::move(reply)) {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const Size screen = stage().getVisibleSize();
    setContentSize(screen);
    // The card was added first, so the dimming layer needs the lower order to stay behind it.
    add<ColorLayer>(colors::Black.withAlpha(DimOpacity), screen)->setZOrder(-1);

    const float textWidth = CardWidth - 2 * Margin;
    auto* heading = classic::addLabel(*_card, title, TitleFontSize, theme.getColorOfTitle(), {});
    heading->setShrinkToFit({textWidth, 0});
    auto* text = classic::addLabel(*_card, content, TextFontSize, theme.getColorOfCommonText(), {});
    text->setArea({textWidth, 0});
    text->setVisible(!content.empty());

    // From the bottom up: the buttons, the text, the title.
    const float textHeight = content.empty() ? 0 : text->getContentSize().height + Gap;
    // With a heading 40 high and a text 60 high this is 36 + 70 + 28 + (60 + 28) + 40 + 36 = 298.
    // An empty text takes its gap with it.
    const float height = Margin + ButtonSize.height + Gap + textHeight + heading->getContentSize().height + Margin;
    const Size card{CardWidth, height};
    _card->setContentSize(card);
    _card->setPosition((screen - card).center());

    auto* frame = _card->add<ColorLayer>(theme.getColorOfUnderLine(), card);
    frame->setZOrder(-2);
    constexpr float Border = 2;
    auto* face =
        _card->add<ColorLayer>(theme.getColorOfBackground(), Size{card.width - 2 * Border, card.height - 2 * Border});
    face->setPosition({Border, Border});
    face->setZOrder(-1);

    text->setPosition({card.width / 2, Margin + ButtonSize.height + Gap + text->getContentSize().height / 2});
    heading->setPosition({card.width / 2, card.height - Margin - heading->getContentSize().height / 2});

    const auto addButton = [&](const std::string& caption, float x, bool confirmed) {
        CommonButton* button =
            CommonButton::create(caption, ButtonSize, theme.getColorOfCommonText(), theme.getColorOfBackground(),
                                 theme.getColorOfCommonText(), classic::accentColor());
        button->setPosition({x, Margin});
        button->_clickCallback = [this, confirmed](Node*) { answer(confirmed); };
        _card->addChild(button);
        return button;
    };
    // What is left between the buttons puts the second one against the right margin: on a card 600
    // wide the gap is 128, and it starts at x = 364.
    const float buttonGap = card.width - 2 * Margin - 2 * ButtonSize.width;
    _confirm = addButton(confirm, Margin, true);
    _cancel = addButton(cancel, Margin + ButtonSize.width + buttonGap, false);

    setCascadeOpacity(true);
    setOpacity(0);
    runAction(act::fadeIn(FadeTime));
    enableTouch(true, true);
}

void DialogLayerClassic::onClicked(Vec2 point) {
    if (!_card->getBoundingBox().contains(point))
        answer(false);
}

void DialogLayerClassic::answer(bool confirmed) {
    if (!_reply)
        return;
    // Taking the reply out of the field makes a second answer return early. The local copy also
    // outlives the dialog, which may be destroyed on removal, so no member is used after that.
    const Reply reply = std::exchange(_reply, {});
    enableTouch(false, true);
    removeFromParent();
    reply(confirmed);
}

} // namespace tilvaro
