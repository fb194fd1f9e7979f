#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

// The full-screen cover of a scene: fades its background's alpha on the real-time clock, so it also runs
// while the game is paused, and puts the time scale back to 1 when it starts.
class LoadingLayer : public engine::Component {
public:
    using OnLoadingDone = std::function<void()>;

    OnLoadingDone onDone;
    // None: the first sprite at or under the layer's object.
    engine::Ref<engine::Sprite> background;
    float duration = 0.1f;
    float from = 1;
    float to = 0;
    float time = 0;
    bool deactivateWhenDone = true;

    LoadingLayer() = default;
    LoadingLayer(const LoadingLayer& other);
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<LoadingLayer>(*this);
    }

    void FadeFromTo(float from, float to, OnLoadingDone onDone, bool deactivateWhenDone);

protected:
    void Awake() override;
    void Update() override;

private:
    void ResolveBackground();
    void SetAlpha(float alpha);
    void Finish();

    engine::Ref<engine::SceneObject> self_;
    // Where a copied layer finds its background in its own tree.
    std::string backgroundPath_;
    bool hasBackgroundPath_ = false;
};
