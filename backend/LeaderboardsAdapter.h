#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/LeaderboardRecords.h"

// One view over a competition answer, plain (Lead) or with rank ranges (CombinationLeads): a list of single
// leaderboards with the same properties, and prizes in the game's three currencies. The adapter keeps the
// record it was built from alive; the single boards read it in place.
class LeaderboardsAdapter {
public:
    class ClientPrize {
    public:
        explicit ClientPrize(const Lead_Leaderboard_Prize* prize = nullptr);

        // The first "key=number" pair of the comma-separated `rewards` whose key matches exactly; 0 when
        // none does, or when the number is not a whole number within 32 bits.
        static int32_t GetInt(const std::string& key, const std::optional<std::string>& rewards);

        std::optional<Lead_Leaderboard_Prize> prize;
        int32_t coins = 0;
        int32_t tokens = 0;
        int32_t cash = 0;

        int32_t index() const { return prize ? prize->prize_rank : 0; }
        std::string name() const { return prize ? prize->name : std::string(); }
    };

    class SingleLeaderboardAdapter {
    public:
        virtual ~SingleLeaderboardAdapter() = default;
        virtual const std::vector<ClientPrize>& prizes() { return emptyPrizes; }
        bool isPlayerRanked() const {
            const Lead_Leaderboard_Ranking* ranking = player();
            return ranking && ranking->leaderboardIndex >= 0;
        }
        virtual std::string name() const { return {}; }
        virtual bool isEmpty() const { return true; }
        virtual const Lead_Leaderboard_Ranking* player() const { return nullptr; }
        virtual std::optional<ClientPrize> winnings() const { return std::nullopt; }

    protected:
        std::vector<ClientPrize> emptyPrizes;
    };

    class SingleNonSegmentedLeaderboard : public SingleLeaderboardAdapter {
    public:
        explicit SingleNonSegmentedLeaderboard(Lead_Leaderboard* board) : leaderboard(board) {}
        const std::vector<ClientPrize>& prizes() override;
        std::string name() const override { return leaderboard->name; }
        bool isEmpty() const override { return leaderboard->rankings.empty(); }
        const Lead_Leaderboard_Ranking* player() const override {
            return leaderboard->player ? &*leaderboard->player : nullptr;
        }
        std::optional<ClientPrize> winnings() const override {
            return ClientPrize(leaderboard->winnings ? &*leaderboard->winnings : nullptr);
        }

        Lead_Leaderboard* leaderboard;
        std::vector<ClientPrize> clientPrizes;
    };

    class SingleSegmentedLeaderboard : public SingleLeaderboardAdapter {
    public:
        explicit SingleSegmentedLeaderboard(Lead_SegmentedLeaderboard* board) : leaderboard(board) {}
        std::string name() const override { return leaderboard->name; }
        bool isEmpty() const override;
        const Lead_Leaderboard_Ranking* player() const override {
            return leaderboard->player ? &*leaderboard->player : nullptr;
        }
        std::optional<ClientPrize> winnings() const override {
            return ClientPrize(leaderboard->winnings ? &*leaderboard->winnings : nullptr);
        }

        Lead_SegmentedLeaderboard* leaderboard;
    };

    explicit LeaderboardsAdapter(std::shared_ptr<CombinationLeads> leads);
    explicit LeaderboardsAdapter(std::shared_ptr<Lead> lead);

    static LeaderboardsAdapter CreateTestSegmentedLeaderboard();

    std::vector<std::shared_ptr<SingleLeaderboardAdapter>> leaderboards;
    int32_t competitionIndex = 0;
    int64_t compEndTimestamp = 0;

private:
    std::shared_ptr<CombinationLeads> combination_;
    std::shared_ptr<Lead> lead_;
};
