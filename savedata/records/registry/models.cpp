// The registry's slice for the records of models/.
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

#if __has_include("models/ProtoTypes.h")
#include "models/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(models)
