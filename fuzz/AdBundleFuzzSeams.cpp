// What the ad-bundle reader reaches outside the files the fuzz target builds: the game's log front, off
// as it is without a configuration, and the record registry, here only the platform's records (a bundle
// holds no other record). A record type missing from it would make every ad list undecodable and the run
// worthless, so it stops the run instead.
#include <string>
#include <string_view>

#include "foundation/QZDebug.h"
#include "savedata/records/ProtoRegistrySlices.h"
#include "savedata/records/ProtoSerializer.h"

void QZDebug::DebugLog(const std::string&) {}

const proto::Registry& ProtoSerializer::GameRegistry() {
    static const proto::Registry registry(proto::FolderEntries<proto::Folder::platform>());
    return registry;
}

void ProtoSerializer::LogUnregistered(std::string_view) {
    __builtin_trap();
}
