/*
 * Runs one knock-out bracket held in a saved list of members, where seat order and win counts
 * define the pairings. For each round AdvanceToNextRound comes first: it decides the computer
 * pairs, skips the player's pair and raises machesPlayed. ReportHumanScore then books the player's
 * match and hands out a medal if one was earned. The reverse order would change a win count too
 * early, leave an odd group and keep the round from advancing.
 */
#include "profile/Tournament.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/GameConstants.h"
#include "profile/QZPlayerSettings.h"
#include "profile/TournamentController.h"

const std::array<std::array<int, 7>, 3> Tournament::difficulties = {{
    {0, 0, 0, 1, 1, 2, 2},
    {0, 1, 1, 1, 2, 2, 2},
    {1, 1, 2, 2, 2, 2, 2},
}};

Tournament::Tournament(int type) : tournamentType(type), file(FilenameForType(type)) {
    ReloadModel();
}

std::string Tournament::FilenameForType(int type) {
    return "tournament-" + std::to_string(type) + ".bytes";
}

std::string Tournament::Filename() const {
    return FilenameForType(tournamentType);
}

std::vector<std::string> Tournament::GetAllTournamentFilenames() {
    // Needs only the list of types, so no bracket is built and no file is read.
    std::vector<std::string> names;
    for (TournamentController::Tournaments type : TournamentController::AllTournaments)
        names.push_back(FilenameForType(static_cast<int>(type)));
    return names;
}

void Tournament::ReloadModel() {
    std::optional<TournamentDAO> loaded = file.Load<TournamentDAO>();
    if (loaded) {
        tournament = std::move(*loaded);
        return;
    }
    // Nothing could be loaded: the bracket stays without members, thus not created, until
    // CreateTournament seats them.
    tournament = TournamentDAO{};
    tournament.tournamentType = tournamentType;
    file.SaveFresh(tournament);
}

void Tournament::Save() {
    file.Save(tournament);
}

std::vector<LeagueMemberDAO>& Tournament::Participants() {
    if (!tournament.participants) tournament.participants.emplace();
    return *tournament.participants;
}

bool Tournament::IsTournamentCreated() const {
    return tournament.participants && !tournament.participants->empty();
}

void Tournament::CreateTournament() {
    tournament = TournamentDAO{};
    tournament.tournamentType = tournamentType;
    std::vector<LeagueMemberDAO>& members = Participants();
    // A type out of range takes the nearest row: -1 gives row 0 and 5 gives row 2.
    const auto& row = difficulties[std::clamp<size_t>(static_cast<size_t>(std::max(tournamentType, 0)), 0,
                                                      difficulties.size() - 1)];
    const int playerFlag = QZPlayerSettings::instance().Model().flag;
    // Seat 0 must be the player, since humanPlayer returns the front. The reference is used only
    // before the next emplace_back, which may move the members.
    LeagueMemberDAO& human = members.emplace_back();
    human.isHuman = true;
    human.flag = playerFlag;
    int flag = 0;
    for (int difficulty : row) {
        // Flags count up from 0 and skip the player's: with playerFlag 2 and enough flags, the
        // seven seats get 0, 1, 3, 4, 5, 6 and 7.
        if (flag == playerFlag) flag = (flag + 1) % GameConstants::FlagCount;
        LeagueMemberDAO& member = members.emplace_back();
        member.flag = flag;
        member.difficulty = difficulty;
        if (flag < static_cast<int>(GameConstants::TournamentNames.size()))
            member.name = std::string(GameConstants::TournamentNames[static_cast<size_t>(flag)]);
        flag = (flag + 1) % GameConstants::FlagCount;
    }
    for (size_t seat = 0; seat < members.size(); ++seat) members[seat].points = static_cast<int>(seat);
    Save();
}

LeagueMemberDAO* Tournament::humanPlayer() {
    return IsTournamentCreated() ? &tournament.participants->front() : nullptr;
}

const LeagueMemberDAO* Tournament::humanPlayer() const {
    return IsTournamentCreated() ? &tournament.participants->front() : nullptr;
}

// Three rounds end it, and so does a first round without a win; a lost semi-final does not,
// because the playoff follows. Between AdvanceToNextRound and ReportHumanScore the first round's
// win is not booked yet, so the answer holds only after both.
bool Tournament::isTournamentComplete() const {
    const LeagueMemberDAO* human = humanPlayer();
    const int humanWins = human ? human->wins : 0;
    return tournament.machesPlayed > 2 || (tournament.machesPlayed >= 1 && humanWins == 0);
}

std::vector<LeagueMemberDAO*> Tournament::ParticipantsForRound(int round, bool exact, bool usePrevRound) {
    std::vector<LeagueMemberDAO*> group;
    for (LeagueMemberDAO& member : Participants()) {
        const int key = usePrevRound ? member.prevRank : member.wins;
        if (exact ? key == round : key >= round) group.push_back(&member);
    }
    return group;
}

LeagueMemberDAO* Tournament::NextOpponent() {
    LeagueMemberDAO* human = humanPlayer();
    if (!human) return nullptr;
    // The player at seat 0 heads its own group, so the second entry is the opponent.
    // AdvanceToNextRound leaves that pair alone, so the answer is the same before and after it.
    std::vector<LeagueMemberDAO*> group = ParticipantsForRound(human->wins, true);
    return group.size() < 2 ? nullptr : group[1];
}

// Follows machesPlayed, so once AdvanceToNextRound has run it names the next round.
Tournament::RoundTag Tournament::CurrentRoundTag() const {
    const LeagueMemberDAO* human = humanPlayer();
    const int humanWins = human ? human->wins : 0;
    switch (tournament.machesPlayed) {
        case 0:
            return RoundTag::QuarterFinals;
        case 1:
            return RoundTag::SemiFinals;
        case 2:
            if (humanWins == 2) return RoundTag::Finals;
            return humanWins < 2 ? RoundTag::ThirdPlacePlayoff : RoundTag::QuarterFinals;
        default:
            return RoundTag::QuarterFinals;
    }
}

std::string Tournament::NameForCurrentRound() const {
    switch (CurrentRoundTag()) {
        case RoundTag::QuarterFinals:
            return "Quarter Finals";
        case RoundTag::SemiFinals:
            return "Semi Finals";
        case RoundTag::ThirdPlacePlayoff:
            return "Third Place Playoffs";
        case RoundTag::Finals:
            break;
    }
    return "Finals";
}

std::string Tournament::CurrentLevelLocation() const {
    const std::optional<std::string>* location = &tournament.tirdPlaceName;
    switch (CurrentRoundTag()) {
        case RoundTag::QuarterFinals:
            location = &tournament.quarterName;
            break;
        case RoundTag::SemiFinals:
            location = &tournament.semiName;
            break;
        case RoundTag::Finals:
            location = &tournament.finalsName;
            break;
        case RoundTag::ThirdPlacePlayoff:
            break;
    }
    return location->value_or("");
}

// Two wins fit two endings, so prevRank decides: 1 means the last win came after a lost
// semi-final, 2 means the final added none.
int Tournament::humanRanking() const {
    const LeagueMemberDAO* human = humanPlayer();
    if (!human || !isTournamentComplete()) return 8;
    switch (human->wins) {
        case 1:
            return 3;  // lost the semi-final and the playoff
        case 2:
            if (human->prevRank == 1) return 2;  // won the playoff
            if (human->prevRank == 2) return 1;  // lost the final
            return 8;
        case 3:
            return 0;
        default:
            return 8;
    }
}

void Tournament::AdvanceToNextRound() {
    if (!IsTournamentCreated() || isTournamentComplete()) return;
    // Members still in the running have one win per round played, such as the four with 1 win in
    // the semi-finals. An odd group cannot be paired and leaves the bracket unchanged.
    std::vector<LeagueMemberDAO*> group = ParticipantsForRound(tournament.machesPlayed, true);
    if (group.size() % 2 != 0) return;
    for (size_t i = 0; i + 1 < group.size(); i += 2) {
        LeagueMemberDAO& first = *group[i];
        LeagueMemberDAO& second = *group[i + 1];
        if (first.isHuman || second.isHuman) continue;  // played in the match scene
        // The higher difficulty wins; an equal pair goes to the second member.
        LeagueMemberDAO& winner = first.difficulty > second.difficulty ? first : second;
        LeagueMemberDAO& loser = &winner == &first ? second : first;
        // prevRank has to be taken before wins goes up. The group was collected before the loop,
        // so a winner is not paired again in the same round.
        winner.prevRank = winner.wins;
        winner.wins += 1;
        loser.prevRank = loser.wins;
    }
    tournament.machesPlayed += 1;
    Save();
}

void Tournament::ReportHumanScore(int humanScore, int opponentScore) {
    LeagueMemberDAO* human = humanPlayer();
    if (!human) return;
    std::vector<LeagueMemberDAO*> group = ParticipantsForRound(human->wins, true);
    if (group.size() < 2) return;
    LeagueMemberDAO& opponent = *group[1];
    // Both prevRank values are set before the win is added, because humanRanking reads the
    // player's below.
    human->prevRank = human->wins;
    opponent.prevRank = opponent.wins;
    (humanScore < opponentScore ? opponent : *human).wins += 1;

    // Relies on AdvanceToNextRound having raised machesPlayed: after the third round it is 3, and
    // a player with 3 wins gets place 0, the gold medal.
    const int ranking = humanRanking();
    if (isTournamentComplete() && ranking <= 2) {
        TournamentController& controller = TournamentController::instance();
        if (ScoreDAO* medals = controller.scoreForTournament(tournamentType)) {
            if (ranking == 0) medals->gold += 1;
            if (ranking == 1) medals->silver += 1;
            if (ranking == 2) medals->bronze += 1;
            controller.Save();
        }
    }
    Save();
}

void Tournament::Shuffle(std::vector<LeagueMemberDAO>& list, int startIndex, int count) {
    // Only positions that exist take part.
    std::vector<size_t> positions;
    // With startIndex -1 and count 3, only positions 0 and 1 remain, as far as the list has them.
    for (int i = 0; i < count; ++i) {
        const long position = static_cast<long>(startIndex) + i;
        if (position >= 0 && position < static_cast<long>(list.size()))
            positions.push_back(static_cast<size_t>(position));
    }
    std::vector<LeagueMemberDAO> pool;
    for (size_t position : positions) pool.push_back(list[position]);
    for (size_t position : positions) {
        // k must stay below pool.size(). The slot taken is refilled from the back and the pool
        // shrinks, so each member is dealt out once; the test before the refill avoids moving an
        // element onto itself.
        const size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        list[position] = std::move(pool[k]);
        if (k + 1 != pool.size()) pool[k] = std::move(pool.back());
        pool.pop_back();
    }
}
