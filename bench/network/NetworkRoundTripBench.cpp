// Round trip of a small request and its answer through the whole layer
// (main thread -> serialisation and sending threads -> ENet -> a loopback
// echo server -> polling and deserialisation threads -> the main-thread pump)
// beside bare ENet ping-pongs with the same server. Each benchmark runs 1,000
// round trips and reports their median; the summary prints the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EnetTestPeer.h"
#include "engine/Debug.h"
#include "gateproto/gateproto.pb.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"
#include "protocol/MessageCodec.h"
#include "protocol/ProtocolHeader.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRoundTrips = 1000;

std::map<std::string, double>& Medians()
{
    static std::map<std::string, double> medians;
    return medians;
}

// Answers every message with command + 1 under the same sequence.
std::vector<std::vector<std::uint8_t>> Echo(const std::vector<std::uint8_t>& bytes)
{
    Network::ProtocolHeader header;
    header.FromBytes(bytes);
    gateproto::ChangeIconRsp answer;
    return {*Network::MessageCodec::Encode(header.mCommand + 1, header.mSeq, answer)};
}

NetworkTest::EnetTestPeer& Server()
{
    static NetworkTest::EnetTestPeer server(Echo);
    return server;
}

void Report(benchmark::State& state, const std::string& name, std::vector<double>& micros)
{
    std::sort(micros.begin(), micros.end());
    double median = micros[micros.size() / 2];
    state.counters["median_us"] = median;
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
    Medians()[name] = median;
}

std::shared_ptr<gateproto::ChangeIconReq> SmallRequest()
{
    auto request = std::make_shared<gateproto::ChangeIconReq>();
    request->set_session_id("0123456789abcdef");
    request->set_icon_id(7);
    return request;
}

template <typename RoundTrip>
void Measure(benchmark::State& state, const std::string& name, RoundTrip roundTrip)
{
    roundTrip();
    std::vector<double> micros;
    micros.reserve(kRoundTrips);
    for (auto _ : state) {
        auto start = Clock::now();
        roundTrip();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    Report(state, name, micros);
}

void BM_LayerRoundTrip(benchmark::State& state)
{
    using Network::NetworkManager;
    Engine::Debug::SetEchoToStderr(false);
    Network::NetworkHooks::WaitingAdd = [] {};
    Network::NetworkHooks::WaitingRemove = [] {};
    NetworkManager::Options options;
    options.createPump = false;
    NetworkManager::Initialize(options);
    NetworkManager::SetUrl(Network::ProtocolDataType::Udp, Server().Url());
    int answered = 0;
    auto token = NetworkManager::RegisterHandler(531, [&](auto, auto&, auto&) { ++answered; });
    auto roundTrip = [&] {
        int before = answered;
        NetworkManager::SendRequest(Network::ProtocolDataType::Udp, SmallRequest(), true);
        while (answered == before)
            NetworkManager::OnUpdate(); // the pump, as fast as frames could come
    };
    Measure(state, "layer", roundTrip); // the first, unmeasured, connects
    NetworkManager::UnregisterHandler(531, token);
    NetworkManager::ThreadAbort();
}

// A connected bare ENet client of the same server.
struct BareClient {
    Network::LibraryUse<Network::EnetLibrary> library;
    ENetHost* host = enet_host_create(nullptr, 1, 0, 0, 0);
    ENetPeer* peer = nullptr;
    std::uint32_t sequence = 0;

    BareClient()
    {
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = Server().Port();
        peer = enet_host_connect(host, &address, ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT, 0);
        ENetEvent event;
        while (enet_host_service(host, &event, 100) >= 0 && peer->state != ENET_PEER_STATE_CONNECTED) {}
    }
    ~BareClient()
    {
        enet_peer_disconnect_now(peer, 0);
        enet_host_destroy(host);
    }
    void Send()
    {
        std::vector<std::uint8_t> bytes = *Network::MessageCodec::Encode(530, ++sequence, *SmallRequest());
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }
};

// Send, flush at once, wait in the service call for the answer.
void BM_BareEnetPingPong(benchmark::State& state)
{
    BareClient client;
    Measure(state, "bare", [&] {
        client.Send();
        enet_host_flush(client.host);
        ENetEvent event;
        for (;;) {
            if (enet_host_service(client.host, &event, 100) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
                return;
            }
        }
    });
}

// The same client serviced as the layer does it: a polling thread services
// the host without waiting and sleeps 1 ms after each pass, under a lock
// that the sender takes too; the main thread spins until the answer is in.
// Nothing else of the layer (queues, threads, encoding, pump) takes part.
void BM_BareEnetPolledLikeTheLayer(benchmark::State& state)
{
    BareClient client;
    std::mutex lock;
    std::atomic<int> answers{0};
    std::atomic<bool> stop{false};
    std::thread poller([&] {
        while (!stop) {
            {
                std::lock_guard guard(lock);
                ENetEvent event;
                int serviced = enet_host_service(client.host, &event, 0);
                while (serviced > 0) {
                    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                        enet_packet_destroy(event.packet);
                        ++answers;
                    }
                    serviced = enet_host_check_events(client.host, &event);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    Measure(state, "bare_polled", [&] {
        int before = answers;
        {
            std::lock_guard guard(lock);
            client.Send();
        }
        while (answers == before) {}
    });
    stop = true;
    poller.join();
}

// What one 1 ms sleep of the polling thread really takes here.
void BM_PollingSleep(benchmark::State& state)
{
    std::vector<double> micros;
    micros.reserve(kRoundTrips);
    for (auto _ : state) {
        auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    Report(state, "sleep", micros);
}

BENCHMARK(BM_LayerRoundTrip)->Iterations(kRoundTrips)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BareEnetPingPong)->Iterations(kRoundTrips)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BareEnetPolledLikeTheLayer)->Iterations(kRoundTrips)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PollingSleep)->Iterations(kRoundTrips)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& m = Medians();
    if (m.count("layer") && m.count("bare") && m.count("bare_polled") && m.count("sleep")) {
        double layer = m["layer"], bare = m["bare"], polled = m["bare_polled"];
        std::printf("\nmedian round trip (us): layer %.0f, bare ENet %.0f, bare ENet polled like the layer %.0f,"
                    " one 1 ms sleep %.0f\n",
                    layer, bare, polled, m["sleep"]);
        std::printf("layer / bare = %.1f; bare polled / bare = %.1f; layer / bare polled = %.2f\n", layer / bare,
                    polled / bare, layer / polled);
        std::printf("share of the layer's extra time explained by the 1 ms polling: %.0f%% (polled mimic),"
                    " %.0f%% (two sleeps: the send waits for the next pass, so does the answer)\n",
                    100.0 * (polled - bare) / (layer - bare), 100.0 * 2 * m["sleep"] / (layer - bare));
    }
    return 0;
}
