/*
 * Lets the player edit name, flag and notifications; the name and flag reach the profile in
 * OnDone, while the notifications switch saves at once. The first activation builds the flag
 * strip, and each one restarts a frame counter that Update uses to lay the strip out first and
 * centre the opening flag afterwards. The centred entry is the choice: OnDone looks it up in
 * countryMap, stores it, copies it to a running league and pops the screen.
 */
#include "screens/PlayerSettingsLayer.h"

#include <cmath>

#include "engine/core/Prefab.h"
#include "engine/core/SceneChanges.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "profile/LeagueController.h"
#include "profile/QZPlayerSettings.h"
#include "screens/TopPanel.h"
#include "ui/NavigationManager.h"
#include "ui/UICenterOnChild.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

void PlayerSettingsLayer::OnEnable() {
    if (!built_) BuildFlags();
    tableReposition = 0;
    Ads::instance().hideBanner(true);
    ShowName();
    Refresh();
    TopPanel::Hide();
}

// Leaving ends first-time mode, so ShowFirstTime has to be called for each showing that demands a
// name.
void PlayerSettingsLayer::OnDisable() {
    mustSelectNameAndFlag = false;
}

// flagTemplate and table must be set before the first activation, as built_ is set even when the
// build returns early.
void PlayerSettingsLayer::BuildFlags() {
    built_ = true;
    player = &QZPlayerSettings::instance();
    if (!flagTemplate || !table) return;
    const int flag = player->Model().flag;
    for (const GameConstants::Country& country : GameConstants::Instance().Countries()) {
        engine::SceneObject* entry = flagTemplate->Instantiate(table->gameObject());
        entry->SetName(country.countryName);
        entry->SetActive(true);
        if (auto* sprite = entry->GetComponentInChildren<engine::Sprite>(true))
            sprite->SetSpriteName(country.spriteName);
        if (auto* label = entry->GetComponentInChildren<engine::Label>(true))
            label->SetText(country.countryName);
        countryMap[entry] = country;
        // The first entry is the fallback until a match replaces it: with the profile's flag on
        // the third country, entry one is taken, then entry three. Without a match entry one
        // stays.
        if (static_cast<int>(country.flag) == flag || !originalSelectedFlagTransform)
            originalSelectedFlagTransform = entry;
    }
}

void PlayerSettingsLayer::ShowName() {
    const std::optional<std::string>& typed = QZPlayerSettings::instance().Model().name;
    // A stored "You" counts as no name, like a missing or empty one, so the placeholder shows and
    // OnDone treats it as nothing typed.
    const bool absent = !typed || typed->empty() || *typed == "You";
    UITools::ChangeText(name.get(), absent ? std::string(kNamePlaceholder) : *typed);
}

void PlayerSettingsLayer::Refresh() {
    const bool off = QZPlayerSettings::instance().Model().notificationsOff;
    UITools::ChangeSprite(notificationButton.get(), off ? "btn-red" : "btn-green");
    UITools::ChangeText(notificationLabel.get(),
                        std::string(off ? "Notifications:\n Off" : "Notifications:\n On"));
}

void PlayerSettingsLayer::Update() {
    ++tableReposition;
    if (tableReposition <= kRepositionFrames) {
        if (table) table->Reposition();
    } else {
        if (tableReposition == kRepositionFrames + 1 && table)
            center = table->GetComponent<UICenterOnChild>();
        // Centring waits until the layout frames are over, then repeats on later frames for as
        // long as nothing is centred.
        if (UICenterOnChild* c = center.get(); c && !c->centeredObject())
            c->CenterOn(originalSelectedFlagTransform.get());
    }
    FadeStrip();
}

// Only the flag in the middle shows; the strip fades the others out. Faded again once the middle or the
// scene changed (the strip's entries, their widgets, a name's alpha turned to or from nothing).
void PlayerSettingsLayer::FadeStrip() {
    if (!table) return;
    const engine::SceneObject* middle =
        center ? center->centeredObject() : originalSelectedFlagTransform.get();
    // fadedAt_ starts empty and so equals no count, which lets the first call through.
    if (fadedAt_ == engine::SceneChanges::Count() && fadedMiddle_.get() == middle) return;
    std::vector<engine::SceneObject*> entries = table->gameObject()->Children();
    int at = -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == middle) at = static_cast<int>(i);
    for (size_t i = 0; i < entries.size(); ++i) {
        // With the middle at 4, entry 4 gets alpha 1 and entries 3 and 5 get 0. If the middle
        // isn't in the strip, at stays -1 and every entry fades out.
        const int distance = at < 0 ? 1 : std::abs(static_cast<int>(i) - at);
        const float alpha = distance == 0 ? 1.0f : 0.0f;
        for (engine::Widget* widget : entries[i]->GetComponentsInChildren<engine::Widget>(true))
            if (widget->alpha() != alpha) widget->SetAlpha(alpha);
    }
    fadedMiddle_ = middle;
    // Read after the alphas are written, so the fade's own changes don't set off another one on
    // the next frame.
    fadedAt_ = engine::SceneChanges::Count();
}

// An arrow can be tapped before Update has fetched center, so it is fetched here too, and the
// opening flag is centred first to give the move a starting point.
void PlayerSettingsLayer::MoveFlag(int steps) {
    if (!center && table) center = table->GetComponent<UICenterOnChild>();
    if (UICenterOnChild* c = center.get()) {
        if (!c->centeredObject()) c->CenterOn(originalSelectedFlagTransform.get());
        c->Move(steps);
    }
}

void PlayerSettingsLayer::OnDone() {
    const std::string typed = name ? name->text() : std::string();
    // Only first-time mode insists on a name; otherwise an empty field is accepted and clears the
    // stored name below.
    if (mustSelectNameAndFlag && (typed.empty() || typed == kNamePlaceholder)) {
        if (UIDialog* dialog = UIDialog::instance.get())
            dialog->ShowOk("Please Enter a Name", "Please enter a name for your player.", "Ok");
        return;
    }
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    LeagueController& league = LeagueController::instance();
    const bool inLeague = league.isLeagueInProgress();

    UICenterOnChild* c = center ? center.get() : table ? table->GetComponent<UICenterOnChild>() : nullptr;
    // Before the strip has settled, the chosen flag is the one it opened on.
    if (c && !c->centeredObject()) c->CenterOn(originalSelectedFlagTransform.get());
    if (c) c->Recenter();
    const engine::SceneObject* chosen = c ? c->centeredObject() : originalSelectedFlagTransform.get();
    // A null or unknown entry isn't found in the map, and the profile keeps its flag.
    if (auto it = countryMap.find(chosen); it != countryMap.end()) {
        const int flag = static_cast<int>(it->second.flag);
        profile.PickFlag(flag);
        if (inLeague) league.HumanPlayer().flag = flag;
    }

    // The placeholder is never stored as a name. It resets the name to no value, which ShowName
    // turns back into the placeholder.
    if (typed == kNamePlaceholder || typed.empty()) {
        profile.Model().name.reset();
        profile.Save();
    } else {
        profile.SetName(typed);
    }
    if (inLeague) league.HumanPlayer().name = profile.Model().name;
    league.Save();
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
}

void PlayerSettingsLayer::OnNotifications() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // Flipped before the check below, so a report goes out only when the switch has just turned to
    // off.
    profile.Model().notificationsOff = !profile.Model().notificationsOff;
    profile.Save();
    if (Analytics* analytics = Analytics::instance(); analytics && profile.Model().notificationsOff)
        analytics->ReportNotificationsOff();
    Refresh();
}
