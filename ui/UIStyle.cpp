#include "ui/UIStyle.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"
#include "foundation/AssetReader.h"
#include "foundation/ConfigBase.h"
#include "ui/UITools.h"

UIStyle::OnStyleChanged UIStyle::onStyleChanged;

namespace {

constexpr const char* kOwnName = "UIStyle";

struct ThemeState {
    std::unique_ptr<UIStyle> current;
    std::string styleName;
};

ThemeState& Theme() {
    static ThemeState* state = [] {
        auto* s = new ThemeState();
        engine::Engine::AfterReset().Add([s] {
            s->current.reset();
            s->styleName.clear();
            UIStyle::onStyleChanged.Clear();
        });
        return s;
    }();
    return *state;
}

// The named theme, else the class's own asset; styleName follows what was tried last.
void LoadTheme(const std::string& name) {
    auto& theme = Theme();
    theme.styleName = name;
    theme.current = ConfigAsset::Load<UIStyle>(name);
    if (theme.current) return;
    theme.styleName = kOwnName;
    theme.current = ConfigAsset::Load<UIStyle>(kOwnName);
}

// Truncated towards zero, and kept inside the integers.
int TruncatedSize(float value) {
    if (!std::isfinite(value)) return 0;
    constexpr float kLargest = 1e9f;
    return static_cast<int>(std::fmax(-kLargest, std::fmin(value, kLargest)));
}

std::shared_ptr<const engine::Atlas> ReadAtlas(const AssetReader& reader) {
    auto atlas = std::make_shared<engine::Atlas>();
    reader.Read("name", atlas->name);
    reader.ReadObjectList("sprites", [&atlas](const AssetReader& r) {
        engine::Atlas::SpriteData& s = atlas->sprites.emplace_back();
        r.Read("name", s.name);
        for (auto [key, field] : {std::pair{"x", &s.x},
                                  {"y", &s.y},
                                  {"width", &s.width},
                                  {"height", &s.height},
                                  {"borderLeft", &s.borderLeft},
                                  {"borderRight", &s.borderRight},
                                  {"borderTop", &s.borderTop},
                                  {"borderBottom", &s.borderBottom},
                                  {"paddingLeft", &s.paddingLeft},
                                  {"paddingRight", &s.paddingRight},
                                  {"paddingTop", &s.paddingTop},
                                  {"paddingBottom", &s.paddingBottom}})
            r.Read(key, *field);
    });
    return atlas;
}

}  // namespace

// ---- the current theme --------------------------------------------------------------------------------

UIStyle* UIStyle::instance() {
    auto& theme = Theme();
    if (theme.current) return theme.current.get();
    const ConfigBase* config = ConfigBase::TryInstance();
    LoadTheme(config ? config->styleName : std::string());
    return theme.current.get();
}

const std::string& UIStyle::styleName() {
    return Theme().styleName;
}

void UIStyle::ChangeStyle(const std::string& newStyleName) {
    LoadTheme(newStyleName);
    onStyleChanged.Invoke();
}

// ---- lookups ------------------------------------------------------------------------------------------

const UIStyle::StyleClass* UIStyle::GetStyle(const std::optional<std::string>& name) const {
    if (!stylesMap_) {
        stylesMap_.emplace();
        for (size_t i = 0; i < styles.size(); ++i) stylesMap_->try_emplace(styles[i].styleName, i);
    }
    if (!name) return nullptr;
    auto it = stylesMap_->find(*name);
    return it != stylesMap_->end() && it->second < styles.size() ? &styles[it->second] : nullptr;
}

int UIStyle::GetStyleIndex(const std::string& name) const {
    for (size_t i = 0; i < styles.size(); ++i)
        if (styles[i].styleName == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const engine::Atlas> UIStyle::GetAtlas(const std::string& name) const {
    int i = GetAtlasIndex(name);
    return i < 0 ? nullptr : atlases[static_cast<size_t>(i)].atlas;
}

int UIStyle::GetAtlasIndex(const std::string& name) const {
    for (size_t i = 0; i < atlases.size(); ++i)
        if (atlases[i].name == name) return static_cast<int>(i);
    return -1;
}

int UIStyle::UIStyleId::index() const {
    UIStyle* theme = UIStyle::instance();
    return theme ? theme->GetStyleIndex(styleName) : -1;
}

const UIStyle::StyleClass* UIStyle::UIStyleId::style() const {
    UIStyle* theme = UIStyle::instance();
    return theme ? theme->GetStyle(styleName) : nullptr;
}

// ---- applying -----------------------------------------------------------------------------------------

void UIStyle::SpriteValue::ApplyTo(engine::Widget* widget) const {
    auto* sprite = dynamic_cast<engine::Sprite*>(widget);
    UIStyle* theme = UIStyle::instance();
    // Without any theme there is no atlas to look in; the sprite keeps its look.
    if (!sprite || !theme) return;
    sprite->SetAtlas(theme->GetAtlas(atlasName));
    sprite->SetSpriteName(spriteName);
}

void UIStyle::StyleProperty::ApplyTo(engine::Widget* widget) const {
    if (!widget) return;
    auto* label = dynamic_cast<engine::Label*>(widget);
    switch (type) {
        case PropertyType::Color:
            widget->SetColor(colorValue);
            break;
        case PropertyType::Sprite:
            if (spriteValue) spriteValue->ApplyTo(widget);
            break;
        case PropertyType::LabelEffect:
            if (!label) break;
            label->SetEffectStyle(effectTypeValue);
            label->SetEffectDistance(vector2Value);
            label->SetEffectColor(colorValue);
            break;
        case PropertyType::UseGradient:
            if (label) label->SetApplyGradient(boolValue);
            break;
        case PropertyType::Size:
            widget->SetDimensions(TruncatedSize(vector2Value.x), TruncatedSize(vector2Value.y));
            break;
        case PropertyType::LocalPosition:
            widget->transform().SetLocalPosition(vector3Value);
            break;
        case PropertyType::Active:
            UITools::SetActive(widget, boolValue);
            break;
        case PropertyType::Enable:
            widget->SetEnabled(boolValue);
            break;
        case PropertyType::Pivot:
            widget->SetPivot(pivot);
            break;
        case PropertyType::FontSlant:
            break;
    }
}

void UIStyle::StyleClass::ApplyTo(engine::Widget* widget) const {
    for (const auto& property : properties) property.ApplyTo(widget);
}

// ---- reading ------------------------------------------------------------------------------------------

void UIStyle::ReadJson(const AssetReader& reader) {
    reader.ReadObjectList("styles", [this](const AssetReader& s) {
        StyleClass& style = styles.emplace_back();
        s.Read("styleName", style.styleName);
        s.ReadObjectList("properties", [&style](const AssetReader& p) {
            StyleProperty& property = style.properties.emplace_back();
            // Any number is kept; those without a property type apply nothing.
            int type = 0;
            p.Read("type", type);
            property.type = static_cast<StyleProperty::PropertyType>(type);
            p.Read("colorValue", property.colorValue);
            p.Read("vector2Value", property.vector2Value);
            p.Read("vector3Value", property.vector3Value);
            p.Read("intValue", property.intValue);
            p.Read("floatValue", property.floatValue);
            if (p.Has("spriteValue")) {
                auto sprite = std::make_shared<SpriteValue>();
                p.ReadObject("spriteValue", [&sprite](const AssetReader& v) {
                    v.Read("atlasName", sprite->atlasName);
                    v.Read("spriteName", sprite->spriteName);
                });
                property.spriteValue = std::move(sprite);
            }
            p.Read("boolValue", property.boolValue);
            p.ReadEnum("effectTypeValue", property.effectTypeValue, 4);
            p.ReadEnum("pivot", property.pivot, 9);
        });
    });
    reader.ReadObjectList("atlases", [this](const AssetReader& a) {
        NamedUIAtlas& named = atlases.emplace_back();
        a.Read("name", named.name);
        if (a.Has("atlas"))
            a.ReadObject("atlas", [&named](const AssetReader& r) { named.atlas = ReadAtlas(r); });
    });
}
