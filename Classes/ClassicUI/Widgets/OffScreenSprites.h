#pragma once

#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"

namespace tilvaro {

/// A live picture of its parent, 400 points square. Once `captureParent` has been called it draws the parent again
/// before every fifteenth frame that is drawn, counted over all sprites of its kind, and asks for the frames between.
class TestSprite : public engine::Sprite {
public:
    static constexpr int RefreshInterval = 15;
    static constexpr engine::Size PictureSize{400, 400};

    static TestSprite* create() { return engine::create<TestSprite>(); }

    bool init() { return true; }
    void initData() {}
    void initUI() {}

    void captureParent();

    /// The frames seen by all sprites of this kind since the last refresh of one of them.
    static int eventCount() { return s_events; }

private:
    void onBeforeDraw();
    void refresh();

    static inline int s_events = 0;
    engine::Stage::Listening _listening;
};

/// A live picture of what lies behind it on its parent, 300 points square, like frosted glass without the frost. It
/// is drawn again before a frame at most every tenth of a second, counted over all sprites of its kind, and asks for
/// a frame when a refresh that it had to put off is due.
class AeroSprite : public engine::Sprite {
public:
    static constexpr double RefreshInterval = 0.1;
    static constexpr engine::Size PictureSize{300, 300};

    /// Null when the picture cannot be loaded.
    static AeroSprite* create(const std::string& file);

    virtual bool initWithFile(const std::string& file);
    void initShader() {}

    /// The time of the last refresh of any sprite of this kind; negative before the first frame that one saw.
    static double lastRefreshTime() { return s_lastRefresh; }
    /// Forgets it, as at the start of the program.
    static void resetRefreshTime() { s_lastRefresh = -1; }

private:
    void onBeforeDraw();
    void refresh();

    static inline double s_lastRefresh = -1;
    engine::Stage::Listening _listening;
};

/// Draws its parent into a texture off the screen. There is one of it.
class OffScreenRender : public engine::Node {
public:
    static OffScreenRender* getInstance();
    static void destroyInstance();

    bool init() { return true; }
    /// Makes the texture: the size of the screen, with depth and stencil buffers. Until then there is none.
    void initRender();
    /// Null until `initRender`.
    engine::RenderTarget* getRender() const { return _target; }

    /// Clears the texture and draws the parent into it, if the node has a parent in the running scene and the
    /// texture exists; else does nothing.
    void renderCurrentScene();

private:
    engine::Retained<engine::RenderTarget> _target;
};

} // namespace tilvaro
