// The registry's part for the records of online/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistryParts.h"

#if __has_include("online/ProtoTypes.h")
#include "online/ProtoTypes.h"
#endif

PROTO_REGISTRY_PART(online)
