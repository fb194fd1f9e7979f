// The registry's part for the records of savedata/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistryParts.h"

#if __has_include("savedata/ProtoTypes.h")
#include "savedata/ProtoTypes.h"
#endif

PROTO_REGISTRY_PART(savedata)
