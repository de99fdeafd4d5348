// The wiring checks of a debug build: each mistake they guard against is caught (counted here
// instead of stopping the run), and the release fallback beside each still holds.
#include "platform/core/debug_assert.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "support/test_engine.h"

namespace hf {
namespace {

#ifdef NDEBUG
constexpr int kChecked = 0;  // a release build compiles the checks away
#else
constexpr int kChecked = 1;
#endif

struct Single : Component {
    static constexpr bool kOnePerObject = true;
    int value = 0;
};
struct Many : Component {};

using WiringChecks = test::EngineTest;

TEST_F(WiringChecks, EachMistakeIsCaughtAndItsFallbackHolds) {
    {
        WiringCheckCapture c;
        EXPECT_EQ(scene().Instantiate("NoTemplateOfThisName"), nullptr);
        EXPECT_EQ(c.count, kChecked) << "a template name nobody registered";
    }
    {
        WiringCheckCapture c;
        GameObject& o = scene().CreateObject("o");
        o.SetLayer(40);
        EXPECT_EQ(o.Layer(), 31);
        o.SetLayer(-1);
        EXPECT_EQ(o.Layer(), 0);
        EXPECT_EQ(c.count, 2 * kChecked) << "layers out of range";
    }
    {
        WiringCheckCapture c;
        GameObject& o = scene().CreateObject("o");
        o.Add<Single>();
        o.Add<Many>();
        o.Add<Many>();
        EXPECT_EQ(c.count, 0) << "components that may repeat";
        o.Add<Single>();
        EXPECT_EQ(c.count, kChecked) << "a component added twice";
    }
    {
        WiringCheckCapture c;
        GameObject& o = scene().CreateObject("gone");
        Handle<Single> h = &o.Add<Single>();
        scene().DestroyNow(o);
        EXPECT_FALSE(h);
        EXPECT_EQ(c.count, 0) << "testing a handle is no mistake";
        EXPECT_EQ(h.operator->(), nullptr);
        EXPECT_EQ(c.count, kChecked) << "a handle read after its object was destroyed";
    }
}

TEST_F(WiringChecks, CapturesNestAndCountOnlyTheirOwn) {
    WiringCheckCapture outer;
    {
        WiringCheckCapture inner;
        scene().Instantiate("NoTemplateOfThisName");
        EXPECT_EQ(inner.count, kChecked);
    }
    EXPECT_EQ(outer.count, 0);
}

}  // namespace
}  // namespace hf
