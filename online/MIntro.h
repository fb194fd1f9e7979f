#pragma once
#include <string>
#include <vector>

#include "match/services/SinglePlayerBocceConfig.h"

class QZNetwork;

// The card two legacy lobbies exchange (type Intro). Every field describes the sender; the names are
// those the receiver uses for its opponent. Later versions append fields, and a reader takes only those
// the sender's version carries.
class MIntro {
public:
    static constexpr int currentVersion = 8;
    // Above this count a card is damaged: a ball has a handful of parts.
    static constexpr int kMaxParts = 64;

    int version = 0;
    float timeStamp = 0;
    int myFlag = 0;
    std::string myName;
    float eloRank = 0;
    int multiplayerWins = 0;
    int multiplayerLoses = 0;
    int level = 0;
    int opponentCoins = 0;
    std::vector<SinglePlayerBocceConfig::BoccePartInfo> bocceInfo;
    std::string supportRoomNameGUID;
    std::string opponentPid;
    std::string bocceId;

    static bool KnowsLoses(int v) { return v > 0; }
    static bool KnowsCoins(int v) { return v > 2; }
    // The match waits for BeginGame.
    static bool WaitOnStart(int v) { return v > 4; }
    // The match uses the disconnect handler.
    static bool WaitOnDisconnect(int v) { return v > 4; }
    // A player may come back after both left in one chain.
    static bool CanDoChainDisconnects(int v) { return v > 5; }
    static bool HasPidInIntro(int v) { return v > 6; }
    static bool HasBocceInIntro(int v) { return v > 7; }

    float multiplayerWinPercent() const;

    // The sender's ball look: per part of the ball-look asset, the profile's look capped to what a peer of
    // the current version knows.
    void InitBocceInfoWithPlayerSetting();

    // Writes every field.
    void Send(QZNetwork& network) const;
    // The rating and wins only when the transport set a protocol version above 0; then each later field
    // while `version` carries it.
    void Deserialize(QZNetwork& network);
};
