#include "backend/QZPrizesBackend.h"

void QZPrizesBackend::ReloadModel() {
    winningsModel = file.LoadOrCreate<WinningsDAO>();
}
