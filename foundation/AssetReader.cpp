/*
 * Copies typed values out of one JSON object, checking kind and range before a plain value is
 * stored. Each Read goes through Find, which returns null for an absent key and otherwise
 * remembers the key as read. Nested objects get a short-lived reader of their own, whose unread
 * keys are passed up to the parent, so UnreadKeys on the outermost reader covers the levels that
 * were visited.
 */
#include "foundation/AssetReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

// Only a reference to the JSON is kept, so the object must outlive the reader.
AssetReader::AssetReader(const nlohmann::json& object, std::string context)
    : object_(object), context_(std::move(context)) {
    if (!object_.is_object()) throw Error(context_ + ": expected a JSON object");
}

AssetReader::~AssetReader() = default;

// Does not mark the key as read: a key that is only tested here still appears in UnreadKeys.
bool AssetReader::Has(std::string_view key) const {
    return object_.contains(key);
}

const nlohmann::json* AssetReader::Find(std::string_view key) const {
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    // Marked before the caller checks the kind, since the key itself is known even if its value is
    // refused.
    read_.emplace(key);
    return &*it;
}

void AssetReader::Fail(std::string_view key, std::string_view expected) const {
    throw Error(context_ + ": field '" + std::string(key) + "' should be " + std::string(expected));
}

void AssetReader::Read(std::string_view key, bool& out) const {
    const auto* v = Find(key);
    if (!v) return;
    if (!v->is_boolean()) Fail(key, "true or false");
    out = v->get<bool>();
}

void AssetReader::Read(std::string_view key, int& out) const {
    const auto* v = Find(key);
    if (!v) return;
    // True for signed and unsigned integers but not for 3.0, which is stored as a floating-point
    // number and refused.
    if (v->is_number_integer()) {
        auto n = v->get<long long>();
        // An unsigned value beyond the long long range would turn negative in n:
        // 18446744073709551615 becomes -1 and would pass the range test below.
        if (v->is_number_unsigned() && v->get<unsigned long long>() > std::numeric_limits<int>::max())
            Fail(key, "a 32-bit whole number");
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            Fail(key, "a 32-bit whole number");
        out = static_cast<int>(n);
        return;
    }
    Fail(key, "a whole number");
}

void AssetReader::Read(std::string_view key, float& out) const {
    const auto* v = Find(key);
    if (!v) return;
    if (!v->is_number()) Fail(key, "a number");
    double d = v->get<double>();
    // Tested as a double, because 1e39 is finite there but does not fit a float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail(key, "a finite number");
    out = static_cast<float>(d);
}

void AssetReader::Read(std::string_view key, std::string& out) const {
    const auto* v = Find(key);
    if (!v) return;
    // A null counts as an empty text here, whereas the number and boolean reads refuse it.
    if (v->is_null()) {
        out.clear();
        return;
    }
    if (!v->is_string()) Fail(key, "a text");
    out = v->get<std::string>();
}

void AssetReader::Read(std::string_view key, std::vector<std::string>& out) const {
    const auto* v = Find(key);
    if (!v) return;
    if (!v->is_array()) Fail(key, "a list of texts");
    // Gathered in a local list first, so a bad element throws while out still has its old
    // contents.
    std::vector<std::string> values;
    for (const auto& e : *v) {
        if (!e.is_string()) Fail(key, "a list of texts");
        values.push_back(e.get<std::string>());
    }
    out = std::move(values);
}

void AssetReader::Read(std::string_view key, std::vector<int>& out) const {
    const auto* v = Find(key);
    if (!v) return;
    if (!v->is_array()) Fail(key, "a list of whole numbers");
    std::vector<int> values;
    for (const auto& e : *v) {
        if (!e.is_number_integer()) Fail(key, "a list of whole numbers");
        auto n = e.get<long long>();
        // The unsigned test guards against the same wrap to a negative number as in the single int
        // read.
        if ((e.is_number_unsigned() && e.get<unsigned long long>() > std::numeric_limits<int>::max()) ||
            n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            Fail(key, "a list of 32-bit whole numbers");
        values.push_back(static_cast<int>(n));
    }
    out = std::move(values);
}

void AssetReader::Read(std::string_view key, engine::Color& out) const {
    // Components are read straight into out, so an absent one keeps its present value: {"r": 1}
    // changes only r.
    ReadObject(key, [&out](const AssetReader& c) {
        c.Read("r", out.r);
        c.Read("g", out.g);
        c.Read("b", out.b);
        c.Read("a", out.a);
    });
}

void AssetReader::Read(std::string_view key, engine::Vector2& out) const {
    ReadObject(key, [&out](const AssetReader& v) {
        v.Read("x", out.x);
        v.Read("y", out.y);
    });
}

void AssetReader::Read(std::string_view key, engine::Vector3& out) const {
    ReadObject(key, [&out](const AssetReader& v) {
        v.Read("x", out.x);
        v.Read("y", out.y);
        v.Read("z", out.z);
    });
}

// Starts from the current value, so the range test also applies to the default when the key is
// absent. With a count of 3, the values 0 to 2 pass.
void AssetReader::ReadEnumValue(std::string_view key, int& value, int count) const {
    int n = value;
    Read(key, n);
    if (n < 0 || n >= count) Fail(key, "a number from 0 to " + std::to_string(count - 1));
    value = n;
}

void AssetReader::ReadObject(std::string_view key,
                             const std::function<void(const AssetReader&)>& read) const {
    const auto* v = Find(key);
    if (!v) return;
    if (!v->is_object()) Fail(key, "an object");
    AssetReader nested(*v, context_ + "." + std::string(key));
    read(nested);
    // The nested reader ends with this call, so its unread keys are saved now, prefixed with the
    // outer key.
    for (auto& k : nested.UnreadKeys()) nestedUnread_.push_back(std::string(key) + "." + k);
}

void AssetReader::ReadObjectList(std::string_view key,
                                 const std::function<void(const AssetReader&)>& read) const {
    const auto* v = Find(key);
    if (!v) return;
    if (!v->is_array()) Fail(key, "a list of objects");
    for (size_t i = 0; i < v->size(); ++i) {
        const auto& e = (*v)[i];
        // Checked element by element, so read has already run for the elements before a bad one.
        if (!e.is_object()) Fail(key, "a list of objects");
        // The index goes into both error contexts and unread names, as in "items[2].cost".
        std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        AssetReader nested(e, context_ + "." + where);
        read(nested);
        for (auto& k : nested.UnreadKeys()) nestedUnread_.push_back(where + "." + k);
    }
}

// Lists this object's own unread keys first, then those saved from nested readers. A nested object
// that was never asked for appears only under its outer key, as nothing looked inside it.
std::vector<std::string> AssetReader::UnreadKeys() const {
    std::vector<std::string> out;
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!read_.count(it.key())) out.push_back(it.key());
    out.insert(out.end(), nestedUnread_.begin(), nestedUnread_.end());
    return out;
}
