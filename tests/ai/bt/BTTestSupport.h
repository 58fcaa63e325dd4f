#pragma once

#include "ai/bt/BTActionLeaf.h"
#include "ai/bt/BTNode.h"
#include "ai/bt/BTPreconditionLeaf.h"
#include "ai/bt/BTWorkingData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace BTTest {

// An agent's working data: flags its preconditions read, statuses its
// leaves' execute returns (FINISHED when unset), and a log of every hook.
struct Agent : BT::BTWorkingData {
    std::map<std::string, bool> flags;
    std::map<std::string, std::int32_t> results;
    std::vector<std::string> log;

    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

inline Agent& AgentOf(BT::BTWorkingData& wData) { return *wData.As<Agent>(); }

// True while the agent's flag of its name is set; logs "?name" when asked.
class Flag : public BT::BTPreconditionLeaf {
public:
    explicit Flag(std::string name) : name_(std::move(name)) {}
    bool IsTrue(BT::BTWorkingData& wData) override
    {
        Agent& agent = AgentOf(wData);
        agent.log.push_back("?" + name_);
        return agent.flags[name_];
    }

private:
    std::string name_;
};

// Logs "name.enter", "name.execute" and "name.exit"; execute returns the
// agent's result of its name.
class Leaf : public BT::BTActionLeaf {
public:
    explicit Leaf(std::string name) : name_(std::move(name)) {}

protected:
    void OnEnter(BT::BTWorkingData& wData) override { AgentOf(wData).log.push_back(name_ + ".enter"); }
    std::int32_t OnExecute(BT::BTWorkingData& wData) override
    {
        Agent& agent = AgentOf(wData);
        agent.log.push_back(name_ + ".execute");
        const auto it = agent.results.find(name_);
        return it == agent.results.end() ? BT::BTRunningStatus::FINISHED : it->second;
    }
    void OnExit(BT::BTWorkingData& wData) override { AgentOf(wData).log.push_back(name_ + ".exit"); }

private:
    std::string name_;
};

inline std::shared_ptr<BT::BTPrecondition> MakeFlag(const std::string& name) { return std::make_shared<Flag>(name); }

// A leaf guarded by the flag of the same name.
inline std::shared_ptr<Leaf> GuardedLeaf(const std::string& name)
{
    auto leaf = std::make_shared<Leaf>(name);
    leaf->SetPrecondition(MakeFlag(name));
    return leaf;
}

// One agent tick: the root's update status when its evaluation is true,
// otherwise its transition and no status.
inline std::optional<std::int32_t> Tick(BT::BTNode& root, BT::BTWorkingData& wData)
{
    if (root.Evaluate(wData)) {
        return root.Update(wData);
    }
    root.Transition(wData);
    return std::nullopt;
}

} // namespace BTTest
