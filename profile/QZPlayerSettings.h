#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "online/records/QZBoccePlayer.h"
#include "profile/records/BoccePropertyType.h"
#include "profile/DailyPrizesConfig.h"
#include "profile/WalletManager.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/SaveFile.h"

class QZNotificationCenter;

// The player's profile: the one owner of the save record "player.bytes" in memory. Every mutator saves
// the whole record at once; callers that change several fields on Model() call Save once.
class QZPlayerSettings {
public:
    enum class UsedItemType { BocceBall = 0 };

    static constexpr const char* PlayerFilename = "player.bytes";
    static constexpr int maxRank = 10;

    // Created on first access: loads or creates the record, then makes the wallet on it.
    static QZPlayerSettings& instance();
    ~QZPlayerSettings();
    QZPlayerSettings(const QZPlayerSettings&) = delete;
    QZPlayerSettings& operator=(const QZPlayerSettings&) = delete;

    void Init();
    void ReloadModel();
    void Save();
    // Replaces the record by an empty one and saves it.
    void ResetData();

    PlayerModel& Model() { return *model; }
    const PlayerModel& Model() const { return *model; }
    WalletManager& walletManager() { return *walletManager_; }
    void SetWalletManager(std::unique_ptr<WalletManager> wallet);

    // Identity.
    std::string GetName() const;
    std::string Name() const;
    void SetName(const std::string& name);
    void PickFlag(int flag);
    // The player's card as the online screens show it, made afresh from the profile.
    QZBoccePlayer::PlayerData boccePlayerProfile();
    bool useProfilePictureInMultiplayer() const { return false; }
    bool canCloudSync() const { return model->canCloudSync; }
    void SetCanCloudSync(bool value);

    // Counters, levels and rating.
    int TotalGamesPlayed() const;
    int Level() const;
    bool IsMaxLevelReached() const;
    std::string LevelName() const;
    float LevelProgress() const;
    bool CanUseRate() const;

    // Legacy score-based rank.
    static int ScoreNeededForRank(int rank);
    int Rank() const;
    bool isMaxRankReached() const { return Rank() > 9; }
    float RankProgress() const;
    std::string NameForRank(int rank) const;
    std::string OldRankName() const;
    void RankConvert();
    void UpdateModel();

    // Rate and like rewards.
    void OnMessage(const std::string& message);
    int CoinsForLike() const { return walletManager_->CoinsForLike(); }

    // Favourite quick messages.
    bool isMessageFavourite(const std::string& message) const;
    void addMultiplayerMessage(const std::string& message);
    void removeMultiplayerMessage(const std::string& message);

    // Items in use and ball looks. The returned entries stay valid until their list changes.
    std::string GetUsedItemId(UsedItemType type);
    void SetUsedItem(UsedItemType type, const std::string& id);
    CharacterLookProperty& BoccePropertyForType(BoccePropertyType type);
    void SaveBocceProperty(int activeIndex, BoccePropertyType type);

    // Wallet facade.
    void CollectFreeCoins() { walletManager_->CollectFreeCoins(); }
    bool isNextCoinsActive() const { return walletManager_->isNextCoinsActive(); }
    WalletManager::TimeSpan TimeTillNextCoinsActive() const {
        return walletManager_->TimeTillNextCoinsActive();
    }
    int FreeCoins() const { return walletManager_->FreeCoins(); }
    void CollectDailyCoins() { walletManager_->CollectDailyCoins(); }
    bool isDailyCoinsActive() { return walletManager_->isDailyCoinsActive(); }
    WalletManager::TimeSpan TimeTillDailyCoinsActive() { return walletManager_->TimeTillDailyCoinsActive(); }
    std::optional<DailyPrizesConfig::Prize> CurrentPrize() { return walletManager_->CurrentPrize(); }
    std::optional<DailyPrizesConfig::Prize> NextPrize() { return walletManager_->NextPrize(); }
    bool BuyItemCoins(int price) { return walletManager_->BuyItem(price, CurrencyType::coins); }
    bool BuyItemDollars(int price) { return walletManager_->BuyItem(price, CurrencyType::qzdollars); }
    void ReceiveCoins(int amount) { walletManager_->ReceiveCurrency(CurrencyType::coins, amount); }
    void ReceiveQZDollars(int amount) { walletManager_->ReceiveCurrency(CurrencyType::qzdollars, amount); }

    // Online room statistics; the returned entries stay valid until their list changes.
    MultiplayerRoomsData& roomDataBackend();
    MultiplayerRoomsData::MultiplayerRoomData& DataForRoom(const std::string& roomName);

    const std::array<std::string, 7> rankNames;

private:
    QZPlayerSettings();

    SaveFile playerFile{PlayerFilename};
    std::unique_ptr<PlayerModel> model;
    std::unique_ptr<WalletManager> walletManager_;
    engine::Ref<QZNotificationCenter> notificationCenter;
    engine::Delegate<void(const std::string&)>::Token messageToken = 0;
};
