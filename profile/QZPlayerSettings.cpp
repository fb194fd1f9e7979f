/*
 * Keeps the player's profile in memory as one record, loads or creates it on first access and
 * writes it back whole after changes. The wallet works on the same record through a raw pointer,
 * so whatever replaces the record must hand the new one to the wallet as well. Levels are derived
 * from games won, while the older rank is derived from the score; UpdateModel carries old records
 * from the second to the first. Lists in the record are optional and are made when first needed,
 * so even some lookups change the record.
 */
#include "profile/QZPlayerSettings.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "foundation/GameConstants.h"
#include "foundation/QZDebug.h"
#include "foundation/Singleton.h"
#include "platform/Ads.h"
#include "platform/QZNotificationCenter.h"
#include "platform/QZSupportMenu.h"
#include "profile/BocceShopConfig.h"
#include "profile/LevelSystem.h"
#include "profile/RankConversion.h"
#include "profile/StoredCount.h"

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// The record exists from construction on, so Model() can be used even while the first load is
// still running.
QZPlayerSettings::QZPlayerSettings()
    : rankNames{"Trainee", "Challenger", "Hobby Player", "Proffesional", "Master", "Wizzard", "Champion"},
      model(std::make_unique<PlayerModel>()) {}

QZPlayerSettings::~QZPlayerSettings() {
    if (QZNotificationCenter* center = notificationCenter.get()) center->onMessage.Remove(messageToken);
}

// The order is store, Init, wallet. The wallet comes last because Init replaces the record it has
// to point at. Its save callback keeps a reference to the profile, which stays valid because the
// slot owns the object.
QZPlayerSettings& QZPlayerSettings::instance() {
    auto& slot = singleton_detail::PlainState<QZPlayerSettings>();
    if (!slot.instance) {
        // Stored before Init, so anything the first load reaches (the cloud-sync layer asks canCloudSync)
        // finds this profile rather than making a second one.
        slot.instance.reset(new QZPlayerSettings());
        QZPlayerSettings& profile = *slot.instance;
        profile.Init();
        profile.walletManager_ =
            std::make_unique<WalletManager>(profile.model.get(), [&profile] { profile.Save(); });
    }
    return *slot.instance;
}

void QZPlayerSettings::Init() {
    // The record is loaded before the subscription, so OnMessage finds the saved reward flags
    // rather than those of an empty record.
    ReloadModel();
    if (QZNotificationCenter* center = QZNotificationCenter::instance()) {
        notificationCenter = center;
        messageToken = center->onMessage.Add(this, &QZPlayerSettings::OnMessage);
    }
}

// Replaces the record by the one on file, or by a new one if nothing could be loaded. The old
// record is destroyed, so references taken from Model() or from its lists must not be kept across
// this call.
void QZPlayerSettings::ReloadModel() {
    if (std::optional<PlayerModel> loaded = playerFile.Load<PlayerModel>()) {
        model = std::make_unique<PlayerModel>(std::move(*loaded));
    } else {
        model = std::make_unique<PlayerModel>();
        // The creation time is set before the first write, so the new file already holds it.
        model->creationTime = engine::Clock::UtcNowTicks();
        playerFile.SaveFresh(*model);
        Ads& ads = Ads::instance();
        ads.OnFirstStart(*model);
        if (ads.IsPromotedUser(*model)) {
            // The promotion's gift is not held to the coin cap.
            model->coins = StoredCount::Add(model->coins, ConfigBase::InstanceOrDefaults().promotionCoins);
            if (playerFile.Writable()) Save();  // a file left as it is has said so once
        }
    }
    // The wallet still points at the destroyed record until this call. On the first load there is
    // no wallet yet; instance() makes it afterwards on the finished record.
    if (walletManager_) walletManager_->ReloadModel(model.get());
}

void QZPlayerSettings::Save() {
    playerFile.Save(*model);
}

void QZPlayerSettings::ResetData() {
    // An empty record instead of none, so nothing that still reads the profile meets a missing record.
    model = std::make_unique<PlayerModel>();
    // As in ReloadModel, the wallet must leave the old record before it is used again.
    if (walletManager_) walletManager_->ReloadModel(model.get());
    Save();
}

void QZPlayerSettings::SetWalletManager(std::unique_ptr<WalletManager> wallet) {
    // Null is ignored and the present wallet stays, because the wallet methods use the pointer
    // without checking it.
    if (!wallet) return;
    walletManager_ = std::move(wallet);
}

// ---- identity ------------------------------------------------------------------------------------------

std::string QZPlayerSettings::GetName() const {
    // Both a missing and an empty name become "You". Name() differs: it replaces just a missing
    // name, by "Anonymous", and returns an empty one as it is.
    if (!model->name || model->name->empty()) return "You";
    return *model->name;
}

std::string QZPlayerSettings::Name() const {
    return model->name ? *model->name : "Anonymous";
}

void QZPlayerSettings::SetName(const std::string& name) {
    model->name = name;
    Save();
}

void QZPlayerSettings::PickFlag(int flag) {
    model->flag = flag;
    Save();
}

QZBoccePlayer::PlayerData QZPlayerSettings::boccePlayerProfile() {
    QZBoccePlayer::PlayerData card;
    card.Name = GetName();
    card.AvatarName = model->selectedAvatar.value_or("");
    card.Country = GameConstants::Instance().CountryForFlag(model->flag).countryName;
    // Without a shop or a ball in use, the card keeps its default BallName.
    const BocceShopConfig* shop = BocceShopConfig::instance();
    if (const BocceShopConfig::BocceConfig* ball = shop ? shop->GetUsedBocce() : nullptr)
        card.BallName = ball->id();
    // The card's stars are the level, not the stars won in the career.
    card.Stars = Level();
    return card;
}

void QZPlayerSettings::SetCanCloudSync(bool value) {
    model->canCloudSync = value;
    Save();
}

// ---- counters, levels and rating -----------------------------------------------------------------------

int QZPlayerSettings::TotalGamesPlayed() const {
    // The cast on the first term makes the whole sum 64 bits wide, so large counters cannot
    // overflow before the clamp brings the total back to a stored count.
    return StoredCount::Clamp(static_cast<int64_t>(model->leagueGamesPlayed) + model->arcadeGamesPlayed +
                              model->multiplayerWins + model->multiplayerLoses);
}

int QZPlayerSettings::Level() const {
    const LevelSystem* levels = LevelSystem::instance();
    return levels ? levels->FindLevelForGames(model->gamesWon) : 0;
}

bool QZPlayerSettings::IsMaxLevelReached() const {
    const LevelSystem* levels = LevelSystem::instance();
    return levels && levels->IsMaxLevelReached(model->gamesWon);
}

std::string QZPlayerSettings::LevelName() const {
    const LevelSystem* levels = LevelSystem::instance();
    return levels ? levels->FindLevelName(model->gamesWon) : LevelSystem::kBelowFirstLevelName;
}

// The whole part is the level and the fraction is the way to the next one. If level 3 starts at 10
// games and level 4 at 20, 15 games won give 3 + 5 / 10 = 3.5.
float QZPlayerSettings::LevelProgress() const {
    const int level = Level();
    const LevelSystem* levels = LevelSystem::instance();
    // The top level returns early because it has no next level to measure against.
    if (!levels || IsMaxLevelReached()) return static_cast<float>(level);
    const float g0 = levels->GetGamesForLevel(level);
    const float g1 = levels->GetGamesForLevel(level + 1);
    // Written as a negation so that a NaN threshold also ends here instead of reaching the
    // division.
    if (!(g1 > g0)) {
        // Two levels at the same number of games: no way to measure the way to the next one.
        engine::Log::Error("LevelSystem gives level " + std::to_string(level) + " and the next one at " +
                           QZDebug::FloatText(g0) + " games won; progress left at the level");
        return static_cast<float>(level);
    }
    return static_cast<float>(level) + std::clamp((model->gamesWon - g0) / (g1 - g0), 0.0f, 1.0f);
}

bool QZPlayerSettings::CanUseRate() const {
    const bool connected = QZSupportMenu::instance().isNetworkConnected();
    const bool canUseRate = ConfigBase::InstanceOrDefaults().canUseRate;
    const int games = TotalGamesPlayed();
    QZDebug::DebugLog(std::string("is network connected ") + BoolText(connected));
    QZDebug::DebugLog(std::string("player rated app ") + BoolText(model->playerRatedApp));
    QZDebug::DebugLog(std::string("can use rate ") + BoolText(canUseRate));
    QZDebug::DebugLog("Total games played " + std::to_string(games));
    // All four conditions must hold; the player needs at least two games behind them.
    return connected && !model->playerRatedApp && canUseRate && games > 1;
}

// ---- legacy rank ---------------------------------------------------------------------------------------

int QZPlayerSettings::ScoreNeededForRank(int rank) {
    if (rank < 0) return 0;
    if (rank == 1) return 150;
    // The shift wraps as the stored thresholds always did; ranks past 10 are never asked.
    return static_cast<int>(static_cast<uint32_t>(300) << (rank % 32));
}

// Counts the thresholds passed from rank 0 up and stops at the first one above the score. A score
// of 1200 passes 300, 150 and 1200 and stops at 2400, which gives rank 3. The result never exceeds
// maxRank.
int QZPlayerSettings::Rank() const {
    int i = 0;
    while (i < maxRank && ScoreNeededForRank(i) <= model->score) ++i;
    return i;
}

float QZPlayerSettings::RankProgress() const {
    const int rank = Rank();
    // The current rank began at the threshold of the rank before it. At score 1800 the rank is 3,
    // so the range is 1200 to 2400 and the progress 0.5. At rank 0 the lower end is
    // ScoreNeededForRank(-1), which is 0.
    const int64_t lo = ScoreNeededForRank(rank - 1);
    const int64_t hi = ScoreNeededForRank(rank);
    if (lo == hi) return 1.0f;
    const float progress = static_cast<float>(model->score - lo) / static_cast<float>(hi - lo);
    return std::clamp(progress, 0.0f, 1.0f);
}

std::string QZPlayerSettings::NameForRank(int rank) const {
    // There are 7 names but ranks go up to 10, so ranks above 6 share the last name.
    return rankNames[std::clamp(rank, 0, static_cast<int>(rankNames.size()) - 1)];
}

std::string QZPlayerSettings::OldRankName() const {
    const int level = Level();
    if (level < 0) return rankNames.front();
    const RankConversion* conversion = RankConversion::instance();
    // Without the conversion asset the old rank counts as 0, the first name.
    return NameForRank(std::min(conversion ? conversion->FindOldRank(level) : 0, 6));
}

// Overwrites gamesWon with the games needed for the level that matches the old rank, so wins
// counted so far are lost. It is meant for records that still go by score; without LevelSystem the
// result is 0 games.
void QZPlayerSettings::RankConvert() {
    const int rank = Rank();
    const float progress = RankProgress();
    const RankConversion* conversion = RankConversion::instance();
    const int level = conversion ? conversion->FindNewRank(rank, progress) : 0;
    const LevelSystem* levels = LevelSystem::instance();
    model->gamesWon = levels ? levels->GetGamesForLevel(level) : 0.0f;
}

void QZPlayerSettings::UpdateModel() {
    // The steps build on each other: version 0 gets the rating, the rank conversion and the
    // message list, version 1 the last two, version 2 just the list. Version 3 and above skip them
    // all and are simply saved.
    const int found = model->version;
    if (found <= 0) {
        model->eloRating = 600;
        RankConvert();
    } else if (found == 1) {
        RankConvert();
    }
    if (found <= 2) {
        QZDebug::DebugLog("Messages added to multiplayer");
        // Replaces any list already there, so favourites in a record of version 2 or lower are
        // dropped.
        model->multiplayerMessages = std::vector<std::string>{};
        Save();
    }
    // A record written by a newer version keeps its number.
    if (model->version < 3) model->version = 3;
    Save();
}

// ---- rate and like rewards -----------------------------------------------------------------------------

void QZPlayerSettings::OnMessage(const std::string& message) {
    // The saved flags make each message count once: a repeated one finds its flag set and does
    // nothing.
    if (message == QZSupportMenu::RateSuccessNotification && !model->playerRatedApp) {
        QZDebug::DebugLog("Player rated app!");
        model->playerRatedApp = true;
        Save();
    } else if (message == QZSupportMenu::LikeSuccessNotification && !model->playerLikedFacebookPage) {
        // Needs the wallet, which instance() makes right after Init has subscribed. The flag is
        // set with the payment so that the coins are not given again.
        walletManager_->AddCurrency(CurrencyType::coins, CoinsForLike());
        model->playerLikedFacebookPage = true;
        Save();
    }
}

// ---- favourite quick messages --------------------------------------------------------------------------

bool QZPlayerSettings::isMessageFavourite(const std::string& message) const {
    if (!model->multiplayerMessages) return false;
    const auto& list = *model->multiplayerMessages;
    return std::find(list.begin(), list.end(), message) != list.end();
}

void QZPlayerSettings::addMultiplayerMessage(const std::string& message) {
    if (!model->multiplayerMessages) model->multiplayerMessages = std::vector<std::string>{};
    // Duplicates are kept. Since removal erases just the first match, a message added twice is
    // still a favourite after one removal.
    model->multiplayerMessages->push_back(message);
    Save();
}

void QZPlayerSettings::removeMultiplayerMessage(const std::string& message) {
    if (model->multiplayerMessages) {
        auto& list = *model->multiplayerMessages;
        auto it = std::find(list.begin(), list.end(), message);
        if (it != list.end()) list.erase(it);
    }
    // Saves even when the message was not in the list.
    Save();
}

// ---- items in use and ball looks -----------------------------------------------------------------------

std::string QZPlayerSettings::GetUsedItemId(UsedItemType type) {
    // The list made here stays in memory until some later save. An entry without an id and a
    // missing entry both return an empty string.
    if (!model->usedItems) model->usedItems = std::vector<UsedItemProperty>{};
    for (const UsedItemProperty& item : *model->usedItems)
        if (item.type == static_cast<int32_t>(type)) return item.activeId.value_or("");
    return "";
}

void QZPlayerSettings::SetUsedItem(UsedItemType type, const std::string& id) {
    if (!model->usedItems) model->usedItems = std::vector<UsedItemProperty>{};
    auto& items = *model->usedItems;
    auto it = std::find_if(items.begin(), items.end(), [type](const UsedItemProperty& p) {
        return p.type == static_cast<int32_t>(type);
    });
    // One entry per type: an existing one is overwritten, otherwise a new one is appended. The
    // type is written in both cases because a new entry does not have it yet.
    UsedItemProperty& item = it != items.end() ? *it : items.emplace_back();
    item.activeId = id;
    item.type = static_cast<int32_t>(type);
    Save();
}

CharacterLookProperty& QZPlayerSettings::BoccePropertyForType(BoccePropertyType type) {
    if (!model->look) model->look = std::vector<CharacterLookProperty>{};
    auto& looks = *model->look;
    for (CharacterLookProperty& look : looks)
        if (look.type == static_cast<int32_t>(type)) return look;
    // Asking for a type without an entry adds one with look 0 and saves the profile, so this
    // lookup can write the file.
    CharacterLookProperty& added = looks.emplace_back();
    added.type = static_cast<int32_t>(type);
    added.activeIndex = 0;
    Save();
    return added;
}

void QZPlayerSettings::SaveBocceProperty(int activeIndex, BoccePropertyType type) {
    // For a new type the lookup has already saved index 0; the save below stores the chosen one.
    BoccePropertyForType(type).activeIndex = activeIndex;
    Save();
}

// ---- online room statistics ----------------------------------------------------------------------------

MultiplayerRoomsData& QZPlayerSettings::roomDataBackend() {
    // Made in memory only; DataForRoom saves once it adds a room.
    if (!model->multiplayerRoomsData) model->multiplayerRoomsData.emplace();
    return *model->multiplayerRoomsData;
}

MultiplayerRoomsData::MultiplayerRoomData& QZPlayerSettings::DataForRoom(const std::string& roomName) {
    MultiplayerRoomsData& data = roomDataBackend();
    if (!data.rooms) data.rooms = std::vector<MultiplayerRoomsData::MultiplayerRoomData>{};
    for (auto& room : *data.rooms)
        if (room.roomName && *room.roomName == roomName) return room;
    auto& added = data.rooms->emplace_back();
    added.roomName = roomName;
    // Saves the new room with just its name. Statistics the caller then writes through the
    // returned reference need a Save of their own.
    Save();
    return added;
}
