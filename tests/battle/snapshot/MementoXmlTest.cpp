/*
 * Fixes the XML form of a MementoContainer from both sides. Writing is compared with literal text,
 * including indentation, element order and escaping, so a change of layout fails here even if the
 * reader could still follow it. Reading is also fed hand-written text laid out differently, to
 * show how much variation is accepted. The sample classes are registered before records of them
 * are written or read, as the xsi:type attribute carries the registered name.
 */
#include "battle/snapshot/MementoXml.h"
#include "SampleRecords.h"
#include "battle/BattleManagerMemento.h"
#include "battle/GameTimerMemento.h"
#include "battle/snapshot/BattleRandomMemento.h"

#include <gtest/gtest.h>

namespace {

TEST(MementoXml, WritesTheSerializerForm)
{
    RegisterSampleRecords();
    MementoContainer container;
    container.Initialize();
    // hp and big keep their defaults and still appear as 0 in the expected text, while the null
    // child has no element at all.
    auto player = std::make_unique<SampleRecord>();
    player->owerId = 12;
    player->remainTime = DFloatMedium(98304);
    player->position = DVector2Medium(DVector2(DFloat::FromRaw(-1), DFloat::FromRaw(2)));
    player->beHidden = true;
    // The bracket has to come out as an entity, or the text would open a new tag.
    player->nickname = "a<b";
    player->ids = {4, 5};
    // The element is named after the list's declared type, IMemento, and xsi:type tells the
    // concrete class.
    player->items.push_back(std::make_unique<SampleBaseRecord>());
    MementoContainer::MementoList entities;
    entities.push_back(std::move(player));
    container.SetEntityMementoList(std::move(entities));
    container.SetBattleRandomMemento(std::make_unique<BattleRandomMemento>(7, 3));
    container.SetGameTimerMemento(
        std::make_unique<GameTimerMemento>(DFloat::FromRaw(65536), DFloat::FromRaw(3276), 20));
    auto manager = std::make_unique<BattleManagerMemento>();
    manager->remainTime = DFloat::FromRaw(-5);
    manager->remainFrame = 9;
    manager->highestScore = 2;
    container.SetBattleManagerMemento(std::move(manager));

    // Base properties first, none records left out, value holders as rawValue.
    EXPECT_EQ(MementoXml::Write(container), R"(<?xml version="1.0" encoding="utf-8"?>
<MementoContainer xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <entityMementoList>
    <IMemento xsi:type="SampleRecord">
      <owerId>12</owerId>
      <remainTime>
        <rawValue>98304</rawValue>
      </remainTime>
      <position>
        <x>
          <rawValue>-1</rawValue>
        </x>
        <y>
          <rawValue>2</rawValue>
        </y>
      </position>
      <hp>0</hp>
      <big>0</big>
      <beHidden>true</beHidden>
      <nickname>a&lt;b</nickname>
      <ids>
        <int>4</int>
        <int>5</int>
      </ids>
      <items>
        <IMemento xsi:type="SampleBaseRecord">
          <owerId>0</owerId>
        </IMemento>
      </items>
    </IMemento>
  </entityMementoList>
  <battleRandomMemento xsi:type="BattleRandomMemento">
    <seed>7</seed>
    <callCount>3</callCount>
  </battleRandomMemento>
  <gameTimerMemento xsi:type="GameTimerMemento">
    <gameTime>
      <rawValue>65536</rawValue>
    </gameTime>
    <deltaTime>
      <rawValue>3276</rawValue>
    </deltaTime>
    <frameCount>20</frameCount>
  </gameTimerMemento>
  <battleManagerMemento xsi:type="BattleManagerMemento">
    <remainTime>
      <rawValue>-5</rawValue>
    </remainTime>
    <remainFrame>9</remainFrame>
    <highestScore>2</highestScore>
  </battleManagerMemento>
</MementoContainer>
)");
}

TEST(MementoXml, ReadsAnyPrefixBoundToTheSchemaInstanceNamespace)
{
    // Whitespace, another prefix, unknown elements and a different field
    // order all read as the serializer would.
    const char* text = R"(<?xml version="1.0"?>
<MementoContainer xmlns:i="http://www.w3.org/2001/XMLSchema-instance">
  <gameTimerMemento i:type="GameTimerMemento">
    <frameCount> 30 </frameCount>
    <deltaTime><rawValue>3276</rawValue></deltaTime>
    <gameTime><rawValue>-98304</rawValue><extra>1</extra></gameTime>
  </gameTimerMemento>
  <entityMementoList>
    <IMemento i:type="SampleBaseRecord"><owerId>18446744073709551615</owerId></IMemento>
  </entityMementoList>
</MementoContainer>)";
    RegisterSampleRecords();
    MementoContainer container = MementoXml::Read(text);
    const auto& timer = dynamic_cast<const GameTimerMemento&>(*container.GetGameTimerMemento());
    // The text gives frameCount, deltaTime, gameTime, the reverse of the written order, so values
    // have to be matched by element name rather than by position.
    EXPECT_EQ(timer.gameTime.GetRaw(), -98304);
    EXPECT_EQ(timer.deltaTime.GetRaw(), 3276);
    EXPECT_EQ(timer.frameCount, 30);
    ASSERT_EQ(container.GetEntityMementoList().size(), 1u);
    // 2^64 - 1 fits neither a signed 64-bit integer nor, exactly, a double, so the digits must be
    // parsed as unsigned.
    EXPECT_EQ(dynamic_cast<const SampleBaseRecord&>(*container.GetEntityMementoList()[0]).owerId,
              18446744073709551615u);
    // The text has no such element, and that reads as null rather than as a default record.
    EXPECT_EQ(container.GetBattleRandomMemento(), nullptr);
}

TEST(MementoXml, UnsignedLongListsWriteTheirItemNameAndReadAnyItemName)
{
    RegisterSampleRecords();
    MementoContainer container;
    container.Initialize();
    auto list = std::make_unique<SampleIdListRecord>();
    list->players = {0, 7, 18446744073709551615u};
    MementoContainer::MementoList entities;
    entities.push_back(std::move(list));
    container.SetEntityMementoList(std::move(entities));
    const std::string written = MementoXml::Write(container);
    // The spaces are part of the check: two per level put players at six (below container, entity
    // list and record) and its items at eight. Searching for a fragment leaves the rest of the
    // document to the first test.
    EXPECT_NE(written.find("<players>\n        <unsignedLong>0</unsignedLong>\n        <unsignedLong>7</unsignedLong>\n"
                           "        <unsignedLong>18446744073709551615</unsignedLong>\n      </players>"),
              std::string::npos)
        << written;
    MementoContainer back = MementoXml::Read(written);
    ASSERT_EQ(back.GetEntityMementoList().size(), 1u);
    EXPECT_EQ(dynamic_cast<const SampleIdListRecord&>(*back.GetEntityMementoList()[0]).players,
              (std::vector<std::uint64_t>{0, 7, 18446744073709551615u}));

    // Starts without an XML declaration and names the items long and ulong; their content and
    // order count, and the comment between them adds no item.
    const char* other = R"(<MementoContainer xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <entityMementoList><IMemento xsi:type="SampleIdListRecord">
    <players><long>3</long><!-- note --><ulong>4</ulong></players>
  </IMemento></entityMementoList>
</MementoContainer>)";
    MementoContainer read = MementoXml::Read(other);
    EXPECT_EQ(dynamic_cast<const SampleIdListRecord&>(*read.GetEntityMementoList()[0]).players,
              (std::vector<std::uint64_t>{3, 4}));
}

} // namespace
