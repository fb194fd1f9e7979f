/*
 * Orders the registered types and gives each a key, which is its index in entries_. The
 * constructor sorts first, then skips repeated types while filling both lookup tables, so they
 * agree on every key. Keys follow from the sorted names: adding a type shifts the keys of those
 * after it.
 */
#include "savedata/records/ProtoRegistry.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace proto {

namespace {
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
}  // namespace

bool FullNameLess(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char x = Lower(a[i]), y = Lower(b[i]);
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Reached when the names differ at most in case: "Card" then comes before "card".
    return a < b;
}

int detail::NextTypeSlot() {
    static std::atomic<int> next{0};
    return next++;
}

Registry::Registry(std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return FullNameLess(a.fullName, b.fullName); });
    for (auto& e : entries) {
        if (keys_.count(std::type_index(*e.type))) continue;  // listed by two folders: one entry
        // Sorting has put equal names side by side, so comparing with the last entry is enough.
        // Both types stay registered.
        if (!entries_.empty() && entries_.back().fullName == e.fullName)
            engine::Log::Warning("Two record types share the full name " + std::string(e.fullName));
        keys_.emplace(std::type_index(*e.type), int(entries_.size()));
        if (e.typeSlot >= 0) {
            if (size_t(e.typeSlot) >= keyOfSlot_.size()) keyOfSlot_.resize(size_t(e.typeSlot) + 1, -1);
            keyOfSlot_[size_t(e.typeSlot)] = int(entries_.size());
        }
        entries_.push_back(e);
    }
}

int Registry::KeyOf(const std::type_info& type) const {
    auto it = keys_.find(std::type_index(type));
    return it == keys_.end() ? -1 : it->second;
}

}  // namespace proto
