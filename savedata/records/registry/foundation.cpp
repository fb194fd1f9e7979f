// The registry's slice for the records of foundation/.
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

#if __has_include("foundation/records/ProtoTypes.h")
#include "foundation/records/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(foundation)
