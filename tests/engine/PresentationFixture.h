#pragma once

#include "EngineTestSupport.h"

#include "engine/Presentation.h"
#include "engine/PresentationComponents.h"
#include "engine/backends/null/NullBackend.h"

#include <string>
#include <vector>

namespace EngineTest {

// The engine fixture with the presentation components registered, the
// log's warnings collected too, and the recording backend at hand.
class PresentationFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::RegisterPresentationComponents();
        token_ = Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
            if (t == Engine::LogType::Warning)
                warnings.push_back(m);
        });
    }
    void TearDown() override
    {
        Engine::Debug::RemoveLogHandler(token_);
        EngineFixture::TearDown();
    }
    Engine::NullBackend& Recorded() { return Engine::Presentation::Null(); }

    std::vector<std::string> warnings;

private:
    Engine::Debug::Token token_ = 0;
};

} // namespace EngineTest
