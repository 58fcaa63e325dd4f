#include <cstdint>
#include <cstdio>
#include <exception>

#include "math/DFloat.h"
#include "math/DVector2.h"

namespace {

struct Check {
    const char* name;
    int64_t (*compute)();
    int64_t expected;
};

// A few telling values of the number types: if any comes out different on
// this machine, this build cannot take part in a battle.
const Check kChecks[] = {
    {"DFloat(0.1f)", [] { return DFloat(0.1f).GetRaw(); }, 6553},
    {"DFloat(0.033333335f)", [] { return DFloat(0.033333335f).GetRaw(); }, 2184},
    {"(int)-1.5", [] { return int64_t{static_cast<int32_t>(DFloat(-1.5))}; }, -2},
    {"1 / 3", [] { return (DFloat(1) / DFloat(3)).GetRaw(); }, 21845},
    {"Sqrt(10000)", [] { return DFloat::Sqrt(DFloat(10000)).GetRaw(); }, 6554067},
    {"SinDeg(30)", [] { return DFloat::SinDeg(30).GetRaw(); }, 32768},
    {"Atan2Deg(1, 0)", [] { return DFloat::Atan2Deg(1, 0).GetRaw(); }, 5898306},
    {"Normalize(0.001, 0.001).x",
     [] { return DVector2(DFloat(0.001f), DFloat(0.001f)).Normalized().x.GetRaw(); }, 65536},
    {"Normalize(3, 4).y", [] { return DVector2(3, 4).Normalized().y.GetRaw(); }, 52428},
};

bool RunSelfCheck()
{
    bool allOk = true;
    for (const auto& check : kChecks) {
        int64_t actual = 0;
        bool ok = false;
        try {
            actual = check.compute();
            ok = actual == check.expected;
        } catch (const std::exception& e) {
            std::printf("  %-28s FAIL (%s)\n", check.name, e.what());
            allOk = false;
            continue;
        }
        std::printf("  %-28s %s (raw %lld)\n", check.name, ok ? "OK" : "FAIL", static_cast<long long>(actual));
        allOk = allOk && ok;
    }
    return allOk;
}

} // namespace

int main()
{
    std::printf("quorvel %s\n", QUORVEL_VERSION);
    std::printf("number types self-check:\n");
    const bool ok = RunSelfCheck();
    std::printf("self-check %s\n", ok ? "OK" : "FAILED");
    return ok ? 0 : 1;
}
