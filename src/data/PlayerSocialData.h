#pragma once

#include "core/Event.h"
#include "network/MessagePtr.h"

#include "gateproto/gateproto.pb.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The player's friends and friend applications. Both lists are none until
// the first list answer arrives; list answers replace them.
class PlayerSocialData {
public:
    using FriendList = std::vector<gateproto::FriendInfo>;

    // Reads the defaults key "FriendMaxNum".
    PlayerSocialData();

    std::int32_t _DefaultMaxCount = 0;

    Event<> OnCurrentFriendListChange;
    Event<> OnNewFriendListChange;
    Event<std::uint32_t> OnAgreeNewFriend;
    Event<std::uint32_t> OnRefuseNewFriend;
    Event<std::uint32_t> OnRemoveCurrentFriend;
    // The found player, or none.
    Event<const gateproto::FriendInfo*> OnSearchFriendResult;
    Event<bool> OnApplyAddFriendResult;

    // The base limit plus the friend bonus of the player's level.
    int MaxFriendCount() const;
    int CurrentFriendCount() const;

    const std::optional<FriendList>& CurrentFriendList() const { return _CurrentFriendList; }
    const std::optional<FriendList>& NewFriendList() const { return _NewFriendList; }
    // Replace a list and rebuild its look-up by role id (the first entry of
    // a repeated id is the one found).
    void SetCurrentFriendList(FriendList list);
    void SetNewFriendList(FriendList list);

    bool HasFriend(std::uint32_t roleId) const { return _CurrentFriendFastList.contains(roleId); }
    // By position: the entry and true, or none and false outside the list.
    bool GetCurrentFriend(int position, const gateproto::FriendInfo*& info) const;
    bool GetNewFriend(int position, const gateproto::FriendInfo*& info) const;
    // By role id: the entry and true, or false.
    bool GetCurrentFriend(std::uint32_t roleId, const gateproto::FriendInfo*& info) const;
    bool GetNewFriend(std::uint32_t roleId, const gateproto::FriendInfo*& info) const;
    // Remove every entry of that id; true when it was there.
    bool RemoveCurrentFriend(std::uint32_t roleId);
    bool RemoveNewFriend(std::uint32_t roleId);
    // Add an entry whose id is not yet present; true when added.
    bool AddCurrentFriend(const gateproto::FriendInfo& info);
    bool AddNewFriend(const gateproto::FriendInfo& info);

    // Answer handlers: friend list 549, applications 551, accept 553, refuse
    // 555, search 557, delete 563, apply 559.
    void OnFriendListRsp(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr& request);
    void OnFriendApplyListRsp(std::uint16_t result, const Network::MessagePtr& response,
                              const Network::MessagePtr& request);
    void OnAgreeFriendApplyRsp(std::uint16_t result, const Network::MessagePtr& response,
                               const Network::MessagePtr& request);
    void OnRefuseFriendApplyRsp(std::uint16_t result, const Network::MessagePtr& response,
                                const Network::MessagePtr& request);
    void OnSearchFriendRsp(std::uint16_t result, const Network::MessagePtr& response,
                           const Network::MessagePtr& request);
    void OnDeleteFriendRsp(std::uint16_t result, const Network::MessagePtr& response,
                           const Network::MessagePtr& request);
    void OnApplyAddFriendRsp(std::uint16_t result, const Network::MessagePtr& response,
                             const Network::MessagePtr& request);

private:
    using FastList = std::map<std::uint32_t, gateproto::FriendInfo>;

    static void Rebuild(const FriendList& list, FastList& fast);
    static bool GetAt(const std::optional<FriendList>& list, int position, const gateproto::FriendInfo*& info);
    static bool GetById(const FastList& fast, std::uint32_t roleId, const gateproto::FriendInfo*& info);
    static bool Remove(std::optional<FriendList>& list, FastList& fast, std::uint32_t roleId);
    static bool Add(std::optional<FriendList>& list, FastList& fast, const gateproto::FriendInfo& info);

    std::optional<FriendList> _CurrentFriendList;
    std::optional<FriendList> _NewFriendList;
    FastList _CurrentFriendFastList;
    FastList _NewFriendFastList;
};
