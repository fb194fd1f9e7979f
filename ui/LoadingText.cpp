/*
 * Rebuilds the text every frame from a timer and a dot count, both reset on enabling.
 */
#include "ui/LoadingText.h"

#include "engine/core/Time.h"
#include "ui/UITools.h"

void LoadingText::OnEnable() {
    currentTimer = 0;
    dotCount = 0;
    Show();
}

void LoadingText::Update() {
    currentTimer += engine::Time::DeltaTime();
    if (currentTimer >= dotLoadSeconds) {
        currentTimer = 0;
        // With maxDots at 3 the count runs 0, 1, 2, 3, 0, so a cycle has four steps.
        dotCount = dotCount >= maxDots ? 0 : dotCount + 1;
    }
    Show();
}

void LoadingText::Show() {
    UITools::ChangeText(label.get(),
                        loadingText + std::string(static_cast<size_t>(dotCount > 0 ? dotCount : 0), '.'));
}
