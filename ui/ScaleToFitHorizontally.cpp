/*
 * Counts only the passes where FitAlong succeeds; the sixth, finding timesScaled at 5, disables
 * the component.
 */
#include "ui/ScaleToFitHorizontally.h"

void ScaleToFitHorizontally::Fit() {
    if (!FitAlong(0, horizontalSpace, centerHorizontally, rightPercent)) return;
    if (timesScaled >= 5)
        SetEnabled(false);
    else
        ++timesScaled;
}
