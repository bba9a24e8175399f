#pragma once

#include <string>

// What a device's ad network reports, each time with the id of the ad unit. Safe from any thread: `AdSupport` hears of
// it later, on the main thread.

namespace tilvaro {

void onAdLoadSuccessJava(std::string id);
void onAdLoadFailedJava(std::string id);
void onAdClickedJava(std::string id);
void onAdClosedJava(std::string id);
void onAdShowedJava(std::string id);
void onRewardAdCompletedJava(std::string id);

} // namespace tilvaro
