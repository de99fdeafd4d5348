/*
 * Lays out map chunks by hand, walks a hero over their centres and checks which chunks are carried
 * to the other side, first in a strip of three, then in a grid of two by two. The chunk the hero
 * stands in becomes the current one, and his side of its centre decides the move; the controller's
 * edge lists change along with it. Build has to come before Chunk, which hands the controller to
 * each chunk. The last test is about a parallax layer and a camera and needs no map.
 */
#include "enemies/chunk_script.h"
#include "enemies/map_design_controller.h"
#include "enemies/parallax.h"
#include "support/test_engine.h"

namespace hf {
namespace {

using test::EngineTest;

class MapTest : public EngineTest {
protected:
    GameObject& Chunk(const char* name, Vec2 at) {
        GameObject& c = scene().CreateObject(name);
        c.transform.SetPosition({at.x, at.y, 0});
        c.Add<ChunkScript>().mapController = map;
        return c;
    }
    // The index picks the layout: 1 is the strip, 2 and 3 are the grid. Loading a scene replaces
    // the old one, so the hero and the controller are made anew each time.
    void Build(int sceneIndex) {
        engine.RegisterScene(sceneIndex, "Level", [](Scene&) {});
        engine.LoadSceneNow(sceneIndex);
        hero = &scene().CreateObject("hero");
        hero->tag = "Player";
        map = &scene().CreateObject("map").Add<MapDesignController>();
    }
    void Walk(Vec2 to) {
        hero->transform.SetPosition({to.x, to.y, 0});
        Step();
    }
    GameObject* hero = nullptr;
    MapDesignController* map = nullptr;
};

TEST_F(MapTest, TheStripMovesTheFarChunkAheadOfTheHero) {
    Build(1);
    GameObject& l = Chunk("l", {-60, 0});
    GameObject& m = Chunk("m", {0, 0});
    GameObject& r = Chunk("r", {60, 0});
    map->mostLeftChunk = &l;
    map->mostRightChunk = &r;
    Walk({0, 0});  // exactly on the centre: nothing moves
    Step();
    EXPECT_EQ(r.Position2D().x, 60);
    EXPECT_EQ(map->currentChunk.Get(), &m);

    Walk({-1, 0});  // left of the middle chunk's centre
    EXPECT_EQ(r.Position2D().x, -120) << "the right chunk goes 60 left of the left one";
    EXPECT_EQ(map->mostLeftChunk.Get(), &r);
    EXPECT_EQ(map->mostRightChunk.Get(), &m);
    Step(3);
    EXPECT_EQ(l.Position2D().x, -60) << "one move per crossing";

    // 35 units from the middle chunk's centre, and further from the others.
    Walk({0, 35});  // outside every chunk's 30-unit circle: the last report stands
    EXPECT_EQ(map->currentChunk.Get(), &m);
}

TEST_F(MapTest, TheGridMovesTheColumnFirstAndTheRowOnALaterFrame) {
    for (int level : {2, 3}) {
        Build(level);
        GameObject& tl = Chunk("tl", {0, 60});
        GameObject& tr = Chunk("tr", {60, 60});
        GameObject& bl = Chunk("bl", {0, 0});
        GameObject& br = Chunk("br", {60, 0});
        map->leftChunks = {&tl, &bl};
        map->rightChunks = {&tr, &br};
        map->topChunks = {&tl, &tr};
        map->botChunks = {&bl, &br};
        Walk({0, 60});   // on the top-left chunk's centre: it reports, nothing moves
        Walk({-1, 61});  // in the top-left chunk, left of and above its centre
        // The right column goes two chunk widths to the left, from x = 60 to x = -60, and keeps
        // its rows.
        EXPECT_EQ(tr.Position2D(), Vec2(-60, 60)) << "level " << level;
        EXPECT_EQ(br.Position2D(), Vec2(-60, 0));
        EXPECT_EQ(bl.Position2D(), Vec2(0, 0)) << "the vertical move waits for a later frame";
        EXPECT_EQ(map->leftChunks[0].Get(), &tr);
        Step();
        // The bottom row now goes from y = 0 to y = 120, including the chunk that has just changed
        // columns.
        EXPECT_EQ(bl.Position2D(), Vec2(0, 120)) << "level " << level;
        EXPECT_EQ(br.Position2D(), Vec2(-60, 120));
        EXPECT_EQ(map->topChunks[0].Get(), &bl);
    }
}

TEST_F(EngineTest, AStillLayerJumpsOneLengthAheadWhenTheCameraPassesIt) {
    GameObject& cam = scene().CreateObject("cam");
    GameObject& layer = scene().CreateObject("layer");
    Parallax& p = layer.Add<Parallax>();
    p.cam = &cam;
    p.parallaxEffect = 0;
    Step();
    p.length = 10;
    cam.SetPosition2D({9.5f, 0});
    Step();
    EXPECT_EQ(layer.Position2D().x, 0) << "with effect 0 the layer stays put";
    cam.SetPosition2D({10.5f, 0});
    Step();
    EXPECT_EQ(p.startpos, 10);
    // The start position moved on in the last frame, but the layer itself follows only in this
    // one.
    Step();
    EXPECT_EQ(layer.Position2D().x, 10);
    cam.SetPosition2D({35, 0});
    Step();
    // The camera at 35 is past 20 and past 30 as well, yet the start goes only from 10 to 20.
    EXPECT_EQ(p.startpos, 20) << "at most one step per frame";

    p.parallaxEffect = 0.5f;
    cam.SetPosition2D({36, 0});
    Step();
    EXPECT_EQ(layer.Position2D().x, 20 + 18) << "half the camera's way";
}

}  // namespace
}  // namespace hf
