#include "platform/core/paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace hf {

namespace fs = std::filesystem;

static fs::path ExeDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

const std::string& AssetDir() {
    static const std::string dir = [] {
        if (const char* env = std::getenv("HORDEFALL_ASSETS"); env && *env) return std::string(env);
        fs::path beside = ExeDir() / "assets";
        if (fs::is_directory(beside)) return beside.string();
        return std::string(HF_SOURCE_ASSETS);
    }();
    return dir;
}

std::string AssetPath(std::string_view relative) {
    return AssetDir() + "/" + std::string(relative);
}

bool StaysInside(const std::string& folder, std::string_view relative, std::string* why) {
    auto fail = [&](const char* what) {
        if (why) *why = what;
        return false;
    };
    if (relative.empty()) return fail("an empty name");
    if (relative.front() == '/') return fail("an absolute path");
    for (unsigned char c : relative)
        if (c < 0x20 || c == 0x7f || c == '\\') return fail("a control character or backslash");
    for (size_t start = 0; start <= relative.size();) {
        size_t slash = relative.find('/', start);
        std::string_view part =
            relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return fail("a '..' part");
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // A link inside the folder may still point out of it.
    std::error_code ec;
    fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return fail("a folder that cannot be resolved");
    fs::path target = fs::weakly_canonical(base / fs::path(std::string(relative)), ec);
    if (ec) return fail("a path that cannot be resolved");
    auto [b, t] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    if (b != base.end()) return fail("a link that leads out of the folder");
    return true;
}

const std::string& FontDir() {
    static const std::string dir = [] {
        fs::path beside = ExeDir() / "fonts";
        if (fs::exists(beside / "DejaVuSans.ttf")) return beside.string();
        return std::string("/usr/share/fonts/truetype/dejavu");
    }();
    return dir;
}

}  // namespace hf
