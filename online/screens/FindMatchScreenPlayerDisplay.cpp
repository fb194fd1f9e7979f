/*
 * Shows a player card in one of two looks, profile or searching, by switching two containers so
 * that one is active at a time. Both looks and the entry animation write the same scaler object.
 * Showing either look puts the scale back to 1, so a card left enlarged by an unfinished animation
 * returns to normal size.
 */
#include "online/screens/FindMatchScreenPlayerDisplay.h"

#include <string>

#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/GameConstants.h"

void FindMatchScreenPlayerDisplay::SetScale(float scale) {
    if (engine::SceneObject* scaler = scalerContainer.get())
        scaler->transform().SetLocalScale(engine::Vector3::one() * scale);
}

void FindMatchScreenPlayerDisplay::ShowProfile(const QZBoccePlayer::PlayerData* profile) {
    SetScale(1);
    gameObject()->SetActive(true);
    if (engine::Label* name = nameLabel.get()) name->SetText(profile ? profile->Name : "");
    // The stored star count is zero-based: 0 stars reads "1" and 4 reads "5", which leaves "0"
    // free to mean no profile.
    if (engine::Label* stars = starLevelLabel.get())
        stars->SetText(profile ? std::to_string(profile->Stars + 1) : "0");
    GameConstants::SetFlag(flagSprite, std::string_view(profile ? profile->Country : std::string()));
    if (engine::SceneObject* searching = searchingContainer.get()) searching->SetActive(false);
    if (engine::SceneObject* main = mainContainer.get()) main->SetActive(true);
}

void FindMatchScreenPlayerDisplay::ShowSearching() {
    SetScale(1);
    gameObject()->SetActive(true);
    if (engine::SceneObject* main = mainContainer.get()) main->SetActive(false);
    if (engine::SceneObject* searching = searchingContainer.get()) searching->SetActive(true);
}

engine::Routine FindMatchScreenPlayerDisplay::DoAnimateIn() {
    float elapsed = 0;
    while (elapsed < kAnimateInTime) {
        elapsed += engine::Time::DeltaTime();
        const float eased = engine::Easing::OutBounce(engine::Mathf::Clamp01(elapsed / kAnimateInTime));
        // The scale runs from 2 down to 1: an eased value of 0.5 gives 2 + 0.5 * (1 - 2) = 1.5.
        SetScale(kAnimateInStartScale + eased * (1 - kAnimateInStartScale));
        // Leaves before yielding, so the last step also sets the exact final scale instead of
        // needing one more frame.
        if (elapsed >= kAnimateInTime) break;
        co_yield nullptr;
    }
    SetScale(1);
}
