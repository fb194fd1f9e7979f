/*
 * Pins the bytes of the cloud sync records and the lookup of a file in a payload. Encoding rows go
 * from a record to hex text, while re-encoding rows decode bytes and write them again, which shows
 * what a load and save keeps. The records differ in whether a zero, an empty string or an unknown
 * field is written, so a rule seen in one must not be assumed for another.
 */
#include <gtest/gtest.h>

#include "savedata/records/CloudSyncData.h"
#include "savedata/records/CloudSyncInfo.h"
#include "savedata/ProtoModelExtensions.h"
#include "savedata/records/ProtoSerializer.h"
#include "savedata/records/SnapshotSyncInfo.h"
#include "tests/support/RecordEncodingTable.h"

using testsupport::kMinusOne;
using testsupport::Reencoded;
using testsupport::RegisteredRow;
using testsupport::With;
using CloudSyncFile = CloudSyncData::CloudSyncFile;

TEST(CloudSyncRecordsTest, FieldsAreWrittenAsEachRecordsStyleSays) {
    // Tag 10 is field 2 as a varint, so 10 00 is a revision of 0 that is written although it is
    // the default.
    testsupport::ExpectEncodings({
        RegisteredRow("a file's revision is always written", CloudSyncFile{}, "10 00"),
        RegisteredRow("a file's strings are written when set, empty too", With<CloudSyncFile>([](auto& f) {
                          f.key = "p";
                          f.guid = "";
                          f.data = "";
                      }),
                      "0A 01 70 10 00 1A 00 22 00"),
        RegisteredRow("a payload leaves out number 0 and an empty GUID",
                      With<CloudSyncData>([](auto& d) { d.files.resize(1); }), "0A 02 10 00"),
        RegisteredRow("a payload's number and GUID", With<CloudSyncData>([](auto& d) {
                          d.snapshotId = -1;
                          d.snapshotGUID = "G";
                      }),
                      "10 " + kMinusOne + " 1A 01 47"),
        RegisteredRow("a fresh snapshot state", With<SnapshotSyncInfo>([](auto& s) {
                          // The three versions are set to -1 by hand because a default record
                          // holds 0 in them, and 0 is left out, as the next row shows.
                          s.localSnapVersion = -1;
                          s.serverSnapSentVersion = -1;
                          s.serverSnapAcceptedVersion = -1;
                      }),
                      "08 " + kMinusOne + " 18 " + kMinusOne + " 28 " + kMinusOne),
        RegisteredRow("an accepted snapshot 0",
                      With<SnapshotSyncInfo>([](auto& s) { s.serverAcceptedGuid = ""; }), "32 00"),
        RegisteredRow("an empty bookkeeping list writes nothing",
                      With<CloudSyncInfo>([](auto& i) { i.files.emplace(); }), "", false),
        RegisteredRow("a file entry", With<CloudSyncInfo>([](auto& i) {
                          // The entry is 9 bytes long: 3 for the name, 4 for the server state with
                          // its own header, and 2 for the conflict flag.
                          i.files.emplace().push_back(With<CloudSyncInfo::CloudSyncFileInfo>([](auto& e) {
                              e.filename = "a";
                              e.serverState = With<CloudSyncFile>([](auto& f) { f.revision = 1; });
                              e.isInConflict = true;
                          }));
                      }),
                      "0A 09 0A 01 61 1A 02 10 01 28 01"),
    });
}

TEST(CloudSyncRecordsTest, NetworkRecordsKeepUnknownFieldsAndSaveRecordsDropThem) {
    // In the first row the known fields 2 and 3 are written first, then the unknown 5 and 7 in the
    // order they arrived. In the merged state the revision appears as 10 00 though neither part
    // had it, which makes the length 3 + 2 + 3 = 8.
    testsupport::ExpectReencodings({
        Reencoded<CloudSyncData>("fields 5 and 7 go after field 3", "28 01 10 04 3A 01 78 1A 01 47",
                                 "10 04 1A 01 47 28 01 3A 01 78"),
        Reencoded<SnapshotSyncInfo>("an undeclared field is dropped", "28 04 48 01", "28 04"),
        Reencoded<CloudSyncInfo>("a server state keeps its own", "0A 06 1A 04 10 01 48 01",
                                 "0A 06 1A 04 10 01 48 01"),
        Reencoded<CloudSyncInfo>("a state given twice is merged", "0A 0A 1A 03 0A 01 61 1A 03 1A 01 67",
                                 "0A 0A 1A 08 0A 01 61 10 00 1A 01 67"),
    });
    // No bytes at all is a valid record. Its list is absent, not empty, so an empty list does not
    // come back from a save as one.
    auto info = ProtoSerializer().Decode<CloudSyncInfo>("");
    ASSERT_TRUE(info.has_value());
    EXPECT_FALSE(info->files.has_value());
}

TEST(CloudSyncRecordsTest, GetFileFindsTheFirstExactKeyOrNone) {
    CloudSyncData data;
    // Two equal keys and one differing only in case: comparing addresses below tells which entry
    // was found, which comparing contents could not.
    for (const char* key : {"a", "A", "a"})
        data.files.push_back(With<CloudSyncFile>([&](auto& f) { f.key = key; }));
    data.files.emplace_back();  // no key
    EXPECT_EQ(ProtoModelExtensions::GetFile(&data, "a"), &data.files[0]);
    EXPECT_EQ(ProtoModelExtensions::GetFile(&data, "A"), &data.files[1]);
    EXPECT_EQ(ProtoModelExtensions::GetFile(&data, "b"), nullptr);
    // An entry without a key does not match the empty key.
    EXPECT_EQ(ProtoModelExtensions::GetFile(&data, ""), nullptr);
    EXPECT_EQ(ProtoModelExtensions::GetFile(nullptr, "a"), nullptr);
}
