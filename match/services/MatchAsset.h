#pragma once
#include "foundation/CachedAsset.h"

// The match's read-only assets (T::kResourceName): loaded on first use and kept for the process. While
// nothing is cached every use tries the load again, so a missing asset gives null each time.
template <class T>
using MatchAsset = CachedAsset<T, MissingAsset::TryAgain>;
