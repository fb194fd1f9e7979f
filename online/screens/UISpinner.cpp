/*
 * Spins country flags with two image sets on one sliding table. Each step slides the table down by
 * one image height, then snaps it back while the flags move along by one set, so the jump is not
 * seen. StopSpinWithSprite only records the wanted flag; Update takes it up at the end of the
 * running step and adds one slower step to land on it.
 */
#include "online/screens/UISpinner.h"

#include <cmath>

#include "engine/core/Easing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "foundation/GameConstants.h"

void UISpinner::ImageSet::SetSpriteName(const std::string* name) {
    if (!name) return;
    for (const auto& image : images)
        if (engine::Sprite* sprite = image.get()) sprite->SetSpriteName(*name);
}

void UISpinner::ImageSet::SetMotionBlur(float blur) {
    // Each further image is half as opaque: a blur of 1 gives 1, 0.5, 0.25. A blur of 0 leaves
    // just the first image, which is set back to 1 below.
    for (size_t k = 0; k < images.size(); ++k)
        if (engine::Sprite* sprite = images[k].get())
            sprite->SetAlpha(blur * std::pow(0.5f, static_cast<float>(k)));
    if (!images.empty())
        if (engine::Sprite* first = images.front().get()) first->SetAlpha(1);
}

void UISpinner::Start() {
    if (!avatars.empty() && !avatars.front().images.empty())
        if (const engine::Sprite* first = avatars.front().images.front().get())
            imageHeight = static_cast<float>(first->height());
    ChangeAvatar(state.avatarIndex, state.avatarIndex + 1);
}

void UISpinner::ChangeAvatar(int first, int second) {
    const auto& countries = GameConstants::Instance().Countries();
    const int n = static_cast<int>(countries.size());
    if (n == 0) return;
    auto country = [&](int flag) -> const std::string* {
        // Wraps indexes on both sides: with 5 countries, 7 gives 2 and -1 gives 4.
        const int index = ((flag % n) + n) % n;
        return &countries[static_cast<size_t>(index)].spriteName;
    };
    if (avatars.size() > 0) avatars[0].SetSpriteName(country(first));
    if (avatars.size() > 1) avatars[1].SetSpriteName(country(second));
}

void UISpinner::StartSpinning() {
    // Drops an earlier choice too, so StopSpinWithSprite must come after this call.
    state = State{};
    state.spinning = true;
    if (avatarsTable) avatarsTable->SetLocalPosition({0, 0, 0});
    SetMotionBlurAll(1);
}

void UISpinner::StopSpinWithSprite(int flag) {
    state.avatarChosen = true;
    state.finalAvatar = flag;
}

void UISpinner::SetMotionBlurAll(float blur) {
    for (ImageSet& set : avatars) set.SetMotionBlur(blur);
}

void UISpinner::Update() {
    if (!state.spinning) return;
    state.time += engine::Time::DeltaTime();
    const float step = state.finalSpin ? stoppingDuration : changeDuration;
    if (state.time >= step) {
        state.time = 0;
        state.avatarIndex += 1;
        if (state.finalSpin) {
            // The table returns to 0 below, so the first set must now hold the final flag.
            ChangeAvatar(state.finalAvatar, state.finalAvatar);
            state.spinning = false;
        } else if (state.avatarChosen) {
            // The first set takes the flag just slid into view, and the final flag waits in the
            // second.
            ChangeAvatar(state.avatarIndex, state.finalAvatar);
            state.finalSpin = true;
            SetMotionBlurAll(0);
        } else {
            ChangeAvatar(state.avatarIndex, state.avatarIndex + 1);
        }
    }
    // Read again, because finalSpin may have changed just above.
    const float length = state.finalSpin ? stoppingDuration : changeDuration;
    float t = length > 0 ? std::min(state.time / length, 1.0f) : 1.0f;
    // Slows towards the end: half the time covers 0.75 of the way.
    if (state.finalSpin) t = 1 - (1 - t) * (1 - t);
    if (avatarsTable) avatarsTable->SetLocalPosition({0, -imageHeight * t, 0});
}
