#pragma once

#include "ClassicUI/Pages/BackButtonPage.h"

namespace tilvaro {

/// The classic about page: the about text, the feedback address, which a tap copies, and a back button.
class AboutLayer : public BackButtonPage {
public:
    static AboutLayer* create(engine::Size size) { return engine::create<AboutLayer>(size); }

    bool init(engine::Size size);

    void setExitCallback(engine::NodeCallback callback) { _exitCallback = std::move(callback); }

private:
    void initUI() override;
    void copyAddress(const std::string& address);
};

} // namespace tilvaro
