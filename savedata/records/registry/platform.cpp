// The registry's slice for the records of platform/.
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

#if __has_include("platform/records/ProtoTypes.h")
#include "platform/records/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(platform)
