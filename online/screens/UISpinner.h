#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

// A slot machine of flags: two flag rows roll upwards through a window, step by step, until a chosen flag
// stops in view.
class UISpinner : public engine::Component {
public:
    // One flag: its sprite and a trail of copies for the motion blur.
    struct ImageSet {
        std::vector<engine::Ref<engine::Sprite>> images;

        // Every sprite of the set shows that sprite; none changes nothing.
        void SetSpriteName(const std::string* name);
        // The k-th sprite gets alpha blur x 0.5^k, then the first is fully opaque.
        void SetMotionBlur(float blur);
    };

    struct State {
        bool spinning = false;
        int avatarIndex = 0;
        bool avatarChosen = false;
        int finalAvatar = 0;
        bool finalSpin = false;
        float time = 0;
    };

    // The first two are shown.
    std::vector<ImageSet> avatars;
    engine::Transform* avatarsTable = nullptr;
    float changeDuration = 0.1f;
    float stoppingDuration = 0.5f;
    State state;
    float imageHeight = 0;

    void StartSpinning();
    void StopSpinWithSprite(int flag);
    // The first set shows flag `first`, the second flag `second` (each modulo the number of flags).
    void ChangeAvatar(int first, int second);

protected:
    void Start() override;
    void Update() override;

private:
    void SetMotionBlurAll(float blur);
};
