// The codec beside protobuf's generated code for the same records and the same bytes (generated at build
// time from the schema that `bocce schema` prints), both in this process, with repetitions interleaved in
// random order. Each record is encoded and decoded through the game's call path (ProtoSerializer, ProtoIO)
// and directly (proto::Encode, proto::Decode). Protobuf decodes twice: into a message of its own (as the
// codec does) and into one on a fresh arena, which takes its allocations in blocks and frees them at once.
// The table at the end gives the median time of ours over protobuf's for every row: below 1 is faster.
#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/records/BenchRecords.h"
#include "bench/records/BenchRegistry.h"
#include "bench/records/FillRecord.h"
#include "bench/support/MedianReporter.h"
#include "bench_records_names.h"
#include "savedata/ProtoIO.h"
#include "savedata/records/LeagueMemberDAO.h"
#include "savedata/records/PlayedGamesTracker.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoCodec.h"

namespace {

namespace pb = benchpb_names;

struct Row {
    std::string label;
    size_t bytes = 0;
};
std::vector<Row> rows;

// The synthetic record is not a game type: it goes through a serializer whose registry holds the game's
// types and the benchmark's.
struct BenchSerializer : ProtoSerializer {
    BenchSerializer() : ProtoSerializer(benchrec::GameAndBenchRegistry()) {}
};

template <proto::Record R, class Pb, class S = ProtoSerializer>
void AddRow(const std::string& label, const R& record) {
    const std::string bytes = *proto::Encode(record);
    Pb check;
    if (!check.ParseFromString(bytes) || check.SerializeAsString() != bytes) {
        std::fprintf(stderr, "protobuf's generated code disagrees with the codec on %s\n", label.c_str());
        std::exit(1);
    }
    auto decoded = S().template Decode<R>(bytes);
    if (!decoded || !(*decoded == record)) {
        std::fprintf(stderr, "the codec does not decode its own encoding of %s\n", label.c_str());
        std::exit(1);
    }
    rows.push_back({label, bytes.size()});
    auto add = [&](const std::string& name, auto fn) {
        benchmark::RegisterBenchmark(name.c_str(), [fn, n = int64_t(bytes.size())](benchmark::State& state) {
            fn(state);
            state.SetBytesProcessed(int64_t(state.iterations()) * n);
        });
    };
    add("encode/" + label + "/protobuf", [m = check](benchmark::State& state) {
        for (auto _ : state) {
            std::string out;
            m.SerializeToString(&out);
            benchmark::DoNotOptimize(out.data());
        }
    });
    add("encode/" + label + "/game", [record](benchmark::State& state) {
        for (auto _ : state) {
            auto out = S().Encode(record);
            benchmark::DoNotOptimize(out);
        }
    });
    add("encode/" + label + "/direct", [record](benchmark::State& state) {
        for (auto _ : state) {
            auto out = proto::Encode(record);
            benchmark::DoNotOptimize(out);
        }
    });
    add("decode/" + label + "/protobuf", [bytes](benchmark::State& state) {
        for (auto _ : state) {
            Pb m;
            bool ok = m.ParseFromString(bytes);
            benchmark::DoNotOptimize(ok);
        }
    });
    add("decode/" + label + "/protobuf_arena", [bytes](benchmark::State& state) {
        for (auto _ : state) {
            google::protobuf::Arena arena;
            bool ok = google::protobuf::Arena::CreateMessage<Pb>(&arena)->ParseFromString(bytes);
            benchmark::DoNotOptimize(ok);
        }
    });
    add("decode/" + label + "/game", [bytes](benchmark::State& state) {
        std::optional<R> model;
        for (auto _ : state) {
            bool ok = ProtoIO::LoadFromByteStream<R, S>(bytes, model);
            benchmark::DoNotOptimize(ok);
        }
    });
    add("decode/" + label + "/direct", [bytes](benchmark::State& state) {
        for (auto _ : state) {
            auto r = proto::Decode<R>(bytes);
            benchmark::DoNotOptimize(r);
        }
    });
}

LeagueMemberDAO Member() {
    return {.name = "Giulia Rossi",
            .isHuman = true,
            .flag = 12,
            .wins = 3,
            .points = 9,
            .difficulty = 2,
            .prevRank = 4};
}

PlayedGamesTracker::PlayedGame Game(int i) {
    return {.opponentId = "opp_" + std::to_string(10000000 + i),
            .currency = 250,
            .isWon = true,
            .timePlayed = 638400000000000000 + i,
            .room = 3};
}

void AddRows() {
    AddRow<LeagueMemberDAO, pb::LeagueMemberDAO>("LeagueMemberDAO", Member());
    AddRow<PlayedGamesTracker::PlayedGame, pb::PlayedGamesTracker_PlayedGame>("PlayedGame", Game(0));
    PlayedGamesTracker tracker;
    tracker.playedGames.emplace();
    for (int i = 0; i < 20; ++i) tracker.playedGames->push_back(Game(i));
    AddRow<PlayedGamesTracker, pb::PlayedGamesTracker>("PlayedGamesTracker", tracker);
    PlayerModel player;
    benchrec::FillEvery(player, 2);
    AddRow<PlayerModel, pb::PlayerModel>("PlayerModel", player);
    AddRow<benchrec::Player, pb::benchrec_Player, BenchSerializer>("synthetic", benchrec::MakePlayer());
}

void PrintRatios(const benchsupport::MedianReporter& reporter) {
    auto ratio = [&](const std::string& op, const std::string& label, const char* ours, const char* theirs) {
        return reporter.Ratio(op + "/" + label + "/" + ours, op + "/" + label + "/" + theirs);
    };
    std::printf("\nours / protobuf (median time; below 1 is faster)\n");
    std::printf("%-28s %8s %8s %8s %8s %9s %8s\n", "", "encode", "", "decode", "", "arena", "");
    std::printf("%-28s %8s %8s %8s %8s %9s %8s\n", "record (bytes)", "game", "direct", "game", "direct",
                "game", "direct");
    for (const auto& row : rows) {
        std::string name = row.label + " (" + std::to_string(row.bytes) + ")";
        std::printf(
            "%-28s %8.2f %8.2f %8.2f %8.2f %9.2f %8.2f\n", name.c_str(),
            ratio("encode", row.label, "game", "protobuf"), ratio("encode", row.label, "direct", "protobuf"),
            ratio("decode", row.label, "game", "protobuf"), ratio("decode", row.label, "direct", "protobuf"),
            ratio("decode", row.label, "game", "protobuf_arena"),
            ratio("decode", row.label, "direct", "protobuf_arena"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!benchsupport::Initialize(argc, argv,
                                  {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
                                   "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.05"}))
        return 1;
    AddRows();
    benchsupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
