#pragma once

// The tutorial scene on the test clock: the authored Guide scene in the
// tutorial's mode, its script from the game's tables or from rows a test
// gives, every service of higher layers recorded as a line of `calls`, and
// a record of the script's state after every simulation step.

#include "../BattleSceneSupport.h"

#include "battle/CameraMove.h"
#include "battle/collision/PlayerCollision.h"
#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/tutorial/GuideBattleManager.h"
#include "data/config/CSV_c_guide_behaviour.h"
#include "data/config/CSV_c_guide_template.h"
#include "data/config/Constants.h"
#include "engine/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace tutorialtest {

// A template row: id, complete type, the object to touch, the seconds.
struct Step {
    int id;
    int completeType;
    std::string touch;
    float seconds;
};
// A behaviour row: step id, behaviour type, the name it gives.
struct Action {
    int id;
    int type;
    std::string name;
};

// The script after one simulation step.
struct StepState {
    int step;         // the battle clock's frame count
    double time;      // the engine's time of the rendered frame
    int current;      // the running step's id, 0 for none
    std::size_t left; // steps not started yet
    bool completed;   // the script has ended
};

class TutorialTest : public battletest::BattleSceneTest {
protected:
    void SetUp() override
    {
        BattleSceneTest::SetUp();
        // The game's own settings, as the start-up reads them.
        Movement::InitConfig();
        PlayerCollision::InitConfig();
        CameraMove::InitConfig();
        Constants::InitConfig();
        DataCenter::UIBlackBoard().BattleMode = LevelMode::Guide;
        BattleHooks::UIObjectExists = [this](const std::string& name) { return name != missingUIObject; };
        BattleHooks::SetUIObjectActive = [](const std::string& name, bool active) {
            battletest::Call(std::string(active ? "ShowUIObject " : "HideUIObject ") + name);
        };
    }

    void TearDown() override
    {
        CSV_c_guide_template::Recycle();
        CSV_c_guide_behaviour::Recycle();
        BattleSceneTest::TearDown();
    }

    // The tables hold these rows only (an empty step list is not possible
    // this way: an empty table loads again from its file).
    static void Script(const std::vector<Step>& steps, const std::vector<Action>& actions)
    {
        auto& templates = CSV_c_guide_template::AllData();
        templates.clear();
        for (const Step& s : steps) {
            auto row = std::make_shared<CSV_c_guide_template>();
            row->Id = s.id;
            row->CompleteType = s.completeType;
            row->Param1 = s.touch;
            row->Param2 = s.seconds;
            templates.push_back(row);
        }
        auto& behaviours = CSV_c_guide_behaviour::AllData();
        behaviours.clear();
        for (const Action& a : actions) {
            auto row = std::make_shared<CSV_c_guide_behaviour>();
            row->Id = a.id;
            row->BehaviourType = a.type;
            row->Param1 = a.name;
            behaviours.push_back(row);
        }
    }

    // Loads the tutorial scene; its manager sets up in the first frame and
    // the record of steps starts.
    GuideBattleManager* EnterGuide(double firstFrame = 1.0 / 60.0)
    {
        EXPECT_TRUE(Engine::SceneManager::LoadScene("Guide"));
        Frame(firstFrame);
        manager = GuideBattleManager::Instance();
        if (manager != nullptr)
            Messenger::AddListener(MessengerType::LockstepTick, this, &TutorialTest::Record);
        return manager;
    }

    void Record()
    {
        const GuiderControl& control = manager->guiderControl;
        states.push_back({GameTimer::Instance().frameCount, Engine::Time::ScaledTime(),
                          control.current ? control.current->id : 0, control.guiderList.size(), manager->Completed()});
    }

    // Runs simulation steps (in rendered frames of one step each) until the
    // condition holds, at most `limit` steps.
    bool StepUntil(const std::function<bool()>& condition, int limit = 2000)
    {
        for (int i = 0; i < limit && !condition(); ++i)
            Frame(0.05);
        return condition();
    }

    static Player* Roster(std::uint32_t id)
    {
        PlayerManager* roster = PlayerManager::Instance();
        return roster != nullptr ? roster->GetPlayer(id) : nullptr;
    }

    static DVector2 Where(const char* groundChild)
    {
        const Engine::Vector3 p = BattleGround::Instance()->Find(groundChild)->transform()->Position();
        return DVector2(DFloat(p.x), DFloat(p.y));
    }

    bool Called(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }

    GuideBattleManager* manager = nullptr;
    std::vector<StepState> states;
    std::string missingUIObject = "NoSuchTip";
};

} // namespace tutorialtest
