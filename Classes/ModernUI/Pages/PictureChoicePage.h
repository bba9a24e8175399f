#pragma once

#include "ModernUI/Pages/TitledPage.h"

#include <span>

namespace tilvaro {

/// A page with one or two choices side by side, each a check box above a picture.
class PictureChoicePage : public TitledPage {
protected:
    struct Choice {
        std::string text;
        std::string picture;
        bool current;
        engine::NodeCallback choose;
    };

    /// The first choice is selected when none is the current one.
    PictureChoicePage(engine::Size size, std::string title, std::span<const Choice> choices);

    using Choices = std::vector<Choice>;
};

} // namespace tilvaro
