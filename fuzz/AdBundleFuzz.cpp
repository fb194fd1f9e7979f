// Any bytes read as an ad bundle (a download of the bundle server, or the cache file): the reader must
// give a bundle or refuse the bytes with AdBundle::BundleError, never read or write outside its buffers
// (the sanitizers), and never unpack more than its limits allow (the run's malloc and RSS limits).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/ImageCodec.h"
#include "engine/core/Log.h"
#include "platform/AdBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    try {
        AdBundle::Bundle bundle =
            AdBundle::BundleFromStream(std::string_view(reinterpret_cast<const char*>(data), size));
        if (bundle.texture && (bundle.texture->width > engine::ImageCodec::kMaxSide ||
                               bundle.texture->height > engine::ImageCodec::kMaxSide))
            __builtin_trap();
    } catch (const AdBundle::BundleError&) {
    }
    return 0;
}
