// The registry's slice for the records of backend/.
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

#if __has_include("backend/records/ProtoTypes.h")
#include "backend/records/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(backend)
