/*
 * Builds, sends and reads the card that describes one player to the other. Sending always writes
 * the full list of fields, with the version first, because the reader uses it to decide where to
 * stop. The order of fields is therefore the format: a new field belongs at the end, together with
 * a higher version and its own check in the reader.
 */
#include "online/MIntro.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/QZFormat.h"
#include "online/QZNetwork.h"
#include "profile/BocceModelConfig.h"
#include "profile/QZPlayerSettings.h"

// The counts come from the peer: summed in 64 bits.
float MIntro::multiplayerWinPercent() const {
    return QZFormat::WinPercent(multiplayerWins, multiplayerLoses);
}

void MIntro::InitBocceInfoWithPlayerSetting() {
    const BocceModelConfig* models = BocceModelConfig::instance();
    // Without the asset the list of parts stays as it was.
    if (!models) return;
    QZPlayerSettings& settings = QZPlayerSettings::instance();
    for (const BocceModelConfig::BoccePart& part : models->bocceModels) {
        const int count =
            part.versions.getCountForVersion(currentVersion, static_cast<int>(part.look.size()));
        int lookIndex = settings.BoccePropertyForType(part.type).activeIndex;
        // Caps the look to the last index the version knows: with a count of 4, an active look of
        // 6 is sent as 3.
        lookIndex = std::min(lookIndex, count - 1);
        // Appends without clearing, so the method expects a card whose list is still empty.
        bocceInfo.push_back({lookIndex, static_cast<int>(part.type)});
    }
}

void MIntro::Send(QZNetwork& network) const {
    network.BeginWrite(static_cast<int>(QZNetworkMessageType::Intro));
    // Sent as the caller set it; a card left at the default 0 would make the receiver stop before
    // the losses.
    network.AddInt(version);
    network.AddFloat(timeStamp);
    network.AddInt(myFlag);
    network.AddString(myName);
    network.AddFloat(eloRank);
    network.AddInt(multiplayerWins);
    network.AddInt(multiplayerLoses);
    network.AddInt(level);
    network.AddInt(opponentCoins);
    network.AddInt(static_cast<int>(bocceInfo.size()));
    for (const auto& part : bocceInfo) {
        network.AddInt(part.lookIndex);
        network.AddInt(part.type);
    }
    network.AddString(supportRoomNameGUID);
    network.AddString(opponentPid);
    network.AddString(bocceId);
    network.EndWrite();
    network.Send(true, 0);
}

void MIntro::Deserialize(QZNetwork& network) {
    version = network.GetInt();
    timeStamp = network.GetFloat();
    myFlag = network.GetInt();
    myName = network.GetString();
    // The transport's protocol version governs these two fields, while the card's own version
    // governs those after them.
    if (network.curMessageProtocolVersion() > 0) {
        eloRank = network.GetFloat();
        multiplayerWins = network.GetInt();
    }
    // From here each return leaves the remaining fields at their previous values. A version 4
    // card, for instance, is read up to the coins and stops before the parts.
    if (version < 1) return;
    multiplayerLoses = network.GetInt();
    if (version < 2) return;
    level = network.GetInt();
    if (version < 3) return;
    opponentCoins = network.GetInt();
    if (version < 5) return;
    const int parts = network.GetInt();
    // The strings after the parts can only be reached by reading every part, so a bad count ends
    // the reading; the fields before it stand.
    if (parts < 0 || parts > kMaxParts) {
        engine::Log::Error("Intro with " + std::to_string(parts) + " ball parts: the rest is not read");
        return;
    }
    for (int i = 0; i < parts; ++i) {
        SinglePlayerBocceConfig::BoccePartInfo part;
        part.lookIndex = network.GetInt();
        part.type = network.GetInt();
        bocceInfo.push_back(part);
    }
    supportRoomNameGUID = network.GetString();
    // The room name arrives with version 5 along with the parts, and version 6 adds no field,
    // hence the step to 7.
    if (version < 7) return;
    opponentPid = network.GetString();
    if (version < 8) return;
    bocceId = network.GetString();
}
