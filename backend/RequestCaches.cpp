#include "backend/RequestCaches.h"

#include "engine/core/ResetSlot.h"

namespace {

class NoCaches final : public RequestCaches {
public:
    std::optional<std::string> GetBytes(CacheStategy, const std::string&) override { return std::nullopt; }
    void PutBytes(CacheStategy, const std::string&, const std::string&, TimeSpan) override {}
    std::shared_ptr<engine::Texture> GetImage(const std::string&) override { return nullptr; }
    void PutImage(const std::string&, std::shared_ptr<engine::Texture>, TimeSpan, bool) override {}
};

std::unique_ptr<RequestCaches>& Installed() {
    static auto* installed = engine::NewResetSlot<std::unique_ptr<RequestCaches>>();
    return *installed;
}

}  // namespace

RequestCaches& RequestCaches::Current() {
    static NoCaches none;
    auto& installed = Installed();
    return installed ? *installed : none;
}

void RequestCaches::SetForTests(std::unique_ptr<RequestCaches> caches) {
    Installed() = std::move(caches);
}
