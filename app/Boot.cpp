#include "app/Boot.h"

#include <iostream>
#include <ostream>

#include "app/MatchScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "foundation/ConfigBase.h"
#include "foundation/Services.h"
#include "match/services/MatchSettingsSources.h"
#include "match/services/SinglePlayerBocceConfig.h"
#include "profile/LeagueController.h"
#include "profile/QZPlayerSettings.h"
#include "profile/Tournament.h"
#include "savedata/records/ProtoSchemaText.h"
#include "savedata/records/ProtoSerializer.h"

namespace app {

void InstallHooks() {
    // The next match's settings start from the player's name and flag and draw the opponent's ball look.
    MatchSettingsSources::profileName = [] {
        return std::optional<std::string>(QZPlayerSettings::instance().Name());
    };
    MatchSettingsSources::profileFlag = [] { return QZPlayerSettings::instance().Model().flag; };
    MatchSettingsSources::opponentBallPresets = [] {
        const SinglePlayerBocceConfig* presets = SinglePlayerBocceConfig::instance();
        return presets ? static_cast<int>(presets->bocce.size()) : 0;
    };
    // League and tournament matches take the player and the opponent from their owners.
    MatchSettingsSources::leagueHumanPlayer = [] { return LeagueController::instance().HumanPlayer(); };
    MatchSettingsSources::tournamentNextOpponent =
        [](Tournament& tournament) -> std::optional<LeagueMemberDAO> {
        const LeagueMemberDAO* opponent = tournament.NextOpponent();
        if (!opponent) return std::nullopt;
        return *opponent;
    };
}

void InstallServices() {
    InstallLowServices();
}

bool Boot() {
    InstallServices();
    InstallHooks();
    if (!services::CheckInstalled()) return false;
    // Everything reads the configuration; without it stop here, with one clear message.
    if (!ConfigBase::LoadForStartup()) return false;
    RegisterScenes();
    return engine::SceneManager::LoadScene("NewMenuScene");
}

int RunCommand(const std::string& command, const std::vector<std::string>& /*args*/) {
    if (command == "schema") {
        std::cout << proto::WriteProtoSchema(ProtoSerializer::GameRegistry(), "bocce");
        return 0;
    }
    return kUnknownCommand;
}

void PrintExtraCommands(std::ostream& out) {
    out << "  schema            print the .proto schema of every registered record\n";
}

}  // namespace app
