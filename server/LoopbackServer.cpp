/*
 * Runs the login and gate servers together in one loop. Each round waits briefly for network
 * input, hands events to the service of the host they came from, runs due timers and the gate's
 * tick, and then flushes both endpoints. The services send through this object, which encodes
 * messages and applies the configured faults and delays. Start must succeed before Run is called.
 */
#include "LoopbackServer.h"

#include <poll.h>

#include <google/protobuf/message.h>

namespace QuorvelServer {

namespace {

// The longest wait between two services of the hosts, so that ENet keeps
// its own time (resends, pings) and frames go out on time.
constexpr std::int64_t kMaxWaitMs = 5;

} // namespace

// Members are built in the order the class declares them, whatever the order here. The options
// must come before the tokens, and the context before the two services. The initializers read
// options_ because the parameter has been moved from.
LoopbackServer::LoopbackServer(ServerOptions options)
    : options_(std::move(options)),
      tokens_(options_.tokenLifetimeMs, options_.maxTokensPerConnection),
      context_{options_, accounts_, scheduler_, *this, tokens_},
      loginService_(context_),
      gateService_(context_)
{
}

// Ties ENet's global setup and shutdown to the lifetime of a member. It has to be declared ahead
// of whatever uses ENet, as members are destroyed in reverse order.
LoopbackServer::EnetLibrary::EnetLibrary() { enet_initialize(); }

LoopbackServer::EnetLibrary::~EnetLibrary() { enet_deinitialize(); }

// Timers go first, because their callbacks point to this object and its services. The flushes then
// send what is already queued.
LoopbackServer::~LoopbackServer()
{
    scheduler_.Clear();
    login_.Flush();
    gate_.Flush();
}

// The gate is opened after the login endpoint has succeeded. On failure the error text comes from
// the endpoint that could not listen.
bool LoopbackServer::Start(std::string& error)
{
    EnetEndpoint::Limits limits;
    limits.maxPeers = options_.maxPeers;
    limits.handshakeTimeoutMs = options_.handshakeTimeoutMs;
    limits.maxQueuedBytes = options_.maxQueuedBytes;
    if (!login_.Listen(options_.loginPort, limits, error) || !gate_.Listen(options_.gatePort, limits, error))
        return false;
    // Must be set before logons are served, since LoginService sends this port to the clients.
    context_.gatePort = gate_.Port();
    ApplySwitches();
    return true;
}

// The endpoints hold their own copy of these two switches, so this has to follow a change to the
// faults. The failure and delay tables are read from the options at each message and need no such
// step.
void LoopbackServer::ApplySwitches()
{
    login_.SetRefuseConnects(options_.faults.refuseLoginConnects);
    gate_.SetRefuseConnects(options_.faults.refuseGateConnects);
}

// The flag is tested between rounds, so a stop takes effect after the current round.
void LoopbackServer::Run(const std::atomic<bool>& stop)
{
    while (!stop.load())
        RunOnce(kMaxWaitMs);
}

void LoopbackServer::RunOnce(std::int64_t maxWaitMs)
{
    std::int64_t now = NowMs();
    // The nearer of the next timer and the gate's next deadline sets the wait: 3 ms and 2 ms give
    // 2. An overdue deadline makes it negative and is raised to 0 below, because poll takes a
    // negative timeout as waiting without limit.
    std::int64_t wait =
        std::min(scheduler_.MsUntilNext(now, maxWaitMs), gateService_.NextDeadline(now, maxWaitMs) - now);
    pollfd fds[2] = {{login_.Socket(), POLLIN, 0}, {gate_.Socket(), POLLIN, 0}};
    ::poll(fds, 2, static_cast<int>(std::max<std::int64_t>(0, wait)));

    // Both endpoints are served even if poll timed out, as ENet has work of its own besides
    // incoming data.
    login_.Poll([this](EnetEndpoint::Event& event) { OnEvent(Host::Login, event); });
    gate_.Poll([this](EnetEndpoint::Event& event) { OnEvent(Host::Gate, event); });
    // Read again because waiting and handling events took time; timers that came due meanwhile run
    // in this round.
    now = NowMs();
    scheduler_.RunDue(now);
    gateService_.Tick(now);
    // Flushed last, so that what the events, timers and tick have queued leaves in this round.
    login_.Flush();
    gate_.Flush();
}

void LoopbackServer::OnEvent(Host host, EnetEndpoint::Event& event)
{
    switch (event.kind) {
    case EnetEndpoint::Event::Kind::Connect:
        if (host == Host::Login)
            loginService_.OnConnect(event.peer);
        else
            gateService_.OnConnect(event.peer);
        break;
    case EnetEndpoint::Event::Kind::Disconnect:
        if (host == Host::Login)
            loginService_.OnDisconnect(event.peer);
        else
            gateService_.OnDisconnect(event.peer);
        break;
    case EnetEndpoint::Event::Kind::Receive: OnPacket(host, event.peer, event.data); break;
    }
}

// Control messages are taken out before the failure table is consulted, so a configured failure
// cannot block the command that would remove it. A command in that table gets its error here and
// does not reach a service.
void LoopbackServer::OnPacket(Host host, PeerId peer, const std::vector<std::uint8_t>& bytes)
{
    // Anything that is not one well-formed message is dropped.
    std::optional<Incoming> message = ReadPacket(bytes.data(), bytes.size());
    if (!message)
        return;
    try {
        std::uint32_t command = message->header.mCommand;
        if (command == ControlCommand) {
            Control(host, peer, *message);
            return;
        }
        auto fail = options_.faults.failCommand.find(command);
        if (fail != options_.faults.failCommand.end()) {
            Error(host, peer, *message, fail->second);
            return;
        }
        if (host == Host::Login)
            loginService_.OnMessage(peer, *message);
        else
            gateService_.OnMessage(peer, *message);
    } catch (const std::exception& error) {
        // One bad message never stops the server.
        ServerLog(std::string("request ") + std::to_string(message->header.mCommand) + " failed: " + error.what());
    }
}

// Without permission the message is ignored and gets no reply. The reply goes through Send and not
// Answer, so a configured delay does not hold it back.
void LoopbackServer::Control(Host host, PeerId peer, const Incoming& message)
{
    if (!options_.allowControl)
        return;
    std::string text(message.body.begin(), message.body.end());
    std::string error;
    bool ok = options_.faults.Apply(text, error);
    if (ok)
        ApplySwitches();
    else
        ServerLog("control: " + error);
    Send(host, peer, ControlCommand + 1, message.header.mSeq, ok ? 0 : 1, nullptr);
}

void LoopbackServer::Send(Host host, PeerId peer, std::uint32_t command, std::uint32_t sequence, std::uint16_t result,
                          const google::protobuf::Message* body)
{
    if (auto bytes = EncodeMessage(command, sequence, result, body))
        SendBytes(host, peer, *bytes);
    else
        ServerLog("message " + std::to_string(command) + " could not be encoded and was not sent");
}

// A reply has the request's command plus 1 and the same sequence number, which lets the client
// match the two. The delay is looked up by the request's command, not the reply's.
void LoopbackServer::Answer(Host host, PeerId peer, const Incoming& request, std::uint16_t result,
                            const google::protobuf::Message* body)
{
    std::uint32_t command = request.header.mCommand + 1;
    std::uint32_t sequence = request.header.mSeq;
    auto delay = options_.faults.delayAnswerMs.find(request.header.mCommand);
    if (delay == options_.faults.delayAnswerMs.end()) {
        Send(host, peer, command, sequence, result, body);
        return;
    }
    // Held back: the bytes are made now, the message may not live that long.
    auto bytes = EncodeMessage(command, sequence, result, body);
    // The callback owns a copy of the bytes. Answers without a delay can overtake this one while
    // it waits.
    if (bytes)
        scheduler_.After(delay->second, [this, host, peer, bytes = *bytes] { SendBytes(host, peer, bytes); });
}

void LoopbackServer::SendBytes(Host host, PeerId peer, const std::vector<std::uint8_t>& bytes)
{
    // A peer that does not take what it asked for is not queued for without end.
    if (Endpoint(host).Send(peer, bytes) == EnetEndpoint::SendResult::OverLimit)
        ServerLog(std::string(host == Host::Login ? "login" : "gate") + " connection " + std::to_string(peer) +
                  " cut: more than " + std::to_string(options_.maxQueuedBytes) + " bytes waiting to go out");
}

void LoopbackServer::Drop(Host host, PeerId peer) { Endpoint(host).Disconnect(peer); }

void LoopbackServer::Cut(Host host, PeerId peer) { Endpoint(host).Cut(peer); }

} // namespace QuorvelServer
