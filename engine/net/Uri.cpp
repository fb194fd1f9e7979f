/*
 * Resolves URL references and percent-encodes query values by plain string work. Resolve splits
 * both texts into Parts, chooses for each part whether the base or the reference supplies it, and
 * joins the result again. Parts keep absent and empty apart up to that join, so a reference "a?"
 * keeps its question mark. Nothing is validated or decoded: malformed text is split by the same
 * rules.
 */
#include "engine/net/Uri.h"

#include <optional>

namespace engine::net {

namespace {

// The five parts of a URI reference (RFC 3986, appendix B); a part that is absent differs from an empty one.
struct Parts {
    std::optional<std::string> scheme, authority, query, fragment;
    std::string path;
};

Parts Split(std::string_view text) {
    Parts parts;
    // A colon ends a scheme only when it comes before any slash, question mark or hash: "a/b:c"
    // stops at the slash and stays a path.
    size_t colon = text.find_first_of(":/?#");
    if (colon != std::string_view::npos && colon > 0 && text[colon] == ':') {
        parts.scheme = std::string(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        size_t end = text.find_first_of("/?#", 2);
        parts.authority = std::string(text.substr(2, end == std::string_view::npos ? end : end - 2));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    }
    // The fragment is cut off before the query is looked for, so a question mark after the hash
    // stays in the fragment.
    size_t hash = text.find('#');
    if (hash != std::string_view::npos) {
        parts.fragment = std::string(text.substr(hash + 1));
        text = text.substr(0, hash);
    }
    size_t question = text.find('?');
    if (question != std::string_view::npos) {
        parts.query = std::string(text.substr(question + 1));
        text = text.substr(0, question);
    }
    parts.path = std::string(text);
    return parts;
}

// Section 5.2.4.
std::string RemoveDotSegments(std::string in) {
    std::string out;
    // Each round shortens in, so the loop ends. For "/a/b/../c", out grows to "/a/b", then "/../c"
    // becomes "/c" and out is cut back to "/a", which gives "/a/c".
    while (!in.empty()) {
        if (in.starts_with("../")) {
            in.erase(0, 3);
        } else if (in.starts_with("./")) {
            in.erase(0, 2);
        } else if (in.starts_with("/./")) {
            in.erase(0, 2);
        } else if (in == "/.") {
            in = "/";
        } else if (in.starts_with("/../") || in == "/..") {
            in = in.size() == 3 ? "/" : in.substr(3);
            size_t last = out.rfind('/');
            out.erase(last == std::string::npos ? 0 : last);
        } else if (in == "." || in == "..") {
            in.clear();
        } else {
            size_t next = in.find('/', 1);
            out += in.substr(0, next);
            in.erase(0, next == std::string::npos ? in.size() : next);
        }
    }
    return out;
}

// Section 5.2.3.
std::string Merge(const Parts& base, const std::string& path) {
    if (base.authority && base.path.empty()) return "/" + path;
    size_t last = base.path.rfind('/');
    return last == std::string::npos ? path : base.path.substr(0, last + 1) + path;
}

}  // namespace

std::string Uri::Resolve(std::string_view baseText, std::string_view referenceText) {
    Parts base = Split(baseText);
    Parts r = Split(referenceText);
    Parts t;
    if (r.scheme) {
        t = r;
        t.path = RemoveDotSegments(r.path);
    } else {
        if (r.authority) {
            t.authority = r.authority;
            t.path = RemoveDotSegments(r.path);
            t.query = r.query;
        } else {
            if (r.path.empty()) {
                t.path = base.path;
                t.query = r.query ? r.query : base.query;
            } else {
                t.path = RemoveDotSegments(r.path.starts_with('/') ? r.path : Merge(base, r.path));
                t.query = r.query;
            }
            t.authority = base.authority;
        }
        t.scheme = base.scheme;
    }
    t.fragment = r.fragment;
    // Section 5.3.
    std::string out;
    if (t.scheme) out += *t.scheme + ":";
    if (t.authority) out += "//" + *t.authority;
    out += t.path;
    if (t.query) out += "?" + *t.query;
    if (t.fragment) out += "#" + *t.fragment;
    return out;
}

std::string Uri::EscapeDataString(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Unsigned, so that c >> 4 stays within 0 to 15 for bytes above 127: 0xC3 becomes "%C3".
    for (unsigned char c : value) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace engine::net
