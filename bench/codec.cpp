// Encoding and decoding a large record with the codec, and the same bytes with protobuf's generated code
// (generated at build time from the schema text our writer makes), side by side.
#include <benchmark/benchmark.h>

#include "bench/records/BenchRecords.h"
#include "bench_records.pb.h"
#include "savedata/ProtoCodec.h"

namespace {

const std::string& Bytes() {
    static const std::string bytes = *proto::Encode(benchrec::MakePlayer());
    return bytes;
}

void CodecEncode(benchmark::State& state) {
    const auto player = benchrec::MakePlayer();
    for (auto _ : state) {
        std::string out;
        bool ok = proto::EncodeTo(player, out);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Bytes().size()));
}
BENCHMARK(CodecEncode);

void CodecDecode(benchmark::State& state) {
    for (auto _ : state) {
        auto p = proto::Decode<benchrec::Player>(Bytes());
        benchmark::DoNotOptimize(p);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Bytes().size()));
}
BENCHMARK(CodecDecode);

void ProtobufEncode(benchmark::State& state) {
    benchpb::Player m;
    if (!m.ParseFromString(Bytes()) || m.SerializeAsString() != Bytes()) {
        state.SkipWithError("generated code disagrees with the codec");
        return;
    }
    for (auto _ : state) {
        std::string out;
        m.SerializeToString(&out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Bytes().size()));
}
BENCHMARK(ProtobufEncode);

void ProtobufDecode(benchmark::State& state) {
    for (auto _ : state) {
        benchpb::Player m;
        bool ok = m.ParseFromString(Bytes());
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Bytes().size()));
}
BENCHMARK(ProtobufDecode);

}  // namespace
