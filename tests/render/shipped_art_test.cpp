// The game's own art, animations and the executable's refusal of damaged art.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/paths.h"
#include "platform/render/animator_controller.h"
#include "platform/render/sprite_atlas.h"

namespace hf {
namespace {

namespace fs = std::filesystem;

// Checks the links between two sets of files: each animation state that names a sprite must find
// it in the atlas, with enough frames.
TEST(ShippedArt, EverySpriteAndControllerLoadsAndControllersNameRealSprites) {
    SpriteAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.LoadDirectory(AssetPath("sprites"), &error)) << error;
    ASSERT_TRUE(AnimatorControllers::LoadDirectory(AssetPath("anim"), &error)) << error;
    for (auto& entry : fs::recursive_directory_iterator(AssetPath("anim"))) {
        if (entry.path().extension() != ".toml") continue;
        // Controllers are looked up by their path below the anim folder, without extension and
        // with forward slashes: hero/walk.toml becomes "hero/walk".
        std::string name = fs::relative(entry.path(), AssetPath("anim")).replace_extension().generic_string();
        auto c = AnimatorControllers::Find(name);
        ASSERT_TRUE(c) << name;
        for (const AnimationState& s : c->states) {
            if (s.sprite.empty()) continue;
            const Sprite* sprite = atlas.Find(s.sprite);
            ASSERT_TRUE(sprite) << name << " state " << s.name << " names a missing sprite " << s.sprite;
            // Frame indices count from 0, so a sprite of four frames allows 3 at most.
            for (int f : s.frames) EXPECT_LT(f, sprite->FrameCount()) << name << " state " << s.name;
        }
    }
}

struct GameRun {
    int exitCode;
    std::string err;
};

GameRun RunWithAssets(const fs::path& assets) {
    // The order of the redirections matters: stderr first joins the pipe, then stdout alone goes
    // to /dev/null. Swapped, both would be discarded and err would stay empty.
    std::string cmd = "HORDEFALL_ASSETS=" + assets.string() + " " + std::string(HF_BINARY_DIR) +
                      "/hordefall --headless --seconds 0 --data-dir " + (assets / "data-out").string() +
                      " 2>&1 >/dev/null";
    GameRun r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.err.append(buf.data(), n);
    int status = pclose(p);
    // An exit code exists only after a normal exit; a game ended by a signal gives -1, as does a
    // failed popen.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(ShippedArt, DamagedArtStopsTheGameWithItsFileAndLine) {
    fs::path dir = fs::temp_directory_path() / "hf-bad-art";
    fs::remove_all(dir);
    fs::create_directories(dir / "sprites/hero");
    fs::copy(AssetPath("lang"), dir / "lang");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts. Its seventh line, "kq", uses a letter the palette lacks.
    std::ofstream(dir / "sprites/hero/bad.sprite") << "sprite hero/bad\nsize 2 2\npalette\n  k 000000\nframe\nkk\nkq\n";
    GameRun r = RunWithAssets(dir);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("sprites/hero/bad.sprite:7"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("'q' is not in the palette"), std::string::npos) << r.err;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hf
