// The registry's part for the records of models/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistryParts.h"

#if __has_include("models/ProtoTypes.h")
#include "models/ProtoTypes.h"
#endif

PROTO_REGISTRY_PART(models)
