#pragma once
#include <map>
#include <string>
#include <string_view>

#include "savedata/records/ProtoRegistry.h"

namespace proto {

// One .proto file (proto2) that protoc accepts, describing every type of the registry and every type
// their fields refer to: short names where they are unique, mangled full names ("Outer_Inner") where
// short names collide, an enum block per enumeration, "repeated" for lists and "optional" for every other
// field (also the always-written ones, which a reader does not demand), and declared defaults.
// Byte-compatible with what the codec writes for values the codec can write.
std::string WriteProtoSchema(const Registry& registry, std::string_view package);

// The message or enum name the schema gives a full name ("" for a type it does not hold), and all of them.
std::string ProtoSchemaName(const Registry& registry, std::string_view fullName);
std::map<std::string, std::string> ProtoSchemaNames(const Registry& registry);

}  // namespace proto
