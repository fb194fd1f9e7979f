// The registry's slice for the records of match/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistrySlices.h"

#if __has_include("match/ProtoTypes.h")
#include "match/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(match)
