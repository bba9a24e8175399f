#pragma once

#include "ModernUI/Pages/TitledPage.h"

namespace tilvaro {

class LoadingUIModern;

/// A page that shows a loading screen while its tool is built.
class ToolPage : public TitledPage {
public:
    /// Shows the loading screen. Should that ever be called off, it stays, and `cancelled` is told the page.
    void createLoadingUI(engine::NodeCallback cancelled);

protected:
    using TitledPage::TitledPage;

    /// Once the loading screen has been up for `seconds`, calls `reveal`, fades the screen out and calls `done`.
    void finishLoading(float seconds, std::function<void()> reveal, std::function<void()> done);

private:
    LoadingUIModern* _loadingUI = nullptr;
    double _loadStart = 0;
    bool _cancelled = false;
};

} // namespace tilvaro
