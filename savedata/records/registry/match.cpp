// The registry's slice for the records of match/.
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

#if __has_include("match/records/ProtoTypes.h")
#include "match/records/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(match)
