// The registry's slice for the records of foundation/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistrySlices.h"

#if __has_include("foundation/ProtoTypes.h")
#include "foundation/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(foundation)
