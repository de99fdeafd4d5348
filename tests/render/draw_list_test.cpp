/*
 * Checks what a frame's draw list holds: the order of its items, their batches, corners and
 * colours. Most tests put renderers and cameras into the fixture's scene, call Step to build a
 * frame, and read it back through Frame(). One test fills a DrawList by hand with random items and
 * compares the result with a plain sort of the same items. Others cover camera mapping and
 * following, and the last one reads pixels from a saved picture.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/post_processing.h"
#include "platform/render/sprite_renderer.h"
#include "render/render_fixture.h"

namespace hf {
namespace {

class DrawListTest : public test::RenderTest {
protected:
    // Returns the renderer so that a test can change its colour, material or state before the Step
    // that draws it.
    SpriteRenderer& Put(const char* name, Vec2 at, int order = 0, const char* sprite = "t/box") {
        GameObject& o = scene().CreateObject(name);
        o.SetPosition2D(at);
        return o.Add<SpriteRenderer>(sprite, order);
    }
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> out;
        for (size_t i = 0; i < Frame().Size(); ++i) {
            // The source is an untyped pointer. The cast is right only because the renderers in
            // these tests are Components; a list filled with other sources could not be read this
            // way.
            auto* src = static_cast<const Component*>(Frame().Sorted(i).source);
            out.push_back(src->Object().name);
        }
        return out;
    }
};

TEST_F(DrawListTest, SortingOrderFirstThenLowerYInFrontThenCreationOrder) {
    // Later items cover earlier ones. Order -5 goes first despite its low y, then order 0 runs
    // from y 2 through the tie at 0 to -2, and order 5 comes last despite the highest y. The ties
    // keep their creation order.
    Put("high-y", {0, 2});
    Put("low-y", {0, -2});
    Put("on-top", {0, 3}, 5);
    Put("behind", {0, -3}, -5);
    Put("tie-first", {1, 0});
    Put("tie-second", {1, 0});
    Step();
    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"behind", "high-y", "tie-first", "tie-second", "low-y", "on-top"}));
}

TEST_F(DrawListTest, FiveThousandSpritesOfOneAtlasDrawInOneBatch) {
    // A grid of 100 by 50 from -5 to 4.9 and from -2.5 to 2.4, small enough that no sprite is
    // skipped as off screen. Seven sorting orders mix the sprites, yet texture and blend never
    // change, so one batch is enough.
    for (int i = 0; i < 5000; ++i) Put("s", {float(i % 100) * 0.1f - 5, float(i / 100) * 0.1f - 2.5f}, i % 7);
    Step();
    EXPECT_EQ(Frame().Size(), 5000u);
    EXPECT_EQ(Frame().Batches().size(), 1u);
}

TEST_F(DrawListTest, TintSizeFlipAndTheFlashOverlay) {
    SpriteRenderer& sr = Put("a", {0, 0});
    sr.color = Color(1, 1, 1, 0.5f);
    Step();
    const DrawItem& it = Frame().Sorted(0);
    // 0.5 * 255 = 127.5, rounded up.
    EXPECT_EQ(it.colors[0].a, 128);
    // 4x4 pixels, pivot at the bottom middle: 0.25 units wide, standing on its position.
    EXPECT_FLOAT_EQ(it.corners[0].x, -0.125f);
    // Corner 0 is the bottom left and corner 2 the top right. Four pixels make 0.25 units, so
    // there are 16 pixels to a unit.
    EXPECT_FLOAT_EQ(it.corners[2].x, 0.125f);
    EXPECT_FLOAT_EQ(it.corners[0].y, 0);
    EXPECT_FLOAT_EQ(it.corners[2].y, 0.25f);

    // The size replaces the picture's own: 3 units wide gives 1.5 to each side of the pivot, and
    // the height is 1.
    sr.SetSize({3, 1});
    sr.flipX = true;
    sr.material.shader = Shader::Flash;
    sr.material.SetColor("_FlashColor", Color(1, 0, 0, 1));
    sr.material.SetFloat("_FlashAmount", 0.5f);
    Step();
    // The flash is a second item, drawn straight after the body it covers. The assertion is fatal
    // because item 1 is read next.
    ASSERT_EQ(Frame().Size(), 2u);
    const DrawItem& body = Frame().Sorted(0);
    const DrawItem& flash = Frame().Sorted(1);
    EXPECT_EQ(flash.kind, DrawKind::Flash);
    EXPECT_FLOAT_EQ(body.corners[0].x, 1.5f) << "mirrored: the picture's left edge is on the right";
    EXPECT_FLOAT_EQ(body.corners[1].x, -1.5f);
    EXPECT_FLOAT_EQ(body.corners[2].y, 1);
    EXPECT_EQ(flash.colors[0].r, 255);
    EXPECT_EQ(flash.colors[0].g, 0);
    // 1 * 0.5 * 0.5 = 0.25, and 0.25 * 255 = 63.75 rounds to 64.
    EXPECT_EQ(flash.colors[0].a, 64) << "flash alpha = colour alpha x amount x tint alpha";
    EXPECT_EQ(Frame().Batches().size(), 1u) << "the silhouette lives in the same atlas";

    sr.material.shader = Shader::Sprite;
    Step();
    EXPECT_EQ(Frame().Size(), 1u) << "the normal shader ignores the flash parameters";
}

TEST_F(DrawListTest, TextAndBlendChangesSplitBatches) {
    // The falling y draws a, b, c in this order, so the additive one lies between two normal ones.
    // Joining a and c would change what covers what, hence three batches.
    Put("a", {0, 0});
    Put("b", {0, -1}).material.shader = Shader::Additive;
    Put("c", {0, -2});
    Step();
    EXPECT_EQ(Frame().Batches().size(), 3u);
}

// A frame sorts runs of items, not items: the order and the batches must be those of sorting
// every item on its own. Sources emit several items in a row, often with equal keys, on two
// pages and two blends, with texts among them, and a second Finish() follows more items.
TEST(DrawListOrder, RunsSortAndBatchAsSingleItemsWould) {
    // What was asked of the list for one item. `source` is the serial and `count` the item's place
    // among those of its source, so the two together tell any two items apart.
    struct Emitted {
        int source, count, order;
        float y;
        DrawSpace space;
        int page;
        BlendMode blend;
        bool text;
    };
    DrawList list;
    list.Begin(View{}, nullptr);
    // The fixed seed gives the same items on each run, so a failure can be repeated.
    Random rng(11);
    std::vector<Emitted> emitted;
    // One counter per source, with room for serials 0 to 119 and 150 to 169. The counters'
    // addresses also serve as source pointers, so the vector must not be resized.
    std::vector<int> counts(200, 0);
    // Each source emits once a frame, as components do; their serials come in no order.
    auto emit = [&](int first, int sources) {
        std::vector<int> serials(static_cast<size_t>(sources));
        for (int i = 0; i < sources; ++i) serials[size_t(i)] = first + i;
        // Shuffles the serials, so that the order of adding differs from the serial order that has
        // to settle ties.
        for (size_t i = serials.size() - 1; i > 0; --i) std::swap(serials[i], serials[size_t(rng.Range(0, int(i)))]);
        for (int source : serials) {
            list.SetSource(&counts[size_t(source)], uint64_t(source));
            const int burst = rng.Range(1, 6);
            for (int k = 0; k < burst; ++k) {
                // Braced values are evaluated from left to right, so the random draws happen in
                // the written order. Moving one changes all that follow. The small ranges make
                // equal keys common.
                Emitted e{source,   counts[size_t(source)]++, rng.Range(0, 2),         float(rng.Range(0, 2)),
                          DrawSpace(rng.Range(0, 10) == 0 ? 2 : 0), rng.Range(0, 1), BlendMode(rng.Range(0, 1)),
                          rng.Range(0, 12) == 0};
                // From the second item of a burst on, the previous entry comes from the same
                // source, so its key can be copied. The text flag is not copied, so a text can
                // land in the middle of a run.
                if (k > 0 && rng.Range(0, 2) > 0) {  // the same key, page and blend as the one before: a run
                    Emitted& prev = emitted.back();
                    e.order = prev.order, e.y = prev.y, e.space = prev.space, e.page = prev.page, e.blend = prev.blend;
                }
                const Vec2 c[4] = {{0, e.y}, {1, e.y}, {1, e.y + 1}, {0, e.y + 1}};
                if (e.text)
                    list.AddText(e.space, Rect{0, e.y, 1, 1}, TextDraw{"7", {}}, e.order, e.y);
                else
                    list.AddQuad(e.space, c, AtlasRect{e.page, 0, 0, 1, 1}, Color::White(), e.order, e.y,
                                 DrawKind::Quad, e.blend);
                // One entry per item added, in the same order, so an index into `emitted` is also
                // the item's index in the list. The comparison with Order() rests on this.
                emitted.push_back(e);
            }
        }
    };
    auto check = [&] {
        std::vector<uint32_t> expected(emitted.size());
        for (uint32_t i = 0; i < expected.size(); ++i) expected[i] = i;
        // The sort key of one item: space, sorting order, height, serial, then its place in the
        // source. The y is negated so that higher items come first, and it counts in world space
        // only.
        auto rank = [&](uint32_t i) {
            const Emitted& e = emitted[i];
            return std::tuple(int(e.space), e.order, e.space == DrawSpace::World ? -e.y : 0.f, e.source, e.count);
        };
        std::stable_sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) { return rank(a) < rank(b); });
        ASSERT_EQ(list.Order(), expected);
        size_t batches = 0;
        for (size_t i = 0; i < expected.size(); ++i) {
            const Emitted& e = emitted[expected[i]];
            const Emitted* prev = i ? &emitted[expected[i - 1]] : nullptr;
            // Texts share kTextTexture as their page, whatever page was drawn for them.
            const int page = e.text ? kTextTexture : e.page, prevPage = prev && prev->text ? kTextTexture : prev ? prev->page : 0;
            // A new batch starts at the first item, at a text, after a text, and where page, blend
            // or space changes. A text between two quads of one page therefore makes three
            // batches. `!prev` comes first to keep the null pointer from being read.
            batches += !prev || e.text || prev->text || page != prevPage || e.blend != prev->blend || e.space != prev->space;
        }
        EXPECT_EQ(list.Batches().size(), batches);
        uint32_t covered = 0;
        for (const DrawBatch& b : list.Batches()) {
            // The batches must follow one another without a gap or overlap, and together cover
            // each item once.
            EXPECT_EQ(b.first, covered);
            for (uint32_t i = b.first; i < b.first + b.count; ++i) {
                EXPECT_EQ(list.Sorted(i).texture, b.texture);
                EXPECT_EQ(list.Sorted(i).blend, b.blend);
            }
            covered += b.count;
        }
        EXPECT_EQ(covered, expected.size());
    };
    emit(0, 120);
    list.Finish();
    check();
    // The items of the first round stay in the list. The new ones have higher serials but must
    // still sort in among the old by space, order and y.
    emit(150, 20);  // after a Finish, more items need another
    list.Finish();
    check();
}

TEST_F(DrawListTest, MissingSpritesDrawThePlaceholderAndOffscreenOnesAreSkipped) {
    // An unknown sprite name still gives an item, marked as a placeholder. The sprite at x 500
    // lies outside the view and gives none.
    Put("missing", {0, 0}, 0, "no/such");
    Put("far", {500, 0});
    Step();
    ASSERT_EQ(Frame().Size(), 1u);
    EXPECT_TRUE(Frame().Sorted(0).sprite->placeholder);
}

TEST_F(DrawListTest, HiddenRenderersAndInactiveObjectsAreNotDrawn) {
    SpriteRenderer& a = Put("a", {0, 0});
    SpriteRenderer& b = Put("b", {1, 0});
    // Two separate switches: one turns off the renderer alone, the other its whole object. Either
    // keeps the sprite out of the frame, and both can be undone.
    a.SetEnabled(false);
    b.Object().SetActive(false);
    Step();
    EXPECT_EQ(Frame().Size(), 0u);
    a.SetEnabled(true);
    b.Object().SetActive(true);
    Step();
    EXPECT_EQ(Frame().Size(), 2u);
    // `a` must not be used after this; its object is on the way out.
    scene().Destroy(a.Object());
    Step();
    EXPECT_EQ(Frame().Size(), 1u);
}

TEST_F(DrawListTest, CameraMapsWorldAndScreenBothWays) {
    GameObject& camObj = scene().CreateObject("cam");
    camObj.tag = "MainCamera";
    camObj.SetPosition2D({10, 5});
    Camera& cam = camObj.Add<Camera>();
    // This is half the visible height, so the view is 10 units high.
    cam.orthographicSize = 5;
    Step();
    EXPECT_EQ(Camera::Main(), &cam);
    // 720 pixels show 10 units: 72 pixels per unit, the camera's point in the middle.
    Vec2 s = cam.WorldToScreenPoint({11, 5});
    EXPECT_FLOAT_EQ(s.x, 640 + 72);
    EXPECT_FLOAT_EQ(s.y, 360);
    Vec2 w = cam.ScreenToWorldPoint({0, 0});
    // The screen's origin is the bottom left: 640 / 72 units left of the camera's x 10, and 5
    // below its y 5, which is 0.
    EXPECT_NEAR(w.x, 10 - 640.0f / 72, 1e-4);
    EXPECT_NEAR(w.y, 0, 1e-4);
    // The picture now fills the middle half of the width, pixels 320 to 960. Its centre stays at
    // 640 and the height is unchanged, so the scale is still 72 and pixel 320 is the new left
    // edge.
    cam.rect = {0.25f, 0, 0.5f, 1};
    EXPECT_NEAR(cam.ScreenToWorldPoint({640, 360}).x, 10, 1e-4);
    EXPECT_NEAR(cam.ScreenToWorldPoint({320, 360}).x, 10 - 320.0f / 72, 1e-4);
}

TEST_F(DrawListTest, FollowCameraTracksItsTargetOrLooksAtAnother) {
    GameObject& camObj = scene().CreateObject("cam");
    camObj.Add<Camera>();
    auto& follow = camObj.Add<FollowCamera>();
    GameObject& hero = scene().CreateObject("hero");
    GameObject& boss = scene().CreateObject("boss");
    boss.SetPosition2D({20, 0});
    follow.follow = &hero;
    hero.SetPosition2D({3, 4});
    Step();
    EXPECT_EQ(camObj.Position2D(), Vec2(3, 4));
    // lookAt wins over follow while both are set, and the camera jumps the whole way in one step.
    follow.lookAt = &boss;
    Step();
    EXPECT_EQ(camObj.Position2D(), Vec2(20, 0));
}

TEST_F(DrawListTest, LinesBlendTheirGradientAndProfilesAddOverlays) {
    GameObject& o = scene().CreateObject("line");
    auto& line = o.Add<LineRenderer>();
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {2, 0, 0});
    line.startWidth = line.endWidth = 0.5f;
    line.colorGradient = {Color(1, 0, 0), Color(0, 0, 1)};
    GameObject& pp = scene().CreateObject("pp");
    auto& profile = pp.Add<PostProcessProfile>(PostProcessQuality::Low);
    Step();
    auto lines = Frame().OfKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->colors[0], (Color32{255, 0, 0, 255}));  // start end
    EXPECT_EQ(lines[0]->colors[1], (Color32{0, 0, 255, 255}));  // far end
    // Corner 3 lies across the line from corner 0, so their distance is the width.
    EXPECT_FLOAT_EQ(lines[0]->corners[3].y - lines[0]->corners[0].y, 0.5f);
    EXPECT_EQ(Frame().OfKind(DrawKind::Overlay).size(), 1u);
    // The quality can change between frames: Low adds one overlay and High three, and an inactive
    // profile adds none.
    profile.quality = PostProcessQuality::High;
    Step();
    EXPECT_EQ(Frame().OfKind(DrawKind::Overlay).size(), 3u);
    pp.SetActive(false);
    Step();
    EXPECT_EQ(Frame().OfKind(DrawKind::Overlay).size(), 0u);
}

TEST_F(DrawListTest, AHeadlessScreenshotShowsTheSprites) {
    GameObject& camObj = scene().CreateObject("cam");
    camObj.tag = "MainCamera";
    camObj.Add<Camera>().backgroundColor = Color(0, 0, 0);
    GameObject& o = scene().CreateObject("box");
    o.SetPosition2D({0, -1});
    // The sprite is 0.25 units wide and stands on its position, so a scale of 8 makes it 2 units
    // and puts the middle of the view inside it.
    o.transform.SetLocalScale({8, 8, 1});  // 2 by 2 units, from y -1 to 1
    o.Add<SpriteRenderer>("t/box");
    Step();
    std::string path = (std::filesystem::temp_directory_path() / "hf-draw-test.png").string();
    ASSERT_TRUE(renderer->SavePng(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_TRUE(s);
    // Gives four bytes per pixel in the order red, green, blue, alpha, whatever format the file
    // was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by pitch, which may be larger than width * 4.
    auto pixel = [&](int x, int y) { return static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    EXPECT_EQ(rgba->w, 1280);
    // The middle of 1280 by 720 lies inside the box and must be red without green. The pixel near
    // the corner shows the black background.
    uint8_t* centre = pixel(640, 360);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    uint8_t* corner = pixel(10, 10);
    EXPECT_EQ(corner[0], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace hf
