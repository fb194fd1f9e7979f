#pragma once
// The game's registry is put together from one slice per folder, each compiled in its own translation unit
// (savedata/records/registry/<folder>.cpp) so that the folders' codecs build in parallel.
#include <vector>

#include "savedata/records/ProtoRecord.h"
#include "savedata/records/ProtoRegistry.h"

namespace proto {

// The entries of one folder's <folder>/records/ProtoTypes.h list (or of one part of it); defined by its slice.
template <Folder F, int Part = 0>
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

// The further parts of large folders' lists, each in its own slice (savedata/records/registry/<folder>_<part>.cpp).
template <>
std::vector<Registry::Entry> FolderEntries<Folder::models, 1>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::models, 2>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::models, 3>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::models, 4>();
template <>
std::vector<Registry::Entry> FolderEntries<Folder::models, 5>();

}  // namespace proto

// Defines a folder's slice; its file includes the folder's list first, when the folder has one.
#define PROTO_REGISTRY_SLICE(FOLDER) PROTO_REGISTRY_SLICE_PART(FOLDER, 0)
#define PROTO_REGISTRY_SLICE_PART(FOLDER, PART)                                                   \
    template <>                                                                                   \
    std::vector<::proto::Registry::Entry> proto::FolderEntries<proto::Folder::FOLDER, PART>() {   \
        return ::proto::MakeEntries(::proto::FolderTypes<::proto::Folder::FOLDER, PART>::type{}); \
    }
