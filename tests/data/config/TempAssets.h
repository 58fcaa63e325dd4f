#pragma once

#include "engine/Debug.h"
#include "engine/Resources.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

// A resource root of its own for one test: files written from inline texts,
// the engine pointed at it, and the engine's error lines collected.
class TempAssets {
public:
    TempAssets()
    {
        static std::atomic<int> counter{0};
        previousRoot = Engine::Resources::Root();
        root = std::filesystem::temp_directory_path() /
               ("quorvel_config_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Engine::Resources::SetRoot(root);
        Engine::Debug::SetEchoToStderr(false);
        token =
            Engine::Debug::AddLogHandler([this](const std::string& message, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Error)
                    errors.push_back(message);
            });
    }
    ~TempAssets()
    {
        Engine::Debug::RemoveLogHandler(token);
        Engine::Debug::SetEchoToStderr(true);
        Engine::Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes the text to the resource path plus ".csv".
    void Write(const std::string& resourcePath, const std::string& text)
    {
        std::filesystem::path file = root / (resourcePath + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        // The engine keeps loaded resources until they are released.
        Engine::Resources::UnloadUnusedAssets();
    }

    std::vector<std::string> errors;

private:
    std::filesystem::path previousRoot;
    std::filesystem::path root;
    Engine::Debug::Token token{};
};
