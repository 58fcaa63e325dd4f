/*
 * Drives the login sequence step by step without a network. StartLogin sends the first request
 * into a recorder, and each Answer() dispatches a reply whose handlers may record the next
 * request, so a test alternates between reading the last request and answering it. The full path
 * is verify (402), role creation (408) if the account has no role, logon (406), gate login (502)
 * and player data (508). Progress, the finish event, message boxes and queue notices are collected
 * in the fixture's lists through callbacks, which TearDown has to detach because the handlers and
 * hooks are static and outlive the fixture.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PbLogin/PbLogin.pb.h"
#include "data/DataCenter.h"
#include "data/config/TextLocalization.h"
#include "engine/DeviceInfo.h"
#include "engine/FrameLoop.h"
#include "engine/PlayerPrefs.h"
#include "gateproto/gateproto.pb.h"
#include "login/LoginHelper.h"
#include "login/LoginHelperHooks.h"
#include "login/PlatformInterface.h"
#include "network/ISendProtocol.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"

namespace {

using Network::MessagePtr;
using Network::NetworkManager;

// Keeps every request instead of sending it.
class RecordingSend final : public ISendProtocol {
public:
    // Borrows the fixture's list. The object is owned by the static NetworkManager::sendProtocol,
    // so it has to be released before that list is destroyed, which TearDown does.
    explicit RecordingSend(std::vector<Network::NetworkReqData>& sent) : sent_(sent) {}
    void SendRequest(const Network::NetworkReqData& reqData) override { sent_.push_back(reqData); }

private:
    std::vector<Network::NetworkReqData>& sent_;
};

// The login sequence with the data store's handlers before it, its requests
// recorded and the server's answers handed to the dispatcher by the test.
class LoginHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::FrameLoop::Reset();
        // The process id in the name keeps test processes running at the same time from sharing
        // one preferences file.
        prefs = std::filesystem::temp_directory_path() / ("quorvel-login-test-" + std::to_string(::getpid()) + ".json");
        Engine::PlayerPrefs::SetStorePath(prefs);
        DataCenter::ClearStore();
        // The store registers before the login so that its handlers run first on the same answer.
        // The queue test depends on this when it expects the store's time report ahead of the
        // player data request.
        DataCenter::RegisterHandler();
        LoginHelper::RegisterHandler();
        Platform::PlatformInterface::Setup();
        NetworkManager::sendProtocol = std::make_unique<RecordingSend>(sent);
        Network::NetworkHooks::WaitingAdd = [] {};
        Network::NetworkHooks::WaitingRemove = [] {};
        LoginHelperHooks::ShowQuitMessageBox = [this](const std::string& text) { boxes.push_back(text); };
        LoginHelperHooks::ShowLoginQueue = [this](std::uint32_t count) { queue.push_back(count); };
        LoginHelperHooks::CloseLoginQueue = [this] { ++queueClosed; };
        progressToken = LoginHelper::OnProgress.Add([this](float value) { progress.push_back(value); });
        // The number of requests is noted at the moment of the event, so a test can tell what was
        // sent before it from what was sent after.
        finishedToken = LoginHelper::OnFinished.Add([this](bool success) {
            finished.push_back(success);
            sentWhenFinished = sent.size();
        });
    }

    void TearDown() override
    {
        // These callbacks capture this, so they must be gone before the fixture is.
        LoginHelper::OnProgress.Remove(progressToken);
        LoginHelper::OnFinished.Remove(finishedToken);
        LoginHelper::UnregisterHandler();
        Platform::PlatformInterface::Teardown();
        NetworkManager::sendProtocol.reset();
        LoginHelperHooks::ResetToDefaults();
        Network::NetworkHooks::ResetToDefaults();
        DataCenter::ClearStore();
        Engine::FrameLoop::Reset();
        std::error_code ec;
        // The error_code overload does not throw, so a file that cannot be removed does not fail
        // the test.
        std::filesystem::remove(prefs, ec);
    }

    // The server's answer to the last request sent.
    void Answer(std::uint32_t command, std::uint16_t result, MessagePtr response = nullptr)
    {
        // A non-zero result drops the response, so handlers see an error without a message. The
        // request passed along is the last one recorded, whatever the command, so it need not be
        // the one this command would normally answer.
        Network::DispatchData data;
        data.responseCommand = command;
        data.result = result;
        data.response = result == 0 ? std::move(response) : nullptr;
        data.request = sent.empty() ? nullptr : sent.back().Request;
        NetworkManager::Dispatch(data);
    }

    template <typename T>
    const T* Sent(std::size_t index) const
    {
        // Null means either that there is no such request or that it has another message type. The
        // tests use the second case to check which kind was sent.
        return index < sent.size() ? Network::MessageAs<T>(sent[index].Request) : nullptr;
    }
    template <typename T>
    const T* LastSent() const
    {
        // The empty case is tested first because size() - 1 would wrap around to a huge index.
        return sent.empty() ? nullptr : Sent<T>(sent.size() - 1);
    }

    // The number of roles picks the branch: 0 leads to role creation, 1 straight to logon. The
    // role's aid 3 and sid 4 differ from the 1 and 1 used for a new role, so a mix-up would show.
    void AnswerVerify(int roles)
    {
        auto verify = std::make_shared<PbLogin::VerifyRsp>();
        verify->set_account("guest-account");
        verify->set_session_id("login-session");
        for (int i = 0; i < roles; ++i) {
            onlineproto::AccountInfo* role = verify->add_roles();
            role->set_account("guest-account");
            role->set_name("Kept");
            role->set_roleid(4242);
            role->set_aid(3);
            role->set_sid(4);
            role->set_regtime(1);
        }
        Answer(402, 0, verify);
    }

    void AnswerLogon()
    {
        auto logon = std::make_shared<PbLogin::LogonRsp>();
        logon->set_gs_ip("127.0.0.1");
        logon->set_gs_port(7200);
        logon->set_gs_id(1);
        // The key begins with unprintable bytes and is given with its explicit length of 5. The
        // gate login must pass it on byte for byte as its token.
        logon->set_key(std::string("\x01\x02key", 5));
        logon->set_gs_udp_port(7201);
        Answer(406, 0, logon);
    }

    std::filesystem::path prefs;
    std::vector<Network::NetworkReqData> sent;
    std::vector<float> progress;
    std::vector<bool> finished;
    std::size_t sentWhenFinished = 0;
    std::vector<std::string> boxes;
    std::vector<std::uint32_t> queue;
    int queueClosed = 0;
    std::uint64_t progressToken = 0;
    std::uint64_t finishedToken = 0;
};

TEST_F(LoginHelperTest, GuestVerifyRequestNamesTheDevice)
{
    LoginHelper::StartLogin();
    EXPECT_EQ(progress, (std::vector<float>{0.0f}));
    const auto* verify = LastSent<PbLogin::VerifyReq>();
    ASSERT_NE(verify, nullptr);
    EXPECT_EQ(verify->platform(), "tourist");
    EXPECT_EQ(verify->account(), Engine::DeviceInfo::DeviceUniqueIdentifier());
    EXPECT_EQ(verify->version(), 1); // "VersionCode"
    EXPECT_FALSE(verify->third_key().empty());
    // Finding no other character means that the key consists of upper case hex digits only. The
    // check before it is needed since an empty key would pass this one too.
    EXPECT_EQ(verify->third_key().find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_FALSE(verify->has_resv());
    EXPECT_FALSE(sent.back().needResponse);
}

TEST_F(LoginHelperTest, AccountWithoutRoleCreatesANewbie)
{
    LoginHelper::StartLogin();
    AnswerVerify(0);
    const auto* create = LastSent<PbLogin::CreateReq>();
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->role_name(), "Newbie");
    EXPECT_EQ(create->account(), "guest-account");
    EXPECT_EQ(create->session_id(), "login-session");
    EXPECT_EQ(create->aid(), 1);
    EXPECT_EQ(create->sid(), 1);

    auto created = std::make_shared<PbLogin::CreateRsp>();
    created->set_roleid(77);
    created->set_account("guest-account");
    Answer(408, 0, created);
    // The creation answer built above sets no role name, so "Newbie" has to be carried over from
    // the request, while the role id 77 comes from the answer.
    const auto* logon = LastSent<PbLogin::LogonReq>();
    ASSERT_NE(logon, nullptr);
    EXPECT_EQ(logon->roleid(), 77u);
    EXPECT_EQ(logon->role_name(), "Newbie");
    // One value each for the start, the verify answer and the creation answer. An account that
    // already has a role goes through without the 0.4.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.2f, 0.4f}));
}

TEST_F(LoginHelperTest, AccountWithRoleLogsOnAtOnce)
{
    LoginHelper::StartLogin();
    AnswerVerify(1);
    const auto* logon = LastSent<PbLogin::LogonReq>();
    ASSERT_NE(logon, nullptr);
    EXPECT_EQ(logon->roleid(), 4242u);
    EXPECT_EQ(logon->role_name(), "Kept");
    EXPECT_EQ(logon->aid(), 3);
    EXPECT_EQ(logon->sid(), 4);
    EXPECT_EQ(logon->session_id(), "login-session");
    EXPECT_EQ(sent.size(), 2u); // no role creation
}

// One failing answer and its expected effect. An empty finished list means that the login is held,
// neither succeeded nor failed; {false} means that it ended. PrintTo lets GoogleTest show the case
// by name instead of as raw bytes.
struct ErrorCase {
    const char* name;
    std::uint32_t command;
    std::uint16_t result;
    std::vector<bool> finished;
    const char* boxTextId; // nullptr: no box
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class LoginHelperErrorTest : public LoginHelperTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(LoginHelperErrorTest, ErrorAnswerEndsOrHoldsTheLogin)
{
    const ErrorCase& c = GetParam();
    LoginHelper::StartLogin();
    std::size_t before = sent.size();
    // The error comes right after StartLogin even for later commands such as 508, so each handler
    // is tried on its own without playing the steps before it.
    Answer(c.command, c.result);
    EXPECT_EQ(finished, c.finished);
    // The login asks nothing further (the store still reports the connect
    // time after a gate login answer, whatever its result).
    for (std::size_t i = before; i < sent.size(); ++i)
        EXPECT_NE(Sent<gateproto::SendTimeInterval>(i), nullptr);
    if (c.boxTextId == nullptr) {
        EXPECT_TRUE(boxes.empty());
    } else {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], TextLocalization::GetLocalizationText(c.boxTextId));
    }
}

// The lambda turns each case's name into the test's suffix. GoogleTest requires these to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LoginHelperTest, LoginHelperErrorTest,
                         ::testing::Values(ErrorCase{"VersionBox", 402, 10408, {}, "NeedVersionUpdate"},
                                           ErrorCase{"MaintenanceBox", 402, 10409, {}, "ServerMaintenance"},
                                           ErrorCase{"VerifyFails", 402, 10402, {false}, nullptr},
                                           ErrorCase{"CreateFails", 408, 10407, {false}, nullptr},
                                           ErrorCase{"LogonQueued", 406, 10411, {}, nullptr},
                                           ErrorCase{"LogonFails", 406, 10401, {false}, nullptr},
                                           ErrorCase{"QueueNoticeFails", 409, 10401, {false}, nullptr},
                                           ErrorCase{"GateLoginFails", 502, 10512, {false}, nullptr},
                                           ErrorCase{"PlayerDataFails", 508, 10505, {false}, nullptr}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LoginHelperTest, QueuedLogonGoesOnWithTheNextAnswer)
{
    LoginHelper::StartLogin();
    AnswerVerify(1);
    // Result 10411 puts the player in the queue. Progress still moves to 0.6, and the login waits
    // for another 406 answer instead of failing.
    Answer(406, 10411);
    EXPECT_EQ(progress.back(), 0.6f);
    auto count = std::make_shared<PbLogin::WaitPlayerCount>();
    count->set_player_count(5);
    Answer(409, 0, count);
    EXPECT_EQ(queue, (std::vector<std::uint32_t>{5}));

    AnswerLogon();
    const auto* gateLogin = LastSent<gateproto::LoginReq>();
    ASSERT_NE(gateLogin, nullptr);
    EXPECT_EQ(gateLogin->imgid(), 0u);
    // An imgid of 0 reads the same as an unset field, so presence is checked separately: the zero
    // must really be written.
    EXPECT_TRUE(gateLogin->has_imgid());
    EXPECT_EQ(gateLogin->is_reconnect(), 0u);
    EXPECT_EQ(gateLogin->token(), std::string("\x01\x02key", 5));
    EXPECT_EQ(gateLogin->device_id(), Engine::DeviceInfo::DeviceUniqueIdentifier());
    EXPECT_EQ(gateLogin->account(), "guest-account");
    EXPECT_EQ(gateLogin->roleid(), 4242u);
    EXPECT_EQ(gateLogin->name(), "Kept");

    auto gate = std::make_shared<gateproto::LoginRsp>();
    gate->set_session_id("gate-session");
    Answer(502, 0, gate);
    // The queue display is closed exactly once by the time the gate login has been answered.
    EXPECT_EQ(queueClosed, 1);
    // The store reports its connect time first, then the data is asked for.
    const auto* data = LastSent<gateproto::PlayerDataReq>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->session_id(), "gate-session");
    EXPECT_NE(Sent<gateproto::SendTimeInterval>(sent.size() - 2), nullptr);
    EXPECT_TRUE(finished.empty());
}

TEST_F(LoginHelperTest, SuccessIsRaisedBeforeTheFriendListIsAskedFor)
{
    LoginHelper::StartLogin();
    AnswerVerify(1);
    AnswerLogon();
    auto gate = std::make_shared<gateproto::LoginRsp>();
    gate->set_session_id("gate-session");
    Answer(502, 0, gate);
    auto data = std::make_shared<gateproto::PlayerDataRsp>();
    data->mutable_player_data()->set_roleid(4242);
    data->mutable_player_data()->set_account("guest-account");
    data->mutable_player_data()->set_name("Kept");
    data->set_server_time(1000);
    Answer(508, 0, data);

    EXPECT_EQ(finished, (std::vector<bool>{true}));
    // The values belong to the start and to the verify, logon, gate login and player data answers,
    // in that order.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.2f, 0.6f, 0.8f, 1.0f}));
    // Exactly one request, the friend list, follows the finish event. Listeners therefore hear of
    // the success before that request goes out.
    EXPECT_EQ(sentWhenFinished, sent.size() - 1);
    const auto* friends = LastSent<gateproto::FriendListReq>();
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(friends->session_id(), "gate-session");
    EXPECT_TRUE(sent.back().needResponse);
}

TEST_F(LoginHelperTest, AnyUndeliveredRequestFinishesWithFailure)
{
    // Also outside a login, and whatever the commands.
    NetworkManager::OnSendProtocolError.Invoke({548});
    // Two commands undelivered together count as one failure, so the two calls give two events and
    // not three.
    NetworkManager::OnSendProtocolError.Invoke({401, 507});
    EXPECT_EQ(finished, (std::vector<bool>{false, false}));
}

TEST_F(LoginHelperTest, WithoutPlatformTheLoginFailsAtOnce)
{
    // The fixture's TearDown calls Teardown again after this, so a second call in a row has to be
    // harmless.
    Platform::PlatformInterface::Teardown();
    LoginHelper::StartLogin();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(finished, (std::vector<bool>{false}));
}

TEST_F(LoginHelperTest, RegisteringAgainReplacesTheHandlers)
{
    LoginHelper::RegisterHandler();
    LoginHelper::StartLogin();
    AnswerVerify(1);
    // If the first handlers were still attached, the verify answer would be handled twice, giving
    // a second 0.2 and a third request. Likewise, the send error below must end the login once,
    // not twice.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.2f}));
    EXPECT_EQ(sent.size(), 2u);
    NetworkManager::OnSendProtocolError.Invoke({401});
    EXPECT_EQ(finished, (std::vector<bool>{false}));
}

} // namespace
