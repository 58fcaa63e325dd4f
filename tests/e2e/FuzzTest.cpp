// The server takes random and malformed packets and keeps serving.
#include <gtest/gtest.h>

#include <random>

#include "E2eSupport.h"
#include "PbLogin/PbLogin.pb.h"
#include "gateproto/gateproto.pb.h"

namespace E2e {
namespace {

std::vector<std::uint8_t> RandomBytes(std::mt19937& random, std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random() & 0xFF);
    return bytes;
}

// A header naming the command, with a length that may lie, then random bytes.
std::vector<std::uint8_t> Framed(std::mt19937& random, std::uint32_t command)
{
    std::vector<std::uint8_t> body = RandomBytes(random, random() % 96);
    Network::ProtocolHeader header;
    header.mCommand = command;
    header.mSeq = random();
    switch (random() % 4) {
    case 0: header.mLen = static_cast<std::uint32_t>(16 + body.size()); break;
    case 1: header.mLen = static_cast<std::uint32_t>(16 + body.size() + 1 + random() % 1000); break;
    case 2: header.mLen = random() % 16; break;
    default: header.mLen = random(); break;
    }
    std::vector<std::uint8_t> bytes(16);
    std::size_t position = 0;
    header.ToBytes(bytes, position);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

TEST(FuzzTest, ServerSurvivesMalformedPackets)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    // A logged-in player too, so that requests reach the session checks and beyond.
    auto player = LogInRaw(*server, "e2e-fuzz-player");
    ASSERT_TRUE(player);

    std::mt19937 random(20240611);
    std::vector<std::uint32_t> commands;
    for (std::uint32_t c = 401; c <= 409; ++c)
        commands.push_back(c);
    for (std::uint32_t c = 501; c <= 584; ++c)
        commands.push_back(c);
    commands.push_back(60001); // control, also when not allowed to change anything useful
    commands.push_back(0);
    commands.push_back(0xFFFFFFFFu);

    RawClient login;
    RawClient gate;
    ASSERT_TRUE(login.Connect(server->GetPorts().login));
    ASSERT_TRUE(gate.Connect(server->GetPorts().gate));
    RawClient* targets[] = {&login, &gate, &player->gate, &player->login};
    for (int i = 0; i < 3000; ++i) {
        RawClient& target = *targets[random() % 4];
        std::vector<std::uint8_t> packet;
        switch (random() % 3) {
        case 0: packet = RandomBytes(random, random() % 64); break;
        default: packet = Framed(random, commands[random() % commands.size()]); break;
        }
        target.SendBytes(packet);
        if (i % 100 == 0) {
            for (RawClient* client : targets)
                client->Pump(std::chrono::milliseconds(2));
        }
    }
    for (RawClient* client : targets)
        client->Pump(std::chrono::milliseconds(300));

    // Still serving: a new guest logs in, the old player still gets answers.
    ASSERT_TRUE(server->IsRunning());
    EXPECT_TRUE(LogInRaw(*server, "e2e-fuzz-after"));
    if (player->gate.IsConnected()) {
        EXPECT_EQ(Result(*player, gateproto::CMD_DATA_REQ, gateproto::PlayerDataReq()), 0);
    }
}

TEST(FuzzTest, BadMessagesGetErrorAnswersWithEmptyBodies)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    RawClient login;
    ASSERT_TRUE(login.Connect(server->GetPorts().login));

    // A verify body that is not a message, and one that lacks its required fields.
    std::vector<std::uint8_t> garbage = {0xFF, 0xFF, 0xFF, 0xFF};
    Network::ProtocolHeader header;
    header.mCommand = PbLogin::CMD_VERIFY_REQ;
    header.mLen = 20;
    header.mSeq = 7;
    std::vector<std::uint8_t> bytes(16);
    std::size_t position = 0;
    header.ToBytes(bytes, position);
    bytes.insert(bytes.end(), garbage.begin(), garbage.end());
    login.SendBytes(bytes);
    auto answer = login.WaitFor(PbLogin::CMD_VERIFY_RSP, 7);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->header.mRetCode, PbLogin::ERR_INVALID_PARAM);
    EXPECT_EQ(answer->header.mLen, 16u);

    PbLogin::VerifyReq partial;
    partial.set_platform("tourist");
    EXPECT_EQ(AskResult(login, PbLogin::CMD_VERIFY_REQ, partial), PbLogin::ERR_INVALID_PARAM);

    // A logon without a verified session, and unknown commands: nothing for these.
    PbLogin::LogonReq logon;
    logon.set_session_id("made-up");
    logon.set_account("nobody");
    logon.set_aid(1);
    logon.set_sid(1);
    logon.set_role_name("x");
    logon.set_roleid(1);
    EXPECT_EQ(AskResult(login, PbLogin::CMD_LOGON_REQ, logon), PbLogin::ERR_VERIFY_ERR);
    login.Send(403, PbLogin::GetAllAreaReq());
    login.Send(12345, PbLogin::GetAllAreaReq());
    EXPECT_TRUE(login.Drain(std::chrono::milliseconds(300)).empty());
}

} // namespace
} // namespace E2e
