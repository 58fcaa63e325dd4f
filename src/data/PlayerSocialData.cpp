/*
 * Keeps friends and friend applications, each as an ordered list for access by position and a map
 * for look-up by role id. The shared static helpers change both together, and the public methods
 * only choose which pair to work on. Answer handlers update the data first and raise events
 * afterwards. Accepting an application moves its entry from one pair to the other without fetching
 * the lists again.
 */
#include "data/PlayerSocialData.h"

#include "data/DataCenter.h"
#include "data/config/CSV_b_player_levels.h"
#include "data/config/DefaultConfig.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kAlreadyFriend = 10527; // ERR_IS_ALREADY_FRIEND

} // namespace

// The base limit is read once here; the level bonus is looked up on each MaxFriendCount call.
PlayerSocialData::PlayerSocialData() : _DefaultMaxCount(DefaultConfig::GetInt("FriendMaxNum")) {}

int PlayerSocialData::MaxFriendCount() const
{
    return _DefaultMaxCount +
           CSV_b_player_levels::GetFriendTotalBonusCountByLevel(static_cast<int>(DataCenter::MetaData().Level()));
}

int PlayerSocialData::CurrentFriendCount() const
{
    return _CurrentFriendList ? static_cast<int>(_CurrentFriendList->size()) : 0;
}

void PlayerSocialData::Rebuild(const FriendList& list, FastList& fast)
{
    fast.clear();
    // The map holds its own copies, so changing an entry in the list does not change what a
    // look-up by id returns.
    for (const gateproto::FriendInfo& info : list)
        fast.try_emplace(info.role_id(), info);
}

void PlayerSocialData::SetCurrentFriendList(FriendList list)
{
    _CurrentFriendList = std::move(list);
    // Rebuilds from the stored member, since the parameter has been moved from by now.
    Rebuild(*_CurrentFriendList, _CurrentFriendFastList);
}

void PlayerSocialData::SetNewFriendList(FriendList list)
{
    _NewFriendList = std::move(list);
    Rebuild(*_NewFriendList, _NewFriendFastList);
}

bool PlayerSocialData::GetAt(const std::optional<FriendList>& list, int position, const gateproto::FriendInfo*& info)
{
    info = nullptr;
    // Negative positions are refused before the cast to an unsigned index. The pointer handed out
    // goes into the list itself and is valid only until that list is changed or replaced.
    if (!list || position < 0 || position >= static_cast<int>(list->size()))
        return false;
    info = &(*list)[static_cast<std::size_t>(position)];
    return true;
}

bool PlayerSocialData::GetById(const FastList& fast, std::uint32_t roleId, const gateproto::FriendInfo*& info)
{
    auto it = fast.find(roleId);
    info = it == fast.end() ? nullptr : &it->second;
    return info != nullptr;
}

bool PlayerSocialData::Remove(std::optional<FriendList>& list, FastList& fast, std::uint32_t roleId)
{
    // The map decides whether the id is present. Because a server list may repeat an id that the
    // map holds once, the list is then swept for every match.
    if (fast.erase(roleId) == 0)
        return false;
    if (list)
        std::erase_if(*list, [roleId](const gateproto::FriendInfo& info) { return info.role_id() == roleId; });
    return true;
}

bool PlayerSocialData::Add(std::optional<FriendList>& list, FastList& fast, const gateproto::FriendInfo& info)
{
    // A known id leaves both the map and the list as they were; the older entry is not refreshed.
    if (!fast.try_emplace(info.role_id(), info).second)
        return false;
    // Adding before any list answer has arrived creates the list, so it no longer counts as none.
    if (!list)
        list.emplace();
    list->push_back(info);
    return true;
}

bool PlayerSocialData::GetCurrentFriend(int position, const gateproto::FriendInfo*& info) const
{
    return GetAt(_CurrentFriendList, position, info);
}

bool PlayerSocialData::GetNewFriend(int position, const gateproto::FriendInfo*& info) const
{
    return GetAt(_NewFriendList, position, info);
}

bool PlayerSocialData::GetCurrentFriend(std::uint32_t roleId, const gateproto::FriendInfo*& info) const
{
    return GetById(_CurrentFriendFastList, roleId, info);
}

bool PlayerSocialData::GetNewFriend(std::uint32_t roleId, const gateproto::FriendInfo*& info) const
{
    return GetById(_NewFriendFastList, roleId, info);
}

bool PlayerSocialData::RemoveCurrentFriend(std::uint32_t roleId)
{
    return Remove(_CurrentFriendList, _CurrentFriendFastList, roleId);
}

bool PlayerSocialData::RemoveNewFriend(std::uint32_t roleId)
{
    return Remove(_NewFriendList, _NewFriendFastList, roleId);
}

bool PlayerSocialData::AddCurrentFriend(const gateproto::FriendInfo& info)
{
    return Add(_CurrentFriendList, _CurrentFriendFastList, info);
}

bool PlayerSocialData::AddNewFriend(const gateproto::FriendInfo& info)
{
    return Add(_NewFriendList, _NewFriendFastList, info);
}

void PlayerSocialData::OnFriendListRsp(std::uint16_t result, const Network::MessagePtr& response,
                                       const Network::MessagePtr&)
{
    const auto* rsp = Network::MessageAs<gateproto::FriendListRsp>(response);
    if (result != 0 || !rsp)
        return;
    // The entries are copied out of the answer, so the lists do not depend on the message's
    // lifetime.
    SetCurrentFriendList(FriendList(rsp->friend_list().begin(), rsp->friend_list().end()));
    OnCurrentFriendListChange.Invoke();
}

void PlayerSocialData::OnFriendApplyListRsp(std::uint16_t result, const Network::MessagePtr& response,
                                            const Network::MessagePtr&)
{
    const auto* rsp = Network::MessageAs<gateproto::FriendApplyListRsp>(response);
    if (result != 0 || !rsp)
        return;
    SetNewFriendList(FriendList(rsp->apply_list().begin(), rsp->apply_list().end()));
    OnNewFriendListChange.Invoke();
}

void PlayerSocialData::OnAgreeFriendApplyRsp(std::uint16_t result, const Network::MessagePtr&,
                                             const Network::MessagePtr& request)
{
    const auto* req = Network::MessageAs<gateproto::AgreeFriendApplyReq>(request);
    // Already being friends counts as accepted, so the application is still cleared.
    // AddCurrentFriend then changes nothing if the friend is already listed.
    if ((result != 0 && result != kAlreadyFriend) || !req)
        return;
    std::uint32_t roleId = req->role_id();
    const gateproto::FriendInfo* applicant = nullptr;
    if (GetNewFriend(roleId, applicant)) {
        // The applicant pointer leads into the applications map and dangles once RemoveNewFriend
        // erases the entry, so the data is copied out first.
        gateproto::FriendInfo entry = *applicant;
        AddCurrentFriend(entry);
        // Raised before the application is removed: friend-list listeners still find the player
        // among the applications at this point.
        OnCurrentFriendListChange.Invoke();
        RemoveNewFriend(roleId);
        OnNewFriendListChange.Invoke();
    }
    // Raised even when no application with this id was held, so a waiting listener still learns
    // that the request succeeded.
    OnAgreeNewFriend.Invoke(roleId);
}

void PlayerSocialData::OnRefuseFriendApplyRsp(std::uint16_t result, const Network::MessagePtr&,
                                              const Network::MessagePtr& request)
{
    const auto* req = Network::MessageAs<gateproto::RefuseFriendApplyReq>(request);
    if (result != 0 || !req)
        return;
    std::uint32_t roleId = req->role_id();
    // The list event depends on a real removal, while the refusal event below follows each
    // successful answer.
    if (RemoveNewFriend(roleId))
        OnNewFriendListChange.Invoke();
    OnRefuseNewFriend.Invoke(roleId);
}

void PlayerSocialData::OnSearchFriendRsp(std::uint16_t result, const Network::MessagePtr& response,
                                         const Network::MessagePtr&)
{
    const auto* rsp = Network::MessageAs<gateproto::SearchFriendRsp>(response);
    // Failure is reported as null rather than by silence, so a search always gets a result. The
    // pointer leads into the answer message, so a listener that keeps the player must copy the
    // entry.
    const gateproto::FriendInfo* found = (result == 0 && rsp) ? &rsp->friend_() : nullptr;
    OnSearchFriendResult.Invoke(found);
}

void PlayerSocialData::OnDeleteFriendRsp(std::uint16_t result, const Network::MessagePtr&,
                                         const Network::MessagePtr& request)
{
    const auto* req = Network::MessageAs<gateproto::DeleteFriendReq>(request);
    if (result != 0 || !req)
        return;
    std::uint32_t roleId = req->role_id();
    // Unlike a refusal, deleting an id that is not in the list raises no event at all.
    if (!RemoveCurrentFriend(roleId))
        return;
    OnCurrentFriendListChange.Invoke();
    // By now the friend is gone from both list and map, so listeners get only the id and can no
    // longer look the entry up.
    OnRemoveCurrentFriend.Invoke(roleId);
}

void PlayerSocialData::OnApplyAddFriendRsp(std::uint16_t result, const Network::MessagePtr&, const Network::MessagePtr&)
{
    // Failures are passed on as false; neither list changes, since applying does not make the
    // other player a friend yet.
    OnApplyAddFriendResult.Invoke(result == 0);
}
