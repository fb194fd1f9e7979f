#pragma once
#include "ui/PanelFitter.h"

// Scales its object so that its widgets fill `horizontalSpace` of the panel's width, centred at
// `rightPercent` along the panel's bottom edge. After being enabled it fits on six frames and then
// disables itself.
class ScaleToFitHorizontally : public PanelFitter {
public:
    bool centerHorizontally = false;
    float horizontalSpace = 0.9f;
    float rightPercent = 0.5f;
    int timesScaled = 0;

    void Fit() override;

protected:
    void OnEnable() override { timesScaled = 0; }
};
