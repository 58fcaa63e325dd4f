#pragma once

#include <string>
#include <utility>

// The login server's addresses and the ENet time-out, as the start scene reads
// them from the defaults file.
class NetConfig {
public:
    NetConfig() = default;
    NetConfig(std::string serverIp, std::string serverTcpPort, std::string serverUdpPort, int netTimeOut)
        : ServerIp(std::move(serverIp)),
          ServerTcpPort(std::move(serverTcpPort)),
          ServerUdpPort(std::move(serverUdpPort)),
          NetTimeOut(netTimeOut)
    {
    }

    std::string ServerIp;
    std::string ServerTcpPort;
    std::string ServerUdpPort;
    int NetTimeOut = 0; // milliseconds
};
