/*
 * Forwards the request to the ad support object, except on an iPad.
 */
#include "Toolkit/Banner.h"

#include "Core/Platform/AdSupport.h"
#include "Core/Platform/PlatformSupport.h"

namespace tilvaro {

void showBanner(bool show) {
    if (!PlatformSupport::isIpad())
        AdSupport::getInstance()->showAdBanner(show);
}

} // namespace tilvaro
