#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageBoxType.h"
#include "data/config/TextLocalization.h"
#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "shell/PL_LoadingProcessor.h"
#include "shell/PL_Manager.h"
#include "shell/ShellHooks.h"

// A step that returns the given values one per Load (the last one again
// once they run out) and writes what is called into a shared log.
class ScriptedStep : public ProgressLoading::PL_LoadingProcessor {
public:
    ScriptedStep(std::string name, std::vector<float> values, std::vector<std::string>& log)
        : name_(std::move(name)), values_(std::move(values)), log_(log)
    {
    }
    void Begin() override { log_.push_back("Begin " + name_); }
    float Load() override
    {
        log_.push_back("Load " + name_);
        float value = values_.empty() ? 1.0f : values_[next_ < values_.size() ? next_ : values_.size() - 1];
        ++next_;
        return value;
    }
    void End() override { log_.push_back("End " + name_); }

private:
    std::string name_;
    std::vector<float> values_;
    std::size_t next_ = 0;
    std::vector<std::string>& log_;
};

struct ShownMessage {
    std::string text;
    MessageBoxType type;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
};

// The engine on a test clock with the shell's test assets, one loading
// manager, and the window layer replaced by recorders. Every call of the
// window layer and every progress event goes into `log` in order, next to
// the steps' own calls, with "-- frame" between rendered frames.
class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousRoot_ = Engine::Resources::Root();
        Engine::Resources::SetRoot(QUORVEL_SHELL_TEST_ASSETS);
        Engine::FrameLoop::Reset(&clock);
        TextLocalization::Unload();
        ShellHooks::ShowWindowWithName = [this](const std::string& name) {
            log.push_back("Show " + name);
            return true;
        };
        ShellHooks::HideWindowWithName = [this](const std::string& name) { log.push_back("Hide " + name); };
        ShellHooks::ShowWaitingQueue = [this] { log.push_back("WaitingQueue"); };
        ShellHooks::ShowMessage = [this](const std::string& text, MessageBoxType type, std::function<void()> onConfirm,
                                         std::function<void()> onCancel) {
            log.push_back("Message " + text);
            messages.push_back({text, type, std::move(onConfirm), std::move(onCancel)});
        };
        Engine::GameObject* object = Engine::GameObject::Create("Loading");
        manager = object->AddComponent<ProgressLoading::PL_Manager>();
        manager->SendProgressChangedMsg.Add([this](float p) {
            progress.push_back(p);
            log.push_back("Progress " + std::to_string(p));
        });
        manager->SendStartMsg.Add([this](ProgressLoading::LoadingIndex index) {
            log.push_back("Start " + ProgressLoading::LoadingIndexName(index));
        });
    }

    void TearDown() override
    {
        Engine::FrameLoop::Reset();
        ShellHooks::ResetToDefaults();
        TextLocalization::Unload();
        Engine::Resources::SetRoot(previousRoot_);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            log.push_back("-- frame");
            Engine::FrameLoop::Step(1.0 / 60);
        }
    }

    // The last entry of the log that is not a frame mark.
    std::string LastCall() const
    {
        for (auto it = log.rbegin(); it != log.rend(); ++it) {
            if (*it != "-- frame")
                return *it;
        }
        return {};
    }

    std::shared_ptr<ScriptedStep> Step(const std::string& name, std::vector<float> values)
    {
        return std::make_shared<ScriptedStep>(name, std::move(values), log);
    }

    void Run(const std::vector<std::shared_ptr<ProgressLoading::PL_LoadingProcessor>>& steps, bool ui = true)
    {
        manager->ClearProcessors();
        for (const auto& step : steps)
            manager->AddProcessor(step);
        manager->StartProcessors(ui);
    }

    std::vector<std::string> log;
    std::vector<float> progress;
    std::vector<ShownMessage> messages;
    ProgressLoading::PL_Manager* manager = nullptr;
    Engine::TestClock clock;

private:
    std::filesystem::path previousRoot_;
};
