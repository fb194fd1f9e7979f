#pragma once
// The game's record types and the benchmark's own in one registry: the schema tool writes it out for
// protoc, and the codec benchmark encodes the synthetic record through it.
#include "bench/records/BenchRecords.h"
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoSerializer.h"

namespace benchrec {

inline const proto::Registry& GameAndBenchRegistry() {
    static const proto::Registry registry = [] {
        auto entries = ProtoSerializer::GameRegistry().Entries();
        for (const auto& e : proto::MakeEntries(Types{})) entries.push_back(e);
        return proto::Registry(entries);
    }();
    return registry;
}

}  // namespace benchrec
