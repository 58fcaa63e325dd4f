// Frame time of the SDL2 backend drawing a full battle picture offscreen at
// 1280 x 720 with the software renderer: the placeholder gallery map (every
// element, three characters, a bit of UI) plus twelve more characters that
// move every frame, so nothing is cached between frames but text lines and
// the outlines of curved shapes.
// Each sample is the wall time of one engine frame (update, layout, drawing
// into the surface). Reported: milliseconds per frame, median and 99th
// percentile. Goal: under 4 ms.
#include <benchmark/benchmark.h>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Presentation.h"
#include "engine/PresentationComponents.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/backends/sdl/SdlBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

void BM_RenderFullBattleOffscreen(benchmark::State& state)
{
    Engine::TestClock clock;
    Engine::FrameLoop::Reset(&clock);
    Engine::Resources::SetRoot(QUORVEL_ASSETS_DIR);
    Engine::RegisterPresentationComponents();
    Engine::SdlBackend::Options options;
    options.offscreen = true;
    Engine::SdlBackend backend(options);
    if (!backend.Ok()) {
        state.SkipWithError(backend.Error().c_str());
        return;
    }
    Engine::Presentation::SetBackend(&backend);
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(360);
    camera->SetPosition({0, 0, -10});
    Engine::Instantiate("Tools/ArtGallery");
    std::vector<Engine::Transform*> movers;
    for (int i = 0; i < 12; ++i)
        if (Engine::GameObject* c = Engine::Instantiate("Tools/ArtCharacter"))
            movers.push_back(c->transform());

    std::vector<double> millis;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            float t = static_cast<float>(frame) * 0.02f + static_cast<float>(i);
            movers[i]->SetPosition({std::sin(t) * 560.0f, std::cos(t * 1.3f) * 250.0f, 0.0f});
        }
        auto start = std::chrono::steady_clock::now();
        Engine::FrameLoop::Step(1.0 / 60.0);
        auto end = std::chrono::steady_clock::now();
        double ms = std::chrono::duration<double, std::milli>(end - start).count();
        millis.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::sort(millis.begin(), millis.end());
    if (!millis.empty()) {
        state.counters["median_ms"] = millis[millis.size() / 2];
        state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
    }
    Engine::Presentation::SetBackend(nullptr);
    Engine::FrameLoop::Reset(nullptr);
}
BENCHMARK(BM_RenderFullBattleOffscreen)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
