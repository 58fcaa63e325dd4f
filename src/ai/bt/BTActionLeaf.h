#pragma once

#include "ai/bt/BTNode.h"
#include "battle/StateTrace.h"
#include "core/Errors.h"

#include <cstdint>
#include <memory>

namespace BT {

// A leaf that acts: it enters, executes until its execute reports a finished
// status, and exits, with its progress kept per agent.
class BTActionLeaf : public BTNode {
public:
    static constexpr std::int32_t ACTION_READY = 0;
    static constexpr std::int32_t ACTION_RUNNING = 1;
    static constexpr std::int32_t ACTION_FINISHED = 2;

    class BTActionLeafContext : public BTNodeContext {
    public:
        std::int32_t status = ACTION_READY;
        bool needExit = false;

        // The leaf's own per-agent data viewed as a T, made on first
        // request. Throws InvalidCastError when data of another type is
        // stored. A T with AddToTrace(StateTrace&) const is traced with the
        // context.
        template <typename T>
        T& GetUserData()
        {
            if (!_userData) {
                _userData = std::make_unique<UserData<T>>();
            }
            auto* data = dynamic_cast<UserData<T>*>(_userData.get());
            if (data == nullptr) {
                throw InvalidCastError("BTActionLeaf user data of another type");
            }
            return data->value;
        }

        void AddToTrace(StateTrace& trace) const override;

    private:
        struct UserDataBase {
            virtual ~UserDataBase() = default;
            virtual void AddToTrace(StateTrace& trace) const = 0;
        };
        template <typename T>
        struct UserData : UserDataBase {
            T value{};
            void AddToTrace(StateTrace& trace) const override
            {
                if constexpr (requires { value.AddToTrace(trace); }) {
                    StateTrace::Scope scope(trace, "userData");
                    value.AddToTrace(trace);
                }
            }
        };

        std::unique_ptr<UserDataBase> _userData;
    };

    BTActionLeaf() : BTNode(0) {}

    template <typename T>
    T& GetUserContexData(BTWorkingData& wData) const
    {
        return GetContext<BTActionLeafContext>(wData).template GetUserData<T>();
    }

protected:
    // Enter (from ready), execute (while running), and exit once execute
    // reports a finished status, all within one update when it does.
    std::int32_t OnUpdate(BTWorkingData& wData) override;
    // Exits when entered, and makes the leaf ready again.
    void OnTransition(BTWorkingData& wData) override;

    virtual void OnEnter(BTWorkingData&) {}
    virtual std::int32_t OnExecute(BTWorkingData&) { return BTRunningStatus::FINISHED; }
    virtual void OnExit(BTWorkingData&) {}
};

} // namespace BT
