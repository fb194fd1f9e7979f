// Prints the .proto text of the benchmark's records, from which protoc generates the comparison code.
#include <iostream>

#include "bench/records/BenchRecords.h"
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoSchemaText.h"

int main() {
    std::cout << proto::WriteProtoSchema(proto::MakeRegistry(benchrec::Types{}), "benchpb");
    return 0;
}
