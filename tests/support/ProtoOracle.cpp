/*
 * Prints the game's registry as a schema, has protoc compile it in a temporary folder, and loads
 * the resulting descriptors into a pool from which dynamic messages are made. Game does this once
 * and keeps the outcome, success or failure, for the rest of the program. The other oracle methods
 * turn a registry full name into a schema name, create a message through New, and then fill it or
 * parse bytes into it. RegistryRoundTrip takes the same kind of input through the registry's own
 * functions, so a test can compare the two results.
 */
#include "tests/support/ProtoOracle.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "savedata/records/ProtoSchemaText.h"
#include "savedata/records/ProtoSerializer.h"

namespace testsupport {

namespace gp = google::protobuf;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Written into the printed schema and put before each name that New looks up, so both uses must
// agree.
constexpr const char* kPackage = "bocce";
// Deep enough for the deepest record tree (a stage list down to the vectors of a recorded action).
constexpr int kMaxDepth = 12;

// Sets every field of `m` to a value that differs from its default; `n` numbers the values so that no
// two neighbours hold the same one, and makes every third integer negative.
void Fill(gp::Message& m, int depth, int& n) {
    const gp::Descriptor* d = m.GetDescriptor();
    const gp::Reflection* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const gp::FieldDescriptor* f = d->field(i);
        // Ends the recursion for record types that contain themselves: at depth 12 message fields
        // stay unset, while scalars are still filled.
        if (f->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE && depth >= kMaxDepth) continue;
        // Lists get two elements at depths 0 and 1 and one below that, because doubling at every
        // level would multiply the size of the tree.
        const int count = !f->is_repeated() ? 1 : depth < 2 ? 2 : 1;
        for (int k = 0; k < count; ++k) {
            ++n;
            // For example, n = 2, 3, 4 gives 2, -3, 4.
            const int32_t i32 = n % 3 == 0 ? -n : n;
            switch (f->cpp_type()) {
                case gp::FieldDescriptor::CPPTYPE_INT32: {
                    // A declared default may happen to equal the numbered value; adding one keeps
                    // the field different from it.
                    int32_t v = i32 == f->default_value_int32() ? i32 + 1 : i32;
                    f->is_repeated() ? r->AddInt32(&m, f, v) : r->SetInt32(&m, f, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_INT64: {
                    // Beyond 32 bits, to catch a field held as int32.
                    int64_t v = int64_t(i32) * (int64_t(1) << 33);
                    f->is_repeated() ? r->AddInt64(&m, f, v) : r->SetInt64(&m, f, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_BOOL:
                    // A two-element list holds true then false; a single field is true, which
                    // differs from the implicit default.
                    f->is_repeated() ? r->AddBool(&m, f, k == 0) : r->SetBool(&m, f, true);
                    break;
                case gp::FieldDescriptor::CPPTYPE_FLOAT: {
                    // The added half keeps the value away from zero and is exact in binary: n = 3
                    // gives -2.5.
                    float v = float(i32) + 0.5f;
                    f->is_repeated() ? r->AddFloat(&m, f, v) : r->SetFloat(&m, f, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_DOUBLE: {
                    double v = double(i32) + 0.25;
                    f->is_repeated() ? r->AddDouble(&m, f, v) : r->SetDouble(&m, f, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_STRING: {
                    std::string v = "t" + std::to_string(n);
                    f->is_repeated() ? r->AddString(&m, f, v) : r->SetString(&m, f, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_ENUM: {
                    // Member 0 is left out of a single field; a list holds it like any other.
                    const gp::EnumDescriptor* e = f->enum_type();
                    // A single field takes index 1, or 0 when the enumeration has just one member.
                    // A two-element list takes indexes 0 and 1, wrapping if there are fewer
                    // members.
                    int index = f->is_repeated() ? k % e->value_count() : std::min(1, e->value_count() - 1);
                    f->is_repeated() ? r->AddEnum(&m, f, e->value(index))
                                     : r->SetEnum(&m, f, e->value(index));
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_MESSAGE:
                    // `n` is passed by reference, so numbering runs on through nested messages and
                    // back into the fields that follow.
                    Fill(f->is_repeated() ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth + 1, n);
                    break;
                default:  // no record declares an unsigned field
                    break;
            }
        }
    }
}

}  // namespace

const proto::Registry::Entry* GameEntry(std::string_view fullName) {
    for (const auto& e : ProtoSerializer::GameRegistry().Entries())
        if (e.fullName == fullName) return &e;
    return nullptr;
}

bool HasProtoc() {
    return std::system("protoc --version > /dev/null 2>&1") == 0;
}

bool NoUnknownFields(const gp::Message& m) {
    const gp::Reflection* r = m.GetReflection();
    if (!r->GetUnknownFields(m).empty()) return false;
    // ListFields gives only the fields that are present, so the walk follows the data and ends
    // even for self-containing types.
    std::vector<const gp::FieldDescriptor*> fields;
    r->ListFields(m, &fields);
    for (const auto* f : fields) {
        if (f->cpp_type() != gp::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (f->is_repeated()) {
            for (int i = 0; i < r->FieldSize(m, f); ++i)
                if (!NoUnknownFields(r->GetRepeatedMessage(m, f, i))) return false;
        } else if (!NoUnknownFields(r->GetMessage(m, f))) {
            return false;
        }
    }
    return true;
}

// The factory is built on the pool's address, so the pool must be declared first: it is then
// constructed earlier and destroyed later. Messages made by the factory must not outlive this
// state.
struct ProtoOracle::State {
    gp::DescriptorPool pool;
    gp::DynamicMessageFactory factory{&pool};
    std::map<std::string, std::string> names;  // full name -> schema name
};

ProtoOracle::ProtoOracle(std::unique_ptr<State> state) : state_(std::move(state)) {}
ProtoOracle::~ProtoOracle() = default;

const ProtoOracle* ProtoOracle::Game(std::string* why) {
    static std::string failure;
    // The initialiser runs once, even with several threads calling. A failed attempt is remembered
    // as null and not retried, and `failure` keeps its text for later callers.
    static const std::unique_ptr<ProtoOracle> oracle = []() -> std::unique_ptr<ProtoOracle> {
        if (!HasProtoc()) {
            failure = "protoc is not installed";
            return nullptr;
        }
        const proto::Registry& registry = ProtoSerializer::GameRegistry();
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        const fs::path dir = fs::temp_directory_path() / ("bocce-oracle-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        {
            // The enclosing block closes the stream, so the whole schema is on disk before protoc
            // opens it.
            std::ofstream out(dir / "game.proto", std::ios::binary);
            out << proto::WriteProtoSchema(registry, kPackage);
        }
        const std::string cmd =
            "cd '" + dir.string() + "' && protoc --descriptor_set_out=game.pb game.proto 2> err";
        const bool compiled = std::system(cmd.c_str()) == 0;
        gp::FileDescriptorSet set;
        const bool parsed = compiled && set.ParseFromString(ReadAll(dir / "game.pb"));
        // Both game.pb and the error text have to be read before the folder is removed below.
        failure = compiled ? std::string() : ReadAll(dir / "err");
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing and losing the compiled
        // result.
        fs::remove_all(dir, ec);
        if (!parsed) return nullptr;
        auto state = std::make_unique<State>();
        for (const auto& file : set.file())
            if (!state->pool.BuildFile(file)) return nullptr;
        state->names = proto::ProtoSchemaNames(registry);
        // The constructor is private, so std::make_unique could not call it; this lambda can,
        // being inside a member function.
        return std::unique_ptr<ProtoOracle>(new ProtoOracle(std::move(state)));
    }();
    if (why) *why = failure;
    return oracle.get();
}

// Gives an empty string for an unknown record. New then looks up "bocce." with nothing after the
// dot, finds no type and returns null.
std::string ProtoOracle::SchemaName(std::string_view fullName) const {
    auto it = state_->names.find(std::string(fullName));
    return it == state_->names.end() ? std::string() : it->second;
}

std::unique_ptr<gp::Message> ProtoOracle::New(std::string_view fullName) const {
    const gp::Descriptor* d =
        state_->pool.FindMessageTypeByName(std::string(kPackage) + "." + SchemaName(fullName));
    if (!d) return nullptr;
    // The prototype stays with the factory; the caller owns only the new message.
    return std::unique_ptr<gp::Message>(state_->factory.GetPrototype(d)->New());
}

std::string ProtoOracle::Populated(std::string_view fullName) const {
    auto m = New(fullName);
    if (!m) return {};
    // Numbering restarts at 0 on each call, so a record gets the same values every time.
    int n = 0;
    Fill(*m, 0, n);
    // The partial form skips the check that required fields are set.
    return m->SerializePartialAsString();
}

std::optional<std::string> ProtoOracle::Reserialized(std::string_view fullName, const std::string& bytes,
                                                     bool* clean) const {
    auto m = New(fullName);
    if (!m || !m->ParsePartialFromString(bytes)) return std::nullopt;
    // Written only after a successful parse; when none is returned, the caller's flag keeps its
    // earlier value.
    if (clean) *clean = NoUnknownFields(*m);
    return m->SerializePartialAsString();
}

std::optional<std::string> RegistryRoundTrip(std::string_view fullName, const std::string& bytes) {
    const proto::Registry::Entry* e = GameEntry(fullName);
    if (!e) return std::nullopt;
    std::any record = e->readAny({}, bytes);
    std::string out;
    // An empty std::any means that the bytes did not decode. If writing fails, whatever reached
    // `out` is dropped.
    if (!record.has_value() || !e->writeAny(record, out)) return std::nullopt;
    return out;
}

}  // namespace testsupport
