#include "Core/ConfigStringMgr.h"
#include "Engine/Text/Label.h"
#include "Tests/App/PageTour.h"

#include <gtest/gtest.h>

namespace tilvaro {
namespace {

using namespace engine;

class EachLanguage : public testing::TestWithParam<Language>, public test::GameHarness {};

/// How much of its font size a label has kept, judged by the height of its lines.
float keptShare(const Label& label) {
    const float natural = make<Label>("0", label.getFontName(), label.getFontSize())->getTextSize().height;
    return label.getTextSize().height / static_cast<float>(label.getLineCount()) / natural;
}

TEST_P(EachLanguage, FitsEveryPage) {
    launch(GetParam());
    test::tourPages(*this, [this](const std::string& page) {
        saveScreenshot(ConfigStringMgr::getLanguageKeyName(GetParam()) + "-" + page);
        for (const Label* label : findAll<Label>()) {
            if (label->getText().empty())
                continue;
            SCOPED_TRACE(page + ": " + label->getText());
            const Size area = label->getContentSize();
            EXPECT_GE(keptShare(*label), 0.75F);
            EXPECT_LE(label->getTextSize().height, area.height + 1);
            EXPECT_LE(label->getTextSize().width, stage().getVisibleSize().width);
        }
    });
    EXPECT_EQ(logLines(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Texts, EachLanguage, testing::ValuesIn(ConfigStringMgr::getLanguageList()),
                         [](const auto& test) { return ConfigStringMgr::getLanguageKeyName(test.param); });

} // namespace
} // namespace tilvaro
