// Independent checks of the encoding: protoc compiles the schema written from the declarations, and
// protobuf's own parser and protoc --decode read what the codec wrote.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>

#include "savedata/records/CloudSyncData.h"
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoSchemaText.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/savedata/TestRecords.h"
#include "tests/support/ProtoOracle.h"
#include "tests/support/TestSupport.h"

namespace gp = google::protobuf;
using testsupport::FromHex;
using testsupport::HasProtoc;
using testsupport::NoUnknownFields;
using testsupport::ToHex;
using namespace testrec;

namespace {

namespace other {
// Shares its last name part with the Vec2 from testrec, which forces the schema writer to tell the
// two apart. The inner namespace keeps it from clashing with that struct in C++.
struct Vec2 final {
#define FIELDS(F) F(1, u, I64)
    PROTO_RECORD(Annotated, Vec2, "testrec::Pool::Vec2", FIELDS)
#undef FIELDS
};
}  // namespace other

const proto::Registry& SchemaRegistry() {
    static const proto::Registry r =
        proto::MakeRegistry(proto::Concat<Types, proto::TypeList<other::Vec2>>{});
    return r;
}

// Gives an empty string when the file can't be opened, so it can be used inside a failure message
// without a check of its own.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Turns the registry into a proto2 schema, has protoc compile it and loads the result into a
// descriptor pool. The tests can then build protobuf messages for our records at run time, without
// generated classes, and compare both encoders byte for byte.
class ProtoSchema : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests may rely on pool_
        // and dir_ being filled.
        if (!HasProtoc()) GTEST_SKIP() << "protoc is not installed";
        dir_ = std::make_unique<testsupport::TempDataDir>();
        schema_ = proto::WriteProtoSchema(SchemaRegistry(), "rec");
        dir_->WriteFile("rec.proto", schema_);
        // protoc runs inside the temporary directory, so the file names stay relative. Its error
        // output goes to a file, which is printed with the schema if the command fails.
        std::string cmd = "cd '" + dir_->Path().string() +
                          "' && protoc --descriptor_set_out=rec.pb rec.proto 2> protoc.err";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadAll(dir_->File("protoc.err")) << schema_;
        gp::FileDescriptorSet set;
        ASSERT_TRUE(set.ParseFromString(dir_->ReadFile("rec.pb")));
        // BuildFile gives null when a file's types or names don't resolve, so this also checks
        // that the schema links.
        for (const auto& file : set.file()) ASSERT_TRUE(pool_.BuildFile(file));
    }

    // Maps a record's full name to its name in the schema, which is the short one unless two types
    // would share it.
    std::string Name(std::string_view fullName) { return proto::ProtoSchemaName(SchemaRegistry(), fullName); }

    // Makes an empty message for a record, looked up under the schema's package "rec". An unknown
    // name fails the test and gives null, so callers have to check the result before using it. The
    // caller owns the message, but it must not outlive factory_.
    std::unique_ptr<gp::Message> NewMessage(std::string_view fullName) {
        const gp::Descriptor* d = pool_.FindMessageTypeByName("rec." + Name(fullName));
        EXPECT_TRUE(d) << fullName;
        if (!d) return nullptr;
        return std::unique_ptr<gp::Message>(factory_.GetPrototype(d)->New());
    }

    // protobuf reads our bytes with no unknown field at any level and writes the same bytes back.
    template <class R>
    void ExpectOracleAgrees(const R& r) {
        SCOPED_TRACE(std::string(R::proto_name));
        auto ours = proto::Encode(r);
        ASSERT_TRUE(ours);
        auto m = NewMessage(R::proto_name);
        ASSERT_TRUE(m);
        ASSERT_TRUE(m->ParsePartialFromString(*ours));
        EXPECT_TRUE(NoUnknownFields(*m)) << m->DebugString();
        std::string theirs;
        ASSERT_TRUE(m->SerializePartialToString(&theirs));
        EXPECT_EQ(ToHex(theirs), ToHex(*ours));
        auto back = proto::Decode<R>(theirs);
        ASSERT_TRUE(back);
        // The comparison is made on bytes, not on records, because a NaN member is never equal to
        // itself and would make two identical records differ.
        EXPECT_EQ(ToHex(*proto::Encode(*back)), ToHex(*ours));
    }

    // protobuf builds a message from its text form; we decode its bytes and write the same bytes.
    template <class R>
    std::optional<R> FromText(const std::string& text) {
        auto m = NewMessage(R::proto_name);
        if (!m) return std::nullopt;
        // EXPECT is used here because the ASSERT macros return without a value, which a function
        // with a result can't do. After a text that fails to parse, the rest still runs on
        // whatever was read.
        EXPECT_TRUE(gp::TextFormat::ParseFromString(text, m.get())) << text;
        std::string bytes = m->SerializePartialAsString();
        auto r = proto::Decode<R>(bytes);
        EXPECT_TRUE(r) << text;
        if (r) {
            EXPECT_EQ(ToHex(*proto::Encode(*r)), ToHex(bytes)) << text;
        }
        return r;
    }

    // Passes the bytes through files to the protoc program and returns the text it prints. It
    // reads the rec.proto that SetUp wrote, and a failed run is reported with protoc's own error
    // text.
    std::string ProtocDecode(std::string_view fullName, const std::string& bytes) {
        dir_->WriteFile("in.bin", bytes);
        std::string cmd = "cd '" + dir_->Path().string() + "' && protoc --decode=rec." + Name(fullName) +
                          " rec.proto < in.bin > out.txt 2> protoc.err";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << ReadAll(dir_->File("protoc.err"));
        return dir_->ReadFile("out.txt");
    }

    std::unique_ptr<testsupport::TempDataDir> dir_;
    std::string schema_;
    gp::DescriptorPool pool_;
    // Declared after pool_ and so destroyed before it: the factory's prototypes refer to
    // descriptors that the pool owns.
    gp::DynamicMessageFactory factory_;
};

// Fills the members of a Deck with values at the edges of the encoding, such as present but empty
// strings, zeros inside lists, negative numbers, infinity and the largest int32.
Deck FullDeck() {
    Deck d;
    d.owner = "";
    // The first card has all its members at their defaults and encodes to zero bytes. It must
    // still be written as an element of length 0, or the list would come back one card shorter.
    d.cards = std::vector<Card>{Card{}, Card{.id = "c",
                                             .level = -7,
                                             .attrs = std::vector<Attr>{{1, 0.5f, -2.25}},
                                             .isNew = true,
                                             .colour = Colour::green,
                                             .big = -(int64_t(1) << 40)}};
    d.main = Card{.level = 3};
    d.tags = std::vector<std::string>{"x", ""};
    d.colours = std::vector<Colour>{Colour::red, Colour::blue};
    d.weights = std::vector<double>{0.0, -1.5, std::numeric_limits<double>::infinity()};
    d.counts = std::vector<int32_t>{0, -1, std::numeric_limits<int32_t>::max()};
    // The length is given because a plain literal would end at its first zero byte and leave the
    // string empty.
    d.blob = std::string("\0\xff", 2);
    d.selected = std::vector<Card>{Card{.id = ""}};
    d.flags = std::vector<bool>{false, true, true};
    d.hand = Handedness::LeftHand;
    // 300 is above 127, so the length prefix needs two bytes, AC 02.
    d.avatar = std::string(300, 'z');
    return d;
}

}  // namespace

TEST_F(ProtoSchema, SchemaTextHasEnumsMangledCollisionsLabelsAndDefaults) {
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(schema_.rfind("syntax = \"proto2\";\npackage rec;\n", 0), 0u);
    EXPECT_NE(schema_.find("enum Colour {\n  Colour_red = 0;\n  Colour_green = 1;\n  Colour_blue = 2;\n}"),
              std::string::npos);
    // Both types end in Vec2, so each gets its full name with "::" turned into "_". Attr has no
    // rival and keeps its short name.
    EXPECT_EQ(Name("testrec::Snooker::Vec2"), "testrec_Snooker_Vec2");
    EXPECT_EQ(Name("testrec::Pool::Vec2"), "testrec_Pool_Vec2");
    EXPECT_EQ(Name("testrec::Card::Attr"), "Attr");
    EXPECT_NE(schema_.find("  optional int32 activePlayerServerId = 1 [default = -1];"), std::string::npos);
    EXPECT_NE(schema_.find("  optional float aimLengthMult = 6 [default = 1];"), std::string::npos);
    // Always written, but never demanded by a reader.
    EXPECT_NE(schema_.find("  optional string key = 1;"), std::string::npos);
    EXPECT_NE(schema_.find("  optional int32 revision = 2;"), std::string::npos);
    EXPECT_NE(schema_.find("  optional testrec_Snooker_Vec2 spin = 14;"), std::string::npos);
    EXPECT_EQ(schema_.find("required"), std::string::npos);
    EXPECT_NE(schema_.find("  optional bytes blob = 8;"), std::string::npos);
    EXPECT_NE(schema_.find("  repeated Colour colours = 5;"), std::string::npos);
    EXPECT_NE(schema_.find("  repeated bool flags = 10;"), std::string::npos);
    EXPECT_NE(schema_.find("  repeated SyncFile files = 1;"), std::string::npos);
    ASSERT_TRUE(pool_.FindMessageTypeByName("rec.Turn"));
    // Reads the default from the compiled descriptor instead of searching the text, which shows
    // that protoc understood the number.
    EXPECT_EQ(pool_.FindMessageTypeByName("rec.Turn")->FindFieldByNumber(12)->default_value_double(), 0.5);
}

TEST_F(ProtoSchema, ProtobufReadsWhatWeWroteAndWritesTheSameBytes) {
    ExpectOracleAgrees(FullDeck());
    ExpectOracleAgrees(Deck{});
    ExpectOracleAgrees(Card{.level = -1});
    // NaN has to keep its bit pattern on the way through protobuf and back, since the bytes are
    // compared.
    ExpectOracleAgrees(Attr{.level = std::numeric_limits<float>::quiet_NaN()});
    ExpectOracleAgrees(SyncFile{});
    ExpectOracleAgrees(
        SyncData{.files = {SyncFile{.key = "player.bytes", .revision = 3, .guid = "", .data = "AA=="}},
                 .snapshotId = -1,
                 .snapshotGUID = "g"});
    Turn t;
    // Here 0 is an ordinary value and not the default, which is -1. The same goes for
    // aimLengthMult below, whose default is 1.
    t.activePlayerServerId = 0;
    t.aim = Vec2{.x = 1.0f};
    t.foulReason = "foul";
    t.repositionType = -3;
    t.touching = {3, 0, 7};
    t.aimLengthMult = 0.0f;
    t.data = "";
    t.amount = -0.0;  // required: written even as -0.0
    t.names = {"", "a"};
    t.colours = {Colour::blue};
    t.stamp = 0;
    t.ratio = 0.0;
    t.spin = Vec2{};
    t.colour = Colour::green;
    t.flags = {true, false};
    ExpectOracleAgrees(t);
    ExpectOracleAgrees(Turn{});
    ExpectOracleAgrees(Empty{});
    ExpectOracleAgrees(other::Vec2{.u = -5});
}

TEST_F(ProtoSchema, WeDecodeWhatProtobufWrote) {
    // In the raw string the backslash reaches protobuf's text parser, which reads \001 as one
    // byte. The empty "cards { }" must count as the second card.
    auto d = FromText<Deck>(
        R"(owner: "o" cards { id: "a" level: -2 attrs { id: 4 level: 2.5 weight: -1 } }
           cards { } main { big: 9 } tags: "t" colours: Colour_blue weights: 0.25 counts: -9 blob: "\001"
           flags: [true, false] hand: Handedness_LeftHand avatar: "")");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->owner, "o");
    ASSERT_EQ(d->cards->size(), 2u);
    EXPECT_EQ(d->cards->at(0).level, -2);
    EXPECT_EQ(d->cards->at(0).attrs->at(0).level, 2.5f);
    EXPECT_EQ(d->main->big, 9);
    EXPECT_EQ(d->colours, (std::vector<Colour>{Colour::blue}));
    EXPECT_EQ(d->blob, "\x01");
    EXPECT_EQ(d->avatar, "");
    EXPECT_EQ(d->flags, (std::vector<bool>{true, false}));
    auto t = FromText<Turn>(R"(activePlayerServerId: 0 touching: [1, 2] amount: 1.5 success: true
                               spin { y: -1 } stamp: 7)");
    ASSERT_TRUE(t);
    // The text sets 0 explicitly, and it must not turn into the default of -1. The text leaves out
    // repositionType, which therefore reads as its default, 2.
    EXPECT_EQ(t->activePlayerServerId, 0);
    EXPECT_EQ(t->repositionType, 2);
    EXPECT_EQ(t->touching, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(t->spin->y, -1.0f);
    EXPECT_EQ(t->stamp, 7);
}

TEST_F(ProtoSchema, ProtocDecodeShowsTheSameValues) {
    EXPECT_EQ(
        ProtocDecode("testrec::Card",
                     *proto::Encode(Card{.id = "abc", .level = -1, .isNew = true, .colour = Colour::blue})),
        "id: \"abc\"\nlevel: -1\nisNew: true\ncolour: Colour_blue\n");
    // revision is printed although it is 0, because it is written whatever its value. The guid is
    // present but empty and is printed too, while key and data have no value and leave no trace.
    EXPECT_EQ(ProtocDecode("testrec::SyncData::SyncFile", *proto::Encode(SyncFile{.guid = ""})),
              "revision: 0\nguid: \"\"\n");
    // Only touching is set; amount and success are written even at their defaults, and the other
    // fields stay out.
    EXPECT_EQ(ProtocDecode("testrec::Pool::Turn", *proto::Encode(Turn{.touching = {5, -1}})),
              "touching: 5\ntouching: -1\namount: 0\nsuccess: false\n");
}

// Every type the game registers: protoc accepts the schema; a new record of each type encodes to bytes that
// protobuf reads without unknown fields and writes back unchanged; and a message of each type with every
// field set, as protobuf writes it, comes out of our decoder and encoder byte for byte.
TEST(ProtoSchemaGame, EveryRegisteredRecordAgreesWithProtobuf) {
    std::string why;
    const testsupport::ProtoOracle* oracle = testsupport::ProtoOracle::Game(&why);
    // The test is skipped only if protoc is missing. With protoc installed, a missing oracle is a
    // failure, so a schema that doesn't compile can't pass as a skip.
    if (!oracle && !HasProtoc()) GTEST_SKIP() << why;
    ASSERT_TRUE(oracle) << why;
    for (const auto& e : ProtoSerializer::GameRegistry().Entries()) {
        if (e.isEnum) continue;
        SCOPED_TRACE(std::string(e.fullName));
        ASSERT_TRUE(oracle->New(e.fullName));
        // An empty any and zero bytes make a record at its defaults, without naming its C++ type
        // here.
        std::any fresh = e.readAny({}, "");
        ASSERT_TRUE(fresh.has_value());
        std::string ours;
        ASSERT_TRUE(e.writeAny(fresh, ours));
        // Also the full parse, which refuses a message lacking a required field (a fresh Pid has no pid).
        EXPECT_TRUE(oracle->New(e.fullName)->ParseFromString(ours));
        bool clean = false;
        // If protobuf can't read the bytes, the word "unreadable" takes their place, so the
        // comparison fails and no empty optional is dereferenced.
        EXPECT_EQ(ToHex(oracle->Reserialized(e.fullName, ours, &clean).value_or("unreadable")), ToHex(ours));
        EXPECT_TRUE(clean);

        // A default record leaves most branches of the codec unused, so a second pass starts from
        // a message with its fields set and sends it through our decoder and encoder.
        const std::string full = oracle->Populated(e.fullName);
        EXPECT_EQ(ToHex(testsupport::RegistryRoundTrip(e.fullName, full).value_or("undecodable")),
                  ToHex(full));
    }
    // A list element without the texts that are written whenever present (key, guid, data).
    CloudSyncData sync;
    sync.files.emplace_back().revision = 1;
    EXPECT_TRUE(oracle->New("CloudSyncData")->ParseFromString(*proto::Encode(sync)));
}
