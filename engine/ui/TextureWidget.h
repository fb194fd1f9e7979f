#pragma once
#include <memory>

#include "engine/core/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget that shows a whole texture (downloaded images and the like).
class TextureWidget : public Widget {
public:
    TextureWidget() = default;
    TextureWidget(const TextureWidget&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TextureWidget>(*this); }

    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        mainTexture_ = std::move(texture);
        MarkAsChanged();
    }

private:
    std::shared_ptr<Texture> mainTexture_;
};

}  // namespace engine
