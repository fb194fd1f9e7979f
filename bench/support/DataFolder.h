#pragma once
// A data folder of its own for a benchmark's game: made empty, made the game's, removed at the end.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Application.h"

namespace benchsupport {

class DataFolder {
public:
    explicit DataFolder(const std::string& kind) {
        namespace fs = std::filesystem;
        static int made = 0;
        path_ = fs::temp_directory_path() /
                ("bocce-bench-" + kind + std::to_string(::getpid()) + "-" + std::to_string(++made));
        fs::remove_all(path_);
        fs::create_directories(path_);
        engine::Application::SetDataPath(path_);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace benchsupport
