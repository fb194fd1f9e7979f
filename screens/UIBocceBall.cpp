/*
 * Turns a catalogue ball's sprite names and colours into a stack of sprites sized to the icon's
 * widget. SetBocceBall copies the look into the public fields and hands over to Init, which can
 * also be called by itself once the fields are set. Init gathers or makes the layers, dresses the
 * disc shadow, then the four icon-sized layers, and sets the depths last.
 */
#include "screens/UIBocceBall.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

void UIBocceBall::SetBocceBall(const BocceShopConfig::BocceConfig* bocce) {
    if (!bocce) return;
    patternSpriteName = bocce->patternSpriteName;
    patternColor = bocce->patternColor;
    color = bocce->bocceColor;
    bckSpriteName = bocce->bckSpriteName;
    Init();
}

void UIBocceBall::Init() {
    engine::Sprite* layerTemplate = spriteTemplate.get();
    if (!layerTemplate) return;
    layerTemplate->gameObject()->SetActive(false);
    const engine::Widget* icon = gameObject()->GetComponent<engine::Widget>();
    const int w = icon ? icon->width() : 0;
    const int h = icon ? icon->height() : 0;

    std::vector<engine::Sprite*> layers;
    // A slot that still holds a sprite is reused, so a second Init makes nothing new. An empty
    // slot inside the list is refilled in place, which keeps index and layer in step.
    for (size_t i = 0; i < kLayerCount; ++i) {
        if (i < sprites.size() && sprites[i]) {
            layers.push_back(sprites[i].get());
            continue;
        }
        engine::SceneObject* made =
            engine::SceneObject::Instantiate(*layerTemplate->gameObject(), gameObject());
        made->SetName("Layer" + std::to_string(i + 1));
        auto* sprite = made->GetComponent<engine::Sprite>();
        if (i < sprites.size())
            sprites[i] = sprite;
        else
            sprites.emplace_back(sprite);
        layers.push_back(sprite);
    }
    for (engine::Sprite* layer : layers) {
        layer->transform().SetLocalPosition({0, 0, 0});
        layer->gameObject()->SetActive(true);
    }

    engine::Sprite* shadow = layers[0];
    shadow->SetDimensions(static_cast<int>(shadowScale.x * static_cast<float>(w)),
                          static_cast<int>(shadowScale.y * static_cast<float>(h)));
    shadow->SetSpriteName("DiscShadow");
    shadow->SetColor(engine::Color::black());
    // With a 100 by 100 icon and the default scale and offset the shadow is 100 by 25 and sits at
    // y = -50, half the icon's height down.
    shadow->transform().SetLocalPosition(
        {-shadowDisplace.x * static_cast<float>(shadow->width()),
         -static_cast<float>(h) / 2 - shadowDisplace.y * static_cast<float>(shadow->height()), 0});

    struct Layer {
        std::string sprite;
        engine::Color color;
    };
    const Layer looks[] = {{bckSpriteName, color},
                           {patternSpriteName.value_or(std::string()), patternColor},
                           {"BocceLightOverlay", engine::Color::white()},
                           {"BocceShadow", engine::Color::black()}};
    // Layer 0 is the disc shadow, so looks[i] dresses layers[i + 1].
    for (size_t i = 0; i < 4; ++i) {
        engine::Sprite* layer = layers[i + 1];
        layer->SetDimensions(w, h);
        layer->SetSpriteName(looks[i].sprite);
        layer->SetColor(looks[i].color);
    }

    // List order becomes drawing order: an icon at depth 3 gives its five layers the depths 3 to
    // 7.
    const int depth = icon ? icon->depth() : 0;
    for (size_t i = 0; i < sprites.size(); ++i)
        if (engine::Sprite* sprite = sprites[i].get()) sprite->SetDepth(depth + static_cast<int>(i));
}
