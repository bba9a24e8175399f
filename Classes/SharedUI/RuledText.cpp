/*
 * Stacks text labels from the top of a scroll view and lays repeated pictures of rules behind them
 * at the same line pitch. Changes to the paragraphs, the reserve or the size run layOut, which
 * sets the scrollable height first, because both the text and the rules are placed down from its
 * top.
 */
#include "SharedUI/RuledText.h"

#include "Engine/Rendering/Sprite.h"
#include "SharedUI/Lettering.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float SideMargin = 10;
/// The picture of the rules holds 21 of them.
constexpr float TilePitch = 21 * RuledText::LineHeight;

// An empty label may report no lines, yet it still has to take up one rule.
float heightOf(const Label& paragraph) {
    return static_cast<float>(std::max(1, paragraph.getLineCount())) * RuledText::LineHeight;
}

} // namespace

RuledText::RuledText(Size size, Color textColor, float fontSize, std::string fontName)
    : ScrollView(size), _textColor(textColor), _fontSize(fontSize), _fontName(std::move(fontName)) {
    setSwallowTouches(false);
    layOut();
}

void RuledText::setRuleColor(Color color) {
    _ruleColor = color;
    for (Node* tile : _ruleTiles)
        tile->setColor(color);
}

Label* RuledText::addParagraph(const std::string& text, HAlign alignment) {
    Label* paragraph = lettering::addText(*this, text, _fontSize, _textColor, {});
    if (!_fontName.empty())
        paragraph->setFontName(_fontName);
    // Hanging by the top edge lets layOut place a paragraph without knowing its height.
    paragraph->setAnchor(anchor::Top);
    paragraph->setArea({getContentSize().width - 2 * SideMargin, 0});
    paragraph->setLineHeight(LineHeight);
    paragraph->setAlignment(alignment);
    paragraph->setOpacity(0);
    paragraph->runAction(act::fadeIn(SlideTime));
    _paragraphs.push_back(paragraph);
    layOut();
    return paragraph;
}

void RuledText::clearParagraphs() {
    // The list is emptied before the labels go, so that the layout below does not touch removed
    // ones.
    for (Label* paragraph : std::exchange(_paragraphs, {}))
        paragraph->removeFromParent();
    layOut();
}

float RuledText::getTextHeight() const {
    float height = 0;
    for (const Label* paragraph : _paragraphs)
        height += heightOf(*paragraph);
    return height;
}

void RuledText::setBottomReserve(float height) {
    _bottomReserve = height;
    layOut();
}

void RuledText::endTextAbove(float y) {
    // The remainder rounds the visible text room to whole lines. With a view 620 high and y 130,
    // 490 is left, of which 40 is no full line; the reserve becomes 170 and nine lines fit above
    // it.
    setBottomReserve(y + std::fmod(getContentSize().height - y, LineHeight));
    jumpToBottom();
}

void RuledText::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    layOut();
}

void RuledText::layOut() {
    const Size view = getContentSize();
    const float textHeight = getTextHeight();
    setInnerSize({view.width, std::max(view.height, textHeight + _bottomReserve)});
    // The reserve alone brings no scroll bar, as it holds no text.
    setScrollBarEnabled(textHeight > view.height);

    float top = getInnerSize().height;
    for (Label* paragraph : _paragraphs) {
        paragraph->setPosition({view.width / 2, top});
        top -= heightOf(*paragraph);
    }
    layOutRules();
}

void RuledText::layOutRules() {
    const Size inner = getInnerSize();
    // Tiles are added as the height grows and kept when it shrinks. One covers 1050, so an inner
    // height of 1200 needs two.
    while (static_cast<float>(_ruleTiles.size()) * TilePitch < inner.height) {
        auto* tile = make<Sprite>("dashed-line.png");
        tile->setAnchor(anchor::Top);
        tile->setColor(_ruleColor);
        addChild(tile, -1);
        _ruleTiles.push_back(tile);
    }
    // The first rule belongs under the first line of text, hence one line below the top.
    float top = inner.height - LineHeight;
    for (Node* tile : _ruleTiles) {
        tile->setPosition({inner.width / 2, top});
        top -= TilePitch;
    }
}

} // namespace tilvaro
