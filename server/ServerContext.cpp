/*
 * Writes log lines to standard error, flushing after each one.
 */
#include "ServerContext.h"

#include <cstdio>

namespace QuorvelServer {

void ServerLog(const std::string& line)
{
    std::fprintf(stderr, "quorvel-server: %s\n", line.c_str());
    std::fflush(stderr);
}

} // namespace QuorvelServer
