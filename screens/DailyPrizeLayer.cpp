/*
 * Fills the prize screen from the player's profile whenever it is enabled, and pays the prize on a
 * click. OnEnable goes on to SetView only while a prize is due; otherwise it asks the navigation
 * to pop the layer. SetView writes the prize labels, and OnClick reads the same labels back to
 * word its message, so the dialog names the amounts the player saw.
 */
#include "screens/DailyPrizeLayer.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "foundation/QZFormat.h"
#include "platform/Ads.h"
#include "profile/QZPlayerSettings.h"
#include "ui/NavigationManager.h"
#include "ui/Particle2D.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

namespace {

std::string PrizeText(const std::optional<DailyPrizesConfig::Prize>& prize) {
    return "$" + QZFormat::FormatWinnings(prize ? prize->prize : 0, 1000000, 1000);
}

void PopSelf(engine::SceneObject* layer) {
    NavigationManager::PopIfOnTop(layer);
}

}  // namespace

void DailyPrizeLayer::OnEnable() {
    if (!QZPlayerSettings::instance().isDailyCoinsActive()) {
        PopSelf(gameObject());
        return;
    }
    Ads::instance().hideBanner(true);
    SetView();
    if (Particle2D* effect = particles.get()) {
        // The effect's object is activated before Play because OnDisable leaves it inactive.
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
}

void DailyPrizeLayer::OnDisable() {
    Ads::instance().hideBanner(false);
    if (Particle2D* effect = particles.get()) effect->gameObject()->SetActive(false);
}

void DailyPrizeLayer::SetView() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // One reading of the due state picks both the sprite and the text, so a green button cannot
    // appear with a countdown.
    const bool due = profile.isDailyCoinsActive();
    UITools::ChangeSprite(button.get(), due ? "btn-green" : "btn-red");
    UITools::ChangeText(collectText.get(),
                        due ? std::string("Click to collect")
                            : "Active in " + QZFormat::FormatTimeSpan(profile.TimeTillDailyCoinsActive()));
    const std::optional<DailyPrizesConfig::Prize> prize = profile.CurrentPrize();
    UITools::ChangeSprite(coinSprite.get(), prize ? prize->spriteName : std::string());
    UITools::ChangeText(coinLabel.get(), PrizeText(prize));
    UITools::ChangeText(tomorrowCoins.get(), PrizeText(profile.NextPrize()));
}

void DailyPrizeLayer::OnClick() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // The due state is asked again here because it may have changed since the layer was enabled. A
    // click that comes too late closes the layer and pays nothing.
    if (!profile.isDailyCoinsActive()) {
        PopSelf(gameObject());
        return;
    }
    // The texts of the activation, from before the collection.
    const std::string won = coinLabel ? coinLabel->text() : std::string();
    const std::string tomorrow = tomorrowCoins ? tomorrowCoins->text() : std::string();
    profile.CollectDailyCoins();
    if (UIDialog* dialog = UIDialog::instance.get())
        dialog->ShowOk("Won " + won, "You won " + won + "! Return tomorrow for " + tomorrow + "!", "Ok",
                       UIDialog::Callback([](bool) {
                           // The dialog, then this screen.
                           if (NavigationManager* nav = NavigationManager::instance.get()) {
                               nav->Pop(false, true);
                               nav->Pop(false, true);
                           }
                       }));
}
