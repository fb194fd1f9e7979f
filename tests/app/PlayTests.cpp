// The bocce program played by scripts, as `bocce --script` runs them: whole matches from the menu to the
// menu, printed as a log.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "backend/records/LeaderboardRecords.h"
#include "foundation/DeploymentSecrets.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/ProtoIO.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoCodec.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestSupport.h"

namespace {

struct ProgramRun {
    int status = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;
    std::string profileFile;  // the stored profile's bytes at the end
};

// Runs the program with the arguments on a fresh data folder of its own (holding the profile, when one is
// given), with the script given; the environment's assignments ("NAME='value' ") go before the program.
ProgramRun RunProgram(const std::string& arguments, const std::string& script,
                      const std::optional<PlayerModel>& profile = std::nullopt,
                      const std::string& environment = "") {
    testsupport::TempDataDir dir;
    dir.WriteFile("script.txt", script);
    if (profile) {
        std::filesystem::create_directories(dir.Path() / "data");
        dir.WriteFile(std::string("data/") + QZPlayerSettings::PlayerFilename,
                      ProtoSerializer().Encode(*profile).value_or(""));
    }
    const std::string out = dir.File("out.txt").string(), err = dir.File("err.txt").string();
    const std::string command = environment + "'" + BOCCE_PROGRAM + "' --data-dir '" +
                                (dir.Path() / "data").string() + "' --script '" +
                                dir.File("script.txt").string() + "' " + arguments + " </dev/null >'" + out +
                                "' 2>'" + err + "'";
    ProgramRun run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(dir.ReadFile("out.txt"));
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    run.errors = dir.ReadFile("err.txt");
    run.profileFile = dir.ReadFile(std::string("data/") + QZPlayerSettings::PlayerFilename);
    return run;
}

// The profile the run left in its data folder.
std::optional<PlayerModel> StoredProfile(const ProgramRun& run) {
    testsupport::TempDataDir stored;
    stored.WriteFile(QZPlayerSettings::PlayerFilename, run.profileFile);
    std::optional<PlayerModel> profile;
    if (!ProtoIO::LoadFromFile(QZPlayerSettings::PlayerFilename, profile)) return std::nullopt;
    return profile;
}

// A new player's first menu start asks for the player's name, then shows the daily prize; then the main
// menu leads to the single-player menu.
const std::string kPlayerName = "Lucia";
const std::string kPastTheStartUp = "type " + kPlayerName + "\ntap done\ntap collect\n";
const std::string kToSinglePlayer = kPastTheStartUp + "tap single player\n";

std::string Throws(int count, const std::string& at) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "throw " + at + "\n";
    return lines;
}

// The index of the first line from `from` on that is `wanted`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& wanted, int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<size_t>(i)] == wanted) return i;
    return -1;
}

// The score of a frame as the centre text shows it ("3 : 1"), when the line is one.
std::optional<std::pair<int, int>> FrameScore(const std::string& line) {
    int mine = 0, theirs = 0;
    char rest = 0;
    if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0])) ||
        std::sscanf(line.c_str(), "%d : %d%c", &mine, &theirs, &rest) != 2)
        return std::nullopt;
    return std::pair{mine, theirs};
}

// Two people on one device, every throw at the same spot: frames are played to the point target, the
// last frame's score is shown, and after the result screen the menu comes back.
TEST(PlayTest, AScriptedPassAndPlayMatchGoesBackToTheMenuWithTheFinalScoreShown) {
    ProgramRun run = RunProgram("--seed 3", kToSinglePlayer + "# pass and play\ntap pass and play\n" +
                                                Throws(100, "0 -3") + "tap continue\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    int match = Find(run.lines, "[MatchScene]");
    ASSERT_GE(match, 0);
    // The frame scores counted up in the centre text; the last one reached 10.
    int last = -1;
    for (int i = match; i < static_cast<int>(run.lines.size()); ++i)
        if (FrameScore(run.lines[static_cast<size_t>(i)])) last = i;
    ASSERT_GE(last, 0);
    auto [first, second] = *FrameScore(run.lines[static_cast<size_t>(last)]);
    EXPECT_TRUE(first == 10 || second == 10) << run.lines[static_cast<size_t>(last)];
    const std::string board =
        "Player1 " + std::to_string(first) + " : " + std::to_string(second) + " Player2";
    EXPECT_GE(Find(run.lines, board, match), 0) << board;
    EXPECT_GT(Find(run.lines, "[NewMenuScene] MainMenu", last), last);
    EXPECT_EQ(run.lines.back().rfind("Ran ", 0), 0u) << run.lines.back();
}

// Two people on the action-queue match, every throw at the same spot: each frame gives its leader a point,
// the closing score is shown, the result screen waits for its tap, and the menu comes back.
TEST(PlayTest, AScriptedLocalMatchOfTheActionQueueModelReachesItsWinScreenAndTheMenu) {
    ProgramRun run = RunProgram("--seed 3", kToSinglePlayer + "tap local match\n" + Throws(60, "0 -8") +
                                                "tap tap to continue\nwait 3\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const int match = Find(run.lines, "[LocalMatchScene] GameScreen");
    ASSERT_GE(match, 0);
    EXPECT_GE(Find(run.lines, "Turn: Player2", match), 0);
    const int win = Find(run.lines, "[LocalMatchScene] WinScreen", match);
    ASSERT_GT(win, match);
    // The closing score: the winner reached the points target of 3.
    int last = -1;
    for (int i = match; i < win; ++i) {
        int first = 0, second = 0;
        if (std::sscanf(run.lines[static_cast<size_t>(i)].c_str(), "%d - %d", &first, &second) == 2 &&
            (first == 3 || second == 3))
            last = i;
    }
    EXPECT_GE(last, 0);
    EXPECT_GT(Find(run.lines, "[NewMenuScene] MainMenu", win), win);
}

// Against the computer, with the same seed the same match is played, to the same result; the result
// screen waits for its continue button, and the menu follows.
TEST(PlayTest, AMatchAgainstTheComputerWithAFixedSeedEndsTheSameWayTwice) {
    const std::string script = kToSinglePlayer + "tap hard\n" + Throws(60, "0.3 -4") + "tap continue\n";
    ProgramRun first = RunProgram("--seed 11", script);
    ProgramRun second = RunProgram("--seed 11", script);
    ASSERT_EQ(first.status, 0) << first.errors;
    int result = std::max(Find(first.lines, "You Win!"), Find(first.lines, "You Lose!"));
    ASSERT_GE(result, 0);
    int screen = Find(first.lines, "[1] Continue", result);
    EXPECT_GT(screen, result);
    // The name typed at the first start is the player's, on the HUD's board, in the score line read
    // from it, and on the result screen beside the computer.
    EXPECT_EQ(Find(first.lines, "Player 1 0 : 0 AI"), -1);
    EXPECT_GE(Find(first.lines, kPlayerName + " 0 : 0 AI"), 0);
    int names = Find(first.lines, "[MatchScene] GameDone", result);
    ASSERT_GT(names, result);
    EXPECT_EQ(first.lines[static_cast<size_t>(names) + 1], kPlayerName);
    EXPECT_EQ(first.lines[static_cast<size_t>(names) + 2], "AI");
    EXPECT_GT(Find(first.lines, "[NewMenuScene] MainMenu", screen), screen);
    // All but the data folder.
    ASSERT_GT(first.lines.size(), 1u);
    first.lines.erase(first.lines.begin());
    second.lines.erase(second.lines.begin());
    EXPECT_TRUE(first.lines == second.lines);
}

// A paused match stops game time, so no turn comes: a throw typed then waits for one without holding up
// the commands behind it (a second throw is refused, the resume goes through), and once resumed the throw
// goes and the match plays to its end. The frame cap turns a lock into a failure.
TEST(PlayTest, AThrowTypedInThePauseDialogWaitsForTheResume) {
    constexpr int kFrameCap = 60000;
    ProgramRun run = RunProgram("--seed 4 --frames " + std::to_string(kFrameCap),
                                kToSinglePlayer +
                                    "tap pass and play\nback\nwait 0.1\nthrow 0 -3\n"
                                    "throw 0 -3\ntap resume\n" +
                                    Throws(100, "0 -3") + "tap continue\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    int paused = Find(run.lines, "[1] Resume");
    ASSERT_GE(paused, 0);
    int second = Find(run.lines, "a throw is already waiting for your turn", paused);
    int resumed = Find(run.lines, "> tap resume", paused);
    EXPECT_GT(second, paused);
    EXPECT_GT(resumed, second);
    EXPECT_GT(Find(run.lines, "[NewMenuScene] MainMenu", resumed), resumed);
    EXPECT_NE(run.lines.back(), "Ran " + std::to_string(kFrameCap) + " frames.");
}

// A newcomer's league: the first round's match against the computer, and after it the league screen is at
// round 2.
TEST(PlayTest, ALeagueMatchFromAFreshStartAdvancesTheLeagueToRoundTwo) {
    ProgramRun run =
        RunProgram("--seed 11", kToSinglePlayer + "tap league play\ntap play\n" + Throws(60, "0.3 -4") +
                                    "tap continue\ntap single player\ntap league play\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    int first = Find(run.lines, "League Round 1/7");
    ASSERT_GE(first, 0);
    int match = Find(run.lines, "[MatchScene]", first);
    ASSERT_GT(match, first);
    int result = std::max(Find(run.lines, "You Win!", match), Find(run.lines, "You Lose!", match));
    ASSERT_GT(result, match);
    int league = Find(run.lines, "[NewMenuScene] League", result);
    ASSERT_GT(league, result);
    EXPECT_EQ(run.lines[static_cast<size_t>(league) + 2], "League Round 2/7");
}

// The career map's first stage opens its dialog, whose play button starts the stage's match.
TEST(PlayTest, TheFirstCareerStageIsReachedByTapsAndStartsItsMatch) {
    ProgramRun run = RunProgram("", kToSinglePlayer + "tap career\ntap 1\ntap play\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    int map = Find(run.lines, "[NewMenuScene] PlayerCareerLayer");
    ASSERT_GE(map, 0);
    int dialog = Find(run.lines, "[NewMenuScene] PlayerCareerLayer > StageDialog (dialog)", map);
    ASSERT_GT(dialog, map);
    EXPECT_GT(Find(run.lines, "[MatchScene]", dialog), dialog);
}

// The top bar's coin counter opens the currency store on its coin packs, priced "Buy" off the device;
// back returns to the main menu.
TEST(PlayTest, TheCoinCounterOpensTheStoreOnItsCoinPacksAndBackReturnsToTheMenu) {
    ProgramRun run = RunProgram("", kPastTheStartUp + "tap coins 10\nback\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    int store = Find(run.lines, "[NewMenuScene] MainMenu > Store (dialog)");
    ASSERT_GE(store, 0);
    EXPECT_EQ(run.lines[static_cast<size_t>(store) + 1], "Store");
    EXPECT_GT(Find(run.lines, "[4] +1 000 (Coin) Buy", store), store);
    EXPECT_GT(Find(run.lines, "[6] +15 000 (Coin) Buy", store), store);
    int back = Find(run.lines, "> back", store);
    ASSERT_GT(back, store);
    EXPECT_GT(Find(run.lines, "[NewMenuScene] MainMenu", back), back);
}

// The name a newcomer types on the terminal at the first start is the profile's; the first-time screen
// refuses to close without one.
TEST(PlayTest, TheNameTypedAtTheFirstStartReachesTheProfileFile) {
    ProgramRun run = RunProgram("", "tap done\ntap ok\ntype  Ann Marie \ntap done\ntap collect\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    int refused = Find(run.lines, "Please enter a name for your player.");
    ASSERT_GE(refused, 0);
    EXPECT_GT(Find(run.lines, "[1] Ann Marie", refused), refused);
    std::optional<PlayerModel> profile = StoredProfile(run);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->name, "Ann Marie");
}

// A fresh profile has no coins; the first daily prize, collected at the first start, brings 10.
TEST(PlayTest, AFreshProfileHasNoCoinsUntilTheFirstDailyPrize) {
    ProgramRun named = RunProgram("", "type " + kPlayerName + "\ntap done\n");
    ASSERT_EQ(named.status, 0) << named.errors;
    const int prize = Find(named.lines, "[NewMenuScene] DailyPrize");
    ASSERT_GE(prize, 0);
    EXPECT_EQ(named.lines[static_cast<size_t>(prize) + 2], "10 (Coin)");
    std::optional<PlayerModel> fresh = StoredProfile(named);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->coins, 0);

    ProgramRun collected = RunProgram("", kPastTheStartUp);
    ASSERT_EQ(collected.status, 0) << collected.errors;
    const int menu = Find(collected.lines, "[NewMenuScene] MainMenu");
    ASSERT_GE(menu, 0);
    EXPECT_GT(Find(collected.lines, "[11] Coins 10", menu), menu);
    std::optional<PlayerModel> paid = StoredProfile(collected);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->coins, 10);
}

// The shop and the customisation are reached by taps from the main menu; the first ball is in use.
TEST(PlayTest, TheShopAndTheCustomisationAreReachedByTaps) {
    ProgramRun run =
        RunProgram("", kPastTheStartUp +
                           "tap ball shop\ntap buy marble\nback\nwait 0.1\ntap customise\ntap >\ntap exit\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    int shop = Find(run.lines, "[NewMenuScene] Shop");
    ASSERT_GE(shop, 0);
    EXPECT_GT(Find(run.lines, "[7] Using Classic", shop), shop);
    // 10 coins don't buy Marble: the store opens instead.
    int store = Find(run.lines, "[NewMenuScene] Shop > Store (dialog)", shop);
    EXPECT_GT(store, shop);
    int customisation = Find(run.lines, "[NewMenuScene] Customisation", shop);
    ASSERT_GT(customisation, shop);
    EXPECT_GT(Find(run.lines, "Look 2/4", customisation), customisation);
    EXPECT_GT(Find(run.lines, "You bocce ball will be lost!", customisation), customisation);
}

TEST(PlayTest, BadArgumentsAreRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"--seed ten", "bocce: --seed needs a whole number of 0 or more"},
        {"--frames -1", "bocce: --frames needs a whole number of 0 or more"},
        {"--script", "bocce: --script needs a file (- for standard input)"},
        {"--script /nonexistent/moves.txt", "bocce: cannot read the script /nonexistent/moves.txt"},
    };
    for (const auto& [arguments, error] : cases) {
        ProgramRun run = RunProgram(arguments, "");
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.errors, std::string(error) + "\n") << arguments;
    }
}

}  // namespace

// A friendly tournament from the selection to its medal: three matches from the bracket, each back on the
// bracket, the title with the place at the end, and the medal counted on the selection.
TEST(PlayTest, AFriendlyTournamentIsPlayedFromTheBracketToItsMedal) {
    std::string script = kToSinglePlayer + "tap tournaments\ntap friendly\n";
    for (int round = 0; round < 3; ++round) script += "tap play\n" + Throws(60, "0.3 -4") + "tap continue\n";
    script += "back\nwait 0.5\ntap single player\ntap tournaments\n";
    ProgramRun run = RunProgram("--seed 2", script);
    ASSERT_EQ(run.status, 0) << run.errors;
    int at = 0;
    for (const char* round : {"Quarter Finals VS ", "Semi Finals VS ", "Finals VS "}) {
        int title = -1;
        for (int i = at; i < static_cast<int>(run.lines.size()) && title < 0; ++i)
            if (run.lines[static_cast<size_t>(i)].rfind(round, 0) == 0) title = i;
        ASSERT_GT(title, at) << round;
        EXPECT_EQ(run.lines[static_cast<size_t>(title) - 1], "[NewMenuScene] Tournament");
        EXPECT_GT(Find(run.lines, "[MatchScene]", title), title);
        at = title;
    }
    int done = Find(run.lines, "Tournament Done: Silver Medal", at);
    ASSERT_GT(done, at);
    EXPECT_GE(Find(run.lines, "[1] New Tournament", done), done);
    EXPECT_GT(Find(run.lines, "Friendly:  Gold  0  Silver  1  Bronze  0", done), done);
}

// A newcomer's first story mission read by taps: its lines, an answer, the mission dialog, and back on
// the mission list. The mission is then under way and no story is due: a tap on its row shows nothing.
TEST(PlayTest, TheFirstStoryMissionIsReadToItsEndByTaps) {
    const std::string line = "wait 0.3\ntap next\ntap next\n";
    ProgramRun run = RunProgram("", kToSinglePlayer + "tap story missions\ntap continue story\n" + line +
                                        line + "tap what do you want?\n" + line + line + "tap ok\n" +
                                        "wait 0.5\ntap 1\nwait 0.5\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    int first = Find(run.lines, "Hi, you.");
    ASSERT_GE(first, 0);
    EXPECT_EQ(run.lines[static_cast<size_t>(first) - 1], "Marco");
    int question = Find(run.lines, "[2] What do you want?", first);
    ASSERT_GT(question, first);
    int answer = Find(run.lines, "Straight to the point. I like that.", question);
    int last = Find(run.lines, "Win one game, and the club is yours to join.", answer);
    ASSERT_GT(answer, question);
    ASSERT_GT(last, answer);
    int dialog = Find(run.lines, "Win a game to accept the harbour club's invitation.", last);
    ASSERT_GT(dialog, last);
    int list = Find(run.lines, "[NewMenuScene] StoryMissions", dialog);
    ASSERT_GT(list, dialog);
    EXPECT_EQ(run.lines[static_cast<size_t>(list) + 2],
              "[1] 1 The Invitation Win a game to accept the harbour club's invitation.");
    int row = Find(run.lines, "> tap 1", list);
    ASSERT_GT(row, list);
    // No screen is shown after the tap: the list stays as it was.
    EXPECT_TRUE(std::none_of(run.lines.begin() + row, run.lines.end(),
                             [](const std::string& l) { return l.rfind("[NewMenuScene]", 0) == 0; }));
    EXPECT_EQ(Find(run.lines, "> wait 0.5", row), row + 1);
}

namespace {

// The game's own physics engine on its bench court: the still court before the shot, the shot ball in the
// pack after it.
TEST(PlayTest, ThePhysicsBenchShootsTheNearBallIntoThePackOnTheCourtMap) {
    ProgramRun run = RunProgram("--physics-bench", "wait 10\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::vector<int> pictures;
    for (int at = Find(run.lines, "[PhysicsBench]"); at >= 0; at = Find(run.lines, "[PhysicsBench]", at + 1))
        pictures.push_back(at);
    ASSERT_GE(pictures.size(), 2u);
    auto nearest = [&](int from) {
        for (int i = from; i < static_cast<int>(run.lines.size()); ++i)
            if (run.lines[static_cast<size_t>(i)].rfind("nearest the jack:", 0) == 0)
                return run.lines[static_cast<size_t>(i)];
        return std::string();
    };
    // Before: the shot ball waits at the near end, 3.2 from the jack.
    const int jack = Find(run.lines, "o jack (0.00, -1.20)", pictures.front());
    EXPECT_GT(jack, pictures.front());
    EXPECT_LT(jack, pictures[1]);
    const std::string before = nearest(pictures.front());
    EXPECT_NE(before.find("A 3.20"), std::string::npos) << before;
    // After: it came to rest in the pack, and the balls it met moved.
    const std::string after = nearest(pictures.back());
    ASSERT_FALSE(after.empty());
    const size_t a = after.find("A ");
    ASSERT_NE(a, std::string::npos) << after;
    EXPECT_LT(std::stof(after.substr(a + 2)), 1.0f) << after;
    EXPECT_NE(after, before);
}

// Against a local backend, the main menu's competition button opens the leaderboards on the backend's
// board: the league, its ranked rows and the player's not-ranked row.
TEST(PlayTest, TheCompetitionButtonOpensTheLeaderboardsOnTheBackendsBoard) {
    testsupport::LocalBackend server;
    testsupport::TempDataDir secrets;
    server.WriteSecrets(secrets);
    Lead lead;
    lead.compEndTimestamp = 3 * 3600;
    Lead_Leaderboard board;
    board.name = "Gold";
    for (const char* name : {"Rosa Bianchi", "Marco"}) {
        Lead_Leaderboard_Ranking ranking;
        ranking.name = name;
        ranking.playerId = name;
        ranking.leaderboardIndex = int32_t(board.rankings.size());
        ranking.score = std::to_string(5000 - 1000 * int(board.rankings.size()));
        board.rankings.push_back(ranking);
    }
    board.totalInLead = 2;
    lead.leaderboards.push_back(board);
    testsupport::LocalBackend::Answer answer;
    answer.body = *proto::Encode(lead);
    server.Script("comp/lead", answer);

    ProgramRun run = RunProgram(
        "",
        kPastTheStartUp +
            "wait for \"[10] League:\"\ntap 10\nwait for \"You: Not Ranked\"\ntap back\nwait for MainMenu\n",
        std::nullopt,
        std::string(DeploymentSecrets::kPathVariable) + "='" + secrets.File(".secrets.json").string() + "' ");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto startingWith = [&](const std::string& prefix, int from) {
        for (int i = std::max(from, 0); i < static_cast<int>(run.lines.size()); ++i)
            if (run.lines[static_cast<size_t>(i)].rfind(prefix, 0) == 0) return i;
        return -1;
    };
    // The button counts the backend's week down.
    EXPECT_GE(startingWith("[10] League: 06:23:", 0), 0);
    const int tap = Find(run.lines, "> tap 10");
    ASSERT_GE(tap, 0);
    const int screen = Find(run.lines, "[NewMenuScene] Leaderboards", tap);
    ASSERT_GT(screen, tap);
    const int league = Find(run.lines, "Gold League", screen);
    ASSERT_GT(league, screen);
    EXPECT_EQ(startingWith("Ends in: 2h 59m ", league), league + 1);
    for (const char* text :
         {"1.  Rosa  5 000", "2.  Marco  4 000", "Not Ranked", "You: Not Ranked", "[1] Gold"})
        EXPECT_GT(Find(run.lines, text, league), league) << text;
    EXPECT_EQ(server.RequestsTo("comp/lead").size(), 1u);
    EXPECT_GT(Find(run.lines, "[NewMenuScene] MainMenu", league), league);
}

}  // namespace

// The multiplayer tab leads to the online rooms, the built-in table without a backend. A room above the
// player's coins opens the coin store; one the player can afford opens the find-match screen, which
// searches with the player's card until back.
TEST(PlayTest, TheOnlineRoomsAreReachedFromTheMainMenuAndARoomOpensTheSearch) {
    const std::string toRooms = "tap multiplayer\ntap online rooms\nwait for \"Entry fee: 50\"\n";
    ProgramRun poor = RunProgram("", kPastTheStartUp + toRooms + "tap 1\n");
    ASSERT_EQ(poor.status, 0) << poor.errors;
    const int listed = Find(poor.lines, "[NewMenuScene] RoomSelect");
    ASSERT_GE(listed, 0);
    EXPECT_EQ(poor.lines[static_cast<size_t>(listed) + 1], "Online Rooms");
    EXPECT_EQ(poor.lines[static_cast<size_t>(listed) + 2], "[1] Entry fee: 50 Win 100");
    EXPECT_EQ(poor.lines[static_cast<size_t>(listed) + 4], "[3] Entry fee: 1 000 Win 2k");
    EXPECT_GT(Find(poor.lines, "[NewMenuScene] RoomSelect > Store (dialog)", listed), listed);

    PlayerModel rich;
    rich.name = kPlayerName;
    rich.coins = 500;
    ProgramRun run =
        RunProgram("",
                   "tap collect\n" + toRooms +
                       "tap 2\nwait for \"Looking for an opponent...\"\nback\nwait for RoomSelect\n",
                   rich);
    ASSERT_EQ(run.status, 0) << run.errors;
    const int search = Find(run.lines, "[NewMenuScene] FindMatch");
    ASSERT_GE(search, 0) << run.errors;
    EXPECT_EQ(run.lines[static_cast<size_t>(search) + 1], "Find Match");
    EXPECT_GT(Find(run.lines, kPlayerName, search), search);
    EXPECT_GT(Find(run.lines, "Searching...", search), search);
    EXPECT_GT(Find(run.lines, "Looking for an opponent...", search), search);
    // Back leaves the search for the room list; no fee was taken.
    const int back = Find(run.lines, "> back", search);
    ASSERT_GT(back, search);
    EXPECT_GT(Find(run.lines, "[NewMenuScene] RoomSelect", back), back);
    std::optional<PlayerModel> profile = StoredProfile(run);
    ASSERT_TRUE(profile);
    EXPECT_GE(profile->coins, 500);
}
