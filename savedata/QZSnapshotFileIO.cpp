#include "savedata/QZSnapshotFileIO.h"

void QZSnapshotFileIO::Written(const std::string& /*path*/) { owner_.UpdateSnapshot(); }
