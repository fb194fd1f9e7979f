#pragma once
// protobuf's own view of the game's records: the schema that `bocce schema` prints, compiled by protoc
// once per test program, and messages that protobuf's dynamic messages build and read. Tests use it to
// check our encoding against an implementation that shares no code with ours.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "savedata/records/ProtoRegistry.h"

namespace google::protobuf {
class Message;
}

namespace testsupport {

bool HasProtoc();

// False when a message anywhere in the tree holds fields its schema does not declare.
bool NoUnknownFields(const google::protobuf::Message& m);

class ProtoOracle {
public:
    // The game's registry as protoc compiled it; null when protoc is missing (`why` says so) or rejects
    // the schema (`why` holds protoc's message).
    static const ProtoOracle* Game(std::string* why = nullptr);

    ~ProtoOracle();

    // An empty message of the record with that full name, or null when the schema has no such record.
    std::unique_ptr<google::protobuf::Message> New(std::string_view fullName) const;

    // The encoding, by protobuf, of a message of that record in which every field is set to a value other
    // than its default: every scalar, text and enumeration, two elements in lists near the top and one
    // further down, and nested records filled to the bottom of the tree.
    std::string Populated(std::string_view fullName) const;

    // What protobuf writes after reading `bytes` as that record (known fields in number order, then the
    // ones it does not know), or none when protobuf cannot read them. `clean` tells whether no unknown
    // field was met at any depth.
    std::optional<std::string> Reserialized(std::string_view fullName, const std::string& bytes,
                                            bool* clean = nullptr) const;

    // The name the printed schema gives the record.
    std::string SchemaName(std::string_view fullName) const;

private:
    struct State;
    explicit ProtoOracle(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// The game's registry entry with that full name; null when none has it.
const proto::Registry::Entry* GameEntry(std::string_view fullName);

// Our decoding of `bytes` as the registered record with that full name, encoded again, through the game's
// registry; none when the record is not registered or the bytes do not decode.
std::optional<std::string> RegistryRoundTrip(std::string_view fullName, const std::string& bytes);

}  // namespace testsupport
