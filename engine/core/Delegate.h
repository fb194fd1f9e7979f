#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class Signature>
class Delegate;

// A multicast callback. Handlers run in the order they were added. A handler may add or remove
// handlers (itself included) while the delegate is being invoked: removed ones are not called
// afterwards, added ones wait for the next invocation.
template <class... Args>
class Delegate<void(Args...)> {
public:
    using Token = uint64_t;
    using Function = std::function<void(Args...)>;

    Delegate() = default;
    Delegate(const Delegate& other) : entries_(std::make_shared<std::vector<Entry>>(*other.entries_)) {}
    Delegate& operator=(const Delegate& other) {
        if (this != &other) entries_ = std::make_shared<std::vector<Entry>>(*other.entries_);
        return *this;
    }
    Delegate(Delegate&&) noexcept = default;
    Delegate& operator=(Delegate&&) noexcept = default;

    Token Add(Function fn) {
        if (!fn) return 0;
        Token token = ++nextToken_;
        Mutable().push_back(Entry{token, std::move(fn), nullptr, {}});
        return token;
    }

    // Adds obj->method; the same pair can later be removed with Remove(obj, method).
    template <class T, class R>
    Token Add(T* obj, R (T::*method)(Args...)) {
        Token token = ++nextToken_;
        Mutable().push_back(Entry{token, [obj, method](Args... a) { (obj->*method)(a...); },
                                  static_cast<const void*>(obj), MethodKey(method)});
        return token;
    }

    bool Remove(Token token) {
        auto& v = Mutable();
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it->token == token) {
                v.erase(it);
                return true;
            }
        }
        return false;
    }

    // Removes the last added entry for obj->method.
    template <class T, class R>
    bool Remove(T* obj, R (T::*method)(Args...)) {
        auto key = MethodKey(method);
        auto& v = Mutable();
        for (auto it = v.rbegin(); it != v.rend(); ++it) {
            if (it->target == static_cast<const void*>(obj) && it->method == key) {
                v.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    // Removes every handler bound to obj.
    void RemoveAll(const void* obj) {
        auto& v = Mutable();
        std::erase_if(v, [&](const Entry& e) { return e.target == obj; });
    }

    void Clear() { entries_ = std::make_shared<std::vector<Entry>>(); }
    bool Empty() const { return entries_->empty(); }
    size_t Count() const { return entries_->size(); }
    explicit operator bool() const { return !Empty(); }

    void Invoke(Args... args) const {
        // Snapshot the list; skip handlers removed during the call.
        auto snapshot = entries_;
        for (const auto& e : *snapshot) {
            if (!Contains(e.token)) continue;
            e.fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Token token;
        Function fn;
        const void* target;
        std::vector<unsigned char> method;
    };

    template <class M>
    static std::vector<unsigned char> MethodKey(M method) {
        std::vector<unsigned char> key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    bool Contains(Token token) const {
        for (const auto& e : *entries_)
            if (e.token == token) return true;
        return false;
    }

    // Copy-on-write, so an invocation's snapshot stays valid while handlers change the list.
    std::vector<Entry>& Mutable() {
        if (entries_.use_count() > 1) entries_ = std::make_shared<std::vector<Entry>>(*entries_);
        return *entries_;
    }

    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    Token nextToken_ = 0;
};

}  // namespace engine
