/*
 * Checks how UIStyle loads a theme, looks up styles and applies their properties to widgets, and
 * how styled items, style sets and the changer button build on that. The fixture writes two small
 * themes that differ in the red of their "Button" style, so a widget's colour tells which theme
 * reached it. The theme is loaded on demand from the configured name, so files and configuration
 * have to be in place before the first use. Later tests cover SettingsUI, which reads its asset
 * from the same folder, and load the shipped theme.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZFormat.h"
#include "tests/support/TestSupport.h"
#include "ui/SettingsUI.h"
#include "ui/UIStyle.h"
#include "ui/UIStyleChangerButton.h"
#include "ui/UIStyledItem.h"
#include "ui/UITools.h"

using engine::Color;
using engine::SceneObject;
using Property = UIStyle::StyleProperty;
using Type = UIStyle::StyleProperty::PropertyType;

namespace {

// Two themes and the settings asset in a folder of their own; the configuration names "Dark".
class UIStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        assets.WriteFile("Dark.json", Theme("Dark", 0.1f));
        // The file is named UIStyle but its marker style is "Plain", so finding "Plain" proves
        // that this file was loaded, whatever name was asked for.
        assets.WriteFile("UIStyle.json", Theme("Plain", 0.9f));
        engine::Resources::SetAssetsDir(assets.Path());
        UseConfigStyle("Dark");
    }
    void TearDown() override {
        engine::Resources::SetAssetsDir({});
        engine::Engine::Reset();
    }

    static void UseConfigStyle(const std::string& name) {
        testsupport::UseConfig([&](ConfigBase& c) { c.styleName = name; });
    }
    // A theme whose "Button" style colours red by `red`; a second "Button" that is never used.
    static std::string Theme(const std::string& label, float red) {
        // The marker style in the middle has no properties and sits at index 1. The two "Button"
        // styles around it differ in colour, so taking the wrong one would show as green.
        return R"({"styles": [
            {"styleName": "Button", "properties": [{"type": 0, "colorValue": {"r": )" +
               std::to_string(red) + R"(, "g": 0, "b": 0, "a": 1}}]},
            {"styleName": ")" +
               label + R"(", "properties": []},
            {"styleName": "Button", "properties": [{"type": 0, "colorValue": {"r": 0, "g": 1, "b": 0, "a": 1}}]}
          ],
          "atlases": [{"name": "Main", "atlas": {"name": "MainAtlas", "sprites": [{"name": "lock", "width": 8}]}}]})";
    }
    // An inactive object with a sprite and a styled item.
    static UIStyledItem* Item(const std::string& style, engine::Sprite** sprite) {
        auto* o = SceneObject::Create("Item");
        // Kept inactive so that the style name is set before the item is first enabled and applies
        // it.
        o->SetActive(false);
        *sprite = o->AddComponent<engine::Sprite>();
        auto* item = o->AddComponent<UIStyledItem>();
        item->styleId.styleName = style;
        return item;
    }

    testsupport::TempDataDir assets;
};

TEST_F(UIStyleTest, ThemeComesFromTheConfiguredNameElseUIStyle) {
    ASSERT_NE(UIStyle::instance(), nullptr);
    EXPECT_EQ(UIStyle::styleName(), "Dark");
    EXPECT_EQ(UIStyle::instance()->GetStyleIndex("Dark"), 1);

    int changes = 0;
    UIStyle::onStyleChanged.Add([&] { ++changes; });
    // Each of the four calls raises the event, including the one for an unknown name and the one
    // that repeats "Dark".
    for (const char* name : {"Nowhere", "UIStyle", "Dark", "Dark"}) UIStyle::ChangeStyle(name);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(UIStyle::styleName(), "Dark");

    // Drops the theme already loaded, so that the next access reads the new configuration. No file
    // is called "Nowhere", so the theme falls back to UIStyle.
    engine::Engine::Reset();
    UseConfigStyle("Nowhere");
    EXPECT_EQ(UIStyle::instance()->GetStyleIndex("Plain"), 1);
    EXPECT_EQ(UIStyle::styleName(), "UIStyle");
}

TEST_F(UIStyleTest, LookupsTakeTheFirstOfTwoStylesWithOneName) {
    const UIStyle& theme = *UIStyle::instance();
    ASSERT_NE(theme.GetStyle("Button"), nullptr);
    EXPECT_EQ(theme.GetStyle("Button"), &theme.styles[0]);
    EXPECT_EQ(theme.GetStyleIndex("Button"), 0);
    EXPECT_EQ(theme.GetStyle(std::nullopt), nullptr);
    EXPECT_EQ(theme.GetStyle("None"), nullptr);
    // An unknown name gives index -1 here and a null pointer from GetStyle.
    EXPECT_EQ(theme.GetStyleIndex("None"), -1);
    EXPECT_EQ(theme.GetAtlasIndex("Main"), 0);
    EXPECT_EQ(theme.GetAtlas("Main")->GetSprite("lock")->width, 8);
    EXPECT_EQ(theme.GetAtlas("Other"), nullptr);
}

// A property of the type, with what `set` fills in.
template <class F>
Property Make(Type type, F set) {
    Property p;
    p.type = type;
    set(p);
    return p;
}
Property Make(Type type) {
    return Make(type, [](Property&) {});
}

TEST_F(UIStyleTest, EachPropertyTypeChangesOnlyWhatItNames) {
    auto* o = SceneObject::Create("W");
    auto* label = o->AddComponent<engine::Label>();
    auto* sprite = SceneObject::Create("S")->AddComponent<engine::Sprite>();

    Property effect = Make(Type::LabelEffect, [](Property& p) {
        p.colorValue = Color::red();
        p.vector2Value = {2, 3};
        p.effectTypeValue = engine::Label::Effect::Outline;
    });
    Property gradient = Make(Type::UseGradient, [](Property& p) { p.boolValue = true; });
    effect.ApplyTo(label);
    EXPECT_EQ(label->effectStyle(), engine::Label::Effect::Outline);
    EXPECT_EQ(label->effectDistance(), (engine::Vector2{2, 3}));
    EXPECT_EQ(label->effectColor(), Color::red());
    gradient.ApplyTo(label);
    EXPECT_TRUE(label->applyGradient());
    // Fractions are cut off towards zero: 40.9 gives 40, and -3.7 gives -3, which is then raised
    // to 0.
    Make(Type::Size, [](Property& p) { p.vector2Value = {40.9f, -3.7f}; }).ApplyTo(label);
    EXPECT_EQ(label->width(), 40);
    EXPECT_EQ(label->height(), 0);  // -3 is no size
    Make(Type::LocalPosition, [](Property& p) { p.vector3Value = {1, 2, 3}; }).ApplyTo(label);
    EXPECT_EQ(o->transform().localPosition(), (engine::Vector3{1, 2, 3}));
    Make(Type::Pivot, [](Property& p) { p.pivot = engine::Widget::Pivot::BottomRight; }).ApplyTo(label);
    EXPECT_EQ(label->pivot(), engine::Widget::Pivot::BottomRight);
    Make(Type::Color, [](Property& p) { p.colorValue = Color::blue(); }).ApplyTo(label);
    EXPECT_EQ(label->color(), Color::blue());
    // No value is filled in, and the default switches things off: Enable the component, Active the
    // whole object.
    Make(Type::Enable).ApplyTo(label);
    EXPECT_FALSE(label->enabled());
    Make(Type::Active).ApplyTo(label);
    EXPECT_FALSE(o->activeSelf());

    // Label properties, a slant and unknown types leave a sprite as it was.
    unsigned before = sprite->changeCount();
    // The sprite's change counter stands for all of its fields, so they need not be compared one
    // by one. 42 is a type the switch does not know.
    for (const Property& p : {effect, gradient, Make(Type::FontSlant), Make(static_cast<Type>(42))})
        p.ApplyTo(sprite);
    EXPECT_EQ(sprite->changeCount(), before);

    auto lock = std::make_shared<UIStyle::SpriteValue>(UIStyle::SpriteValue{"Main", "lock"});
    Property spriteProperty = Make(Type::Sprite, [&](Property& p) { p.spriteValue = lock; });
    spriteProperty.ApplyTo(sprite);
    EXPECT_EQ(sprite->spriteName(), "lock");
    EXPECT_EQ(sprite->atlas(), UIStyle::instance()->GetAtlas("Main"));
    spriteProperty.Clone().ApplyTo(label);  // not a sprite: nothing
    lock->atlasName = "Gone";               // the clone shares the sprite value
    spriteProperty.Clone().ApplyTo(sprite);
    // An unknown atlas name clears the sprite's atlas, while the sprite name is still set.
    EXPECT_EQ(sprite->atlas(), nullptr);
    EXPECT_EQ(sprite->spriteName(), "lock");
}

TEST_F(UIStyleTest, StyledItemFollowsThemeChangesOnlyWhileEnabled) {
    engine::Sprite* sprite = nullptr;
    UIStyledItem* item = Item("Button", &sprite);
    // Activating the object enables the item, which applies "Button" from the Dark theme with its
    // red of 0.1.
    item->gameObject()->SetActive(true);
    EXPECT_NEAR(sprite->color().r, 0.1f, 1e-6);
    item->SetEnabled(false);
    item->SetEnabled(true);  // enabled twice, still subscribed once: one disable below unsubscribes it

    UIStyle::ChangeStyle("UIStyle");
    EXPECT_NEAR(sprite->color().r, 0.9f, 1e-6);

    item->SetEnabled(false);
    // The disabled item does not hear of this change, so the sprite keeps the 0.9 of the theme
    // before.
    UIStyle::ChangeStyle("Dark");
    EXPECT_NEAR(sprite->color().r, 0.9f, 1e-6);
    // The same name applies nothing, even though the theme changed meanwhile.
    item->SetStyle("Button");
    EXPECT_NEAR(sprite->color().r, 0.9f, 1e-6);
    // Enabling applies the style from the current theme and so catches up with the change missed
    // above.
    item->SetEnabled(true);
    EXPECT_NEAR(sprite->color().r, 0.1f, 1e-6);

    // A name the theme lacks leaves the widget as it is.
    UITools::ChangeStyle(static_cast<engine::Widget*>(sprite), "Missing");
    // The item takes the new name even though the lookup fails.
    EXPECT_EQ(item->styleId.styleName, "Missing");
    EXPECT_NEAR(sprite->color().r, 0.1f, 1e-6);
}

TEST_F(UIStyleTest, WithoutAnyThemeWidgetsKeepTheirLook) {
    engine::Engine::Reset();
    // An empty folder, so that neither the configured theme nor the UIStyle fallback can be found.
    testsupport::TempDataDir empty;
    engine::Resources::SetAssetsDir(empty.Path());
    UseConfigStyle("Dark");
    EXPECT_EQ(UIStyle::instance(), nullptr);
    engine::Sprite* sprite = nullptr;
    UIStyledItem* item = Item("Button", &sprite);
    // Blue occurs in neither theme, so a style applied by mistake would show.
    sprite->SetColor(Color::blue());
    item->gameObject()->SetActive(true);
    UIStyle::SpriteValue{"Main", "lock"}.ApplyTo(sprite);
    EXPECT_EQ(sprite->color(), Color::blue());
    EXPECT_EQ(sprite->spriteName(), "");
    EXPECT_EQ(item->styleId.index(), -1);
}

TEST_F(UIStyleTest, StyleSetRestylesItemsAndShowsOrHidesTargets) {
    engine::Sprite* sprite = nullptr;
    // "Dark" exists in the theme but has no properties, so the red checked below can only come
    // from the "Button" named in the set.
    UIStyledItem* item = Item("Dark", &sprite);
    auto* shown = SceneObject::Create("Shown");
    shown->SetActive(false);
    auto* hidden = SceneObject::Create("Hidden");
    UIStyledItem::StyleSet set{
        {{item, "Button", shown, false}, {nullptr, "Button", hidden, true}, {nullptr, "", nullptr, false}}};
    // The first entry restyles its item and shows its target. The second has no item and only
    // hides its target. The third has neither and must be passed over.
    set.Apply();
    EXPECT_NEAR(sprite->color().r, 0.1f, 1e-6);  // applied although the item is inactive
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(UIStyleTest, ChangerButtonCyclesThemesAndShowsTheirNames) {
    auto* o = SceneObject::Create("Changer");
    o->SetActive(false);
    auto* label = o->AddComponent<engine::Label>();
    auto* button = o->AddComponent<UIStyleChangerButton>();
    button->label = label;
    button->styleNames = {"UIStyle", "Nowhere", "Dark"};
    // The index of "Dark", the theme already in use. Activating the button then shows its name
    // without a click.
    button->currentStyle = 2;
    o->SetActive(true);
    EXPECT_EQ(label->text(), "Dark");
    // From the last index, 2, the click wraps round to 0.
    button->OnClick();
    EXPECT_EQ(button->currentStyle, 0);
    EXPECT_EQ(label->text(), "UIStyle");
    button->OnClick();
    EXPECT_EQ(label->text(), "Nowhere");
    // The label shows the name that was picked, while styleName() reports the theme that was
    // really loaded, here the fallback.
    EXPECT_EQ(UIStyle::styleName(), "UIStyle");

    int changes = 0;
    UIStyle::onStyleChanged.Add([&] { ++changes; });
    // With no names to choose from, neither a click nor Apply may change the theme or the label.
    button->styleNames.clear();
    button->OnClick();
    button->Apply();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(label->text(), "Nowhere");
}

TEST_F(UIStyleTest, SettingsTextsAndPrizeColours) {
    // Written before the first call to SettingsUI::instance(), which reads it. The key "hello"
    // appears twice, and the first entry has to win.
    assets.WriteFile("SettingsUI.json", R"({
        "settings": [{"key": "hello", "value": "Hi [name]"}, {"key": "hello", "value": "second"}],
        "colorsForPrizes": [{"colorBck": {"r": 1, "g": 0, "b": 0}, "spriteName": "gold"},
                            {"colorFront": {"r": 0, "g": 1, "b": 0}}, {"spriteName": "bronze"}]})");
    struct Ann : PlayerNameSource {
        // Lower case on purpose: the text below reads "Hi Ann", so the name gets a capital when it
        // replaces [name].
        std::string PlayerName() override { return "ann"; }
    } ann;
    testsupport::ServiceDouble<PlayerNameSource> installed(ann);
    SettingsUI& settings = *SettingsUI::instance();
    EXPECT_EQ(settings.GetString("hello"), "Hi Ann");
    EXPECT_TRUE(settings.IsCached("hello"));
    // Asked twice, because a failed lookup must not leave a cache entry that changes the second
    // answer.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(settings.GetString("missing"), std::nullopt);
        EXPECT_FALSE(settings.IsCached("missing"));
    }
    // Indexes outside the list are moved to its nearest end: with three entries, -3 gives entry 0
    // and 99 gives entry 2. Comparing addresses shows that the entry itself is returned, not a
    // copy.
    EXPECT_EQ(&settings.GetColorForPrize(-3), &settings.colorsForPrizes[0]);
    EXPECT_EQ(&settings.GetColorForPrize(99), &settings.colorsForPrizes[2]);
    EXPECT_EQ(settings.GetColorForPrize(0).spriteName, "gold");
    EXPECT_EQ(settings.GetColorForPrize(1).spriteName, std::nullopt);

    // With no entries there is nothing to clamp to, so a default comes back: both colours white
    // and no sprite name.
    settings.colorsForPrizes.clear();
    const auto& none = settings.GetColorForPrize(0);
    EXPECT_EQ(none.colorBck, Color::white());
    EXPECT_EQ(none.colorFront, Color::white());
    EXPECT_EQ(none.spriteName, std::nullopt);
}

}  // namespace

namespace {

TEST(UIStyleAssetTest, TheShippedThemeReadsWhole) {
    engine::Engine::Reset();
    // Capturing starts before the load, so that any message logged while the theme is read makes
    // the test fail.
    engine::Log::Capture log;
    auto theme = ConfigAsset::Load<UIStyle>("UIStyle");
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(log.Texts().empty());
    ASSERT_NE(theme->GetStyle("Locked"), nullptr);
    EXPECT_EQ(theme->GetAtlas("Main")->GetSprite("lock")->width, 48);
}

}  // namespace
