#include "network/NetworkUrl.h"

#include <charconv>

namespace Network {

NetworkUrl NetworkUrl::Parse(const std::string& text)
{
    NetworkUrl url;
    url.text = text;
    std::string_view rest(text);
    if (auto pos = rest.find("://"); pos != std::string_view::npos) {
        url.scheme = std::string(rest.substr(0, pos));
        rest.remove_prefix(pos + 3);
    }
    rest = rest.substr(0, rest.find_first_of("/?#"));
    auto colon = rest.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return url;
    url.host = std::string(rest.substr(0, colon));
    std::string_view portText = rest.substr(colon + 1);
    unsigned port = 0;
    auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (ec != std::errc() || end != portText.data() + portText.size() || port > 65535)
        return url;
    url.port = static_cast<std::uint16_t>(port);
    url.valid = true;
    return url;
}

} // namespace Network
