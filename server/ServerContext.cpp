#include "ServerContext.h"

#include <cstdio>

#include "SecureRandom.h"

namespace QuorvelServer {

std::string TokenBook::Issue(const std::string& account, std::uint32_t roleId, std::int64_t lifetimeMs)
{
    std::int64_t now = NowMs();
    std::erase_if(tokens_, [now](const auto& entry) { return entry.second.expiresMs <= now; });
    std::string token = SecureRandom::Bytes(16);
    tokens_[token] = Issued{account, roleId, now + lifetimeMs};
    return token;
}

std::optional<TokenBook::Issued> TokenBook::Redeem(const std::string& token)
{
    auto found = tokens_.find(token);
    if (found == tokens_.end())
        return std::nullopt;
    Issued issued = found->second;
    tokens_.erase(found);
    if (issued.expiresMs <= NowMs())
        return std::nullopt;
    return issued;
}

void ServerLog(const std::string& line)
{
    std::fprintf(stderr, "quorvel-server: %s\n", line.c_str());
    std::fflush(stderr);
}

} // namespace QuorvelServer
