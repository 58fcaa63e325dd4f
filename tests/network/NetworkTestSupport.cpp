/*
 * Implements the helpers that let tests wait for other threads, build wire bytes and replace the
 * two sides of a transport. RecordingSink takes the calls a transport makes, and FakeConnecter
 * takes the requests the layer sends. Both are filled and read on different threads, so their
 * lists are guarded by a mutex and handed out as copies.
 */
#include "NetworkTestSupport.h"

#include "protocol/MessageCodec.h"

namespace NetworkTest {

bool WaitUntil(const std::function<bool()>& pred, const std::function<void()>& step, std::chrono::milliseconds patience)
{
    auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // The step runs before the check, so a condition it brings about is seen in the same
        // round. The deadline is tested last, so even a patience of zero gives one full try.
        if (step)
            step();
        if (pred())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void RecordingSink::PutResponseData(Network::NetworkRspData rspData)
{
    std::lock_guard lock(mutex_);
    responses_.push_back(std::move(rspData));
}

void RecordingSink::PutConfirmTimeoutData(const Network::SendReqData& reqData)
{
    // The caller keeps its request, so this one is copied where the other calls move theirs.
    std::lock_guard lock(mutex_);
    confirmed_.push_back(reqData);
}

void RecordingSink::PutFailedData(Network::SendReqData reqData)
{
    std::lock_guard lock(mutex_);
    failed_.push_back(std::move(reqData));
}

void RecordingSink::PutConnecterError(Network::ProtocolDataType protocolType)
{
    std::lock_guard lock(mutex_);
    errors_.push_back(protocolType);
}

std::vector<Network::NetworkRspData> RecordingSink::Responses() const
{
    // The copy is made under the lock, so the caller can go through it while more responses
    // arrive.
    std::lock_guard lock(mutex_);
    return responses_;
}

std::vector<Network::SendReqData> RecordingSink::Confirmed() const
{
    std::lock_guard lock(mutex_);
    return confirmed_;
}

std::vector<Network::SendReqData> RecordingSink::Failed() const
{
    std::lock_guard lock(mutex_);
    return failed_;
}

std::vector<Network::ProtocolDataType> RecordingSink::Errors() const
{
    std::lock_guard lock(mutex_);
    return errors_;
}

std::vector<std::uint8_t> MessageBytes(std::uint32_t command, std::uint32_t sequence, std::uint16_t result,
                                       const std::vector<std::uint8_t>& body)
{
    Network::ProtocolHeader header;
    header.mCommand = command;
    // The length covers header and body: a body of 2 bytes gives DataSize + 2.
    header.mLen = static_cast<std::uint32_t>(Network::ProtocolHeader::DataSize + body.size());
    header.mSeq = sequence;
    header.mRetCode = result;
    std::vector<std::uint8_t> bytes(header.mLen);
    std::size_t position = 0;
    // ToBytes moves position past the header, and the body is copied in from there.
    header.ToBytes(bytes, position);
    std::copy(body.begin(), body.end(), bytes.begin() + static_cast<std::ptrdiff_t>(position));
    return bytes;
}

Network::ProtocolHeader HeaderOf(const std::vector<std::uint8_t>& bytes)
{
    Network::ProtocolHeader header;
    header.FromBytes(bytes);
    return header;
}

Network::SendReqData Request(std::uint32_t command, std::uint32_t sequence, bool needResponse)
{
    Network::SendReqData request;
    request.requestCommand = command;
    request.protocolType = Network::ProtocolDataType::Udp;
    // The sequence stands both in the encoded header and in the record, and the two must agree.
    request.requestData = MessageBytes(command, sequence, 0, {0x08, 0x07});
    request.sequence = sequence;
    request.needResponse = needResponse;
    return request;
}

void FakeConnecter::ProcessProtocol(const Network::SendReqData& request)
{
    {
        // Remembers the latest request in the base class under the base class's own lock, which is
        // released before the sink is called.
        std::lock_guard lock(_lock);
        _request = request.request;
    }
    if (failAll)
        OnProcessFailed(request);
    else
        _networkThread.PutConfirmTimeoutData(request);
    {
        // Recorded only after the hand-over above, so a test that returns from WaitProcessed knows
        // the request is already registered or failed.
        std::lock_guard lock(mutex_);
        processedRequests_.push_back(request);
    }
    processed_.notify_all();
}

bool FakeConnecter::WaitProcessed(std::size_t count)
{
    std::unique_lock lock(mutex_);
    // Counts every attempt since the fake was made, retries included. It returns at once if enough
    // have passed, and false when kPatience runs out.
    return processed_.wait_for(lock, kPatience, [&] { return processedRequests_.size() >= count; });
}

std::vector<Network::SendReqData> FakeConnecter::Processed() const
{
    std::lock_guard lock(mutex_);
    return processedRequests_;
}

std::function<std::unique_ptr<Network::Connecter>(Network::ProtocolDataType, Network::IConnecterSink&)>
FakeUdpOnly(FakeConnecter*& made)
{
    // The lambda keeps a reference to the caller's pointer, which must live as long as the
    // returned function may be called.
    return
        [&made](Network::ProtocolDataType type, Network::IConnecterSink& sink) -> std::unique_ptr<Network::Connecter> {
            if (type != Network::ProtocolDataType::Udp)
                return nullptr;
            auto fake = std::make_unique<FakeConnecter>(sink);
            // The raw pointer is taken before ownership passes to the caller, and is valid only
            // while that owner keeps the fake.
            made = fake.get();
            return fake;
        };
}

} // namespace NetworkTest
