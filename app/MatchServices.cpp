// The services the match's settings and results are reached through.
#include "app/Boot.h"
#include "foundation/Services.h"
#include "match/CareerWinDialog.h"

namespace app {

void InstallMatchServices() {
    static CareerWinDialogDisplay careerResults;
    Service<CareerResultDisplay>::Install(careerResults);
}

}  // namespace app
