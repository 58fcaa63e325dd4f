/*
 * Restores characters from hand-made PlayerMemento records and checks the state that results, then
 * records characters again and checks the fields. The fixture puts a RecordingBrain behind the
 * bots through IAIEntity::factory; at the moment it is restored, that brain copies what it sees of
 * its owner into gBrain, and so shows the order inside Player::Restore. Records are built by
 * RecordOf with fixed numbers, and ids such as the killer's are resolved through the roster.
 * Further cases send a record through the XML text and check the errors for missing start data or
 * an unknown player.
 */
#include "PlayerTestSupport.h"

#include "battle/player/IAIEntity.h"
#include "battle/player/InputStateRecord.h"
#include "battle/player/PlayerMemento.h"
#include "battle/player/PrepareInfoMemento.h"
#include "battle/snapshot/MementoContainer.h"
#include "battle/snapshot/MementoXml.h"
#include "battle/snapshot/SnapshotError.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using playertest::PlayerTest;

// What a bot brain saw of its player when it was restored.
struct BrainView {
    int restores = 0;
    // Starts at -1 because 0 is a real result: a dead owner has hp 0, and a brain that was not
    // restored must not look the same.
    int hp = -1;
    bool isDead = false;
    bool beHidden = false;
    DFloat deathStartTime;
};
// Global because the factory takes no arguments and the test holds no pointer to the brain. SetUp
// clears it, so the restore count starts at 0 in each test.
BrainView gBrain;

class RecordingBrain : public IAIEntity {
public:
    void Tick() override {}
    std::unique_ptr<IMemento> Record() override { return std::make_unique<PrepareInfoMemento>(); }
    void Restore(const IMemento&) override
    {
        // The owner's fields are copied here and now. Whatever Player::Restore sets after the
        // brain would be missing from gBrain, which is how a changed order gets noticed.
        ++gBrain.restores;
        gBrain.hp = owner->hp();
        gBrain.isDead = owner->isDead;
        gBrain.beHidden = owner->beHidden;
        gBrain.deathStartTime = owner->deathStartTime;
    }
};

class PlayerRecordTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        SelectRoomTask(1);
        gBrain = {};
        // Set before the test body makes its characters, so that a bot gets this brain.
        IAIEntity::factory = [] { return std::make_unique<RecordingBrain>(); };
    }
    void TearDown() override
    {
        // The factory is static and would otherwise stay in place for later tests.
        IAIEntity::factory = nullptr;
        PlayerTest::TearDown();
    }

    // Makes a record with two hp values: the start data has 3, while the record's own hp is the
    // current value given by the caller. An hp of 0 therefore describes a character that began
    // with 3 balloons and is now dead.
    static std::unique_ptr<PlayerMemento> RecordOf(std::uint32_t id, int hp, bool isAI)
    {
        auto record = std::make_unique<PlayerMemento>();
        auto info = std::make_unique<PrepareInfoMemento>();
        info->playerId = id;
        info->hp = 3;
        info->isAI = isAI;
        record->prepareInfoMemento = std::move(info);
        // These bits read back as right and up held and left released.
        record->inputMemento = std::make_unique<InputStateRecord>(InputStateMemento{0b0110});
        record->hp = hp;
        record->killCount = 2;
        record->score = 40;
        record->crown = 6;
        record->deathStartTime = DFloat::FromRaw(123456);
        if (isAI)
            record->aiEntityMemento = std::make_unique<PrepareInfoMemento>();
        return record;
    }
};

// Make gives the bot 3 balloons and the record says 0, so Restore has to run a death on the way.
// The brain must still see the recorded values, not those of that fresh death.
TEST_F(PlayerRecordTest, ADeadPlayersBrainAndBuffsComeBackAfterItsDeath)
{
    Player* killer = Make(7);
    Player* bot = Make(900, -1, true);
    std::unique_ptr<PlayerMemento> record = RecordOf(900, 0, true);
    // Only the id is recorded. Restore turns it into a pointer through the roster, so player 7 has
    // to be there before the call.
    record->killerId = 7;
    record->beHidden = true;

    bot->Restore(*record);

    // The balloons came first (the death ran then), the death's time and
    // the hidden state after it, the brain after those.
    EXPECT_EQ(gBrain.restores, 1);
    EXPECT_EQ(gBrain.hp, 0);
    EXPECT_TRUE(gBrain.isDead);
    EXPECT_TRUE(gBrain.beHidden);
    EXPECT_EQ(gBrain.deathStartTime.GetRaw(), 123456);
    EXPECT_EQ(bot->killer, killer);
    EXPECT_FALSE(bot->gameObject()->ActiveSelf()); // hidden again
    EXPECT_EQ(bot->killCount(), 2);
    EXPECT_EQ(bot->score(), 40);
    EXPECT_EQ(bot->crownCount(), 6);
    EXPECT_TRUE(bot->comRef.inputHandle->curInput().right());
    EXPECT_TRUE(bot->comRef.inputHandle->curInput().up());
    EXPECT_FALSE(bot->comRef.inputHandle->curInput().left());
}

// Being dead and being hidden are separate: beHidden stays false in this record, so hp 0 alone
// must not switch the object off. A killer id that the roster doesn't know gives a null killer and
// no error.
TEST_F(PlayerRecordTest, ADeadPlayerNotYetHiddenStaysShown)
{
    Make(900, -1, true);
    Player* bot = roster->GetPlayer(900);
    std::unique_ptr<PlayerMemento> record = RecordOf(900, 0, true);
    record->killerId = 55; // nobody in the roster
    bot->Restore(*record);
    EXPECT_TRUE(bot->isDead);
    EXPECT_EQ(bot->killer, nullptr);
    EXPECT_TRUE(bot->gameObject()->ActiveSelf());
    EXPECT_FALSE(bot->beHidden);
}

// The fixture's ground table has the single row 7. A recorded 7 puts the player on that row, while
// 0 and the unlisted 8 leave the player off the ground without an error.
TEST_F(PlayerRecordTest, TheGroundRowPutsThePlayerOnTheGround)
{
    Player* player = Make(5);
    std::unique_ptr<PlayerMemento> record = RecordOf(5, 2, false);
    record->curGround = 7;
    player->Restore(*record);
    EXPECT_TRUE(player->isOnGround);
    ASSERT_NE(player->bridgeData.curOnGroundData, nullptr);
    EXPECT_EQ(player->bridgeData.curOnGroundData->groundId, 7);
    // Recording again must give the same id, so the value survives a full round of restore and
    // record.
    const auto again = player->Record();
    EXPECT_EQ(dynamic_cast<PlayerMemento&>(*again).curGround, 7);

    record->curGround = 0;
    // The same player is restored a second time, so the ground set by the first restore has to be
    // taken away again.
    player->Restore(*record);
    EXPECT_FALSE(player->isOnGround);
    record->curGround = 8; // not in the table
    player->Restore(*record);
    EXPECT_FALSE(player->isOnGround);
}

TEST_F(PlayerRecordTest, AHumansRecordHasNoBrainABotsHasOne)
{
    Player* human = Make(5);
    Player* bot = Make(900, -1, true);
    Player* killer = Make(6);
    human->SetHp(1);
    // One hit on the last balloon kills: hp goes from 1 to 0 and player 6 becomes the killer.
    human->DoHurt(1, killer);
    const auto humanRecord = human->Record();
    const auto botRecord = bot->Record();
    const auto& h = dynamic_cast<const PlayerMemento&>(*humanRecord);
    const auto& b = dynamic_cast<const PlayerMemento&>(*botRecord);
    EXPECT_EQ(h.aiEntityMemento, nullptr);
    EXPECT_NE(b.aiEntityMemento, nullptr);
    EXPECT_EQ(h.killerId, 6u);
    // A character that nobody has killed records killer id 0.
    EXPECT_EQ(b.killerId, 0u);
    EXPECT_EQ(h.hp, 0);
    EXPECT_EQ(dynamic_cast<const PrepareInfoMemento&>(*h.prepareInfoMemento).playerId, 5u);
}

TEST_F(PlayerRecordTest, ARecordTravelsThroughTheSnapshotText)
{
    std::unique_ptr<PlayerMemento> record = RecordOf(900, 2, true);
    record->killerId = 7;
    record->curGround = 3;
    MementoContainer container;
    container.Initialize();
    // The container takes ownership here and record is null from now on, so the later checks use
    // literal numbers.
    container.GetEntityMementoList().push_back(std::move(record));
    const std::string text = MementoXml::Write(container);
    EXPECT_NE(text.find("PlayerMemento"), std::string::npos);
    EXPECT_NE(text.find("PrepareInfoMemento"), std::string::npos);
    // The text carries the name InputStateMemento, although the object in the record is an
    // InputStateRecord.
    EXPECT_NE(text.find("InputStateMemento"), std::string::npos);

    MementoContainer back = MementoXml::Read(text);
    ASSERT_EQ(back.GetEntityMementoList().size(), 1u);
    // A reference into the container, which has to stay alive for the checks below.
    const auto& read = dynamic_cast<const PlayerMemento&>(*back.GetEntityMementoList()[0]);
    EXPECT_EQ(read.hp, 2);
    EXPECT_EQ(read.killerId, 7u);
    EXPECT_EQ(read.curGround, 3);
    EXPECT_EQ(read.deathStartTime.GetRaw(), 123456);
    EXPECT_EQ(dynamic_cast<const InputStateRecord&>(*read.inputMemento).state.inputState, 0b0110u);
    EXPECT_EQ(dynamic_cast<const PrepareInfoMemento&>(*read.prepareInfoMemento).playerId, 900u);
    EXPECT_NE(read.aiEntityMemento, nullptr);
}

TEST_F(PlayerRecordTest, ARecordWithoutStartDataIsAnError)
{
    PlayerMemento record;
    // Without start data there is nothing to say which player to build.
    EXPECT_THROW(record.Build(), SnapshotError);
    record.prepareInfoMemento = std::make_unique<PrepareInfoMemento>();
    // Start data is now present, so PostBuild gets as far as looking for player 404, and the
    // roster of this test is empty.
    dynamic_cast<PrepareInfoMemento&>(*record.prepareInfoMemento).playerId = 404;
    EXPECT_THROW(record.PostBuild(), SnapshotError); // nobody of that id
}

TEST_F(PlayerRecordTest, ARestoredPlayerFacesLeftUntilItsButtonsSayOtherwise)
{
    Player* player = Make(5);
    player->comRef.playerAnim->intentionRight = true;
    std::unique_ptr<PlayerMemento> record = RecordOf(5, 3, false);
    // A player rebuilt from its record is a new player: it faces left.
    Player* rebuilt = Make(6);
    record->prepareInfoMemento = std::make_unique<PrepareInfoMemento>();
    rebuilt->Restore(*record);
    // Restore brings back the held buttons but doesn't turn the character. The facing changes only
    // when JudgeFlip looks at the input, so this check must come before that call.
    EXPECT_FALSE(rebuilt->comRef.playerAnim->IntentionRight());
    // Right is held in the record: the first step turns it.
    rebuilt->comRef.playerAnim->JudgeFlip();
    EXPECT_TRUE(rebuilt->comRef.playerAnim->IntentionRight());
}

} // namespace
