#include "sound/music_controller.h"

#include "audio_test_support.h"

namespace hf {
namespace {

class MusicControllerTest : public test::AudioTest {
protected:
    MusicControllerTest() {
        for (const char* id : {"first", "second", "third"}) tracks.push_back(FakeClip(id, 3.0f));
        tracks[1]->name = "Second Song";
    }

    MusicController& MakePlayer(std::vector<const AudioClip*> others) {
        GameObject& o = scene().CreateObject("Music");
        AudioSource& source = o.Add<AudioSource>();
        source.bus = Bus::Music;
        MusicController& music = o.Add<MusicController>();
        music.audioSrc = &source;
        music.startClip = tracks[0].get();
        music.otherClips = std::move(others);
        return music;
    }

    // The tracks the music source started, in order, with the frame each began.
    std::vector<PlayRecord> Songs() const {
        std::vector<PlayRecord> out;
        for (const PlayRecord& r : audio->Played())
            if (!r.oneShot) out.push_back(r);
        return out;
    }

    std::vector<std::unique_ptr<AudioClip>> tracks;
};

TEST_F(MusicControllerTest, ChainNeverRepeatsATrackAndWaitsTwoRealSeconds) {
    MusicController& music = MakePlayer({tracks[0].get(), tracks[1].get(), tracks[2].get()});
    Step();
    ASSERT_EQ(music.lastPlayedSong, tracks[0].get());
    EXPECT_EQ(music.songNameText, "♪ first");

    engine.time.timeScale = 0;  // paused the whole time: the gaps are real time
    Step(50 * 200);             // 200 s: about 40 tracks of 3 s plus 2 s gaps
    std::vector<PlayRecord> songs = Songs();
    ASSERT_GT(songs.size(), 30u);
    for (size_t i = 1; i < songs.size(); ++i) {
        EXPECT_NE(songs[i].clip, songs[i - 1].clip) << "track " << i;
        // 3 s of track and 2 s of gap at 50 frames a second, give or take the frame a wait ends in.
        EXPECT_NEAR(double(songs[i].frame - songs[i - 1].frame), 250.0, 2.0) << "track " << i;
    }
    EXPECT_EQ(music.songNameText, "♪ " + music.lastPlayedSong->name);
}

TEST_F(MusicControllerTest, ShowsTheNameOfTheTrackPlaying) {
    MusicController& music = MakePlayer({tracks[1].get(), tracks[0].get()});
    Step(50 * 5 + 5);
    ASSERT_EQ(music.lastPlayedSong, tracks[1].get());  // the only track other than the first
    EXPECT_EQ(music.songNameText, "♪ Second Song");
}

TEST_F(MusicControllerTest, AReviveStartsAFreshChainThatMayRepeatTheLastTrack) {
    MusicController& music = MakePlayer({tracks[0].get(), tracks[1].get()});
    Step();
    int repeats = 0;
    for (int death = 0; death < 20; ++death) {
        const AudioClip* before = music.lastPlayedSong;
        music.StopAllRoutines();  // the hero died
        music.audioSrc->Stop();
        Step(10);
        music.PlayNewSong();
        EXPECT_TRUE(music.audioSrc->IsPlaying());
        repeats += music.lastPlayedSong == before;
    }
    EXPECT_GT(repeats, 0);
    EXPECT_LT(repeats, 20);
    // The fresh chain hands over as the first one did.
    size_t before = Songs().size();
    Step(50 * 6);
    EXPECT_EQ(Songs().size(), before + 1);
}

TEST_F(MusicControllerTest, OneTrackToChooseFromRepeatsInsteadOfHanging) {
    MusicController& music = MakePlayer({tracks[0].get(), tracks[0].get()});
    Step(50 * 12);
    EXPECT_EQ(Songs().size(), 3u);
    EXPECT_EQ(music.lastPlayedSong, tracks[0].get());
}

TEST_F(MusicControllerTest, ThePlayerUsesTheGamesTracks) {
    std::vector<const AudioClip*> levels;
    for (const AudioClip* t : audio->Tracks())
        if (t->id.starts_with("level_")) levels.push_back(t);
    ASSERT_GE(levels.size(), 4u);
    MusicController& music = MakePlayer(levels);
    music.startClip = levels[0];
    Step();
    EXPECT_EQ(music.songNameText, "♪ " + levels[0]->name);
    EXPECT_TRUE(music.audioSrc->IsPlaying());
}

}  // namespace
}  // namespace hf
