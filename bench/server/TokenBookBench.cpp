// Issuing a logon token while many are outstanding: each issue also expires
// what is due, and its cost should not grow with the tokens out. Every
// benchmark starts from a book holding state.range(0) live tokens, then
// issues one more per iteration on a clock that moves on, so that as many
// expire as are issued.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "TokenBook.h"

namespace {

constexpr std::int64_t kLifetimeMs = 60000;

void IssueWithTokensOut(benchmark::State& state)
{
    const auto outstanding = static_cast<std::int64_t>(state.range(0));
    std::int64_t now = 0;
    // Tokens a lifetime / outstanding apart: the book holds `outstanding` live ones.
    const std::int64_t step = kLifetimeMs / outstanding;
    QuorvelServer::TokenBook book(kLifetimeMs, 4, [&now] { return now; });
    std::uint64_t connection = 0;
    for (std::int64_t i = 0; i < outstanding; ++i) {
        benchmark::DoNotOptimize(book.Issue(++connection, "account", 10001));
        now += step;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(book.Issue(++connection, "account", 10001));
        now += step;
    }
    state.counters["outstanding"] = static_cast<double>(book.Outstanding());
}

BENCHMARK(IssueWithTokensOut)->Arg(100)->Arg(10000)->Arg(60000);

} // namespace

BENCHMARK_MAIN();
