#include "backend/QZPrizesBackend.h"

void QZPrizesBackend::ReloadModel() {
    std::optional<WinningsDAO> loaded = file.Load<WinningsDAO>();
    winningsModel = loaded ? std::move(*loaded) : WinningsDAO{};
    if (!loaded) file.SaveFresh(winningsModel);
}
