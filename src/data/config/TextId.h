/*
 * Names the text ids as constants, so that a misspelt name fails to compile instead of reading as
 * an empty text at run time.
 */
#pragma once

// The text ids that the code asks the text table for; each equals its own name.
struct TextId {
    // The look-up compares ids exactly, including letter case, so each value has to match the
    // table's id.
    static constexpr const char* BeKilledByOther = "BeKilledByOther";
    static constexpr const char* KillOther = "KillOther";
    static constexpr const char* ReconnectFail = "ReconnectFail";
    static constexpr const char* KillByEnv = "KillByEnv";
    static constexpr const char* LoginFail = "LoginFail";
    static constexpr const char* NicknameEmpty = "NicknameEmpty";
    static constexpr const char* Retry = "Retry";
    static constexpr const char* Reconnect = "Reconnect";
    static constexpr const char* Confirm = "Confirm";
    static constexpr const char* Cancel = "Cancel";
    // The login's version check asks for this id with its own literal, so a rename has to cover
    // both.
    static constexpr const char* NeedVersionUpdate = "NeedVersionUpdate";
    static constexpr const char* EnterBattleFail = "EnterBattleFail";
    static constexpr const char* GuideComplete = "GuideComplete";
    static constexpr const char* CommunicationFailure = "CommunicationFailure";
    static constexpr const char* SceneLoadFail = "SceneLoadFail";
};
