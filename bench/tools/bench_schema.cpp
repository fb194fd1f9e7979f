// Writes what protoc and the codec benchmark need for the comparison with protobuf's generated code: with
// "proto", the .proto text of every game record (as `bocce schema` prints it) and of the benchmark's own
// records; with "names", a header that names each record's generated class after the record's full name.
#include <iostream>
#include <string>
#include <string_view>

#include "bench/records/BenchRegistry.h"
#include "savedata/records/ProtoSchemaText.h"

namespace {

std::string Identifier(std::string_view fullName) {
    std::string out;
    for (char c : fullName) out += c == ':' ? '_' : c;
    for (size_t pos; (pos = out.find("__")) != std::string::npos;) out.erase(pos, 1);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string what = argc > 1 ? argv[1] : "proto";
    const proto::Registry& registry = benchrec::GameAndBenchRegistry();
    if (what == "proto") {
        std::cout << proto::WriteProtoSchema(registry, "benchpb");
        return 0;
    }
    std::cout << "#pragma once\n#include \"bench_records.pb.h\"\nnamespace benchpb_names {\n";
    for (const auto& [fullName, name] : proto::ProtoSchemaNames(registry))
        std::cout << "using " << Identifier(fullName) << " = benchpb::" << name << ";\n";
    std::cout << "}  // namespace benchpb_names\n";
    return 0;
}
