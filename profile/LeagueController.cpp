/*
 * Keeps an eight-seat league in one saved record and plays it round by round. CreateLeagueWithFlag
 * seats the player first and the computer members after, and that seat order drives the pairings.
 * In a round AdvanceToNextRound must run first: it decides the computer matches, credits the
 * player's opponent with a win and raises the match counter. ReportGameScore, called once
 * afterwards, finds the same opponent through that counter and replaces the credit with the real
 * result.
 */
#include "profile/LeagueController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/QZDebug.h"

const std::array<LeagueController::Player, 7> LeagueController::leaguePlayers = {{
    {"Haruto Sato", 4, 0},   // Japan
    {"Ji-ho Choi", 7, 0},    // Korea
    {"Anders Berg", 8, 0},   // Sweden
    {"Felix Wagner", 2, 1},  // Germany
    {"Ivan Sokolov", 6, 1},  // Russia
    {"Tyler Brooks", 9, 2},  // US
    {"Zhang Hao", 1, 2},     // China
}};

namespace {
const std::vector<LeagueMemberDAO> kNoMembers;
}  // namespace

const std::vector<LeagueMemberDAO>& LeagueController::Members() const {
    return model.participants ? *model.participants : kNoMembers;
}

std::vector<LeagueMemberDAO>& LeagueController::Members() {
    if (!model.participants) model.participants.emplace();
    return *model.participants;
}

void LeagueController::ReloadModel() {
    model = file.LoadOrCreate<LeagueDAO>();
}

void LeagueController::Save() {
    file.Save(model);
}

void LeagueController::ResetLeague() {
    model = LeagueDAO{};
    Save();
}

void LeagueController::CreateLeagueWithFlag(int flag, const std::string& name) {
    model = LeagueDAO{};
    std::vector<LeagueMemberDAO>& members = Members();
    LeagueMemberDAO& human = members.emplace_back();
    // Filled before the computer members are added, because growing the vector may move its
    // elements and leave this reference dangling.
    human.name = name;
    human.isHuman = true;
    human.flag = flag;
    for (const Player& player : leaguePlayers) {
        LeagueMemberDAO& member = members.emplace_back();
        member.name = player.name;
        member.flag = player.flag;
        member.difficulty = player.difficulty;
    }
    // Pointers are taken only now that no more seats are added. With no wins or points yet, the
    // player leads and the others follow in seat order.
    std::vector<LeagueMemberDAO*> table = CreateListSortedByRank();
    for (size_t place = 0; place < table.size(); ++place) table[place]->prevRank = static_cast<int>(place);
    model.creationTime = engine::Clock::LocalNowTicks();
    Save();
}

LeagueMemberDAO& LeagueController::HumanPlayer() {
    for (LeagueMemberDAO& member : Members())
        if (member.isHuman) return member;
    // Rebuilt on each such call, so changes made to it are lost and do not reach the saved record.
    noHuman = LeagueMemberDAO{};
    noHuman.name = "You";
    noHuman.isHuman = true;
    return noHuman;
}

std::vector<LeagueMemberDAO*> LeagueController::CreateListSortedByRank() {
    std::vector<LeagueMemberDAO*> table;
    for (LeagueMemberDAO& member : Members()) table.push_back(&member);
    // Stable, so computer members equal in wins and points keep their seat order.
    std::stable_sort(table.begin(), table.end(), [](const LeagueMemberDAO* a, const LeagueMemberDAO* b) {
        if (a->wins != b->wins) return a->wins > b->wins;
        if (a->points != b->points) return a->points > b->points;
        // Members of the same kind count as equal, which the sort needs for a consistent order; a
        // full tie between player and computer member goes to the player.
        if (a->isHuman == b->isHuman) return false;
        QZDebug::DebugLog(a->name.value_or("") + " vs " + b->name.value_or(""));
        return a->isHuman;
    });
    return table;
}

int LeagueController::RankForMember(const LeagueMemberDAO& member) {
    std::vector<LeagueMemberDAO*> table = CreateListSortedByRank();
    // Compares addresses, so a copy of a member gives -1 even when its fields match.
    auto it = std::find(table.begin(), table.end(), &member);
    return it == table.end() ? -1 : static_cast<int>(it - table.begin());
}

LeagueMemberDAO* LeagueController::NextOpponent() {
    std::vector<LeagueMemberDAO>& members = Members();
    if (members.empty()) return nullptr;
    // The player meets the seats in order: with 0 matches played the opponent is seat 1, with 3 it
    // is seat 4. The limits keep an odd stored count inside the list.
    const size_t position = static_cast<size_t>(std::max(model.machesPlayed, -1) + 1);
    return &members[std::min(position, members.size() - 1)];
}

int LeagueController::DaysSinceLeagueStart() const {
    if (model.creationTime == 0) return -1;
    const int64_t span = TickTime::Sub(engine::Clock::LocalNowTicks(), model.creationTime);
    const int64_t days = span / TickTime::kTicksPerDay;
    // A saturated span means a stored time far out of range.
    if (span == std::numeric_limits<int64_t>::min() || span == std::numeric_limits<int64_t>::max() ||
        days > std::numeric_limits<int>::max() || days < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(days);
}

bool LeagueController::isNextMatchActive() const {
    // At the opening tick itself the match is still closed, although the time left is already 0.
    return engine::Clock::LocalNowTicks() > model.nextMatchActiveTime;
}

LeagueController::TimeSpan LeagueController::TimeTillNextMatchActive() const {
    if (isNextMatchActive()) return TimeSpan(0);
    return TimeSpan(TickTime::Sub(model.nextMatchActiveTime, engine::Clock::LocalNowTicks()));
}

// With eight members, round 0 pairs 0-1, 2-6, 3-5 and 4-7, and round 1 pairs 0-2, 1-7, 3-6 and
// 4-5. The last seat is not worked out here; its match is found from its partner's side.
int LeagueController::OpponentIndexForRound(int round, int playerIndex) const {
    const int n = MemberCount();
    if (playerIndex >= n - 1) {
        QZDebug::DebugLog("Can't calculate that index");
        return 0;
    }
    int a = playerIndex == 0 ? 1 : (n - playerIndex) % n;
    if (round < 0) return a;
    int b = a;
    for (int i = 1; i <= round + 1; ++i) {
        // Member i meets seat 0 in round i - 1, counted from 0, and goes on with seat 1 in the
        // round after.
        b = playerIndex == i ? 0 : a;
        a = (b + 1) % n;
    }
    // Landing on one's own seat means playing the last seat: member 4 gets 4 in round 0 and so
    // plays 7.
    return b == playerIndex ? n - 1 : b;
}

float LeagueController::WinChanceForDifficulty(int difficulty) {
    if (difficulty == 2) return 10;
    if (difficulty == 1) return 5;
    return 2.5f;
}

LeagueMemberDAO& LeagueController::WinnerOfMatch(LeagueMemberDAO& member1, LeagueMemberDAO& member2) {
    const float w1 = WinChanceForDifficulty(member1.difficulty);
    const float w2 = WinChanceForDifficulty(member2.difficulty);
    // The weights share one draw: difficulty 2 against 0 draws from 0 to 12.5, and the first
    // member wins up to 10, about 80% of the time.
    return engine::Random::Range(0.0f, w1 + w2) > w1 ? member2 : member1;
}

void LeagueController::AdvanceToNextRound() {
    QZDebug::DebugLog("Advance To Next Round");
    std::vector<LeagueMemberDAO>& members = Members();
    const int n = MemberCount();
    if (model.machesPlayed >= n) return;
    std::vector<LeagueMemberDAO*> table = CreateListSortedByRank();
    // Taken before any result is added, so prevRank holds the place from before this round.
    for (size_t place = 0; place < table.size(); ++place) table[place]->prevRank = static_cast<int>(place);
    // The next match opens as soon as this round is over.
    model.nextMatchActiveTime = engine::Clock::LocalNowTicks();
    QZDebug::DebugLog("Time decided");
    QZDebug::DebugLog("Time Added");

    const int round = model.machesPlayed;
    std::vector<bool> played(members.size(), false);
    for (int p = 0; p < n - 1; ++p) {
        const int q = OpponentIndexForRound(round, p);
        // A pair comes up from both of its seats; the flags let it play only once.
        if (played[p] || played[q]) continue;
        played[p] = played[q] = true;
        LeagueMemberDAO& first = members[p];
        LeagueMemberDAO& second = members[q];
        if (first.isHuman || second.isHuman) {
            // Provisional: ReportGameScore puts the player's real result in its place.
            LeagueMemberDAO& opponent = first.isHuman ? second : first;
            opponent.wins += 1;
            opponent.points += maxPoints;
            continue;
        }
        LeagueMemberDAO& winner = WinnerOfMatch(first, second);
        LeagueMemberDAO& loser = &winner == &first ? second : first;
        winner.wins += 1;
        winner.points += maxPoints;
        // A harder loser starts higher: difficulty 2 draws from 4 upwards, yet stays below the
        // winner's 10.
        loser.points += engine::Random::Range(minPoints + 2 * loser.difficulty, maxPoints - 1);
    }
    model.machesPlayed = round + 1;
    QZDebug::DebugLog(model.machesPlayed);
    Save();
}

void LeagueController::ReportGameScore(int humanPoints, int opponentPoints) {
    if (!isLeagueInProgress()) return;
    std::vector<LeagueMemberDAO>& members = Members();
    const int n = MemberCount();
    if (n < 2) return;
    // The counter was raised by AdvanceToNextRound, so it now equals the seat of the opponent in
    // the round just advanced.
    LeagueMemberDAO& opponent = members[std::clamp(model.machesPlayed, 1, n - 1)];
    opponent.wins -= 1;
    // Swaps the provisional 10 points for the real ones: a score of 6 adds -4, leaving 6 for the
    // round.
    opponent.points += opponentPoints - maxPoints;
    LeagueMemberDAO& human = HumanPlayer();
    human.points += humanPoints;
    (humanPoints < opponentPoints ? opponent : human).wins += 1;
    Save();
}
