#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Event.h"
#include "network/MessagePtr.h"
#include "network/NetConfig.h"

// The server login: verify at the login server, create a role when the
// account has none, log on (perhaps after a wait in the login queue), log in
// to the gate server and load the player's data. Static members only; the
// position in the sequence is given by the last answer received. The data
// store's handlers of the same answers run first and keep what they carry.
//
// Each step acts once, on the answer it waits for: an answer the sequence is
// not waiting for (a repeat, one of another step, one after the end) is
// ignored, by the data store's handlers too, and logged once per command.
//
// OnFinished(false) is raised for every failed login request, and also
// whenever the request layer reports an undelivered or unanswered request
// outside a login: owners of a login must expect a later OnFinished(false)
// and unsubscribe when their own login has ended. Main thread only.
class LoginHelper {
public:
    LoginHelper() = delete;

    // Progress of the server login, 0 to 1.
    static Event<float> OnProgress;
    // End of the server login: true on success.
    static Event<bool> OnFinished;
    // The login server's addresses and the ENet time-out.
    static NetConfig _NetConfigData;

    static void InitHelper(const NetConfig& config);
    // Registers the answer handlers of 402, 408, 406, 409, 502 and 508 (in
    // that order) and listens to the request layer's send failures. Calling
    // it again replaces the earlier registrations.
    static void RegisterHandler();
    // Removes what RegisterHandler registered (tools and tests).
    static void UnregisterHandler();

    // Starts the whole login again at the login server.
    static void StartLogin();

    static void InitializeNetwork();
    static void VerifyRequest();
    static void CreateRoleRequest(const std::string& name);
    static void LogonRequest();
    static void LoginGsRequest();
    static void PlayerDataRequest();
    static void RequireFriendList();

    // While OnFinished(false) is raised for undelivered or unanswered
    // requests: their commands; none otherwise.
    static const std::vector<std::uint32_t>* FailedSendCommands() { return failedSendCommands; }

    static void RaiseOnProgress(float progress) { OnProgress.Invoke(progress); }
    static void RaiseOnFinished(bool success) { OnFinished.Invoke(success); }

    // Whether the sequence waits for an answer of this command now.
    static bool IsAwaiting(std::uint32_t command);

private:
    // The answer the sequence waits for.
    enum class Step { None, Verify, CreateRole, Logon, LoginGs, PlayerData };

    // Whether the sequence waits for this answer; when not, logs that it is
    // ignored (the first time for each command).
    static bool Accept(std::uint32_t command);
    // The sequence ends: no answer is awaited any more.
    static void Finish(bool success);

    static void OnVerifyRsp(std::uint16_t result, const Network::MessagePtr& response,
                            const Network::MessagePtr& request);
    static void OnCreateRsp(std::uint16_t result, const Network::MessagePtr& response,
                            const Network::MessagePtr& request);
    static void OnLogonRsp(std::uint16_t result, const Network::MessagePtr& response,
                           const Network::MessagePtr& request);
    static void OnWaitPlayerCount(std::uint16_t result, const Network::MessagePtr& response,
                                  const Network::MessagePtr& request);
    static void OnLoginGsRsp(std::uint16_t result, const Network::MessagePtr& response,
                             const Network::MessagePtr& request);
    static void OnPlayerDataRsp(std::uint16_t result, const Network::MessagePtr& response,
                                const Network::MessagePtr& request);
    static void OnSendProtocolError(const std::vector<std::uint32_t>& commands);

    static void Send(Network::MessagePtr request, bool needResponse = false);

    static std::vector<std::pair<std::uint32_t, std::uint64_t>> handlerTokens;
    static std::uint64_t sendErrorToken;
    static Step awaited;
    static std::set<std::uint32_t> ignoredLogged;
    static inline const std::vector<std::uint32_t>* failedSendCommands = nullptr;
};
