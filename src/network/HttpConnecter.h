#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "network/Connecter.h"
#include "network/LibraryUse.h"

typedef void CURL;
struct curl_slist;

namespace Network {

struct CurlLibrary {
    static void Initialize();
    static void Deinitialize();
};

// Each request is a POST of one multipart part "data" with the file name
// "data.dat", holding the request's header and body; the response body is
// read as one message. Nothing on it is timed by the layer.
class HttpConnecter : public Connecter {
public:
    explicit HttpConnecter(IConnecterSink& networkThread, int timeout = kDefaultTimeout);
    ~HttpConnecter() override;

    void OnProcessEnter(const SendReqData& request) override;
    void Connect() override;
    void Send(const std::vector<std::uint8_t>& bytes) override;
    void Receive() override;
    void Close() override;

    // The POST body for these bytes: part header, bytes, closing delimiter.
    std::vector<std::uint8_t> BuildBody(const std::vector<std::uint8_t>& bytes) const;
    const std::string& Boundary() const { return _boundary; }
    std::int32_t ContentLength() const { return _contentLength; }

private:
    LibraryUse<CurlLibrary> _library;
    CURL* _httpRequest = nullptr;
    curl_slist* _httpHeaders = nullptr;
    std::vector<std::uint8_t> _response;
    std::string _boundary;
    std::vector<std::uint8_t> _bodyHeader;
    std::vector<std::uint8_t> _bodyTail;
    std::int32_t _contentLength = 0;
};

} // namespace Network
