/*
 * Records the buffs of a player, restores them and checks that the player goes on as if nothing
 * had happened. BuffManager::Record yields a tree of records, which one test sends through the
 * snapshot's writer and reader; Restore first ends the current buffs and then builds new ones from
 * the records, finding each owner by its id. Because the clear comes first, a record that fails
 * leaves the player without its earlier buffs. The other tests fix the XML layout, the exact tick
 * in which a restored buff ends, and the errors for a wrong class, an unknown owner and an ended
 * buff.
 */
#include "BuffTestSupport.h"

#include "battle/GameTimerMemento.h"
#include "battle/StateTrace.h"
#include "battle/buffs/AccSpeedScalePlayer.h"
#include "battle/buffs/AcceleratedSpeedAdd.h"
#include "battle/buffs/AcceleratedSpeedAddMmt.h"
#include "battle/buffs/AcceleratedSpeedScale.h"
#include "battle/buffs/BuffManagerMemento.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/DamageImmune.h"
#include "battle/buffs/Dizzy.h"
#include "battle/buffs/DizzyMmt.h"
#include "battle/buffs/ElemPowerGrid.h"
#include "battle/buffs/ElemSupplyLoading.h"
#include "battle/buffs/ElemSupplyLoadingMmt.h"
#include "battle/buffs/ElemWindmill.h"
#include "battle/buffs/FlySpeedScale.h"
#include "battle/buffs/Protection.h"
#include "battle/buffs/ProtectionMmt.h"
#include "battle/buffs/SpeedDrag.h"
#include "battle/buffs/SpeedLimitAdd.h"
#include "battle/buffs/SpeedLimitScale.h"
#include "battle/buffs/SpeedUp.h"
#include "battle/snapshot/MementoReader.h"
#include "battle/snapshot/MementoRegistry.h"
#include "battle/snapshot/MementoWriter.h"
#include "battle/snapshot/MementoXml.h"
#include "battle/snapshot/SnapshotError.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace bufftest;

class BuffRecordTest : public BuffTest {
protected:
    // One buff of every class (with the companions of the protection and
    // the daze), part-way through their times.
    static void GiveEverything(Player* p)
    {
        // The 13 calls below put 16 buffs into the collection, since the protection and the daze
        // bring three companions with them. A new buff class needs a line here to be covered by
        // the round trip.
        BuffManager& m = p->buffManager;
        m.Make<Buffs::Protection>(DFloat(3))->AddEffect();
        m.Make<Buffs::Dizzy>(DFloat(2))->AddEffect();
        m.Make<Buffs::SpeedUp>(DFloat(4))->AddEffect();
        m.Make<Buffs::SpeedDrag>(DFloat(5), Raw(19660))->AddEffect();
        m.Make<Buffs::SpeedLimitAdd>(DFloat(5), DVector2(1, 2))->AddEffect();
        m.Make<Buffs::SpeedLimitScale>(DFloat(5), Raw(32768, 52428))->AddEffect();
        m.Make<Buffs::FlySpeedScale>(Raw(52428), Raw(98304))->AddEffect();
        m.Make<Buffs::ElemWindmill>(DFloat(2))->AddEffect();
        m.Make<Buffs::ElemPowerGrid>(DFloat(2))->AddEffect();
        m.Make<Buffs::ElemSupplyLoading>(DFloat(3), 5u)->AddEffect();
        m.Make<Buffs::AcceleratedSpeedAdd>(DFloat(5), DVector2(1, -1))->AddEffect();
        m.Make<Buffs::AcceleratedSpeedScale>(DFloat(5), Raw(65536, 32768))->AddEffect();
        m.Make<Buffs::AccSpeedScalePlayer>(DFloat(2), DFloat(3))->AddEffect();
        // Ticking first makes the remaining times differ from the full times, so a restore that
        // started the buffs afresh would be noticed.
        Tick(p, kStep, 3);
    }

    // The buffs and their effect on the bridge data, without the owner's id.
    static std::vector<std::string> Trace(const Player* p)
    {
        // Leaving out the owner's id is what lets the traces of two different players be compared.
        StateTrace trace(true);
        p->buffManager.AddToTrace(trace);
        p->bridgeData.AddToTrace(trace);
        // This is read from the player's current input, so a restore that set the flag in the
        // bridge data but did not lock the input would show up.
        trace.Field("locked", p->comRef.inputHandle->curInput().isForbidInput);
        return trace.Dump();
    }

    // Through the snapshot's XML and gzip and back.
    static std::unique_ptr<IMemento> Travel(std::unique_ptr<IMemento> record)
    {
        MementoWriter writer;
        writer.Initialize();
        MementoContainer::MementoList list;
        list.push_back(std::move(record));
        writer.SetEntityMementoList(std::move(list));
        writer.Serialize();
        MementoReader reader;
        reader.Initialize();
        reader.SetBuffer(writer.GetBuffer());
        reader.Deserialize();
        // The record is moved out before the reader goes out of scope; at() throws if nothing was
        // read back.
        return std::move(reader.GetEntityMementoList().at(0));
    }
};

TEST_F(BuffRecordTest, EveryBuffRecordIsRegisteredByItsClassName)
{
    // The class name is what the XML carries in xsi:type, so the registry has to know it for the
    // record to be built again. The list has the manager's record and one for each of the 16 buffs
    // that GiveEverything produces.
    for (const char* name : {"BuffManagerMemento", "ProtectionMmt", "DamageImmuneMmt", "DamagelessMmt", "SpeedUpMmt",
                             "SpeedLimitAddMmt", "FlySpeedScaleMmt", "SpeedLimitScaleMmt", "DizzyMmt", "ForbidInputMmt",
                             "SpeedDragMmt", "ElemWindmillMmt", "ElemPowerGridMmt", "ElemSupplyLoadingMmt",
                             "AcceleratedSpeedAddMmt", "AcceleratedSpeedScaleMmt", "AccSpeedScalePlayerMmt"})
        EXPECT_TRUE(MementoRegistry::Instance().Knows(name)) << name;
}

TEST_F(BuffRecordTest, ARestoredPlayerHoldsExactlyTheRecordedBuffsAndRunsOnAsBefore)
{
    // The twin gets the same buffs and ticks but is not restored, which makes it the reference for
    // how the player should go on.
    Player* twin = MakePlayer(8);
    GiveEverything(player);
    GiveEverything(twin);
    const std::vector<std::string> before = Trace(player);
    ASSERT_EQ(buffs().collection().Count(), 16);

    // Record runs before Restore is entered, so the buffs are saved before the clear ends them.
    buffs().Restore(*Travel(buffs().Record()));

    EXPECT_EQ(Trace(player), before);    // same buffs, order, times, values and fields
    EXPECT_EQ(buffs().ownedCount(), 16); // no extra companions, the old ones released
    EXPECT_TRUE(Playing(PlayerEffect::Ani::Invincible));
    EXPECT_TRUE(Playing(PlayerEffect::Ani::Dizzy));
    EXPECT_TRUE(Playing(PlayerEffect::Ani::Trail));
    // The longest buffs last 5 s, which is 327680 raw units; 80 steps of 4369 make 349520, so
    // every buff ends inside the loop and the endings are compared too.
    for (int step = 1; step <= 80; ++step) {
        Tick(player, kStep);
        Tick(twin, kStep);
        ASSERT_EQ(Trace(player), Trace(twin)) << "step " << step;
    }
    EXPECT_EQ(buffs().collection().Count(), 0);
}

TEST_F(BuffRecordTest, RecordsCarryTheirPropertiesInOrder)
{
    // No tick follows, so remainTime and alltime both still hold the full 98304, which is 1.5 s.
    buffs().Make<Buffs::ElemSupplyLoading>(Raw(98304), 12u)->AddEffect();
    MementoContainer container;
    container.Initialize();
    MementoContainer::MementoList list;
    list.push_back(buffs().Record());
    container.SetEntityMementoList(std::move(list));
    const std::string xml = MementoXml::Write(container);
    // The comparison is by exact text: the order of the properties, the indentation and the
    // spelling owerId all belong to the format.
    EXPECT_NE(xml.find(R"(    <IMemento xsi:type="BuffManagerMemento">
      <buffs>
        <IMemento xsi:type="ElemSupplyLoadingMmt">
          <owerId>7</owerId>
          <remainTime>
            <rawValue>98304</rawValue>
          </remainTime>
          <supplyPoint>12</supplyPoint>
          <alltime>
            <rawValue>98304</rawValue>
          </alltime>
        </IMemento>
      </buffs>
    </IMemento>)"),
              std::string::npos)
        << xml;
}

TEST_F(BuffRecordTest, RestoredProtectionAndDazeMakeNoCompanions)
{
    // The record is put together by hand without companions. Had Restore started the buffs the way
    // AddEffect does, they would appear in the count and in the two flags expected to be false.
    auto record = std::make_unique<BuffManagerMemento>();
    auto protection = std::make_unique<ProtectionMmt>();
    protection->owerId = 7;
    protection->remainTime = DFloat(1);
    auto daze = std::make_unique<DizzyMmt>();
    daze->owerId = 7;
    daze->remainTime = DFloat(2);
    record->buffs.push_back(std::move(protection));
    record->buffs.push_back(std::move(daze));
    buffs().Restore(*record);
    EXPECT_EQ(buffs().collection().Count(), 2);
    EXPECT_TRUE(bridge().isProtected);
    EXPECT_TRUE(bridge().isDizzy);
    EXPECT_FALSE(bridge().isDamageImmune);
    EXPECT_FALSE(bridge().isForbidInput);
    EXPECT_EQ(buffs().collection()[1]->RemainingTime(), DFloat(2));
}

TEST_F(BuffRecordTest, ARestoredBuffEndsInTheTickThatUsesUpItsTime)
{
    AcceleratedSpeedAddMmt added;
    added.owerId = 7;
    added.remainTime = Raw(32768);
    added.value = DVector2(2, 3);
    auto record = std::make_unique<BuffManagerMemento>();
    record->buffs.push_back(std::make_unique<AcceleratedSpeedAddMmt>(added));
    // This buff is there to be ended by the restore; if it stayed, the sum would be (3, 4) instead
    // of (2, 3).
    buffs().Make<Buffs::AcceleratedSpeedAdd>(DFloat(9), DVector2(1, 1))->AddEffect();
    buffs().Restore(*record);
    EXPECT_TRUE(bridge().acceleratedSpeedAdd == DVector2(2, 3)); // the old one was ended
    // 32767 of the 32768 raw units leave one, so the effect still holds; the next tick of 1 brings
    // the time to exactly 0 and ends it.
    Tick(player, 32767);
    EXPECT_TRUE(bridge().acceleratedSpeedAdd == DVector2(2, 3));
    Tick(player, 1);
    EXPECT_TRUE(bridge().acceleratedSpeedAdd == DVector2(0, 0));
    EXPECT_EQ(buffs().collection().Count(), 0);
}

TEST_F(BuffRecordTest, ARecordOfTheWrongClassFailsAfterTheClear)
{
    buffs().Make<Buffs::Dizzy>(DFloat(2))->AddEffect();
    // The class is checked after the old buffs have been ended, so the throw does not bring the
    // daze back: its flag and the input lock are both off.
    EXPECT_THROW(buffs().Restore(GameTimerMemento()), SnapshotError);
    EXPECT_EQ(buffs().collection().Count(), 0);
    EXPECT_FALSE(bridge().isDizzy);
    EXPECT_FALSE(bridge().isForbidInput);

    // A buff given another class's record, directly or through the manager.
    DizzyMmt daze;
    daze.owerId = 7;
    // Made but not started: the manager owns it, but it is not in the collection. That is why the
    // last line of this test still counts one owned buff.
    auto* protection = buffs().Make<Buffs::Protection>(DFloat(0));
    EXPECT_THROW(protection->Restore(daze), SnapshotError);
    EXPECT_FALSE(protection->isValid());

    auto record = std::make_unique<BuffManagerMemento>();
    // Here the outer record is of the right class and the wrong one sits inside it, so the failure
    // comes while the list is being rebuilt.
    record->buffs.push_back(std::make_unique<GameTimerMemento>());
    EXPECT_THROW(buffs().Restore(*record), SnapshotError);
    EXPECT_EQ(buffs().collection().Count(), 0);
    EXPECT_EQ(buffs().ownedCount(), 1); // the protection made above, never started
}

TEST_F(BuffRecordTest, ARecordOfAPlayerWhoIsNotInTheRoomFails)
{
    DizzyMmt daze;
    // Build looks up the owner by this id, and no player has 99.
    daze.owerId = 99;
    EXPECT_THROW(daze.Build(), SnapshotError);
    // An id beyond 32 bits names nobody either.
    daze.owerId = (std::uint64_t{1} << 32) + 7;
    auto record = std::make_unique<BuffManagerMemento>();
    record->buffs.push_back(std::make_unique<DizzyMmt>(daze));
    EXPECT_THROW(buffs().Restore(*record), SnapshotError);
    EXPECT_EQ(buffs().collection().Count(), 0);

    // Without a roster nobody is found.
    Engine::Destroy(roster);
    Engine::FrameLoop::Step(1.0 / 60);
    // If the roster were still there, id 7 would be found and the check below would prove nothing.
    ASSERT_EQ(PlayerManager::Instance(), nullptr);
    daze.owerId = 7;
    EXPECT_THROW(daze.Build(), SnapshotError);
}

TEST_F(BuffRecordTest, AnEndedBuffCannotBeRecorded)
{
    auto* immune = buffs().Make<Buffs::DamageImmune>(DFloat(1));
    immune->AddEffect();
    EXPECT_NO_THROW(immune->Record());
    // The buff ends here, but immune remains usable, because an ended buff is kept until the next
    // Make. A Make before the last check would leave the pointer dangling.
    Tick(player, kSecond);
    EXPECT_THROW(immune->Record(), std::logic_error);
}

} // namespace
