#pragma once
// Records of online play, registered with the record serializer.
#include "online/QZBoccePlayer.h"
#include "savedata/ProtoRecord.h"

template <>
struct proto::FolderTypes<proto::Folder::online> {
    using type = proto::TypeList<QZBoccePlayer::PlayerData>;
};
