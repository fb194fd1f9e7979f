// The registry's slice for the records of online/.
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

#if __has_include("online/records/ProtoTypes.h")
#include "online/records/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(online)
