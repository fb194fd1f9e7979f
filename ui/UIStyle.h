#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "foundation/ConfigAsset.h"

namespace engine {
class Atlas;
}

// The interface theme: named styles (ordered lists of properties applied to a widget) and named sprite
// atlases. One theme is current for the process; it comes from the asset that the configuration's
// styleName names, else from "UIStyle".
class UIStyle : public ConfigAsset {
public:
    using OnStyleChanged = engine::Delegate<void()>;

    struct SpriteValue {
        std::string atlasName;
        std::string spriteName;

        // Sprites only: the current theme's atlas of that name (none when it has none), then the name.
        void ApplyTo(engine::Widget* widget) const;
    };

    struct StyleProperty {
        enum class PropertyType {
            Color = 0,
            Sprite = 1,
            LabelEffect = 2,
            UseGradient = 3,
            Size = 4,
            LocalPosition = 5,
            Active = 6,
            Enable = 7,
            Pivot = 8,
            FontSlant = 9
        };

        PropertyType type = PropertyType::Color;
        engine::Color colorValue = engine::Color::white();
        engine::Vector2 vector2Value;
        engine::Vector3 vector3Value;
        int intValue = 0;
        float floatValue = 0;
        std::shared_ptr<SpriteValue> spriteValue;
        bool boolValue = false;
        engine::Label::Effect effectTypeValue = engine::Label::Effect::None;
        engine::Widget::Pivot pivot = engine::Widget::Pivot::TopLeft;

        void ApplyTo(engine::Widget* widget) const;
        StyleProperty Clone() const { return *this; }
    };

    struct StyleClass {
        std::string styleName;
        std::vector<StyleProperty> properties;

        void ApplyTo(engine::Widget* widget) const;
        // The copies share the sprite values of this style.
        StyleClass Clone() const { return *this; }
    };

    struct NamedUIAtlas {
        std::string name;
        std::shared_ptr<const engine::Atlas> atlas;
    };

    // A style named in a component; looked up in the current theme.
    struct UIStyleId {
        std::string styleName;

        int index() const;
        const StyleClass* style() const;
    };

    std::vector<StyleClass> styles;
    std::vector<NamedUIAtlas> atlases;

    // Raised by every ChangeStyle; handlers run in the order they subscribed.
    static OnStyleChanged onStyleChanged;

    // The current theme, loaded on first use; null when no theme asset loads.
    static UIStyle* instance();
    // The resource name the current theme was loaded from.
    static const std::string& styleName();
    // Loads the named theme (else "UIStyle") as the current one and raises onStyleChanged.
    static void ChangeStyle(const std::string& newStyleName);

    // The first style of that name; null for none.
    const StyleClass* GetStyle(const std::optional<std::string>& name) const;
    int GetStyleIndex(const std::string& name) const;
    std::shared_ptr<const engine::Atlas> GetAtlas(const std::string& name) const;
    int GetAtlasIndex(const std::string& name) const;

    void ReadJson(const AssetReader& reader) override;

private:
    // Name to position in `styles`, first one wins; built on the first GetStyle.
    mutable std::optional<std::unordered_map<std::string, size_t>> stylesMap_;
};
