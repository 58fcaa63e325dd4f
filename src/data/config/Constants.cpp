/*
 * Takes the game values over from the defaults file and answers two questions about contacts by
 * comparing tags.
 */
#include "data/config/Constants.h"

#include "data/config/DefaultConfig.h"

// A value that is not an integer throws out of its line, and the fields after it keep their former
// values.
void Constants::InitConfig()
{
    PlayerMaxHp = DefaultConfig::GetInt("PlayerMaxHp");
    BornInvincibleTime = DFloat(DefaultConfig::GetInt("BornInvincibleTime"));
    BurstBalloonScore = DefaultConfig::GetInt("BurstBalloonScore");
    KillPlayerScore = DefaultConfig::GetInt("KillPlayerScore");
    KilledBySpecialObj = DefaultConfig::GetInt("KilledBySpecialObj");
    NameMaxNum = DefaultConfig::GetInt("NameMaxNum");
    // Milliseconds to seconds with the truncating fixed-point division.
    DamageInterval = DFloat(DefaultConfig::GetInt("DamageInterval")) / DFloat(1000);
    CrownDrag = DefaultConfig::GetInt("CrownDrag");
    CrownStartSpeedLimit = DefaultConfig::GetInt("CrownStartSpeedLimit");
}

bool Constants::hasCollistionEffect(const std::string& bodyTag, const std::string& colltag)
{
    if (bodyTag == GuideTargetTag || bodyTag == ShelterTag || bodyTag == PowerGridTag || bodyTag == CrownTag ||
        bodyTag == SupplyPointTag)
        return false;
    // A player's body counts only through the fixture tagged as player: its "Foot" fixture, for
    // example, gives false.
    if (bodyTag == PlayerTag && colltag != PlayerTag)
        return false;
    return true;
}

bool Constants::isCollisionHandleAtElem(bool isEnter, const std::string& bodyTag)
{
    return isEnter && bodyTag == MarshmallowTag;
}
