/*
 * Shows the challenge's time limit over a start and a back button, and animates the limit when it
 * changes. `updateTimeData` waits, reads the new limit and passes it to `setChallengeTime`, which
 * schedules the whole count as actions on the time label. All timing hangs on that label, so
 * stopping its actions drops a pending pause as well as a running count.
 */
#include "ClassicUI/Pages/Challenge/ChallengeLayer.h"

#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Settings/ChallengeDataMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float InfoHeight = 200;
constexpr float RowHeight = 70;
/// Of the page's width, the most that the title of the limit takes.
constexpr float HalfShare = 0.49F;
constexpr float LineY = 90;
constexpr float TitleFontSize = 30;
constexpr float TimeFontSize = 56;
/// From the middle of the line of the limit to the middle of the picture above it.
constexpr float IconRise = 130;

} // namespace

bool ChallengeLayer::init(Size size) {
    // Read before `initPage`, because `initUI` ends by showing it.
    _shownTime = ChallengeDataMgr::getInstance()->getChallengeTime();
    return initPage(size, TOP_BAR_MODE::Challenge, StringMgr::getInstance()->getTextOfChallenge());
}

void ChallengeLayer::initUI() {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const StringMgr& texts = *StringMgr::getInstance();
    const float width = _size.width;

    auto* buttons = add<Node>();
    buttons->setContentSize({width, RowHeight});
    // Buttons and info stack to 270, and 0.6 of the free height goes below them. On a page 1270
    // high the buttons start at 600 and the info at 670, which leaves 400 above.
    buttons->setPosition({0, 0.6F * (_size.height - InfoHeight - RowHeight)});
    const float button = classic::PageButtonSize.width;
    // Three equal gaps: on a page 800 wide, buttons of 250 would leave 300, so they start at 100
    // and 450.
    const float gap = (width - 2 * button) / 3;
    _startButton = classic::addPageButton(*buttons, texts.getTextOfStartChallenge(), {gap, 0},
                                          [this](Node*) { notify(_startCallback, this); });
    addBackButton(*buttons, {width - gap - button, 0});

    // The limit stands out in the accent colour, under the picture of the tile that opened the page.
    auto* info = add<Node>();
    info->setContentSize({width, InfoHeight});
    info->setPosition({0, buttons->getPosition().y + RowHeight});
    Label* title =
        classic::addLabel(*info, texts.getTextOfSpentTimeTitle(), TitleFontSize, theme.getColorOfCommonText(), {});
    // Has to come before the width is measured below, so that the line is centred with the title
    // as it is shown.
    title->setShrinkToFit({HalfShare * width, RowHeight});
    // A full-length time gives the label its width for the layout; the real limit replaces it at
    // the end.
    _timeLabel = classic::addLabel(*info, "00:00:00", TimeFontSize, classic::accentColor(), {});
    // The digits are all as wide, so the line stays put while the limit counts.
    const float titleWidth = title->getContentSize().width;
    // Centres title and time as one line: widths of 200 and 240 on a page of 800 start at 180.
    const float lineStart = (width - titleWidth - _timeLabel->getContentSize().width) / 2;
    title->setAnchor(anchor::Left);
    title->setPosition({lineStart, LineY});
    _timeLabel->setAnchor(anchor::Left);
    _timeLabel->setPosition({lineStart + titleWidth, LineY});

    auto* icon = info->add<Sprite>(getTopbarIconName(TOP_BAR_MODE::Challenge));
    icon->setColor(classic::accentColor());
    icon->setPosition({width / 2, LineY + IconRise});
    setChallengeTimeInternal(_shownTime);
}

void ChallengeLayer::updateTimeData() {
    _timeLabel->stopAllActions();
    _timeLabel->runAction(act::sequence({act::delay(CountDelay), act::call([this] {
                                             // The limit is read when the pause ends, not when it
                                             // begins, so a change in between is included.
                                             setChallengeTime(ChallengeDataMgr::getInstance()->getChallengeTime());
                                         })}));
}

void ChallengeLayer::setChallengeTime(std::int64_t seconds) {
    _timeLabel->stopAllActions();
    const std::int64_t from = _shownTime;
    // Negative when the limit drops. From 600 to 560 the step is -1, so index 10 shows 590 after
    // 0.15 s.
    const double step = static_cast<double>(seconds - from) / CountSteps;
    for (int index = 0; index < CountSteps; ++index) {
        // The cast cuts towards zero, so small changes repeat values: from 100 to 110 the step is
        // 0.25 and index 5 shows 101.
        const auto shown = from + static_cast<std::int64_t>(step * index);
        // The steps are separate actions that start together, each with a longer delay, not one
        // chain.
        _timeLabel->runAction(act::sequence({act::delay(static_cast<float>(index) * CountStepTime),
                                             act::call([this, shown] { setChallengeTimeInternal(shown); })}));
    }
    // Comes one step time after the last of the loop, at 0.6 s, and sets the exact target, so
    // rounding in the steps leaves no trace.
    _timeLabel->runAction(act::sequence({act::delay(CountSteps * CountStepTime), act::call([this, seconds] {
                                             setChallengeTimeInternal(seconds);
                                             _shownTime = seconds;
                                             _timeLabel->stopAllActions();
                                         })}));
}

void ChallengeLayer::setChallengeTimeInternal(std::int64_t seconds) {
    _timeLabel->setText(classic::formatSeconds(seconds));
}

} // namespace tilvaro
