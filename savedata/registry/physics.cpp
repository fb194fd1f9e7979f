// The registry's part for the records of physics/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistryParts.h"

#if __has_include("physics/ProtoTypes.h")
#include "physics/ProtoTypes.h"
#endif

PROTO_REGISTRY_PART(physics)
