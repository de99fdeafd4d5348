// Breakable props: hits, sounds, breaking into flying pieces and the one drop roll.
#include "enemies/breakables.h"

#include "enemies/enemy_fixture.h"
#include "platform/physics/rigidbody_2d.h"

namespace hf {
namespace {

using test::EnemyTest;

class BreakablesTest : public EnemyTest {
protected:
    Breakables& Prop(const char* name, Vec2 at = {6, 6}) { return *Place(name, at).Get<Breakables>(); }
    // Sums the five kinds of drop the tests know, so a rise of one means one drop of whatever
    // kind.
    int Dropped() {
        return Count("HealthPotion") + Count("AssassinsCloak") + Count("GoldCoin") + Count("GoldBag") +
               Count("SwiftnessPotion");
    }
    // Takes the percentages in the order in which the roll walks them, so their running sums are
    // the upper bounds of the bands.
    static void Chances(Breakables& p, float potion, float cloak, float gold, float bag, float swift) {
        p.potionPercent = potion, p.assassinsCloakPercent = cloak, p.goldPercent = gold;
        p.goldBagPercent = bag, p.swiftnessPotionPercent = swift;
    }
};

TEST_F(BreakablesTest, AHitToExactlyZeroBreaksThePropIntoFlyingPieces) {
    StartQuiet();
    Breakables& pot = Prop("Pot");
    pot.health = 10;
    Step();
    // Both clips are summed because either one may answer a hit.
    int sounds = Sounds("pot_break_1") + Sounds("pot_break_2");
    pot.TakeDamage(4);
    EXPECT_FALSE(pot.Broken());
    pot.TakeDamage(6);
    pot.TakeDamage(6);  // in the same frame: still one break, one roll
    EXPECT_TRUE(pot.Broken());
    // The hit of 4 leaves 6 of 10 health, the first 6 brings it to exactly 0, and the third hit
    // finds the prop already broken and stays silent.
    EXPECT_EQ(Sounds("pot_break_1") + Sounds("pot_break_2") - sounds, 2) << "a sound for each hit before it broke";
    Step(3);
    EXPECT_EQ(Count("Pot"), 0);
    ASSERT_EQ(Count("PotBroken"), 1);
    GameObject* broken = scene().Find("PotBroken");
    int flying = 0;
    for (GameObject* piece : broken->transform.Children())
        if (piece->Get<Rigidbody2D>()->Velocity().Length() > 0.1f) ++flying;
    EXPECT_EQ(flying, 4);
    // A frame is 0.02 s, so 150 frames are the 3 seconds.
    Step(150);
    EXPECT_EQ(Count("PotBroken"), 0) << "the pieces are gone after 3 seconds";
}

TEST_F(BreakablesTest, TheDropRollWalksPotionCloakGoldBagSwiftness) {
    StartQuiet();
    const char* byRoll[] = {"HealthPotion", "AssassinsCloak", "GoldCoin", "GoldBag", "SwiftnessPotion"};
    // Running sums of 5, 2, 20, 3 and 5. A roll of 6 is above 5 and not above 7, so it gives the
    // cloak; a roll of 36 or more gives nothing.
    const int upTo[] = {5, 7, 27, 30, 35};
    for (int i = 0; i < 60; ++i) {
        Breakables& prop = Prop("Crate", {40, float(i) * 3});
        Chances(prop, 5, 2, 20, 3, 5);
        Step();
        // Drops of earlier rounds may still lie in the scene, so each round compares its counts
        // with those taken just before the break.
        int before[5];
        for (int k = 0; k < 5; ++k) before[k] = Count(byRoll[k]);
        prop.TakeDamage(1e6f);
        // The prop keeps the number it rolled, so the expected drop is worked out afterwards and
        // the random source needs no steering.
        int r = prop.randomedNumber;
        for (int k = 0; k < 5; ++k) {
            bool expected = r <= upTo[k] && (k == 0 || r > upTo[k - 1]);
            EXPECT_EQ(Count(byRoll[k]) - before[k], expected ? 1 : 0) << byRoll[k] << " on " << r;
        }
    }
}

TEST_F(BreakablesTest, NoChancesNeverDropAndAHundredAlwaysDoes) {
    StartQuiet();
    for (int i = 0; i < 20; ++i) {
        Breakables& none = Prop("Barrel", {40, float(i) * 3});
        Chances(none, 0, 0, 0, 0, 0);
        Breakables& always = Prop("Barrel", {-40, float(i) * 3});
        // The bounds become 0, 0, 60, 60 and 100: a roll up to 60 gives gold, a higher one
        // swiftness, and the empty bands for potion, cloak and bag are passed over.
        Chances(always, 0, 0, 60, 0, 40);
        Step();
        int before = Dropped();
        none.TakeDamage(1e6f);
        EXPECT_EQ(Dropped(), before);
        always.TakeDamage(1e6f);
        EXPECT_EQ(Dropped(), before + 1);
    }
}

TEST_F(BreakablesTest, EachMaterialHasItsSoundAndAPropWithoutOneBreaksSilently) {
    StartQuiet();
    struct Case {
        const char* prop;
        std::vector<const char*> clips;
    } cases[] = {{"Crate", {"barrel_break_1", "barrel_break_2"}},
                 {"Pot", {"pot_break_1", "pot_break_2"}},
                 {"AutumnTree", {"tree_hit"}}};
    // Counts all the clips of the table above, so a prop that played another material's sound
    // would be noticed too.
    auto total = [&] {
        int n = 0;
        for (const char* clip : {"barrel_break_1", "barrel_break_2", "pot_break_1", "pot_break_2", "tree_hit"})
            n += Sounds(clip);
        return n;
    };
    for (const Case& c : cases) {
        Breakables& prop = Prop(c.prop);
        Step();
        int before = 0;
        for (const char* clip : c.clips) before += Sounds(clip);
        prop.TakeDamage(1);
        int after = 0;
        for (const char* clip : c.clips) after += Sounds(clip);
        EXPECT_EQ(after - before, 1) << c.prop;
    }
    Breakables& plain = Prop("Crate", {-6, 6});
    // The crate's sound hangs on this flag; breaking does not, as the check of Broken() below
    // shows.
    plain.wooden = false;
    Step();
    int before = total();
    plain.TakeDamage(1e6f);
    EXPECT_TRUE(plain.Broken());
    EXPECT_EQ(total(), before);
}

}  // namespace
}  // namespace hf
