// Renders every clip and track to WAV files for listening, when HF_AUDIO_DUMP names a folder:
//   HF_AUDIO_DUMP=/tmp/sounds ./hordefall_tests --gtest_filter='AudioDump.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/clip_library.h"
#include "platform/audio/wav_file.h"
#include "platform/core/paths.h"

namespace hf {
namespace {

TEST(AudioDump, WritesEveryClipWhenAsked) {
    const char* dir = std::getenv("HF_AUDIO_DUMP");
    if (!dir || !*dir) GTEST_SKIP() << "set HF_AUDIO_DUMP to a folder to write the game's sounds as WAV";
    std::filesystem::create_directories(dir);
    ClipLibrary library;
    library.Load(AssetPath("sounds"), AssetPath("music"));
    library.RenderAll();
    std::vector<const AudioClip*> all = library.Clips();
    for (const AudioClip* t : library.Tracks()) all.push_back(t);
    for (const AudioClip* clip : all) {
        ASSERT_TRUE(clip->Ready()) << clip->id;
        EXPECT_TRUE(WriteWav(std::string(dir) + "/" + clip->id + ".wav", clip->pcm)) << clip->id;
    }
}

}  // namespace
}  // namespace hf
