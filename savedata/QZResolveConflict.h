#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "foundation/QZDebug.h"

// Tells whether two list elements are one entry and merges such a pair.
template <class T>
class IMergeInterface {
public:
    virtual ~IMergeInterface() = default;
    virtual bool MyEquals(const T& a, const T& b) const = 0;
    virtual T MyResolver(const T& a, const T& b) const = 0;
};

// The merge primitives of the cloud copy ("remote") and the local record. Ties go to local.
class QZResolveConflict {
public:
    // Remote's elements then local's, with every entry that occurs more than once merged into its first
    // occurrence; a removed duplicate's place is taken by the last element. The inputs are not changed.
    template <class T>
    static std::optional<std::vector<T>> ResolveConflictMerge(const std::optional<std::vector<T>>& remote,
                                                              const std::optional<std::vector<T>>& local,
                                                              const IMergeInterface<T>& merger) {
        if (!remote || remote->empty()) {
            QZDebug::DebugLog("remote null");
            return local;
        }
        if (!local || local->empty()) {
            QZDebug::DebugLog("local null");
            return remote;
        }
        std::vector<T> list = *remote;
        list.insert(list.end(), local->begin(), local->end());
        size_t last = list.size() - 1;
        for (size_t i = 0; i < last; ++i) {
            size_t j = i + 1;
            while (j <= last) {
                if (!merger.MyEquals(list[i], list[j])) {
                    ++j;
                    continue;
                }
                list[i] = merger.MyResolver(list[i], list[j]);
                if (j != last) list[j] = std::move(list[last]);
                list.pop_back();
                --last;
            }
        }
        return list;
    }

    template <class T>
    static T ResolveConflictTakeMax(const T& remote, const T& local) {
        return remote > local ? remote : local;
    }
    template <class T>
    static T ResolveConflictTakeMin(const T& remote, const T& local) {
        return remote < local ? remote : local;
    }

    template <class T>
    static std::optional<T> ResolveConflictTakeLocalClassIfNotNull(const std::optional<T>& remote,
                                                                   const std::optional<T>& local) {
        return local ? local : remote;
    }
    template <class T>
    static std::optional<T> ResolveConflictTakeRemoteClassIfNotNull(const std::optional<T>& remote,
                                                                    const std::optional<T>& local) {
        return remote ? remote : local;
    }

    template <class T>
    static std::optional<std::vector<T>> ResolveConflictTakeLocalListIfNotEmpty(
        const std::optional<std::vector<T>>& remote, const std::optional<std::vector<T>>& local) {
        return local && !local->empty() ? local : remote;
    }
    template <class T>
    static std::optional<std::vector<T>> ResolveConflictTakeRemoteListIfNotEmpty(
        const std::optional<std::vector<T>>& remote, const std::optional<std::vector<T>>& local) {
        return remote && !remote->empty() ? remote : local;
    }
};
