#pragma once
// Sets every field of a record to a value that is written: numbers, flags and texts at non-default
// values, enumerations at their last member, nested records and lists filled in turn down to `depth`.
#include <string>

#include "savedata/records/ProtoCodec.h"

namespace benchrec {

template <proto::Record R>
void FillEvery(R& r, int depth);

namespace detail {

template <class T>
T Sample(int number, int depth) {
    if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_same_v<T, int32_t>)
        return 3 * number + 1;
    else if constexpr (std::is_same_v<T, int64_t>)
        return 638000000000000000 + number;  // a time in ticks
    else if constexpr (std::is_same_v<T, float>)
        return 0.25f * float(number);
    else if constexpr (std::is_same_v<T, double>)
        return 0.5 * number;
    else if constexpr (std::is_same_v<T, std::string>)
        return "value_of_field_" + std::to_string(number) + "_x";
    else if constexpr (std::is_enum_v<T>)
        return T(proto_enum_info(T{}).count - 1);
    else {
        T r;
        FillEvery(r, depth);
        return r;
    }
}

}  // namespace detail

template <proto::Record R>
void FillEvery(R& r, int depth) {
    proto::detail::EachField(R::proto_field_list(), [&](auto f) {
        using F = decltype(f);
        using Traits = proto::detail::KindTraits<typename F::kind>;
        using T = typename Traits::element;
        auto& v = r.*(F::member);
        if constexpr (Traits::what == proto::detail::What::List) {
            if (!proto::Record<T> || depth > 0) {
                std::vector<T> list;
                for (int i = 0; i < 2; ++i) list.push_back(detail::Sample<T>(F::number + i, depth - 1));
                v = list;
            }
        } else if constexpr (Traits::what == proto::detail::What::Message) {
            if (depth > 0) v = detail::Sample<T>(F::number, depth - 1);
        } else {
            v = detail::Sample<T>(F::number, depth);
        }
        return true;
    });
}

}  // namespace benchrec
