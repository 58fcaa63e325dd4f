/*
 * Checks the order and content of everything NetworkManager reports, with FakeConnecter as the
 * transport and FakeClock as the time. Hooks, events and handlers write short strings into notes,
 * so one comparison covers both which calls came and in what order. A test usually sends, waits
 * until the transport has processed the requests, injects answers or errors into the network
 * thread and then runs frames with OnUpdate. The waits matter because the work between Send and
 * the transport happens on other threads. The parameterised fixtures at the end of each group
 * reuse the same set-up with a table of cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NetworkTestSupport.h"
#include "gateproto/gateproto.pb.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"
#include "network/NormalSendProtocol.h"
#include "protocol/CommandTable.h"

namespace NetworkTest {
namespace {

using Network::MessagePtr;
using Network::NetworkHooks;
using Network::NetworkManager;
using Network::ProtocolDataType;

// The whole layer with its four threads over a fake ENet transport and a
// fake clock. The test plays the server by handing answers to the layer as
// the transport would, and plays the frame loop by calling the pump.
class NetworkManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NetworkManager::Options options;
        options.clock = clock;
        options.createPump = false;
        // The factory writes the fake's address into transport through a reference. The manager
        // owns the object; the fixture only borrows it.
        options.connecters = FakeUdpOnly(transport);
        NetworkManager::Initialize(options);
        NetworkHooks::WaitingAdd = [this] { Note("add"); };
        NetworkHooks::WaitingRemove = [this] { Note("remove"); };
        NetworkHooks::WaitingForceRemove = [this] { Note("forceRemove"); };
        NetworkHooks::ShowErrorTipCode = [this](int code, bool useDefault) {
            Note("tip:" + std::to_string(code) + (useDefault ? ":default" : ""));
            return true;
        };
        NetworkHooks::ShowErrorTipText = [this](const std::string& text, bool asTag) {
            Note("tipText:" + text + (asTag ? ":tag" : ""));
            return true;
        };
        NetworkHooks::LocalizedText = [](const std::string& id) { return "text(" + id + ")"; };
        sendErrorToken = NetworkManager::OnSendProtocolError.Add([this](const std::vector<std::uint32_t>& commands) {
            std::string text = "sendError";
            for (std::uint32_t command : commands)
                text += ":" + std::to_string(command);
            Note(text);
        });
        resultErrorToken =
            NetworkManager::OnProtocolResultError.Add([this](std::uint32_t command, std::uint16_t result) {
                Note("resultError:" + std::to_string(command) + ":" + std::to_string(result));
            });
        // The type is noted as its number, so an error on Udp reads "networkError:3".
        networkErrorToken = NetworkManager::OnNetworkError.Add(
            [this](ProtocolDataType type) { Note("networkError:" + std::to_string(static_cast<int>(type))); });
    }

    void TearDown() override
    {
        // Stop the threads before the callbacks that capture this are taken away. The two
        // NormalSendProtocol functions are static as well, and left set they would steer the
        // requests of the next test.
        NetworkManager::ClearData();
        NetworkManager::ThreadAbort();
        NetworkHooks::ResetToDefaults();
        NormalSendProtocol::IsPracticeRoom = nullptr;
        NormalSendProtocol::LocalServerInput = nullptr;
        NetworkManager::OnSendProtocolError.Remove(sendErrorToken);
        NetworkManager::OnProtocolResultError.Remove(resultErrorToken);
        NetworkManager::OnNetworkError.Remove(networkErrorToken);
        for (auto [command, token] : handlers)
            NetworkManager::UnregisterHandler(command, token);
    }

    void Note(const std::string& entry) { notes.push_back(entry); }

    // A handler that notes its command, result and the request it was given.
    void Handle(std::uint32_t command)
    {
        // The token is kept so that TearDown can unregister the handler. The note is written
        // before the answer is stored, so once answers has grown, its note is there too.
        handlers.emplace_back(command, NetworkManager::RegisterHandler(
                                           command, [this, command](std::uint16_t result, const MessagePtr& response,
                                                                    const MessagePtr& request) {
                                               Note("handler:" + std::to_string(command));
                                               answers.push_back({command, result, response, request});
                                           }));
    }

    // Sends a request and returns its sequence number.
    std::uint32_t Send(MessagePtr request, bool needResponse, std::int32_t resendCount = 0)
    {
        // The sequence is read back after the call, which gives this request's number only because
        // the test thread is the only sender.
        NetworkManager::SendRequest(ProtocolDataType::Udp, std::move(request), needResponse, resendCount);
        return NetworkManager::CurrentSequence();
    }

    // The server's answer, as the transport hands it to the layer.
    void Answer(std::uint32_t command, std::uint32_t sequence, std::uint16_t result = 0,
                std::vector<std::uint8_t> body = {})
    {
        Network::NetworkRspData rsp;
        rsp.responseCommand = command;
        rsp.sequence = sequence;
        rsp.result = result;
        // An error answer carries no body, whatever the caller passed.
        if (result == 0)
            rsp.responseData = std::move(body);
        // Like a real transport, the fake attaches the last request it processed, which need not
        // be the one being answered. The layer has to replace it when it can pair the answer by
        // sequence.
        rsp.request = transport->Processed().empty() ? nullptr : transport->Processed().back().request;
        NetworkManager::GetNetworkThread()->PutResponseData(std::move(rsp));
    }

    // Waits without running a frame, so the answers stay queued for the OnUpdate call the test
    // makes next.
    void WaitDispatchable(std::size_t count)
    {
        ASSERT_TRUE(WaitUntil([&] { return NetworkManager::GetNetworkThread()->DispatchCount() >= count; }));
    }

    void PumpUntil(const std::function<bool()>& pred)
    {
        ASSERT_TRUE(WaitUntil(pred, [] { NetworkManager::OnUpdate(); }));
    }

    std::vector<std::string> NotesAfter(std::size_t start) const
    {
        return {notes.begin() + static_cast<std::ptrdiff_t>(start), notes.end()};
    }

    static MessagePtr Icon() { return std::make_shared<gateproto::ChangeIconReq>(); }
    static MessagePtr Name() { return std::make_shared<gateproto::ChangeGameNameReq>(); }
    static MessagePtr OfCommand(std::uint32_t command)
    {
        // New returns a heap object that the MessagePtr takes over. The command must have a class
        // in the table, as the prototype is used unchecked.
        return MessagePtr(Network::CommandTable::Instance().PrototypeOf(command)->New());
    }

    struct Answered {
        std::uint32_t command;
        std::uint16_t result;
        MessagePtr response;
        MessagePtr request;
    };

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    // Set by the factory from SetUp and not owned here.
    FakeConnecter* transport = nullptr;
    std::vector<std::string> notes;
    std::vector<Answered> answers;
    std::vector<std::pair<std::uint32_t, NetworkManager::HandlerToken>> handlers;
    Event<const std::vector<std::uint32_t>&>::Token sendErrorToken{};
    Event<std::uint32_t, std::uint16_t>::Token resultErrorToken{};
    Event<ProtocolDataType>::Token networkErrorToken{};
};

TEST_F(NetworkManagerTest, RequestsAreNumberedInOrderAndCarryTheirSequenceOnTheWire)
{
    std::uint32_t first = Send(Icon(), false);
    std::uint32_t second = Send(Name(), false);
    // Only the step between the two numbers is checked, because the counter is static and its
    // start is not fixed by this test.
    EXPECT_EQ(second, first + 1);
    ASSERT_TRUE(transport->WaitProcessed(2));
    auto sent = transport->Processed();
    EXPECT_EQ(sent[0].requestCommand, 530u);
    EXPECT_EQ(HeaderOf(sent[0].requestData).mSeq, first);
    EXPECT_EQ(HeaderOf(sent[0].requestData).mMagic, 0xD134);
    EXPECT_EQ(sent[1].requestCommand, 560u);
    EXPECT_EQ(HeaderOf(sent[1].requestData).mSeq, second);
}

TEST_F(NetworkManagerTest, RetriedRequestKeepsItsSequenceAndBytesThenFails)
{
    // Set before the send, since the transport reads the flag on another thread as it handles each
    // request.
    transport->failAll = true;
    std::uint32_t sequence = Send(Icon(), true, 1);
    ASSERT_TRUE(transport->WaitProcessed(2));
    // The tip is the last note of a failure, so the whole list is complete once it appears.
    PumpUntil([&] { return !notes.empty() && notes.back() == "tipText:text(CommunicationFailure)"; });
    auto sent = transport->Processed();
    ASSERT_EQ(sent.size(), 2u); // one send and one retry
    EXPECT_EQ(sent[0].sequence, sequence);
    EXPECT_EQ(sent[1].sequence, sequence);
    EXPECT_EQ(sent[1].requestData, sent[0].requestData);
    // The count is what remains after this attempt: 1 on the first send, 0 on the retry, and then
    // the request is reported as failed.
    EXPECT_EQ(sent[0].retryCount, 1);
    EXPECT_EQ(sent[1].retryCount, 0);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"add", "forceRemove", "sendError:530", "tipText:text(CommunicationFailure)"}));
}

TEST_F(NetworkManagerTest, AnswersInReverseOrderPairWithTheirOwnRequests)
{
    Handle(531);
    Handle(561);
    MessagePtr icon = Icon();
    MessagePtr name = Name();
    std::uint32_t iconSequence = Send(icon, true);
    std::uint32_t nameSequence = Send(name, true);
    ASSERT_TRUE(transport->WaitProcessed(2));
    // Both answers get name attached by Answer, as it was processed last. The icon answer can
    // therefore only show icon below if the layer paired it by sequence.
    Answer(561, nameSequence);
    Answer(531, iconSequence);
    PumpUntil([&] { return answers.size() == 2; });
    EXPECT_EQ(answers[0].command, 561u);
    EXPECT_EQ(answers[0].request, name);
    EXPECT_NE(Network::MessageAs<gateproto::ChangeGameNameRsp>(answers[0].response), nullptr);
    EXPECT_EQ(answers[1].command, 531u);
    EXPECT_EQ(answers[1].request, icon);
    // For each paired answer the overlay is released before the handler runs.
    EXPECT_EQ(notes, (std::vector<std::string>{"add", "add", "remove", "handler:561", "remove", "handler:531"}));
    EXPECT_EQ(NetworkManager::GetNetworkThread()->PendingCount(), 0u);
}

TEST_F(NetworkManagerTest, UnpairedAnswerCarriesTheLastSentRequestAndLeavesTheOverlay)
{
    Handle(531);
    Handle(524);
    MessagePtr name = Name();
    std::uint32_t iconSequence = Send(Icon(), false);
    Send(name, false);
    ASSERT_TRUE(transport->WaitProcessed(2));
    Answer(531, iconSequence); // its request did not wait: nothing to pair with
    Answer(524, 0);            // a notice
    PumpUntil([&] { return answers.size() == 2; });
    // With no waiting request to pair with, the attached one stays, so even the icon's answer
    // arrives with the name request.
    EXPECT_EQ(answers[0].request, name);
    EXPECT_EQ(answers[1].request, name);
    // The handler must check the class before it reads the request.
    EXPECT_EQ(Network::MessageAs<gateproto::ChangeIconReq>(answers[0].request), nullptr);
    // Requests that need no response never raised the overlay, and so nothing lowers it.
    EXPECT_EQ(notes, (std::vector<std::string>{"handler:531", "handler:524"}));
}

TEST_F(NetworkManagerTest, TimeoutIsStrictlyLaterThanTheTimeoutAndALateAnswerStillRuns)
{
    Handle(531);
    MessagePtr icon = Icon();
    std::uint32_t sequence = Send(icon, true);
    // The fake registers the request as sent before it counts it as processed, so the waiting time
    // has started by now, at the clock's present value.
    ASSERT_TRUE(transport->WaitProcessed(1));
    // With a send at time t and a limit of T, the frame at t + T does nothing and the frame at t +
    // T + 1 reports the time-out.
    clock->Advance(Network::Connecter::kDefaultTimeout);
    NetworkManager::OnUpdate();
    EXPECT_EQ(notes, (std::vector<std::string>{"add"})); // exactly the time-out: still waiting
    clock->Advance(1);
    NetworkManager::OnUpdate();
    EXPECT_EQ(notes,
              (std::vector<std::string>{"add", "forceRemove", "sendError:530", "tipText:text(CommunicationFailure)"}));
    // The request has already left the waiting list, so this answer is handled as an unpaired one.
    Answer(531, sequence);
    PumpUntil([&] { return answers.size() == 1; });
    EXPECT_EQ(answers[0].request, icon); // the transport's last request
    EXPECT_EQ(notes.back(), "handler:531");
    // The time-out cleared the overlay by force; a further remove for the late answer would take
    // away an entry that belongs to another request.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "remove"), 0);
}

// Commands that fail within one frame, and whether the player sees a tip for them.
struct FailureCase {
    std::vector<std::uint32_t> commands;
    bool tip;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase. The case {547, 509} without a tip prints as "547 509 no tip".
void PrintTo(const FailureCase& failure, std::ostream* out)
{
    for (std::uint32_t command : failure.commands)
        *out << command << ' ';
    *out << (failure.tip ? "tip" : "no tip");
}

class NetworkManagerFailureTest : public NetworkManagerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(NetworkManagerFailureTest, FailedRequestsOfAFrameAreReportedTogetherAndTippedUnlessAllExempt)
{
    transport->failAll = true;
    for (std::uint32_t command : GetParam().commands)
        Send(OfCommand(command), false);
    // The fake counts a request only after OnProcessFailed has returned, so the single frame below
    // finds all the failures and reports them in one event.
    ASSERT_TRUE(transport->WaitProcessed(GetParam().commands.size()));
    NetworkManager::OnUpdate();
    std::string sendError = "sendError";
    for (std::uint32_t command : GetParam().commands)
        sendError += ":" + std::to_string(command);
    // The overlay is cleared even though none of these requests raised it. For 547, 509 and 548
    // the second entry is "sendError:547:509:548", in the order sent.
    std::vector<std::string> expected{"forceRemove", sendError};
    if (GetParam().tip)
        expected.push_back("tipText:text(CommunicationFailure)");
    EXPECT_EQ(notes, expected);
    // The public check must agree with what the frame just did.
    EXPECT_EQ(NetworkManager::CheckSendFailedTip(GetParam().commands), GetParam().tip);
}

// One command outside the exempt set is enough for a tip: 547 and 509 alone give none, but adding
// 548 does.
INSTANTIATE_TEST_SUITE_P(Commands, NetworkManagerFailureTest,
                         ::testing::Values(FailureCase{{547, 509}, false}, FailureCase{{547, 509, 548}, true},
                                           FailureCase{{401, 405, 407, 501, 507, 547, 509, 532}, false},
                                           FailureCase{{535}, true}, FailureCase{{560, 530}, true}));

// A result code of the login answer and whether the layer itself shows a tip for it.
struct ResultCase {
    std::uint16_t result;
    bool tip;
};

void PrintTo(const ResultCase& resultCase, std::ostream* out) { *out << resultCase.result; }

class NetworkManagerResultTest : public NetworkManagerTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(NetworkManagerResultTest, ErrorResultTipsUnlessTheLoginHandlesItThenReportsAndRunsHandlers)
{
    Handle(502);
    // Sent without waiting for a response, so no overlay notes mix into the expected list.
    std::uint32_t sequence = Send(std::make_shared<gateproto::LoginReq>(), false);
    ASSERT_TRUE(transport->WaitProcessed(1));
    Answer(502, sequence, GetParam().result);
    PumpUntil([&] { return answers.size() == 1; });
    std::vector<std::string> expected;
    // The ":default" suffix shows that the hook was called with useDefault set.
    if (GetParam().tip)
        expected.push_back("tip:" + std::to_string(GetParam().result) + ":default");
    expected.push_back("resultError:502:" + std::to_string(GetParam().result));
    expected.push_back("handler:502");
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(answers[0].result, GetParam().result);
    // An error answer is still dispatched, but without a message, so handlers must look at the
    // result before they use the response.
    EXPECT_EQ(answers[0].response, nullptr);
}

// The generator names each test after its code, so the codes in this list must differ from each
// other.
INSTANTIATE_TEST_SUITE_P(Results, NetworkManagerResultTest,
                         ::testing::Values(ResultCase{10408, false}, ResultCase{10409, false}, ResultCase{10411, false},
                                           ResultCase{10410, true}, ResultCase{10501, true}),
                         [](const auto& test) { return std::to_string(test.param.result); });

TEST_F(NetworkManagerTest, OneFrameDispatchesThenTimesOutThenReportsFailuresThenOneTransportError)
{
    Handle(531);
    std::uint32_t iconSequence = Send(Icon(), true);
    Send(Name(), true);
    ASSERT_TRUE(transport->WaitProcessed(2));
    Answer(531, iconSequence, 10410);
    // The answer has to be ready for dispatch before the clock jumps. Otherwise the icon request
    // could still be waiting and would time out along with the name request.
    WaitDispatchable(1);
    clock->Advance(Network::Connecter::kDefaultTimeout + 1); // the name request is overdue now
    NetworkManager::GetNetworkThread()->PutConnecterError(ProtocolDataType::Udp);
    // Skips the two "add" notes of the sends, leaving only what this one frame does.
    std::size_t start = notes.size();
    NetworkManager::OnUpdate();
    // The icon answer is reported and handled first, then the overdue name request 560 fails, and
    // the transport error comes last.
    EXPECT_EQ(NotesAfter(start), (std::vector<std::string>{"tip:10410:default", "resultError:531:10410", "remove",
                                                           "handler:531", "forceRemove", "sendError:560",
                                                           "tipText:text(CommunicationFailure)", "networkError:3"}));
}

TEST_F(NetworkManagerTest, TransportErrorsAreRaisedOnePerFrame)
{
    for (int i = 0; i < 3; ++i)
        NetworkManager::GetNetworkThread()->PutConnecterError(ProtocolDataType::Udp);
    for (int frame = 1; frame <= 4; ++frame) {
        NetworkManager::OnUpdate();
        // The expected counts are 1, 2, 3 and 3: each queued error takes its own frame, and the
        // fourth frame finds none left.
        EXPECT_EQ(notes.size(), static_cast<std::size_t>(std::min(frame, 3))) << "frame " << frame;
    }
}

TEST_F(NetworkManagerTest, ClassWithoutCommandMakesNoTrafficAndNoReport)
{
    // This goes first so that the icon request can serve as a marker: had the class produced
    // traffic, it would have been processed before 530.
    Send(std::make_shared<gateproto::KickoutReq>(), false);
    Send(Icon(), false);
    ASSERT_TRUE(transport->WaitProcessed(1));
    NetworkManager::OnUpdate();
    ASSERT_EQ(transport->Processed().size(), 1u);
    EXPECT_EQ(transport->Processed()[0].requestCommand, 530u);
    EXPECT_TRUE(notes.empty());
}

TEST_F(NetworkManagerTest, UnknownCommandAndUndecodableBodyAreDroppedAndTheRequestKeepsWaiting)
{
    Handle(531);
    Handle(524);
    std::uint32_t sequence = Send(Icon(), true);
    ASSERT_TRUE(transport->WaitProcessed(1));
    Answer(526, sequence);            // a command without a class
    // The byte 0xFF announces a further byte of a protobuf varint that never comes, so parsing
    // fails.
    Answer(531, sequence, 0, {0xFF}); // not a valid encoding
    // The notice is queued last, so when its handler has run, the two bad answers before it have
    // been dealt with.
    Answer(524, 0);
    PumpUntil([&] { return !answers.empty(); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].command, 524u);
    // The broken answer matched the waiting sequence but did not use it up, so the request can
    // still be answered or time out.
    EXPECT_EQ(NetworkManager::GetNetworkThread()->PendingCount(), 1u);
}

TEST_F(NetworkManagerTest, HandlersRunInRegistrationOrderAndAThrowingOneDoesNotStopTheNext)
{
    // The token goes into handlers like the others, so TearDown removes this one too.
    handlers.emplace_back(524, NetworkManager::RegisterHandler(524, [this](auto, auto&, auto&) {
                              Note("first");
                              throw std::runtime_error("broken handler");
                          }));
    Handle(524);
    Answer(524, 0);
    // Only the second handler stores an answer, so this wait ends only if the exception did not
    // stop the dispatch.
    PumpUntil([&] { return answers.size() == 1; });
    EXPECT_EQ(notes, (std::vector<std::string>{"first", "handler:524"}));
}

TEST_F(NetworkManagerTest, TypesWithoutTransportAnswerMinusOneAndIgnoreSettings)
{
    NetworkManager::SetTimeout(ProtocolDataType::Udp, 3000);
    // Before any connection is made, the cost reads as the time-out that was set.
    EXPECT_EQ(NetworkManager::GetConnectCostTime(ProtocolDataType::Udp), 3000);
    // The factory returned no transport for this type, so the setting has nowhere to go and the
    // query below gives -1.
    NetworkManager::SetUrl(ProtocolDataType::TcpShort, "http://127.0.0.1:1");
    EXPECT_EQ(NetworkManager::GetConnectCostTime(ProtocolDataType::TcpShort), -1);
    EXPECT_EQ(NetworkManager::GetConnectCostTime(ProtocolDataType::Max), -1);
    EXPECT_FALSE(NetworkManager::GetUrl(ProtocolDataType::Max).has_value());
    EXPECT_EQ(NetworkManager::CreateUri("10.0.0.2", "7001"), "http://10.0.0.2:7001");
}

// One input value in one kind of room, with the two places it may go: the transport queue and the
// local emulation.
struct PracticeCase {
    bool practiceRoom;
    std::uint32_t input;
    bool queued;
    bool emulated;
};

void PrintTo(const PracticeCase& practice, std::ostream* out)
{
    *out << (practice.practiceRoom ? "practice" : "other") << " room, input " << practice.input;
}

class NormalSendProtocolTest : public NetworkManagerTest, public ::testing::WithParamInterface<PracticeCase> {};

TEST_P(NormalSendProtocolTest, PracticeRoomInputsGoToTheLocalEmulationAndRevivesGoBothWays)
{
    std::vector<std::uint32_t> emulated;
    // Both functions must be set before the send, because they decide where the input goes.
    NormalSendProtocol::IsPracticeRoom = [&] { return GetParam().practiceRoom; };
    NormalSendProtocol::LocalServerInput = [&](const Network::NetworkReqData& reqData) {
        emulated.push_back(reqData.sequence);
    };
    auto input = std::make_shared<gateproto::SendInputReq>();
    input->set_input(GetParam().input);
    // The input takes a sequence number even when it never reaches the transport, which is how the
    // emulated list can identify it.
    std::uint32_t sequence = Send(input, false);
    Send(Icon(), false); // a marker: once it is through, the input was too
    ASSERT_TRUE(WaitUntil([&] {
        auto sent = transport->Processed();
        return !sent.empty() && sent.back().requestCommand == 530;
    }));
    // Two processed requests mean the input went out ahead of the marker; one means the marker
    // came alone.
    bool queued = transport->Processed().size() == 2;
    EXPECT_EQ(queued, GetParam().queued);
    EXPECT_EQ(emulated, GetParam().emulated ? std::vector<std::uint32_t>{sequence} : std::vector<std::uint32_t>{});
}

// Outside the practice room both inputs go only to the transport. Inside it, input 3 goes only to
// the emulation, while input 100 goes to both.
INSTANTIATE_TEST_SUITE_P(Inputs, NormalSendProtocolTest,
                         ::testing::Values(PracticeCase{false, 3, true, false}, PracticeCase{true, 3, false, true},
                                           PracticeCase{true, 100, true, true}, PracticeCase{false, 100, true, false}));

} // namespace
} // namespace NetworkTest
