#pragma once

// A fresh engine on the test clock with the battle's components registered,
// the data store's battle blackboard in its start state, and the battle
// services' queries unset.

#include "battle/BattleComponents.h"
#include "battle/BattleManagerQuery.h"
#include "battle/RosterQuery.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_room_template.h"

#include "engine/Clock.h"
#include "engine/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace battletest {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::FrameLoop::Reset(&clock);
        RegisterBattleComponents();
        Clean();
    }

    void TearDown() override
    {
        Engine::FrameLoop::Reset();
        Clean();
    }

    // Selects a room of this task (1 score, 2 crown) without the tables.
    static void SelectRoomTask(int task)
    {
        auto row = std::make_shared<CSV_b_room_template>();
        row->RoomID = 9000 + task;
        row->RoomTask = task;
        DataCenter::UIBlackBoard().SetSelectedRoomCSV(row);
    }

    Engine::TestClock clock;

private:
    static void Clean()
    {
        BattleManagerQuery::Reset();
        RosterQuery::Reset();
        DataCenter::UIBlackBoard().SetSelectedRoomCSV(nullptr);
        DataCenter::UIBlackBoard().BattleMode = LevelMode::Normal;
    }
};

} // namespace battletest
