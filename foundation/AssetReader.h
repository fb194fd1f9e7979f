#pragma once
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
struct Color;
struct Vector2;
struct Vector3;
}  // namespace engine

// Reads the authored values of a configuration asset (a JSON object) into the fields of its C++ object.
// A key that is absent leaves the field at its default; a value of the wrong kind throws Error, so a
// broken asset is refused whole instead of half-applied.
class AssetReader {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // `context` names the asset (and the nested field) in error messages.
    AssetReader(const nlohmann::json& object, std::string context);
    ~AssetReader();
    AssetReader(const AssetReader&) = delete;
    AssetReader& operator=(const AssetReader&) = delete;

    bool Has(std::string_view key) const;

    void Read(std::string_view key, bool& out) const;
    void Read(std::string_view key, int& out) const;
    void Read(std::string_view key, float& out) const;
    void Read(std::string_view key, std::string& out) const;
    void Read(std::string_view key, std::vector<std::string>& out) const;
    void Read(std::string_view key, std::vector<int>& out) const;
    // Colours and vectors as the assets write them: objects {"r","g","b","a"} and {"x","y","z"}, each
    // component optional.
    void Read(std::string_view key, engine::Color& out) const;
    void Read(std::string_view key, engine::Vector2& out) const;
    void Read(std::string_view key, engine::Vector3& out) const;

    // An enumeration stored as its number; values outside [0, count) are refused.
    template <class E>
    void ReadEnum(std::string_view key, E& out, int count) const {
        int value = static_cast<int>(out);
        ReadEnumValue(key, value, count);
        out = static_cast<E>(value);
    }

    // A nested object, read by `read` with a reader over it.
    void ReadObject(std::string_view key, const std::function<void(const AssetReader&)>& read) const;
    // A list of objects; `read` is called once per element, in order.
    void ReadObjectList(std::string_view key, const std::function<void(const AssetReader&)>& read) const;

    // Keys that no Read call asked for, nested ones as "outer.inner" (typing mistakes in the asset).
    std::vector<std::string> UnreadKeys() const;
    const std::string& Context() const { return context_; }

private:
    const nlohmann::json* Find(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view expected) const;
    void ReadEnumValue(std::string_view key, int& value, int count) const;

    const nlohmann::json& object_;
    std::string context_;
    mutable std::set<std::string, std::less<>> read_;
    mutable std::vector<std::string> nestedUnread_;  // "key.inner" of nested objects
};
