/*
 * Compares the running platform with `platform` and `platforms` together and switches the object
 * on or off.
 */
#include "ui/UIPlatformSpecific.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

void UIPlatformSpecific::Awake() {
    engine::RuntimePlatform running = engine::Application::Platform();
    bool match =
        running == platform || std::find(platforms.begin(), platforms.end(), running) != platforms.end();
    if (socialProviderSpecific) {
        const ConfigBase* config = ConfigBase::TryInstance();
        match = match && config && config->socialProvider == socialProvider;
    }
    // The inversion covers the provider test too: with everythingExcept, a listed platform with
    // another provider, or without a config, still shows the object.
    gameObject()->SetActive(match != everythingExcept);
}
