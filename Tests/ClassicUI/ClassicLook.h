#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Node.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tilvaro::test {

/// The engine with the classic look in force, in the mode that the test asks for, and a scene of its background.
class ClassicLook : public engine::test::Harness {
public:
    explicit ClassicLook(ThemeMode mode = ThemeMode::Dark);

    /// A callback that records its name when it runs.
    engine::NodeCallback report(std::string name);
    std::vector<std::string> takeReports() { return std::exchange(_reports, {}); }

    /// Whether two colours differ by no more than a little on each channel.
    static bool near(engine::Color first, engine::Color second, int tolerance = 3);

private:
    Installation _installation;
    std::vector<std::string> _reports;
};

/// The same for tests that run once in each mode.
class ClassicLookInEachMode : public testing::TestWithParam<ThemeMode>, public ClassicLook {
public:
    ClassicLookInEachMode() : ClassicLook(GetParam()) {}

    static std::string modeName() { return GetParam() == ThemeMode::Dark ? "dark" : "light"; }
};

std::string nameOfMode(const testing::TestParamInfo<ThemeMode>& info);

} // namespace tilvaro::test
