// The registry's slice for the records of ui/.
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

#if __has_include("ui/records/ProtoTypes.h")
#include "ui/records/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(ui)
