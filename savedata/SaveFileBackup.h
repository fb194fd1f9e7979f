#pragma once
#include <string>

class QZFileIO;

// Keeps the bytes of a save file that exists but could not be decoded, before its owner writes a fresh
// record over it: they go to the file's name + ".bad" (one copy; a later failure replaces it), so a
// corrupt or newer-format save can still be recovered by hand.
class SaveFileBackup {
public:
    static constexpr const char* kSuffix = ".bad";

    // True when a copy was kept. A missing file is left alone; every failure is logged, never thrown.
    static bool KeepUndecodable(const std::string& filename);
    static bool KeepUndecodable(const std::string& filename, QZFileIO& fileIO);
};
