/*
 * Turns table rows into marks grouped by kind and drives them two ways: a change in the data store
 * is pushed to every mark of its kind, and a window pulls the stored state for its own marks. The
 * pull is needed because Remind drops a change whose window is not found.
 */
#include "ui/GUI_ReminderManager.h"

#include "data/DataCenter.h"
#include "data/config/CSV_c_gui_reminders.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_Tools.h"

void GUI_ReminderManager::ReminderUnit::CheckRemind() { Remind(DataCenter::ReminderData().Remind(ReminderType)); }

void GUI_ReminderManager::ReminderUnit::Remind(bool show)
{
    GUI_Window* window = GUI_Manager::Instance()->FindWindowWithName(WindowName, false);
    if (window == nullptr)
        return;
    Engine::GameObject* mark = GUI_Tools::CommonTool::FindObject(ReminderPath, window->WindowObject());
    GUI_Tools::ObjectTool::ActiveObject(mark, show);
}

void GUI_ReminderManager::Init()
{
    LoadReminderData();
    auto& event = DataCenter::ReminderData().OnReminderDataChange;
    // 0 means not subscribed; the old handler goes first, or a second Init would handle each
    // change twice.
    if (subscription_ != 0)
        event.Remove(subscription_);
    subscription_ =
        event.Add([this](PbCommon::ENewMessageType type, std::uint32_t count) { OnReminderDataChange(type, count); });
}

void GUI_ReminderManager::LoadReminderData()
{
    _ReminderDic.clear();
    for (const auto& row : CSV_c_gui_reminders::AllData()) {
        auto type = static_cast<PbCommon::ENewMessageType>(row->ReminderType);
        _ReminderDic[type].emplace_back(type, row->WindowName, row->ReminderPath);
    }
    // Each unit holds its own strings, so the rows can go once the loop is done.
    CSV_c_gui_reminders::Recycle();
}

void GUI_ReminderManager::OnReminderDataChange(PbCommon::ENewMessageType type, std::uint32_t count)
{
    auto it = _ReminderDic.find(type);
    if (it == _ReminderDic.end())
        return;
    for (ReminderUnit& unit : it->second)
        unit.Remind(count != 0);
}

void GUI_ReminderManager::CheckRemindForWindow(const std::string& windowName, PbCommon::ENewMessageType type)
{
    auto it = _ReminderDic.find(type);
    if (it == _ReminderDic.end())
        return;
    for (ReminderUnit& unit : it->second) {
        if (unit.WindowName == windowName)
            unit.CheckRemind();
    }
}
