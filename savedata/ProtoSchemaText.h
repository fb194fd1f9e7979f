#pragma once
#include <string>
#include <string_view>

#include "savedata/ProtoRegistry.h"

namespace proto {

// One .proto file (proto2) that protoc accepts, describing every type of the registry and every type
// their fields refer to: short names where they are unique, mangled full names ("Outer_Inner") where
// short names collide, an enum block per enumeration, required and repeated labels and declared
// defaults. Byte-compatible with what the codec writes for values the codec can write.
std::string WriteProtoSchema(const Registry& registry, std::string_view package);

// The message or enum name the schema gives each full name.
std::string ProtoSchemaName(const Registry& registry, std::string_view fullName);

}  // namespace proto
