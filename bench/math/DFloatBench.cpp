// DFloat and DVector2 against libfixmath's fix16 (Q16.16) on the same inputs.
// Each loop walks a fixed table of varied operands so that nothing folds to
// a constant; each result goes through DoNotOptimize.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include <libfixmath/fix16.h>

#include "math/DFloat.h"
#include "math/DVector2.h"

namespace {

constexpr size_t kCount = 1024; // a power of two: the index wraps by mask

struct Table {
    // Operands within the Q16.16 range, in both representations.
    std::array<DFloat, kCount> a, b, positive, degrees, radians;
    std::array<fix16_t, kCount> fa, fb, fpositive, fradians;
    std::array<DVector2, kCount> vectors;
    std::array<fix16_t, kCount> fvx, fvy;
};

const Table& Inputs()
{
    static const Table table = [] {
        Table t;
        uint64_t state = 0x5eed;
        auto uniform = [&state](double lo, double hi) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            return lo + (hi - lo) * static_cast<double>(state >> 11) / 9007199254740992.0;
        };
        for (size_t i = 0; i < kCount; ++i) {
            const double a = uniform(-150.0, 150.0);
            double b = uniform(-150.0, 150.0);
            if (std::fabs(b) < 0.5) {
                b += 1.0; // keep every quotient inside both ranges
            }
            const double p = uniform(0.001, 20000.0);
            const double d = uniform(-720.0, 720.0);
            const double r = d * M_PI / 180.0;
            const double vx = uniform(-100.0, 100.0);
            const double vy = uniform(-100.0, 100.0);
            t.a[i] = DFloat(a);
            t.b[i] = DFloat(b);
            t.positive[i] = DFloat(p);
            t.degrees[i] = DFloat(d);
            t.radians[i] = DFloat(r);
            t.fa[i] = fix16_from_dbl(a);
            t.fb[i] = fix16_from_dbl(b);
            t.fpositive[i] = fix16_from_dbl(p);
            t.fradians[i] = fix16_from_dbl(r);
            t.vectors[i] = DVector2(DFloat(vx), DFloat(vy));
            t.fvx[i] = fix16_from_dbl(vx);
            t.fvy[i] = fix16_from_dbl(vy);
        }
        return t;
    }();
    return table;
}

// Runs op on operand row i, walking the rows in turn.
template <class Op>
void Walk(benchmark::State& state, Op op)
{
    const Table& t = Inputs();
    size_t i = 0;
    for (auto _ : state) {
        op(t, i);
        i = (i + 1) & (kCount - 1);
    }
}

void DFloat_Multiply(benchmark::State& state)
{
    Walk(state, [](const Table& t, size_t i) { benchmark::DoNotOptimize(t.a[i] * t.b[i]); });
}

void Fix16_Multiply(benchmark::State& state)
{
    Walk(state, [](const Table& t, size_t i) { benchmark::DoNotOptimize(fix16_mul(t.fa[i], t.fb[i])); });
}

void DFloat_Divide(benchmark::State& state)
{
    Walk(state, [](const Table& t, size_t i) { benchmark::DoNotOptimize(t.a[i] / t.b[i]); });
}

void Fix16_Divide(benchmark::State& state)
{
    Walk(state, [](const Table& t, size_t i) { benchmark::DoNotOptimize(fix16_div(t.fa[i], t.fb[i])); });
}

void DFloat_Sqrt(benchmark::State& state)
{
    Walk(state, [](const Table& t, size_t i) { benchmark::DoNotOptimize(DFloat::Sqrt(t.positive[i])); });
}

void Fix16_Sqrt(benchmark::State& state)
{
    Walk(state, [](const Table& t, size_t i) { benchmark::DoNotOptimize(fix16_sqrt(t.fpositive[i])); });
}

// The same angles: DFloat in degrees (and radians), fix16 in radians.
void DFloat_SinDeg(benchmark::State& state)
{
    Walk(state, [](const Table& t, size_t i) { benchmark::DoNotOptimize(DFloat::SinDeg(t.degrees[i])); });
}

void DFloat_Sin(benchmark::State& state)
{
    Walk(state, [](const Table& t, size_t i) { benchmark::DoNotOptimize(DFloat::Sin(t.radians[i])); });
}

void Fix16_Sin(benchmark::State& state)
{
    Walk(state, [](const Table& t, size_t i) { benchmark::DoNotOptimize(fix16_sin(t.fradians[i])); });
}

void DVector2_Normalize(benchmark::State& state)
{
    Walk(state, [](const Table& t, size_t i) {
        DVector2 v = t.vectors[i];
        v.Normalize();
        benchmark::DoNotOptimize(v);
    });
}

// libfixmath has no vector type: the same normalisation composed of its
// operations (length by fix16_sqrt, then two quotients).
void Fix16_NormalizeComposed(benchmark::State& state)
{
    Walk(state, [](const Table& t, size_t i) {
        const fix16_t x = t.fvx[i];
        const fix16_t y = t.fvy[i];
        const fix16_t length = fix16_sqrt(fix16_add(fix16_mul(x, x), fix16_mul(y, y)));
        fix16_t nx = 0;
        fix16_t ny = 0;
        if (length > 0) {
            nx = fix16_div(x, length);
            ny = fix16_div(y, length);
        }
        benchmark::DoNotOptimize(nx);
        benchmark::DoNotOptimize(ny);
    });
}

BENCHMARK(DFloat_Multiply);
BENCHMARK(Fix16_Multiply);
BENCHMARK(DFloat_Divide);
BENCHMARK(Fix16_Divide);
BENCHMARK(DFloat_Sqrt);
BENCHMARK(Fix16_Sqrt);
BENCHMARK(DFloat_SinDeg);
BENCHMARK(DFloat_Sin);
BENCHMARK(Fix16_Sin);
BENCHMARK(DVector2_Normalize);
BENCHMARK(Fix16_NormalizeComposed);

} // namespace

BENCHMARK_MAIN();
