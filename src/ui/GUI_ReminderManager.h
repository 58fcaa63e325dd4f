#pragma once

#include "core/Singleton.h"

#include "PbCommon/PbCommon.pb.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The red-dot marks on windows: for each kind of news, which window carries
// a mark and where the mark object lies inside it (table
// "c_gui_reminders"). A mark follows its kind's count in the data store
// while its window is shown; a window brings its marks up to date when it
// starts (CheckRemindForWindow). The marks themselves live in the window
// objects. Main thread only.
class GUI_ReminderManager : public Singleton<GUI_ReminderManager> {
public:
    class ReminderUnit {
    public:
        ReminderUnit(PbCommon::ENewMessageType type, std::string windowName, std::string reminderPath)
            : ReminderType(type), WindowName(std::move(windowName)), ReminderPath(std::move(reminderPath))
        {
        }

        PbCommon::ENewMessageType ReminderType;
        std::string WindowName;
        std::string ReminderPath; // of the mark below the window's object, names separated by "/"

        // Takes the mark's state from the data store's count of its kind.
        void CheckRemind();
        // Shows or hides the mark when its window is shown; nothing otherwise.
        void Remind(bool show);
    };

    // Reads the table and follows the data store's reminder counts (once,
    // at start-up; a second call reads the table again and keeps one
    // subscription).
    void Init();
    // One unit per table row, in row order, listed under its kind; then
    // releases the table's rows.
    void LoadReminderData();
    // Every mark of that kind shows when count is not 0, hides when it is.
    void OnReminderDataChange(PbCommon::ENewMessageType type, std::uint32_t count);
    // Every mark of that kind on the named window takes the stored state.
    void CheckRemindForWindow(const std::string& windowName, PbCommon::ENewMessageType type);

    const std::map<PbCommon::ENewMessageType, std::vector<ReminderUnit>>& Units() const { return _ReminderDic; }

private:
    friend class Singleton<GUI_ReminderManager>;
    GUI_ReminderManager() = default;

    std::map<PbCommon::ENewMessageType, std::vector<ReminderUnit>> _ReminderDic;
    std::uint64_t subscription_ = 0;
};
