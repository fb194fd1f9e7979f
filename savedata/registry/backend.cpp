// The registry's part for the records of backend/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistryParts.h"

#if __has_include("backend/ProtoTypes.h")
#include "backend/ProtoTypes.h"
#endif

PROTO_REGISTRY_PART(backend)
