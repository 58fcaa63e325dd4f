// The movement step on a real player in a collision world: lift, dive,
// brake, friction, limits with skin bonuses and buffs, the release after a
// dive, the wrap round the battle ground, and the record.
#include "CharacterFixture.h"

#include "battle/StateTrace.h"
#include "battle/movement/MovementMemento.h"
#include "battle/snapshot/MementoXml.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

namespace charactertest {
namespace {

// Raw step amounts at dt raw 3276 with the test settings: setting × dt.
constexpr std::int64_t kAccX = 900 * kDt;     // 2948400
// Multiplying a whole number by a raw step leaves no fraction to cut, so these products are exact:
// 1500 × 3276 = 4914000, about 74.98 units per second.
constexpr std::int64_t kAccUp = 1500 * kDt;   // 4914000
constexpr std::int64_t kGravity = 700 * kDt;  // 2293200
constexpr std::int64_t kInvAccX = 1800 * kDt; // 5896800
constexpr std::int64_t kSpAccX = 1200 * kDt;  // 3931200
constexpr std::int64_t kSpDown = 2400 * kDt;  // 7862400
constexpr std::int64_t kOne = 65536;

// Tests call Movement::Tick or its velocity setter directly and run no physics step. Velocities
// therefore change as computed, while a position moves only where Movement itself sets it.
class MovementTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        player = MakePlayer(1, DVector2(0, 0));
        movement = player->comRef.movement.get();
        body = BodyOf(player);
    }

    InputData& Input() { return player->comRef.inputHandle->curInput(); }
    // Sets all four buttons, so nothing stays held from an earlier part of the same test.
    void Hold(bool left, bool right, bool up, bool down)
    {
        Input().SetLeft(left);
        Input().SetRight(right);
        Input().SetUp(up);
        Input().SetDown(down);
    }
    // Puts the player on a ground by setting the flag and the row that the movement step reads; no
    // block or contact is involved. A null row means a ground without data.
    void OnGround(CSV_c_elem_ground::RowPtr row)
    {
        player->isOnGround = true;
        player->bridgeData.curOnGroundData = std::move(row);
    }

    Player* player = nullptr;
    Movement* movement = nullptr;
    KestrowPhysics::Dynamics::Body* body = nullptr;
};

// The diving flag goes straight into the dash state and is separate from the down button, so a row
// can have one without the other. The facing matters for a dive, whose sideways push follows it
// when neither left nor right is held.
struct ButtonCase {
    const char* name;
    bool left, right, up, down;
    bool diving;
    bool onGround;
    bool intentionRight;
    std::int64_t vx0;
    std::int64_t vx, vy; // raw velocity after one tick from (vx0, 0)
};

// Runs the one test body below once per row of the table.
class MovementButtons : public MovementTest, public ::testing::WithParamInterface<ButtonCase> {};

// Ground rows of these cases: friction 600, braking 150, 90 % acceleration,
// full speed.
TEST_P(MovementButtons, OneTickFromTheButtons)
{
    const ButtonCase& c = GetParam();
    Hold(c.left, c.right, c.up, c.down);
    player->dashState.inUsing = c.diving;
    player->comRef.playerAnim->intentionRight = c.intentionRight;
    if (c.onGround)
        OnGround(GroundRow(2, 600, 150, 90, 100));
    // Written to the body and not through the movement's setter, so limits and the release after a
    // dive cannot alter the starting speed.
    body->SetLinearVelocity(RawV(c.vx0, 0));
    movement->Tick();
    EXPECT_EQ(movement->velocity(), RawV(c.vx, c.vy)) << c.name;
    EXPECT_EQ(movement->m_acceleration, DVector2()) << "cleared at the end of the tick";
    // Follows the dash state alone, even on a ground, where the dive accelerates nothing. The next
    // velocity assignment uses it to notice that a dive has ended.
    EXPECT_EQ(movement->lastHoldDown, c.diving);
}

// Traces: 0.9 is raw 58982, so right on a ground gives 900 × 58982 × 3276 / 65536 = 2653542 and
// left rounds down to -2653543, hence the sum of -1. At speed 150, not above the braking limit,
// left adds nothing and friction takes 600 × 3276 = 1965600; at 151 the turn rate of 1800 applies,
// 5307085 after rounding down. Lift and dive replace gravity: up gives exactly kAccUp and a dive
// exactly -kSpDown. The dive state without the down button gets neither, so gravity acts.
INSTANTIATE_TEST_SUITE_P(
    Table, MovementButtons,
    ::testing::Values(
        // name, L R U D, diving, ground, facing right, vx0 -> vx, vy
        ButtonCase{"nothing in the air: gravity", false, false, false, false, false, false, false, 0, 0, -kGravity},
        ButtonCase{"up lifts, no gravity", false, false, true, false, false, false, false, 0, 0, kAccUp},
        ButtonCase{"left and right with up cancel in the air", true, true, true, false, false, false, false, 0, 0,
                   kAccUp},
        ButtonCase{"left and right without up do nothing in the air", true, true, false, false, false, false, false, 0,
                   0, -kGravity},
        ButtonCase{"right without up does nothing in the air", false, true, false, false, false, false, false, 0, 0,
                   -kGravity},
        ButtonCase{"right with up in the air", false, true, true, false, false, false, false, 0, kAccX, kAccUp},
        ButtonCase{"left against the motion in the air turns faster", true, false, true, false, false, false, false,
                   10 * kOne, 10 * kOne - kInvAccX, kAccUp},
        // On a ground the two 90 % products truncate downward: -1 raw unit.
        ButtonCase{"left and right on a ground", true, true, false, false, false, true, false, 0, -1, 0},
        ButtonCase{"right on a ground at 90 %", false, true, false, false, false, true, false, 0, 2653542, 0},
        // Against the motion at or below braking speed: friction alone.
        ButtonCase{"left at braking speed", true, false, false, false, false, true, false, 150 * kOne,
                   150 * kOne - 600 * kDt, 0},
        ButtonCase{"left above braking speed turns", true, false, false, false, false, true, false, 151 * kOne,
                   151 * kOne - 5307085, 0},
        ButtonCase{"down on a ground does nothing", false, false, false, true, true, true, false, 0, 0, 0},
        ButtonCase{"up during a dive does nothing", false, false, true, false, true, false, false, 0, 0, -kGravity},
        ButtonCase{"a dive facing left", false, false, false, true, true, false, false, 0, -kSpAccX, -kSpDown},
        ButtonCase{"a dive facing right", false, false, false, true, true, false, true, 0, kSpAccX, -kSpDown},
        ButtonCase{"down outside a dive does nothing", false, false, false, true, false, false, false, 0, 0,
                   -kGravity}));

// The three parts share the same bonuses and reset the velocity between them. A turn takes its own
// bonus in place of the fly bonus, while a dive uses the fly bonus sideways and the dive bonus
// downward.
TEST_F(MovementTest, SkinBonusesOnTheAccelerations)
{
    // Per mille: 500 on the fly acceleration (6), 250 on the turn (9), 100
    // on the dive acceleration (8). Each amount is (setting × (1 + bonus)) × dt.
    player->exteriorEffectManager.AddEffect(6, DFloat(500));
    player->exteriorEffectManager.AddEffect(9, DFloat(250));
    player->exteriorEffectManager.AddEffect(8, DFloat(100));
    Hold(false, true, true, false);
    movement->Tick();
    // 900 × 1.5 × 3276 = 4422600 and 1500 × 1.5 × 3276 = 7371000.
    EXPECT_EQ(movement->velocity(), RawV(4422600, 7371000)) << "right and up, 1.5 each";

    body->SetLinearVelocity(DVector2(10, 0));
    Hold(true, false, true, false);
    movement->Tick();
    // 1800 × 1.25 is 2250, the same product as the lift of 1500 × 1.5, so both axes show 7371000.
    EXPECT_EQ(movement->velocity(), RawV(10 * kOne - 7371000, 7371000)) << "a turn at 1.25";

    body->SetLinearVelocity(DVector2());
    player->dashState.inUsing = true;
    player->comRef.playerAnim->intentionRight = true;
    Hold(false, false, false, true);
    movement->Tick();
    // Sideways 1200 × 1.5 = 1800, times 3276. Downward, the bonus of 0.1 is cut to raw 6553, which
    // makes the factor 72089 / 65536, slightly under 1.1.
    EXPECT_EQ(movement->velocity(), RawV(5896800, -8648568)) << "a dive: x at 1.5, down at 1.1 (raw 6553)";
}

TEST_F(MovementTest, FrictionStopsASlowSliderAndKeepsItsVerticalSpeed)
{
    OnGround(GroundRow(2, 600, 150, 100, 100));
    // |vx| 0.5 is not above friction × dt (29.99): stop at once.
    body->SetLinearVelocity(RawV(kOne / 2, 3 * kOne));
    movement->Tick();
    // Subtracting the full step would turn 0.5 into about -29.5 and push the slider backward, so a
    // speed within one step of friction becomes 0. The 3 upward stays, as neither friction nor
    // gravity touches it on a ground.
    EXPECT_EQ(movement->velocity(), RawV(0, 3 * kOne));
    // Right held: no friction while a button accelerates.
    Input().SetRight(true);
    body->SetLinearVelocity(RawV(kOne / 2, 0));
    movement->Tick();
    EXPECT_EQ(movement->velocity(), RawV(kOne / 2 + kAccX, 0));
}

TEST_F(MovementTest, WithoutAGroundRowFrictionIsZeroAndFactorsAreOne)
{
    // The missing row must not be read: the result is the plain 900 × dt, with no friction and no
    // percentage applied.
    OnGround(nullptr);
    Input().SetRight(true);
    movement->Tick();
    EXPECT_EQ(movement->velocity(), RawV(kAccX, 0));
}

// A limit is built as (setting × (1 + bonus) + add) × scale, per axis. The vector v is the
// velocity handed to the setter, and vx and vy are the raw values it should keep.
struct LimitCase {
    const char* name;
    int flySpeedBonus;  // per mille, effect 5
    int dashSpeedBonus; // per mille, effect 7
    DVector2 add;
    DVector2 scale;
    bool diving;
    bool onGround;
    DVector2 v;
    std::int64_t vx, vy;
};

class MovementLimits : public MovementTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MovementLimits, TheSetterClampsPerAxis)
{
    const LimitCase& c = GetParam();
    player->exteriorEffectManager.AddEffect(5, DFloat(c.flySpeedBonus));
    player->exteriorEffectManager.AddEffect(7, DFloat(c.dashSpeedBonus));
    player->bridgeData.speedLimitAdd = c.add;
    player->bridgeData.speedLimitScale = c.scale;
    player->dashState.inUsing = c.diving;
    if (c.onGround)
        OnGround(GroundRow(3, 0, 0, 100, 50));
    // Goes through the setter without a tick, so no gravity or button mixes into the result.
    movement->SetVelocity(c.v);
    EXPECT_EQ(movement->velocity(), RawV(c.vx, c.vy)) << c.name;
}

// Neutral buffs: the add is summed and the scale multiplied, so they must be 0 and 1 to leave a
// limit as it is.
const DVector2 kNoAdd(0, 0);
const DVector2 kUnit(1, 1);

// Trace of the row with a skin bonus and buffs: upward, 400 × 72089 + 20 × 65536 = 30146320,
// doubled to raw 60292640, or about 920. Downward the add also widens the limit: 550 gives about
// 1250. On a ground 50 percent applies to x alone, so 450 becomes 225 while the fall limit stays
// 550, and the dive limits of 800 and 1100 do not count there.
INSTANTIATE_TEST_SUITE_P(
    Table, MovementLimits,
    ::testing::Values(
        LimitCase{"normal limits", 0, 0, kNoAdd, kUnit, false, false, DVector2(1000, 1000), 450 * kOne, 400 * kOne},
        LimitCase{"normal limits downward", 0, 0, kNoAdd, kUnit, false, false, DVector2(-1000, -1000), -450 * kOne,
                  -550 * kOne},
        LimitCase{"within the limits untouched", 0, 0, kNoAdd, kUnit, false, false, DVector2(-449, 399), -449 * kOne,
                  399 * kOne},
        LimitCase{"a dive in the air", 0, 0, kNoAdd, kUnit, true, false, DVector2(-1000, -2000), -800 * kOne,
                  -1100 * kOne},
        LimitCase{"a dive keeps the upward limit", 0, 0, kNoAdd, kUnit, true, false, DVector2(0, 1000), 0, 400 * kOne},
        // On a ground at 50 % of the speed, also in dash state.
        LimitCase{"ground speed factor", 0, 0, kNoAdd, kUnit, false, true, DVector2(1000, 0), 225 * kOne, 0},
        LimitCase{"dash state on a ground: normal limits", 0, 0, kNoAdd, kUnit, true, true, DVector2(-1000, -1000),
                  -225 * kOne, -550 * kOne},
        // 450 × (1 + 0.1 (raw 6553)) + 10 = raw 33095410, then × 0.5.
        LimitCase{"skin bonus, buff add and buff scale", 100, 0, DVector2(10, 20), DVector2(DFloat(0.5f), DFloat(2)),
                  false, false, DVector2(1000, 2000), 16547705, (400 * 72089 + 20 * kOne) * 2},
        LimitCase{"skin bonus, buff add and buff scale downward", 100, 0, DVector2(10, 20),
                  DVector2(DFloat(0.5f), DFloat(2)), false, false, DVector2(-1000, -2000), -16547705,
                  -(550 * 72089 + 20 * kOne) * 2},
        // The dive's downward limit takes the dash speed bonus (1100 × 1.1).
        LimitCase{"dash speed bonus", 0, 100, kNoAdd, kUnit, true, false, DVector2(0, -2000), 0, -1100 * 72089}));

TEST_F(MovementTest, AfterADiveTheRaisedLimitsShrinkBackOverTheReleaseTime)
{
    // The dive ended after the previous tick at (600, -900).
    movement->lastHoldDown = true;
    // This assignment finds the dash state off and lastHoldDown still on, which is what starts a
    // release.
    movement->SetVelocity(DVector2(600, -900));
    // x: raised limit 600, rate (600 - 450) / 0.5 = 300; y: 900, rate 700.
    EXPECT_EQ(movement->spXReleaseDelta, DFloat(300));
    EXPECT_EQ(movement->spYReleaseDelta, DFloat(700));
    // The first assignment already releases one step: 600 - 300 × dt.
    EXPECT_EQ(movement->velocity(), RawV(600 * kOne - 300 * kDt, -(900 * kOne - 700 * kDt)));
    // Tick would update this flag, but no tick runs here. Left on, it would make the next
    // assignment start a new release from the current speed.
    movement->lastHoldDown = false;
    // The limit shrinks by 300 × 3276 = raw 982800, about 15, with each assignment, however often
    // one is made per tick. After ten it is about 450.04, still above the normal limit.
    for (int k = 2; k <= 10; ++k) {
        movement->SetVelocity(DVector2(2000, 0));
        EXPECT_EQ(movement->velocity().x, Raw(600 * kOne - k * 300 * kDt)) << "assignment " << k;
    }
    // The eleventh falls below 450: the release is over.
    movement->SetVelocity(DVector2(2000, 0));
    // Eleven steps would give about 435, below the normal 450, so the normal limit takes over and
    // the rate is cleared.
    EXPECT_EQ(movement->velocity().x, DFloat(450));
    EXPECT_EQ(movement->spXReleaseDelta, DFloat(0));
}

// The cap applies to the starting limit but not to the rate, which comes from the speed assigned:
// (1000 - 450) / 0.5 = 1100 and (2000 - 550) / 0.5 = 2900. A speed above the dive limit therefore
// shrinks back sooner than the release time: from 800 to 450 takes seven steps of about 55, or
// 0.35 s.
TEST_F(MovementTest, ARaisedLimitStartsAtMostAtTheDiveLimit)
{
    movement->lastHoldDown = true;
    movement->SetVelocity(DVector2(-1000, -2000));
    EXPECT_EQ(movement->currentLimtXDown, Raw(800 * kOne - 1100 * kDt));
    EXPECT_EQ(movement->spXReleaseDelta, DFloat(1100));
    EXPECT_EQ(movement->currentLimtYDown, Raw(1100 * kOne - 2900 * kDt));
    EXPECT_EQ(movement->spYReleaseDelta, DFloat(2900));
    // The limits are stored as positive amounts, so leftward and downward speeds compare with
    // their negatives.
    EXPECT_EQ(movement->velocity(), DVector2(-movement->currentLimtXDown, -movement->currentLimtYDown));
}

TEST_F(MovementTest, ANewDiveLeavesARunningReleaseUntouched)
{
    movement->lastHoldDown = true;
    movement->SetVelocity(DVector2(600, 0));
    const DFloat raised = movement->currentLimtXDown;
    // The dash state is on again, so no dive has just ended: the limit in force is the dive's 800,
    // and the stored limit of about 585 does not go down meanwhile.
    player->dashState.inUsing = true;
    movement->SetVelocity(DVector2(2000, 0));
    EXPECT_EQ(movement->velocity().x, DFloat(800));
    EXPECT_EQ(movement->currentLimtXDown, raised);
    EXPECT_EQ(movement->spXReleaseDelta, DFloat(300));
}

TEST_F(MovementTest, AZeroReleaseTimeThrowsArithmeticErrorAtTheFirstRelease)
{
    Movement::SPReleaseTime = DFloat(0);
    // The rate divides by the release time only when a release begins, so a zero setting stays
    // unnoticed until the first dive ends.
    movement->SetVelocity(DVector2(600, 0)); // no dive ended: no division
    movement->lastHoldDown = true;
    EXPECT_THROW(movement->SetVelocity(DVector2(600, 0)), ArithmeticError);
}

TEST_F(MovementTest, BuffAccelerationsFlyScaleAndDrag)
{
    // The scale acts on the acceleration from the buttons: 1500 × 0.5 × 3276 = 2457000.
    player->bridgeData.acceleratedSpeedScale = DVector2(DFloat(0.5f), DFloat(0.5f));
    Input().SetUp(true);
    movement->Tick();
    EXPECT_EQ(movement->velocity(), RawV(0, kAccUp / 2));

    body->SetLinearVelocity(DVector2());
    player->bridgeData.acceleratedSpeedScale = kUnit;
    player->bridgeData.flySpeedScale = DFloat(1.5f);
    movement->Tick();
    // The fly scale multiplies the lift alone: 4914000 × 1.5 = 7371000.
    EXPECT_EQ(movement->velocity(), RawV(0, kAccUp * 3 / 2));

    // A drag of 100 at speed 10: d = raw 327600 against the motion.
    Input().SetUp(false);
    player->bridgeData.flySpeedScale = DFloat(1);
    player->bridgeData.speedDrag = DFloat(100);
    body->SetLinearVelocity(DVector2(10, 0));
    movement->Tick();
    // The drag of one step is 100 × 3276 = 327600, about 5. It lies wholly on x, so it follows the
    // velocity from before gravity was added.
    EXPECT_EQ(movement->velocity(), RawV(10 * kOne - 327600, -kGravity));
    // At speed 1 the squared speed is not above d × d (raw 1637600): no drag.
    body->SetLinearVelocity(DVector2(1, 0));
    movement->Tick();
    // Taking 5 off a speed of 1 would reverse the motion, so drag applies only while the speed
    // exceeds one step of it. Both sides are squared, which spares a square root: 1 against about
    // 25.
    EXPECT_EQ(movement->velocity(), RawV(kOne, -kGravity));
}

// While the collision time is above 0 the player is carried by the bounce, and the tick leaves out
// its own forces. The setter keeps the time between 0 and 2.
TEST_F(MovementTest, ABounceSuspendsButtonsGravityAndDragButNotBuffAccelerations)
{
    movement->SetCollisiontime(DFloat(5));
    EXPECT_EQ(movement->collisiontime(), DFloat(2));
    movement->SetCollisiontime(DFloat(-1));
    EXPECT_EQ(movement->collisiontime(), DFloat(0));

    movement->SetCollisiontime(DFloat(1));
    Hold(false, true, true, false);
    player->bridgeData.speedDrag = DFloat(100);
    player->bridgeData.acceleratedSpeedAdd = DVector2(3, 4);
    movement->Tick();
    // The buff's add reaches the velocity unscaled by the time step: (3, 4) per tick, not per
    // second.
    EXPECT_EQ(movement->velocity(), DVector2(3, 4));
    EXPECT_EQ(movement->collisiontime(), Raw(kOne - kDt));
    // Counted down to 0, never below.
    movement->SetCollisiontime(Raw(1));
    // Raw 1 minus raw 3276 would be negative, so the time stops at 0 and the next tick uses the
    // buttons again.
    movement->Tick();
    EXPECT_EQ(movement->collisiontime(), DFloat(0));
}

TEST_F(MovementTest, TheWrapBringsAPlayerBackExactlyOnTheOppositeEdge)
{
    auto* ground = Engine::GameObject::Create("BattleGround")->AddComponent<BattleGround>();
    // The bounds are binary fractions, so turning them into fixed-point loses nothing: -99.25 is
    // raw -6504448 and 100.5 is raw 6586368.
    ground->MinX = -99.25f;
    ground->MaxX = 100.5f;
    ground->MinY = -50.0f;
    ground->MaxY = 150.0f;
    struct Case {
        DVector2 from, to;
    };
    const Case cases[] = {
        {DVector2(130, 20), RawV(-6504448, 20 * kOne)},         // beyond MaxX: on MinX
        {DVector2(-120, 20), RawV(6586368, 20 * kOne)},         // beyond MinX: on MaxX
        {DVector2(0, 160), DVector2(0, -50)},                   // beyond MaxY: on MinY
        {DVector2(-100, -51), RawV(6586368, 150 * kOne)},       // both axes
        {RawV(6586368, 150 * kOne), RawV(6586368, 150 * kOne)}, // on a bound: stays
    };
    for (const Case& c : cases) {
        body->SetPosition(c.from);
        body->SetLinearVelocity(DVector2());
        // The tick adds gravity to the velocity, but no physics step follows, so a changed
        // position comes from the wrap alone. The overshoot is dropped: 130 lies 29.5 beyond MaxX
        // yet lands on MinX itself.
        movement->Tick();
        EXPECT_EQ(movement->position(), c.to) << c.from.ToString();
    }
}

TEST_F(MovementTest, RandomPositionAndGoFaraway)
{
    movement->RandomPosition();
    // The base SetUp emptied the list of spawn points, which leads to this fixed place.
    EXPECT_EQ(movement->position(), DVector2(0, 300)) << "no spawn point on the map";

    movement->lastHoldDown = true;
    // Two different non-zero rates show below which one GoFaraway clears.
    movement->spYReleaseDelta = DFloat(7);
    movement->spXReleaseDelta = DFloat(9);
    movement->GoFaraway();
    EXPECT_EQ(movement->position(), DVector2(0, 10000));
    // The drawn transform is moved together with the body, without waiting for a physics step to
    // carry the position over.
    EXPECT_EQ(player->transform()->Position().y, 10000.0f);
    // Cleared so that the next velocity assignment does not take the move for the end of a dive
    // and start a release.
    EXPECT_FALSE(movement->lastHoldDown);
    EXPECT_EQ(movement->spYReleaseDelta, DFloat(0));
    EXPECT_EQ(movement->spXReleaseDelta, DFloat(9)) << "the horizontal release keeps its rate";
}

TEST_F(MovementTest, RecordAndRestoreSkipTheLimits)
{
    // Odd raw amounts such as -7 and 42 would be lost in a rounded decimal, so they show that the
    // record keeps raw numbers.
    body->SetPosition(RawV(123456, -7));
    body->SetLinearVelocity(RawV(-98304, 42));
    movement->SetCollisiontime(Raw(777));
    std::unique_ptr<IMemento> record = movement->Record();

    // Through the snapshot's XML form and back.
    MementoContainer container;
    container.Initialize();
    MementoContainer::MementoList list;
    // The list takes ownership and record is empty from here on.
    list.push_back(std::move(record));
    container.SetEntityMementoList(std::move(list));
    MementoContainer read = MementoXml::Read(MementoXml::Write(container));
    ASSERT_EQ(read.GetEntityMementoList().size(), 1u);
    // The container read back owns the memento, so this pointer holds only while read lives. The
    // cast also checks that the XML brought back the right type.
    const auto* memento = dynamic_cast<const MovementMemento*>(read.GetEntityMementoList()[0].get());
    ASSERT_NE(memento, nullptr);
    EXPECT_EQ(memento->position.ToDVector2(), RawV(123456, -7));
    EXPECT_EQ(memento->velocity.ToDVector2(), RawV(-98304, 42));
    EXPECT_EQ(memento->collisiontime.rawValue, 777);

    MovementMemento fast;
    fast.position = DVector2(5, 6);
    fast.velocity = DVector2(5000, -5000);
    fast.collisiontime = DFloat(3);
    // The velocity must return exactly, so it goes past the setter that would cut 5000 to 450. The
    // collision time still passes its own limit, which turns 3 into 2.
    movement->Restore(fast);
    EXPECT_EQ(movement->position(), DVector2(5, 6));
    EXPECT_EQ(movement->velocity(), DVector2(5000, -5000)) << "no limits on restore";
    EXPECT_EQ(movement->collisiontime(), DFloat(2));

    IMemento other;
    // A record of another type is refused with an exception, since it holds no position or
    // velocity to take over.
    EXPECT_THROW(movement->Restore(other), std::invalid_argument);
}

TEST_F(MovementTest, TheTraceFollowsTheReleaseState)
{
    StateTrace before;
    movement->AddToTrace(before);
    // One raw unit in a limit that does not touch the current velocity: the trace must include the
    // release state for two runs that differ there to get different hashes.
    movement->currentLimtYDown = Raw(1);
    StateTrace after;
    movement->AddToTrace(after);
    EXPECT_NE(before.Hash(), after.Hash());
}

TEST_F(MovementTest, InitConfigReadsTheDefaultsFile)
{
    // Overwrites the class-wide settings from the file under the assets root chosen in SetUp;
    // TearDown puts the saved ones back.
    Movement::InitConfig();
    EXPECT_EQ(Movement::MaxSpeedLimitYUp, DFloat(400));
    EXPECT_EQ(Movement::MaxSpeedLimitYDown, DFloat(550));
    EXPECT_EQ(Movement::MaxSpeedLimitX, DFloat(450));
    EXPECT_EQ(Movement::SPMaxSpeedLimitX, DFloat(800));
    EXPECT_EQ(Movement::Gravity, DFloat(700));
    EXPECT_EQ(Movement::AcceleratedSpeedX, DFloat(900));
    EXPECT_EQ(Movement::AcceleratedSpeedUp, DFloat(1500));
    EXPECT_EQ(Movement::SPAcceleratedSpeedDown, DFloat(2400));
    EXPECT_EQ(Movement::SPAcceleratedSpeedX, DFloat(1200));
    EXPECT_EQ(Movement::InvertAcceleratedSpeedX, DFloat(1800));
    EXPECT_FALSE(Movement::AllowTurnWithoutUp);
    EXPECT_EQ(Movement::SPMaxSpeedLimitYDown, DFloat(1100));
    EXPECT_EQ(Movement::SPReleaseTime, Raw(32768));
}

} // namespace
} // namespace charactertest
