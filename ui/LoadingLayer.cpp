/*
 * FadeFromTo sets up a fade and activates the layer, Update advances it, and Finish hides the
 * layer if asked and calls back. The background is looked up when first needed, so a copied layer
 * can find the one in its own tree.
 */
#include "ui/LoadingLayer.h"

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RealTime.h"
#include "engine/ui/Sprite.h"

namespace {
// The path of `object` below `root` ("" for the root itself), or false when it is not in that tree.
bool PathBelow(const engine::SceneObject* root, const engine::SceneObject* object, std::string& path) {
    std::vector<std::string> names;
    for (const engine::SceneObject* o = object; o; o = o->parent()) {
        if (o == root) {
            path.clear();
            // The climb gathers names from the object upwards, so they are joined in reverse: a
            // sprite "b" in "a" below the root gives "a/b".
            for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
            return true;
        }
        names.push_back(o->name());
    }
    return false;
}
}  // namespace

// The callback, the clock and self_ are left at their defaults, so a copy neither fires the
// original's callback nor switches the original's object.
LoadingLayer::LoadingLayer(const LoadingLayer& other)
    : Component(),
      duration(other.duration),
      from(other.from),
      to(other.to),
      deactivateWhenDone(other.deactivateWhenDone) {
    // A background inside the original's tree is kept as a path, since the plain reference would
    // make the copy fade the original's sprite. One outside the tree is shared.
    if (other.background && other.gameObject()) {
        if (PathBelow(other.gameObject(), other.background->gameObject(), backgroundPath_))
            hasBackgroundPath_ = true;
        else
            background = other.background;
    }
}

void LoadingLayer::Awake() {
    self_ = gameObject();
    ResolveBackground();
}

void LoadingLayer::ResolveBackground() {
    if (background || !gameObject()) return;
    if (hasBackgroundPath_) {
        engine::SceneObject* o =
            backgroundPath_.empty() ? gameObject() : gameObject()->FindChild(backgroundPath_);
        if (o) background = o->GetComponent<engine::Sprite>();
        // The path is tried once; if it leads to no sprite, the general search below takes over.
        hasBackgroundPath_ = false;
    }
    if (!background) background = gameObject()->GetComponentInChildren<engine::Sprite>(true);
}

void LoadingLayer::SetAlpha(float alpha) {
    ResolveBackground();
    if (background) background->SetAlpha(alpha);
}

void LoadingLayer::FadeFromTo(float fadeFrom, float fadeTo, OnLoadingDone done, bool deactivate) {
    engine::Time::SetTimeScale(1);
    from = fadeFrom;
    to = fadeTo;
    onDone = std::move(done);
    deactivateWhenDone = deactivate;
    time = 0;
    // A fade may be requested before Awake has filled self_.
    if (!self_) self_ = gameObject();
    if (self_) self_->SetActive(true);
    SetAlpha(from);
}

void LoadingLayer::Update() {
    time += engine::RealTime::DeltaTime();
    float f = duration > 0 ? engine::Mathf::Clamp(time / duration, 0.0f, 1.0f) : 1.0f;
    SetAlpha(from + f * (to - from));
    // A layer that stays active gets here on later frames too; the callback is empty by then, so
    // it runs once per fade.
    if (time >= duration) Finish();
}

void LoadingLayer::Finish() {
    // Done before the callback, so that a fade started there can activate the layer again without
    // being hidden by this one.
    if (deactivateWhenDone && self_) self_->SetActive(false);
    // Taken first: a fade started from the callback keeps its own callback.
    OnLoadingDone done = std::move(onDone);
    onDone = nullptr;
    if (done) done();
}
