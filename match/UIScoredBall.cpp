/*
 * Switches one score marker between its three looks by recolouring the main sprite and showing or
 * hiding the overlay child. Show looks up the sprites itself, so it also works before Awake has
 * run.
 */
#include "match/UIScoredBall.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"

void UIScoredBall::Awake() {
    FindSprites();
}

void UIScoredBall::FindSprites() {
    // Sprites already assigned are kept; only missing ones are searched for.
    if (!mainSprite) mainSprite = GetComponent<engine::Sprite>();
    if (!possibleSprite)
        for (engine::SceneObject* child : gameObject()->Children())
            if (child->name() == "Possible") possibleSprite = child->GetComponent<engine::Sprite>();
}

void UIScoredBall::Show(ScoreType type, engine::Color color) {
    FindSprites();
    gameObject()->SetActive(true);
    engine::Sprite* main = mainSprite.get();
    engine::Sprite* possible = possibleSprite.get();
    switch (type) {
        case ScoreType::PossibleScore:
            if (possible) {
                possible->gameObject()->SetActive(true);
                possible->SetColor(color);
            }
            if (main) main->SetColor(engine::Color::white());
            break;
        case ScoreType::ConfirmedScore:
            if (possible) possible->gameObject()->SetActive(false);
            if (main) main->SetColor(color);
            break;
        case ScoreType::Empty:
            if (possible) possible->gameObject()->SetActive(false);
            if (main) main->SetColor(engine::Color::white());
            break;
        default:
            // An unknown value leaves the colours and the remembered type alone, though the marker
            // has already been made active.
            return;
    }
    shown_ = type;
}
