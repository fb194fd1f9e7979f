#include "backend/IdRequest.h"

#include "backend/UrlBuilder.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZ.h"
#include "foundation/QZUID.h"
#include "profile/QZPlayerSettings.h"

using IdRequest = QZServerRequestsBackend::IdRequest;

namespace {

std::optional<std::string> SocialIdForApp() {
    const ConfigBase* config = ConfigBase::TryInstance();
    const std::string suffix = config ? config->facebookAppPlayerSuffix : std::string();
    const PlayerModel& model = QZPlayerSettings::instance().Model();
    if (QZ::HasText(model.facebookPlayerId)) return *model.facebookPlayerId + suffix;
    if (QZ::HasText(model.applePlayerId)) return *model.applePlayerId + "-apl-" + suffix;
    return std::nullopt;
}

}  // namespace

IdRequest::IdRequest() : installId(QZUID::InstallId()), fbIdForApp(SocialIdForApp()) {
    // Without a configuration the URL can't be made either; the request then fails when it is run.
    if (const QZServerConstants* constants = QZServerConstants::instance()) app = constants->appName;
}

std::string IdRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.getIdUrlPath);
    builder.addParams("installId", installId).addParams("app", app);
    // An absent fbIdForApp is not "", so it is added and the signer leaves it out with its log line.
    if (fbId != "") builder.addParams("fbId", fbId);
    if (fbIdForApp != "") builder.addParams("fbIdForApp", fbIdForApp);
    if (gId != "") builder.addParams("gId", gId);
    return builder.SignWith(constants);
}

void IdRequest::AnswerWith(const std::string& pid) {
    Pid answer;
    answer.pid = pid;
    SetResponse(std::move(answer));
    status = RequestStatus::Success;
}
