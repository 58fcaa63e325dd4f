/*
 * Sends each request as an HTTP POST through libcurl and reads the reply as one protocol message.
 * Connect only prepares the handle and its options; the network traffic happens inside Send, which
 * blocks until the whole reply has been collected in _response. Receive then parses that buffer
 * without touching the network and passes the message to the sink. Close frees the handle and
 * headers, so each exchange needs a new Connect.
 */
#include "network/HttpConnecter.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <curl/curl.h>

#include "network/ConnecterError.h"

namespace Network {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// "--" and the local date and time in 100-nanosecond units since the start
// of the year 1, in upper-case hexadecimal.
std::string MakeBoundary()
{
    using namespace std::chrono;
    constexpr long long kTicksAtUnixEpoch = 621355968000000000LL;
    auto sinceEpoch = system_clock::now().time_since_epoch();
    long long ticks = duration_cast<nanoseconds>(sinceEpoch).count() / 100;
    std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds and one second is 10,000,000 units: two hours east of UTC adds 7200
    // * 10,000,000 = 72,000,000,000.
    ticks += kTicksAtUnixEpoch + static_cast<long long>(local.tm_gmtoff) * 10000000LL;
    char text[32];
    std::snprintf(text, sizeof text, "--%llX", static_cast<unsigned long long>(ticks));
    return text;
}

// libcurl calls this once for each piece of the reply, so the data is appended. Returning any
// number other than the bytes offered would make the transfer fail.
std::size_t CollectResponse(char* data, std::size_t size, std::size_t count, void* target)
{
    auto* response = static_cast<std::vector<std::uint8_t>*>(target);
    response->insert(response->end(), data, data + size * count);
    return size * count;
}

// A non-zero return makes libcurl abandon the transfer; Send then throws and the request counts as
// failed.
int AbortWhenStopping(void* sink, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<IConnecterSink*>(sink)->IsStopping() ? 1 : 0;
}

} // namespace

void CurlLibrary::Initialize()
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw ConnecterError("HTTP library failed to start!");
}

void CurlLibrary::Deinitialize() { curl_global_cleanup(); }

HttpConnecter::HttpConnecter(IConnecterSink& networkThread, int timeout)
    : Connecter(networkThread, timeout), _boundary(MakeBoundary())
{
    // The delimiter is "--" plus the boundary, which itself starts with "--", so the line begins
    // with four dashes. The empty line ends the part's headers, and the line break that opens the
    // tail belongs to the delimiter, not to the data.
    _bodyHeader =
        Bytes("--" + _boundary + "\r\n" + "Content-Disposition: form-data; name=\"data\"; filename=\"data.dat\"\r\n" +
              "Content-Type: application/octet-stream\r\n\r\n");
    _bodyTail = Bytes("\r\n--" + _boundary + "--\r\n");
}

// The base destructor does not close anything. _library is destroyed after this body has run, so
// the handle is freed before the library can be shut down.
HttpConnecter::~HttpConnecter() { Close(); }

void HttpConnecter::OnProcessEnter(const SendReqData& request)
{
    // Has to add up the same three pieces that BuildBody joins.
    _contentLength = static_cast<std::int32_t>(request.requestData.size() + _bodyHeader.size() + _bodyTail.size());
}

std::vector<std::uint8_t> HttpConnecter::BuildBody(const std::vector<std::uint8_t>& bytes) const
{
    std::vector<std::uint8_t> body;
    body.reserve(_bodyHeader.size() + bytes.size() + _bodyTail.size());
    body.insert(body.end(), _bodyHeader.begin(), _bodyHeader.end());
    body.insert(body.end(), bytes.begin(), bytes.end());
    body.insert(body.end(), _bodyTail.begin(), _bodyTail.end());
    return body;
}

void HttpConnecter::Connect()
{
    NetworkUrl url = Url();
    if (!url.valid || (url.scheme != "http" && url.scheme != "https"))
        throw ConnecterError("Invalid HTTP address!");
    _httpRequest = curl_easy_init();
    if (_httpRequest == nullptr)
        throw ConnecterError("HTTP request failed to start!");
    // libcurl copies the string, so the temporary may go, but it does not copy the list: that must
    // live until the transfer is over.
    _httpHeaders =
        curl_slist_append(_httpHeaders, ("Content-Type: multipart/form-data; boundary=" + _boundary).c_str());
    _httpHeaders = curl_slist_append(_httpHeaders, "Expect:"); // send the body at once
    curl_easy_setopt(_httpRequest, CURLOPT_URL, url.text.c_str());
    curl_easy_setopt(_httpRequest, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_httpRequest, CURLOPT_POST, 1L);
    curl_easy_setopt(_httpRequest, CURLOPT_HTTPHEADER, _httpHeaders);
    curl_easy_setopt(_httpRequest, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or above fails the transfer, so an error page is never parsed as a message.
    curl_easy_setopt(_httpRequest, CURLOPT_FAILONERROR, 1L);
    int timeout = GetTimeout();
    // Limits the whole transfer, not each wait. Zero or less leaves libcurl's default, which is no
    // limit.
    if (timeout > 0)
        curl_easy_setopt(_httpRequest, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout));
    curl_easy_setopt(_httpRequest, CURLOPT_WRITEFUNCTION, &CollectResponse);
    curl_easy_setopt(_httpRequest, CURLOPT_WRITEDATA, &_response);
    // Without this libcurl never calls the progress function, and a shutdown could not interrupt a
    // transfer.
    curl_easy_setopt(_httpRequest, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(_httpRequest, CURLOPT_XFERINFOFUNCTION, &AbortWhenStopping);
    // The cast fixes the pointer type that the callback restores from void*.
    curl_easy_setopt(_httpRequest, CURLOPT_XFERINFODATA, static_cast<IConnecterSink*>(&_networkThread));
}

void HttpConnecter::Send(const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::uint8_t> body = BuildBody(bytes);
    // libcurl keeps only the pointer, so body must outlive the perform call. The size is given
    // explicitly because the bytes may contain zeros.
    curl_easy_setopt(_httpRequest, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(_httpRequest, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    CURLcode code = curl_easy_perform(_httpRequest);
    if (code == CURLE_OPERATION_TIMEDOUT)
        throw ConnecterError("Receive timed out!");
    if (code != CURLE_OK)
        throw ConnecterError(std::string("HTTP request failed: ") + curl_easy_strerror(code));
}

void HttpConnecter::Receive()
{
    MemoryReadStream stream(std::move(_response));
    _response.clear();
    // A reply shorter than its header announces throws here and takes the failure path.
    NetworkRspData rsp = ReadProtocolData(stream, GetTimeout());
    rsp.request = LastRequest();
    _networkThread.PutResponseData(std::move(rsp));
}

// May be called repeatedly: the pointers are reset and freeing a null list does nothing. Clearing
// _response keeps a partial reply out of the next exchange.
void HttpConnecter::Close()
{
    if (_httpRequest != nullptr)
        curl_easy_cleanup(_httpRequest);
    _httpRequest = nullptr;
    curl_slist_free_all(_httpHeaders);
    _httpHeaders = nullptr;
    _response.clear();
}

} // namespace Network
