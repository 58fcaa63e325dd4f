#pragma once

#include "engine/Color.h"
#include "engine/Presentation.h"
#include "engine/backends/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace uitest {

// A fixture whose frames are drawn into an offscreen backend: the test reads
// its pixels and saves it as a picture to look at.
template <class Fixture>
class OffscreenPicture : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Engine::SdlBackend::Options options;
        options.offscreen = true;
        backend = std::make_unique<Engine::SdlBackend>(options);
        ASSERT_TRUE(backend->Ok()) << backend->Error();
        Engine::Presentation::SetBackend(backend.get());
    }
    void TearDown() override
    {
        Engine::Presentation::SetBackend(nullptr);
        Fixture::TearDown();
        backend.reset();
    }

    // Whether two colours agree in red, green and blue within the tolerance.
    bool Near(Engine::Color a, Engine::Color b) const
    {
        return std::fabs(a.r - b.r) < nearTolerance && std::fabs(a.g - b.g) < nearTolerance &&
               std::fabs(a.b - b.b) < nearTolerance;
    }

    float nearTolerance = 0.05f;
    std::unique_ptr<Engine::SdlBackend> backend;
};

} // namespace uitest
