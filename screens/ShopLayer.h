#pragma once
#include "ui/UILayer.h"

// The ball shop, reached from the main menu and from the counters' shop link. Until the shelves come it
// is a screen of its own that the back key leaves.
class ShopLayer : public UILayer {};
