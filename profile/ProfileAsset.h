#pragma once
#include "foundation/CachedAsset.h"

// The profile's configuration assets ("LevelSystem", "RankConversion", "DailyPrizesConfig",
// "StoryAchivements"): loaded once on first use, given their Validate step and kept for the process. A
// missing or unreadable asset is logged once and stays absent, so callers fall back to their safe results
// instead of retrying every frame.
template <class T>
using ProfileAsset = CachedAsset<T, MissingAsset::StaysAbsent, &T::Validate>;
