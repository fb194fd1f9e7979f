#pragma once
#include <optional>
#include <string>

// Random identifiers, and the one identifier of this installation kept in "qzuid.txt".
class QZUID {
public:
    static inline const std::string filePath = "qzuid.txt";

    // None until the install identifier is first asked for.
    static inline std::optional<std::string> uid;

    // 36 characters: lower-case hex digit groups 8-4-4-4-12.
    static std::string NewGuid();
    // Read from the file, or made and written when the file is missing or empty. Storage failures are
    // logged; the identifier held in memory is returned regardless.
    static std::string InstallId();
    // Writes uid to the file; a failure is logged.
    static void Save();
};
