#pragma once
// Collects what the log writes while it lives (the log's file goes to a temp file), so a test
// can check that bad input was reported, and how.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"

namespace hf::test {

class LogCapture {
public:
    LogCapture()
        : path_(std::filesystem::temp_directory_path() /
                ("hf-log-capture-" + std::to_string(getpid()) + "-" + std::to_string(counter_++) + ".log")) {
        std::filesystem::remove(path_);
        Log::SetQuiet(true);
        Log::SetFile(path_.string());
    }
    ~LogCapture() {
        Log::SetFile({});
        Log::SetQuiet(false);
        std::filesystem::remove(path_);
    }
    std::string Text() const {
        std::ifstream in(path_);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    bool Has(std::string_view part) const { return Text().find(part) != std::string::npos; }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

}  // namespace hf::test
