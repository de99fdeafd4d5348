/*
 * Finds the asset and font folders, looking beside the running executable before the fixed
 * fallbacks, and keeps each answer for the life of the process.
 */
#include "platform/core/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace hf {

namespace fs = std::filesystem;

static fs::path ExeDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable link the working directory stands in.
    return ec ? fs::current_path() : exe.parent_path();
}

const std::string& AssetDir() {
    static const std::string dir = [] {
        // A variable set to empty counts as unset.
        if (const char* env = std::getenv("HORDEFALL_ASSETS"); env && *env) return std::string(env);
        fs::path beside = ExeDir() / "assets";
        if (fs::is_directory(beside)) return beside.string();
        return std::string(HF_SOURCE_ASSETS);
    }();
    return dir;
}

std::string AssetPath(std::string_view relative) { return AssetDir() + "/" + std::string(relative); }

const std::string& FontDir() {
    static const std::string dir = [] {
        fs::path beside = ExeDir() / "fonts";
        // Tests for the font itself, so an empty fonts folder is passed over.
        if (fs::exists(beside / "DejaVuSans.ttf")) return beside.string();
        return std::string("/usr/share/fonts/truetype/dejavu");
    }();
    return dir;
}

}  // namespace hf
