/*
 * Fills a pop-up with one row per league prize, adds up the winnings and celebrates them when it
 * opens. Init should run before activation, because OnEnable scrolls to the first row and picks
 * the effects by totalWinnings. Rows are kept in winningsEntries, hidden on closing and reused by
 * the next Init. Disabling the layer runs the completion callback, at most once per Init.
 */
#include "screens/PrizesPopUpLayer.h"

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "foundation/QZFormat.h"
#include "screens/LeaderboardsLayer.h"
#include "ui/Particle2D.h"
#include "ui/UITools.h"

const std::vector<std::string> PrizesPopUpLayer::kCheers = {"Jolly good show!", "Well done!", "Good job!",
                                                            "Spiffing, old chap!", "Nice one!"};

void WinningsEntry::Init(const LeaderboardsAdapter::ClientPrize& prize, const std::string& leagueName,
                         const SettingsUI::LayeredSpriteColor& colour) {
    UITools::ChangeText(prizeName.get(), prize.name());
    UITools::ChangeText(compName.get(), leagueName + " League");
    engine::Color tint = colour.colorBck;
    tint.a = 0.5f;
    for (const engine::Ref<engine::Sprite>& sprite : backgrounds)
        if (engine::Sprite* live = sprite.get()) live->SetColor(tint);
    if (colour.spriteName) UITools::ChangeSprite(backgroundTop.get(), *colour.spriteName);
    // Cash comes before coins: a prize of 500 cash and 200 coins shows the 500 with the cash
    // object, and its coins appear only in coinsLabel.
    if (prize.cash > 0) {
        UITools::ChangeText(winnings.get(), QZFormat::FormatWinnings(prize.cash, 1000000, 1000));
        UITools::SetActive(cashObject.get(), true);
        UITools::SetActive(coinsObject.get(), false);
    } else if (prize.coins > 0) {
        UITools::ChangeText(winnings.get(), QZFormat::FormatWinnings(prize.coins, 1000000, 1000));
        UITools::SetActive(coinsObject.get(), true);
        UITools::SetActive(cashObject.get(), false);
    }
    UITools::ChangeText(coinsLabel.get(), prize.coins);
    UITools::ChangeText(cashLabel.get(), prize.cash);
    UITools::ChangeText(diamondLabel.get(), prize.tokens);
}

void PrizesPopUpLayer::Winnings::Add(const LeaderboardsAdapter::ClientPrize& prize) {
    coins += prize.coins;
    cash += prize.cash;
    tokens += prize.tokens;
}

void PrizesPopUpLayer::Init(const PrizeMap& prizes, std::function<void()> onComplete) {
    onCompleteDelegate = std::move(onComplete);
    // With the default heights, one prize gives a frame of 420 and three give 512.
    if (engine::Widget* frame = dialogWidget.get())
        frame->SetHeight(prizes.size() > 1 ? heightForMultipleEntries : heightForSingleEntry);
    // The layer is reused, so without this reset the last competition's winnings would be counted
    // again.
    totalWinnings = Winnings{};
    size_t i = 0;
    for (const auto& [league, prize] : prizes) {
        // Rows are made only when there are too few: three prizes after an earlier two reuse rows
        // 0 and 1 and add row 2.
        if (winningsEntries.size() <= i) {
            engine::SceneObject* parent = prizesTable ? prizesTable->gameObject() : gameObject();
            engine::SceneObject* object =
                prizeEntry ? prizeEntry->Instantiate(parent) : engine::SceneObject::Create("Entry", parent);
            object->SetName(std::to_string(i));
            WinningsEntry* entry = object->GetComponent<WinningsEntry>();
            if (!entry) entry = object->AddComponent<WinningsEntry>();
            winningsEntries.emplace_back(entry);
        }
        // A row whose object is gone is skipped, but its prize still counts in the totals.
        if (WinningsEntry* entry = winningsEntries[i].get()) {
            entry->gameObject()->SetActive(true);
            entry->Init(prize, league, LeaderboardsLayer::PrizeColour(prize.index()));
        }
        totalWinnings.Add(prize);
        ++i;
    }
    // Hides rows left from a longer list: with three rows and one prize, rows 1 and 2 go.
    for (size_t j = i; j < winningsEntries.size(); ++j) UITools::SetActive(winningsEntries[j].get(), false);
    if (engine::Table* table = prizesTable.get()) table->Reposition();
}

// One shared currency is enough, and amounts are only tested for being above 0: an effect with
// coins 1 and cash 1 plays for winnings of 50 coins and no cash.
bool PrizesPopUpLayer::Celebrates(const Winnings& effect) const {
    return (effect.coins > 0 && totalWinnings.coins > 0) || (effect.cash > 0 && totalWinnings.cash > 0) ||
           (effect.tokens > 0 && totalWinnings.tokens > 0);
}

void PrizesPopUpLayer::OnEnable() {
    UITools::ChangeText(subHeader.get(), preamble + " " + QZFormat::RandomFrom(kCheers).value_or(""));
    // Ends an alignment left from an earlier activation, so that two don't move the view at once.
    StopAllRoutines();
    if (!winningsEntries.empty() && winningsEntries.front())
        StartRoutine(UITools::DoAlignToTopOnScroll(
            winningsEntries.front()->gameObject()->GetComponent<engine::Widget>(), prizesView.get(), -30, 4));
    for (const WinningsParticle& effect : particles) {
        Particle2D* particle = effect.particle.get();
        if (!particle || !Celebrates(effect)) continue;
        // Enabling the effect starts its emission.
        particle->gameObject()->SetActive(true);
        particle->Play();
    }
}

void PrizesPopUpLayer::OnDisable() {
    for (const engine::Ref<WinningsEntry>& entry : winningsEntries) UITools::SetActive(entry.get(), false);
    // Moved out and cleared before the call, so the callback can hand Init a new one without
    // losing it, and a second disabling doesn't run the old one again.
    std::function<void()> complete = std::move(onCompleteDelegate);
    onCompleteDelegate = nullptr;
    if (complete) complete();
}
