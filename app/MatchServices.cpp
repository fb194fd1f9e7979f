// The services the match's settings and results are reached through, and the bench's match copies.
#include "app/Boot.h"
#include "app/LocalMatchScene.h"
#include "foundation/Services.h"
#include "match/CareerWinDialog.h"

namespace app {

void InstallMatchServices() {
    static CareerWinDialogDisplay careerResults;
    Service<CareerResultDisplay>::Install(careerResults);
    static BenchMatchCopies benchCopies;
    Service<GameScreenCopies>::Install(benchCopies);
}

}  // namespace app
