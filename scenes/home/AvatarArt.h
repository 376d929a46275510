#pragma once

#include <memory>

#include "home/features/profile/AvatarConfig.h"

// The avatars of content/avatars/, large and as thumbnails, in the generator's order.
std::shared_ptr<const HomeFeatures::Profile::AvatarConfig> AvatarArt();
