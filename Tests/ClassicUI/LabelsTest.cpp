// Every label of a button, tile, key or row of the classic look, on every page in every language, stays within it.

#include "Core/ConfigStringMgr.h"
#include "Tests/ClassicUI/ClassicPages.h"
#include "Tests/Support/Game/ControlLabels.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

class ClassicLabels : public test::ClassicPages, public testing::WithParamInterface<Language> {};

TEST_P(ClassicLabels, StayWithinTheirControlsOnEveryPage) {
    const std::string language = ConfigStringMgr::getLanguageKeyName(GetParam());
    launchClassic(GetParam());
    tourPages([&](const std::string& page) {
        saveScreenshot("classic-" + language + "-" + page);
        EXPECT_THAT(test::labelsUnfitForTheirControls(findAll<Label>()), testing::IsEmpty())
            << page << " in " << language;
    });
}

INSTANTIATE_TEST_SUITE_P(Texts, ClassicLabels, testing::ValuesIn(ConfigStringMgr::getLanguageList()),
                         [](const auto& test) { return ConfigStringMgr::getLanguageKeyName(test.param); });

} // namespace
} // namespace tilvaro
