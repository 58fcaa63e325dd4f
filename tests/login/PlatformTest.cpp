#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "PbLogin/PbLogin.pb.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "login/PlatformInterface.h"
#include "login/PlatformPlimsa.h"
#include "login/PlatformTourist.h"

namespace {

using Platform::PlatformInterface;
using Platform::PlatformTourist;

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FrameLoop::Reset(); }
    void TearDown() override
    {
        PlatformInterface::Teardown();
        Engine::FrameLoop::Reset();
    }
};

TEST_F(PlatformTest, SetupMakesTheGuestPlatformOnItsObject)
{
    EXPECT_TRUE(PlatformInterface::Invalid());
    PlatformInterface::Setup();
    ASSERT_FALSE(PlatformInterface::Invalid());
    Engine::GameObject* object = Engine::GameObject::Find("PlatformSdk");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<PlatformInterface>(), nullptr);
    EXPECT_EQ(PlatformInterface::platform->PlatformObject(), object);
    EXPECT_NE(dynamic_cast<PlatformTourist*>(PlatformInterface::platform.get()), nullptr);
    EXPECT_FALSE(PlatformInterface::platform->HasActivity());
}

TEST_F(PlatformTest, GuestLoginAnswersWithinTheCall)
{
    PlatformInterface::Setup();
    std::vector<std::string> answers;
    auto token =
        PlatformInterface::OnPlatformLoginCallback.Add([&](const std::string& text) { answers.push_back(text); });
    PlatformInterface::CallPlatformLogin();
    EXPECT_EQ(answers, (std::vector<std::string>{""}));
    PlatformInterface::OnPlatformLoginCallback.Remove(token);
}

TEST_F(PlatformTest, ChannelPlatformReachesOnlyTheMissingSdk)
{
    PlatformInterface::Setup();
    Engine::GameObject* object = PlatformInterface::platform->PlatformObject();
    PlatformInterface::platform = std::make_shared<Platform::PlatformPlimsa>();
    PlatformInterface::platform->Init(object);
    int answers = 0;
    auto token = PlatformInterface::OnPlatformLoginCallback.Add([&](const std::string&) { ++answers; });
    PlatformInterface::CallPlatformLogin();
    PlatformInterface::CallPlatformPay("order");
    PlatformInterface::CallPlatformQuit();
    EXPECT_EQ(answers, 0);
    PbLogin::CreateReq create;
    PlatformInterface::AppendCreateReqInfo(create);
    EXPECT_FALSE(create.has_aid());
    PlatformInterface::OnPlatformLoginCallback.Remove(token);
}

TEST_F(PlatformTest, MessagesRaiseTheirEventsAndQuitKeepsTheText)
{
    PlatformInterface::Setup();
    std::vector<std::string> seen;
    auto quit =
        PlatformInterface::OnPlatformQuitCallback.Add([&](const std::string& t) { seen.push_back("quit:" + t); });
    auto pay = PlatformInterface::OnPlatformPayCallback.Add([&](const std::string& t) { seen.push_back("pay:" + t); });
    Engine::GameObject* object = Engine::GameObject::Find("PlatformSdk");
    object->SendMessage("OnPlatformQuit", std::string("bye"));
    object->SendMessage("OnPlatformPay", std::string("paid"));
    EXPECT_EQ(seen, (std::vector<std::string>{"quit:bye", "pay:paid"}));
    EXPECT_EQ(PlatformInterface::platform->LoginData(), "bye");
    PlatformInterface::OnPlatformQuitCallback.Remove(quit);
    PlatformInterface::OnPlatformPayCallback.Remove(pay);
}

TEST_F(PlatformTest, GuestCreateRequestGetsAreaAndServerOne)
{
    PlatformInterface::Setup();
    PbLogin::CreateReq create;
    PlatformInterface::AppendCreateReqInfo(create);
    EXPECT_EQ(create.aid(), 1);
    EXPECT_EQ(create.sid(), 1);
}

TEST(PlatformTouristTest, UpperHexHasNoPrefixOrLeadingZeros)
{
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0"}, {9, "9"}, {255, "FF"}, {0x1234ABCDull, "1234ABCD"}, {0xFFFFFFFFFFFFFFFFull, "FFFFFFFFFFFFFFFF"}};
    for (auto [value, text] : cases)
        EXPECT_EQ(PlatformTourist::ToUpperHex(value), text) << value;
}

TEST(PlatformTouristTest, TicksCountFromTheYearOneInLocalTime)
{
    // 1970-01-01 is 621355968000000000 ticks after 0001-01-01.
    std::time_t before = std::time(nullptr);
    std::int64_t ticks = PlatformTourist::LocalTicksNow();
    std::time_t after = std::time(nullptr);
    std::tm local{};
    localtime_r(&after, &local);
    std::int64_t unixSeconds = ticks / 10000000 - 62135596800LL - local.tm_gmtoff;
    EXPECT_GE(unixSeconds, static_cast<std::int64_t>(before) - 1);
    EXPECT_LE(unixSeconds, static_cast<std::int64_t>(after) + 1);
}

} // namespace
