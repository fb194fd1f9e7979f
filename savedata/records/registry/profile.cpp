// The registry's slice for the records of profile/.
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

#if __has_include("profile/records/ProtoTypes.h")
#include "profile/records/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(profile)
