/*
 * Launches the game for each pairing of the two looks with a listed language, tours its pages and
 * checks that the texts still fit. On each page a screenshot is saved first, then the labels are
 * judged against their controls, their own font size, their content area and the stage. The log
 * must still be empty after the tour.
 */
#include "Core/ConfigStringMgr.h"
#include "Engine/Text/Label.h"
#include "Tests/App/PageTour.h"
#include "Tests/Support/Game/ControlLabels.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

/// The modern look and the paper look, whose game and windows are its own.
class EachLanguage : public testing::TestWithParam<std::tuple<Look, Language>>, public test::GameHarness {
public:
    // GoogleTest needs unique names, so the prefix keeps the two looks of one language apart.
    static std::string nameOf(const testing::TestParamInfo<std::tuple<Look, Language>>& info) {
        return std::string(std::get<Look>(info.param) == Look::Paper ? "paper_" : "") +
               ConfigStringMgr::getLanguageKeyName(std::get<Language>(info.param));
    }
};

/// How much of its font size a label has kept, judged by the height of its lines.
float keptShare(const Label& label) {
    const float natural = make<Label>("0", label.getFontName(), label.getFontSize())->getTextSize().height;
    return label.getTextSize().height / static_cast<float>(label.getLineCount()) / natural;
}

TEST_P(EachLanguage, FitsEveryPage) {
    const auto [look, language] = GetParam();
    const std::string name = nameOf({GetParam(), 0});
    launch(language);
    if (look == Look::Paper)
        chooseLook(Look::Paper);
    test::tourPages(*this, [&](const std::string& page) {
        saveScreenshot(name + "-" + page);
        EXPECT_THAT(test::labelsUnfitForTheirControls(findAll<Label>()), testing::IsEmpty()) << page << " in " << name;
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

INSTANTIATE_TEST_SUITE_P(Texts, EachLanguage,
                         testing::Combine(testing::Values(Look::Modern, Look::Paper),
                                          testing::ValuesIn(ConfigStringMgr::getLanguageList())),
                         EachLanguage::nameOf);

} // namespace
} // namespace tilvaro
