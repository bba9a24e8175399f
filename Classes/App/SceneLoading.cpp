// The operations of ThemeMgr that name the root layers.

#include "ClassicUI/Shell/MainLayer.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Stage.h"
#include "ModernUI/Pages/Root/MainLayerModern.h"
#include "ModernUI/Pages/Root/RootBackground.h"
#include "ModernUI/Pages/SudokuThumbnailMgr.h"
#include "ModernUI/SudokuUI/SudokuItemCache.h"
#include "SudokuUI/Kits/LookKits.h"
#include "SudokuUI/TextureMgr.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

void ThemeMgr::loadScene() {
    if (stage().getRunningScene())
        textures::forgetAll();
    SudokuThumbnailMgr::destroyInstance();
    LayerMgr::destroyInstance();
    SudokuItemCache::destroyInstance();
    TextureMgr::destroyInstance();
    releaseSceneServices();
    setupCommonResources();

    // The stored settings may name a look that this program has not built.
    if (kits::isBuilt(Look::Classic))
        ensureThemeAmong({AppTheme::Modern, AppTheme::Classic});
    else
        ensureThemeAmong({AppTheme::Modern});
    if (getCurTheme() == AppTheme::Classic) {
        loadClassicUI();
        return;
    }
    if (!kits::isBuilt(getLook()))
        setSudokuPadTheme(SudokuPadTheme::Modern);
    loadModernUI();
}

void ThemeMgr::loadClassicUI() {
    setupLookResources(AppTheme::Classic);
    stage().runScene(MainLayer::createScene());
}

void ThemeMgr::loadModernUI() {
    setupLookResources(AppTheme::Modern);
    // The classic look may have left its own ground in the window's margins.
    stage().setClearColor(RootBackground::Ground);
    stage().runScene(MainLayerModern::createScene());
}

} // namespace tilvaro
