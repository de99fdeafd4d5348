/*
 * Assembles a playable level in the order its parts depend on each other. BuildLevel makes the
 * hero first, since the camera follows it and the sound effects read its experience. Ground,
 * background layers, camera walls, shrines and sound come next, then the run's controllers, HUD,
 * spawner and screens, which WireRun finally joins through events. Level 1 is a strip of ground
 * whose half height also limits the hero's movement and the shrines, while the other levels use a
 * two-by-two grid of chunks.
 */
#include "scenes/level/level_scene.h"

#include <string>

#include "enemies/camera_collider_controller.h"
#include "enemies/chunk_script.h"
#include "enemies/ground_tiles.h"
#include "enemies/map_design_controller.h"
#include "enemies/parallax.h"
#include "enemies/spawner.h"
#include "hero/char_health.h"
#include "hero/char_movement.h"
#include "menus/force_16x9.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/named_layers.h"
#include "platform/core/tuning.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/follow_height.h"
#include "platform/render/post_processing.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"
#include "progression/level_up_upgrade_script.h"
#include "run_end/end_game_controller.h"
#include "save/saved_keys.h"
#include "scenes/enemies/spawner_assembly.h"
#include "scenes/level/level_hud.h"
#include "scenes/level/run_wiring.h"
#include "scenes/level/shrine_keeper.h"
#include "scenes/run/run_screens.h"
#include "sound/music_controller.h"
#include "sound/sfx_controller.h"

namespace hf {

namespace {

// The first level's ground: a strip one chunk high, walked up to a unit from its edge.
float StripHalfHeight() { return MapDesignController::kChunkSize / 2 - 1; }

// Key(2, "ground") gives "level2.ground". BuildLayers goes deeper by adding an index, as in
// "level2.layers.0.sprite".
std::string Key(int level, const char* field) {
    return "level" + std::to_string(level) + "." + field;
}

GameObject& BuildCamera(Scene& s, int level, GameObject& hero) {
    const Tuning& t = Tuning::Load("data/levels.toml");
    GameObject& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    // The hero, the chunks and the background layers are placed at z 0, so the camera stands 10
    // units away from them.
    cam.transform.SetPosition({0, 0, -10});
    Camera& c = cam.Add<Camera>();
    c.orthographicSize = t.Float("camera.orthographicSize", c.orthographicSize, {1, 100});
    std::vector<float> bg = t.Floats(Key(level, "background"));
    // Used only when the list holds exactly three numbers, taken as byte values for red, green and
    // blue; otherwise the camera keeps its declared colour.
    if (bg.size() == 3) c.backgroundColor = Color::Bytes(int(bg[0]), int(bg[1]), int(bg[2]));
    cam.Add<FollowCamera>().follow = &hero;
    cam.Add<Force16x9>();
    // Only a saved value of 1 selects the high quality; any other number falls to the low one.
    bool high = Settings().Get(saved::HighQualityPP) == 1;
    cam.Add<PostProcessProfile>(high ? PostProcessQuality::High : PostProcessQuality::Low);
    return cam;
}

// Within a level the seed and the position are all that differ between chunks, since the tiles,
// decor and count come from the level's own keys. The seeds are fixed numbers, so they do not
// change from run to run.
GameObject& Chunk(Scene& s, int level, MapDesignController& map, Vec2 at, uint32_t seed) {
    const Tuning& t = Tuning::Load("data/levels.toml");
    GameObject& chunk = s.CreateObject("Chunk");
    chunk.transform.SetPosition({at.x, at.y, 0});
    chunk.Add<ChunkScript>().mapController = &map;
    auto& ground = chunk.Add<GroundTiles>();
    ground.size = MapDesignController::kChunkSize;
    ground.tiles = t.Strings(Key(level, "ground"));
    ground.decor = t.Strings(Key(level, "decor"));
    ground.decorCount = t.Int(Key(level, "decorPerChunk"), ground.decorCount, {0, 10000});
    ground.seed = seed;
    return chunk;
}

void BuildMap(Scene& s, int level) {
    GameObject& root = s.CreateObject("Map");
    MapDesignController& map = root.Add<MapDesignController>();
    const float n = MapDesignController::kChunkSize;
    if (level == 1) {
        // A strip of three chunks side by side.
        GameObject& left = Chunk(s, level, map, {-n, 0}, 11);
        // The hero starts at the origin, which is this chunk's position, so this is the one that
        // becomes currentChunk. Its neighbours lie exactly one chunk size to either side.
        GameObject& mid = Chunk(s, level, map, {0, 0}, 12);
        GameObject& right = Chunk(s, level, map, {n, 0}, 13);
        // The strip is described by its two ends and the current chunk; the four side lists are
        // filled only for the grid below.
        map.mostLeftChunk = &left;
        map.mostRightChunk = &right;
        map.currentChunk = &mid;
        return;
    }
    // Two columns by two rows; the hero starts in the bottom-left one.
    GameObject& bl = Chunk(s, level, map, {0, 0}, 21);
    GameObject& br = Chunk(s, level, map, {n, 0}, 22);
    GameObject& tl = Chunk(s, level, map, {0, n}, 23);
    GameObject& tr = Chunk(s, level, map, {n, n}, 24);
    // Every chunk stands in two lists, and opposite lists run in the same order: index 0 is the
    // upper row in leftChunks and rightChunks, and the left column in topChunks and botChunks.
    // Keep this pairing when changing the grid.
    map.leftChunks = {&tl, &bl};
    map.rightChunks = {&tr, &br};
    map.topChunks = {&tl, &tr};
    map.botChunks = {&bl, &br};
    map.currentChunk = &bl;
}

// Soft layers that drift with the camera: three copies side by side so the view is always covered.
void BuildLayers(Scene& s, int level, GameObject& cam) {
    const Tuning& t = Tuning::Load("data/levels.toml");
    std::string layers = Key(level, "layers");
    for (size_t i = 0; i < t.Count(layers); ++i) {
        std::string k = layers + "." + std::to_string(i) + ".";
        GameObject& layer = s.CreateObject("BackgroundLayer");
        const float height = t.Float(k + "height", 0, {-1000, 1000});
        layer.transform.SetPosition({0, height, 0});
        const float scale = t.Float(k + "scale", 1, {0.01f, 100});
        SpriteRenderer* first = nullptr;
        for (int copy = -1; copy <= 1; ++copy) {
            GameObject& part = s.CreateObject("Part", &layer);
            part.transform.SetLocalScale({scale, scale, 1});
            auto& sr = part.Add<SpriteRenderer>(t.String(k + "sprite", ""), t.Int(k + "order", -950, {-10000, 10000}));
            sr.color = Color(1, 1, 1, t.Float(k + "alpha", 0.3f, {0, 1}));
            // The middle copy sits at the layer's own position and is the one handed to Parallax
            // as its base.
            if (copy == 0) first = &sr;
            const Sprite* sp = sr.GetSprite();
            // Only the parts are scaled, not the layer, so the step between copies must include
            // the scale: a sprite 10 units wide at scale 2 puts them at -20, 0 and 20. With no
            // sprite, a width of 8 units is assumed.
            float width = sp ? sp->WorldSize().x * scale : 8 * scale;
            part.transform.SetLocalPosition({float(copy) * width, 0, 0});
        }
        Parallax& p = layer.Add<Parallax>();
        p.cam = &cam;
        p.parallaxEffect = t.Float(k + "effect", p.parallaxEffect, {0, 1});
        p.baseSRenderer = first;
        auto& follow = layer.Add<FollowHeight>();
        follow.target = &cam;
        // The same height set the layer's starting position, so the start and the followed offset
        // come from a single key.
        follow.offset = height;
    }
}

// The walls are children of the camera and so travel with it. Only their sizes are chosen here;
// the controller receives all four objects.
void BuildCameraWalls(Scene& s, GameObject& cam) {
    auto& walls = cam.Add<CameraColliderController>();
    auto wall = [&](const char* name, Vec2 size) {
        GameObject& w = s.CreateObject(name, &cam);
        w.SetLayer(LayerNamed("walls"));
        auto& box = w.Add<BoxCollider2D>();
        box.size = size;
        box.isTrigger = true;
        return &w;
    };
    walls.leftWall = wall("LeftWall", {2, 40});
    walls.rightWall = wall("RightWall", {2, 40});
    walls.upperWall = wall("UpperWall", {60, 2});
    walls.lowerWall = wall("LowerWall", {60, 2});
}

// A few shrines along the hero's way; on the strip (`groundHalfHeight` > 0) they stay on the
// ground. `seed` gives the keeper its own random numbers.
void BuildShrineKeeper(Scene& s, float groundHalfHeight, uint64_t seed) {
    const Tuning& t = Tuning::Load("data/shrines.toml");
    GameObject& root = s.CreateObject("Shrines");
    // BuildLevel passes the run's seed times 31 plus the level: a run seed of 5 gives 156 on level
    // 1 and 157 on level 2, so the levels of one run draw different numbers.
    auto& k = root.Add<ShrineKeeper>(seed);
    k.count = t.Int("keeper.count", k.count, {0, 12});
    k.waitMin = t.Float("keeper.waitMin", k.waitMin, {0, 600});
    // Keeps the range in order, which is why waitMin has to be read first: a file with waitMin 40
    // and waitMax 30 ends with 40 for both. startMin and startMax are treated alike.
    k.waitMax = std::max(k.waitMin, t.Float("keeper.waitMax", k.waitMax, {0, 600}));
    k.beyondView = t.Float("keeper.beyondView", k.beyondView, {0, 100});
    k.aside = t.Float("keeper.aside", k.aside, {0, 100});
    k.startMin = t.Float("keeper.startMin", k.startMin, {0, 100});
    k.startMax = std::max(k.startMin, t.Float("keeper.startMax", k.startMax, {0, 100}));
    k.viewHalfWidth = t.Float("keeper.viewHalfWidth", k.viewHalfWidth, {1, 100});
    k.viewHalfHeight = t.Float("keeper.viewHalfHeight", k.viewHalfHeight, {1, 100});
    k.twoColourChance = t.Float("keeper.twoColourChance", k.twoColourChance, {0, 1});
    k.stripMargin = t.Float("keeper.stripMargin", k.stripMargin, {0, 100});
    k.groundHalfHeight = groundHalfHeight;
}

MusicController& BuildSound(Scene& s, int level, GameObject& hero) {
    GameObject& sound = s.CreateObject("Sound");
    GameObject& sfx = s.CreateObject("SFX", &sound);
    auto& sfxSource = sfx.Add<AudioSource>();
    sfxSource.bus = Bus::Effects;
    auto& effects = sfx.Add<SFXController>();
    effects.audioSrc = &sfxSource;
    effects.UseGameClips();
    // Holds a handle and tests it at every reading, so once the hero is gone the effects receive a
    // default ExperienceReading and do not touch a destroyed component.
    effects.charHealth = [health = Handle<CharHealth>(hero.Get<CharHealth>())] {
        return health ? ExperienceReading{health->experience, health->maxExperience} : ExperienceReading{};
    };

    GameObject& musicObj = s.CreateObject("Music", &sound);
    auto& musicSource = musicObj.Add<AudioSource>();
    musicSource.bus = Bus::Music;
    auto& music = musicObj.Add<MusicController>();
    music.audioSrc = &musicSource;
    // Without an audio system no clips are set, but the sources and controllers exist all the
    // same, so the returned reference is valid either way.
    if (AudioSystem* audio = Audio()) {
        std::string first = Tuning::Load("data/levels.toml").String(Key(level, "music"), "level_1");
        music.startClip = audio->Clip(first);
        // Searching backwards from position 0 is a prefix test: a track joins the list only if its
        // id begins with "level_".
        for (const AudioClip* track : audio->Tracks())
            if (track->id.rfind("level_", 0) == 0) music.otherClips.push_back(track);
    }
    return music;
}

}  // namespace

void BuildLevel(Scene& s, int level) {
    // With no hero the build stops before anything else is made, because the camera, the sound and
    // the wiring all need one.
    GameObject* hero = s.Instantiate("Hero", {0, 0, 0});
    if (!hero) return;
    AddPassiveItems(*hero);
    // The strip's ground is one chunk high; its horde comes from within it.
    if (auto* walk = hero->Get<CharMovement>(); walk && level == 1) walk->groundHalfHeight = StripHalfHeight();
    GameObject& cam = BuildCamera(s, level, *hero);
    BuildMap(s, level);
    BuildLayers(s, level, cam);
    BuildCameraWalls(s, cam);
    // The run's seed, mixed with the level: a seeded run meets the same shrines again.
    BuildShrineKeeper(s, level == 1 ? StripHalfHeight() : 0, Engine::Get().Config().seed * 31 + uint64_t(level));
    MusicController& music = BuildSound(s, level, *hero);

    GameObject& run = s.CreateObject("Run");
    // Both controllers are made ahead of the HUD and the screens: the HUD stores its kill counter
    // in the record, and the run screens take the two of them.
    auto& record = run.Add<LevelUpUpgradeScript>();
    auto& end = run.Add<EndGameController>();
    end.level = level;
    end.completeLevelGoldAmount =
        Tuning::Load("data/run_end.toml")
            .Int("completeLevelGold.level" + std::to_string(level), end.completeLevelGoldAmount, {0, 1000000});
    BuildLevelHud(s, record, &music);
    // Comes after the HUD, whose run clock the spawner writes to.
    Spawner& spawner = BuildSpawner(s, level);
    BuildRunScreens(s, record, end);
    // Wired last, once every party exists. An event raised earlier in the build would not reach
    // the listeners added here.
    WireRun(*hero, record, end, music, &spawner);
}

}  // namespace hf
