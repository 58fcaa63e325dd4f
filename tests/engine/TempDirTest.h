#pragma once

#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A fixture owning a fresh temporary folder (dir_), removed afterwards, with
// the engine log's echo to standard error muted while the test runs.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        Engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override
    {
        Engine::Debug::SetEchoToStderr(true);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
};
