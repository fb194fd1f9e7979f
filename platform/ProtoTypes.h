#pragma once
// Records of the platform bridges, registered with the record serializer.
#include "platform/InAppAdsLogModel.h"
#include "platform/InAppAdsModel.h"
#include "savedata/ProtoRecord.h"

template <>
struct proto::FolderTypes<proto::Folder::platform> {
    using type = proto::TypeList<InAppAdsLogModel, AdLogModel, InAppAdsModel, AdConfigModel,
                                 MessageAdConfigModel, ActionLinkType>;
};
