#pragma once
// The game's registry is put together from one slice per folder, each compiled in its own translation unit
// (savedata/registry/<folder>.cpp) so that the folders' codecs build in parallel.
#include <vector>

#include "savedata/ProtoRecord.h"
#include "savedata/ProtoRegistry.h"

namespace proto {

// The entries of one folder's <folder>/ProtoTypes.h list; defined by its slice.
template <Folder F>
std::vector<Registry::Entry> FolderEntries();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::foundation>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::ui>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::savedata>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::profile>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::match>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::online>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::backend>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::screens>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::platform>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::physics>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::models>();

}  // namespace proto

// Defines a folder's slice; its file includes the folder's list first, when the folder has one.
#define PROTO_REGISTRY_SLICE(FOLDER)                                                        \
    template <>                                                                             \
    std::vector<::proto::Registry::Entry> proto::FolderEntries<proto::Folder::FOLDER>() {   \
        return ::proto::MakeEntries(::proto::FolderTypes<::proto::Folder::FOLDER>::type{}); \
    }
