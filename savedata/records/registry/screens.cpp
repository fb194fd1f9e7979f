// The registry's slice for the records of screens/.
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

#if __has_include("screens/records/ProtoTypes.h")
#include "screens/records/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(screens)
