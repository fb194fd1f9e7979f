#pragma once
#include "ui/PanelFitter.h"

// Scales its object so that its widgets fill `verticalSpace` of the panel's height, centred at
// `bottomPercent` along the panel's left edge, on every frame while enabled.
class ScaleToFitInPanel : public PanelFitter {
public:
    bool centerVertically = false;
    float verticalSpace = 0.9f;
    float bottomPercent = 0.5f;

    void Fit() override { FitAlong(1, verticalSpace, centerVertically, bottomPercent); }
};
