/*
 * Writes leaderboard rankings, prize ranges and winnings into the labels and sprites of their
 * rows. InitEntry may be called again on the same row: it sets the texts and colours at once and
 * shows the flag until OnRequestComplete can put the downloaded picture in its place. The row's
 * textureRequest records which picture it wants; it prevents a repeated download and lets late
 * answers for an earlier ranking be ignored.
 */
#include "screens/LeaderboardEntry.h"

#include <charconv>
#include <cstdint>

#include "backend/QZRequestLimitter.h"
#include "backend/TextureRequest.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/GameConstants.h"
#include "foundation/QZFormat.h"
#include "profile/QZPlayerSettings.h"
#include "ui/UITools.h"

namespace {

// The whole text as a 32-bit number.
std::optional<int32_t> ReadInt(const std::string& text) {
    int32_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts a minus sign but no plus, so a leading plus is skipped by hand.
    // "+12" gives 12, while "12a", "+", an empty text and 3000000000, which exceeds 32 bits, give
    // no value.
    if (begin != end && *begin == '+') ++begin;
    auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || at != end || begin == end) return std::nullopt;
    return value;
}

}  // namespace

std::string LeaderboardEntry::FirstWord(const std::string& name) {
    // For "  Big Ball" start is 2 and end is 5, which gives "Big". A name that is empty or all
    // spaces is returned unchanged.
    size_t start = name.find_first_not_of(' ');
    if (start == std::string::npos) return name;
    size_t end = name.find(' ', start);
    return name.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void LeaderboardEntry::InitEntry(const Lead_Leaderboard_Ranking& ranking, bool isPlayer,
                                 engine::Color colour) {
    // The index counts from 0 and the rank from 1, so 0 becomes "1.". Widening to 64 bits first
    // keeps the addition from overflowing at the largest 32-bit index.
    UITools::ChangeText(rankLabel.get(), std::to_string(int64_t(ranking.leaderboardIndex) + 1) + ".");
    UITools::ChangeText(starLabel.get(), ranking.stars);
    UITools::ChangeText(nameLabel.get(), FirstWord(ranking.name));
    SetColor(colour);
    if (std::optional<int32_t> points = ReadInt(ranking.score))
        UITools::ChangeText(score.get(), QZFormat::FormatPrice(*points, false));
    if (std::optional<int32_t> stars = ReadInt(ranking.stars))
        UITools::ChangeText(rankNameLabel.get(), *stars);
    if (engine::Sprite* background = bck.get()) {
        // This runs after SetColor, so the player or opponent colour wins if bck is also listed in
        // backgrounds.
        background->SetColor(isPlayer ? playerColour : opponentColour);
        UITools::ChangeSprite(background, isPlayer ? playerSprite : opponentSprite);
    }
    // A row that already has a request for this address keeps its picture, or goes on waiting for
    // it. A failed request has been reset, so the next call tries again.
    if (!textureRequest || textureRequest->url() != ranking.imageUrl) {
        UITools::SetActive(avatarTexture.get(), false);
        UITools::SetActive(flag.get(), true);
        GameConstants::SetFlag(flag, std::string_view(ranking.country));
        // Once the old request is dropped, its answer no longer matches in OnRequestComplete and
        // cannot put the previous player's picture on this row.
        textureRequest.reset();
        if (QZPlayerSettings::instance().useProfilePictureInMultiplayer() && !ranking.imageUrl.empty())
            if (QZRequestLimitter* limiter = QZRequestLimitter::instance()) {
                textureRequest = std::make_shared<QZServerRequestsBackend::TextureRequest>(ranking.imageUrl);
                textureRequest->cache = QZServerRequestsBackend::CacheStategy::GetFromCache;
                // The row may be destroyed before the answer arrives, so the callback goes through
                // a reference that it tests first.
                engine::Ref<LeaderboardEntry> self(this);
                textureRequest->onComplete = [self](QZServerRequestsBackend::ServerRequest& done) {
                    if (LeaderboardEntry* row = self.get()) row->OnRequestComplete(done);
                };
                // The request is stored and its callback set before it is queued, so even an
                // immediate answer would find both in place.
                limiter->Add(textureRequest);
            }
    }
    UITools::SetActive(highlight.get(), isPlayer);
}

void LeaderboardEntry::SetColor(engine::Color colour) {
    for (const engine::Ref<engine::Sprite>& sprite : backgrounds)
        if (engine::Sprite* live = sprite.get()) live->SetColor(colour);
}

void LeaderboardEntry::OnRequestComplete(QZServerRequestsBackend::ServerRequest& request) {
    // Requests are compared by object, not by address text: if the row has moved from one ranking
    // to another, the first answer is a different object and is ignored.
    if (!textureRequest || &request != textureRequest.get()) return;
    using Status = QZServerRequestsBackend::ServerRequest::RequestStatus;
    QZServerRequestsBackend::TextureRequest::TexturePtr image = textureRequest->response();
    if (request.status == Status::Success && image) {
        if (engine::TextureWidget* avatar = avatarTexture.get()) {
            avatar->SetMainTexture(image);
            UITools::SetActive(avatar, true);
        }
        UITools::SetActive(flag.get(), false);
    } else {
        // On failure, or on success without an image, the flag stays visible, and clearing the
        // request allows the same address to be asked for again.
        textureRequest.reset();
    }
}

void LeaderboardSegmentedPrizeEntry::Init(const Lead_SegmentedLeaderboard_RankRange& range,
                                          const SettingsUI::LayeredSpriteColor& colour) {
    // A colour entry without a sprite name leaves the background sprite as it is.
    if (colour.spriteName) UITools::ChangeSprite(background.get(), *colour.spriteName);
    UITools::ChangeText(prizeLabel.get(), range.name);
    // A range without prizes is passed as a null pointer, and the three labels are still written
    // from the resulting prize.
    const LeaderboardsAdapter::ClientPrize prize(range.prizes ? &*range.prizes : nullptr);
    UITools::ChangeText(cashLabel.get(), prize.cash);
    UITools::ChangeText(coinsLabel.get(), prize.coins);
    UITools::ChangeText(tokensLabel.get(), prize.tokens);
}

void EntriesBehindPlayer::ChangeText(const std::string& text) {
    UITools::ChangeText(label.get(), text);
}

void WinningsDisplayLayer::UpdateWinnings(const std::optional<LeaderboardsAdapter::ClientPrize>& prize) {
    if (prize) {
        UITools::ChangeText(place.get(), prize->name());
        UITools::ChangeText(coins.get(), QZFormat::FormatWinnings(prize->coins, 1000000, 1000));
        UITools::ChangeText(cash.get(), QZFormat::FormatWinnings(prize->cash, 1000000, 1000));
    } else {
        // Without a prize all three labels are still overwritten, so nothing from an earlier call
        // stays on show.
        UITools::ChangeText(place.get(), "No Winnings");
        UITools::ChangeText(coins.get(), "0");
        UITools::ChangeText(cash.get(), "0");
    }
}
