/*
 * Hands a picture to the platform and turns its yes or no into a tip over the page. The platform
 * call has to come first, since its result picks the text.
 */
#include "Toolkit/PictureSharing.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/StringMgr.h"
#include "Toolkit/UIBase.h"

namespace tilvaro {
namespace {

// A share of the page's height: on a page 1000 high the tip is centred at 600.
constexpr float TipHeight = 0.6F;

} // namespace

void sharePicture(const engine::Image& picture, engine::Node& page) {
    const StringMgr& texts = *StringMgr::getInstance();
    const bool shared = PlatformSupport::sharePhoto(picture);
    UIBase::showTips(shared ? texts.getTextOfShareSuccessed() : texts.getTextOfShareCanceled(), &page, TipHeight);
}

void savePictureToAlbum(const engine::Image& picture, engine::Node& page) {
    const StringMgr& texts = *StringMgr::getInstance();
    const bool saved = PlatformSupport::saveImageToAlbum(picture);
    UIBase::showTips(saved ? texts.getTextOfSaveToAlbumSuccessed() : texts.getTextOfSaveToAlbumFailed(), &page,
                     TipHeight);
}

} // namespace tilvaro
