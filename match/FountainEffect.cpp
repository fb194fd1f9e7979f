/*
 * Counts a timer down by the frame time and, when it runs out, plays a splash at the current spot
 * and moves on to the next.
 */
#include "match/FountainEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "match/Splash.h"

void FountainEffect::Update() {
    Splash::DestroyEnded(splashes);
    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    timer = delay;
    bool circleDone = false;
    if (currentIndex >= static_cast<int>(smallSplashes.size())) {
        currentIndex = 0;
        timer = circleDoneDelay;
        circleDone = true;
    }
    // A fountain without spots only keeps time.
    if (currentIndex < static_cast<int>(smallSplashes.size())) {
        // A spot whose object is gone plays nothing but still takes its turn in the circle.
        if (engine::SceneObject* spot = smallSplashes[currentIndex].get())
            if (engine::SceneObject* splash =
                    Splash::Play(splashTemplate.get(), spot->transform().position()))
                splashes.emplace_back(splash);
        ++currentIndex;
    }
    // The splash that closes a circle is at spot 0, and the index returns there: three spots give
    // 0, 1, 2, 0, the long wait, then 0, 1, 2.
    if (circleDone) currentIndex = 0;
}
