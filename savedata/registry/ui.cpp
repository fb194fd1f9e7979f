// The registry's part for the records of ui/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistryParts.h"

#if __has_include("ui/ProtoTypes.h")
#include "ui/ProtoTypes.h"
#endif

PROTO_REGISTRY_PART(ui)
