#include "engine/render/Renderer.h"

#include "engine/core/Log.h"

namespace engine {

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

void Material::SetColor(std::string_view property, Color color) {
    auto it = colors_.find(property);
    if (it == colors_.end())
        colors_.emplace(std::string(property), color);
    else
        it->second = color;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = floats_.find(property);
    if (it == floats_.end())
        floats_.emplace(std::string(property), value);
    else
        it->second = value;
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.count(property) || floats_.count(property) || textures_.count(property);
}

const std::string& Material::GetTexture(std::string_view property) const {
    static const std::string none;
    auto it = textures_.find(property);
    return it == textures_.end() ? none : it->second;
}

void Material::SetTexture(std::string_view property, std::string resourceName) {
    auto it = textures_.find(property);
    if (it == textures_.end())
        textures_.emplace(std::string(property), std::move(resourceName));
    else
        it->second = std::move(resourceName);
}

Renderer::Renderer() : material_(std::make_shared<Material>("Default")) {}

// A copy shares the original's material, as an instantiated template does.
Renderer::Renderer(const Renderer& other) : Component(), material_(other.material_) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (!material) {
        Log::Error("Renderer of " + name() + ": a null material was refused");
        return;
    }
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return *material_;
}

void Renderer::SetMaterial(const Material& material) {
    material_ = std::make_shared<Material>(material);
    ownsMaterial_ = true;
}

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<size_t>(count > 0 ? count : 0));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer: position index out of bounds");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

}  // namespace engine
