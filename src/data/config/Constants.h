#pragma once

#include "math/DFloat.h"

#include <array>
#include <string>

// Object tags, preference key names and the game values that start-up
// overwrites from the defaults file (InitConfig).
class Constants {
public:
    // Tags of scene objects and of their physics bodies and fixtures.
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* GuideTargetTag = "GuideTarget";
    static constexpr const char* BodyTag = "Body";
    static constexpr const char* BalloonTag = "Balloon";
    static constexpr const char* FootTag = "Foot";
    static constexpr const char* PickAreaTag = "PickArea";
    static constexpr const char* GroundTag = "Ground";
    static constexpr const char* PlayerTag = "Player";
    static constexpr const char* ShelterTag = "Shelter";
    static constexpr const char* ThornsTag = "Thorns";
    static constexpr const char* PowerGridTag = "PowerGrid";
    static constexpr const char* WindmillTag = "Windmill";
    static constexpr const char* CrownTag = "Crown";
    static constexpr const char* SupplyPointTag = "SupplyPoint";
    static constexpr const char* MarshmallowTag = "Marshmallow";
    static constexpr const char* ElementTag = "Element";

    // Preference keys.
    static constexpr const char* sk_operationHabits = "OperationHabits";
    static constexpr const char* sk_latestInvitedFriend = "LatestInvitedFriend";

    // Material parameters of the supply progress displays.
    static constexpr const char* RepeatX = "RepeatX";
    static constexpr const char* RepeatY = "RepeatY";

    // Game values: these initial values hold until InitConfig.
    static inline int PlayerMaxHp = 3;
    static inline DFloat BornInvincibleTime = DFloat(3);
    static inline DFloat DamageInterval = DFloat(0.01); // raw 655
    static inline int BurstBalloonScore = 10;
    static inline int KillPlayerScore = 5;
    static inline int KilledBySpecialObj = 10;
    static inline int NameMaxNum = 14;
    static inline int CrownDrag = 2000;
    static inline int CrownStartSpeedLimit = 1000;

    // Digit texts indexed by a digit (eleven entries: a second "0" at the end).
    static inline const std::array<std::string, 11> NumericConst{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    // The reference screen size of the interface.
    static constexpr std::array<float, 2> Resolution{1280.0f, 720.0f};

    // Replaces the game values by the defaults file's values of the same
    // names; a missing key sets its value to 0.
    static void InitConfig();

    // Whether a contact with a body of tag bodyTag, on its fixture of tag
    // colltag, has a physical effect.
    static bool hasCollistionEffect(const std::string& bodyTag, const std::string& colltag);
    // Whether the element handles the contact itself (a marshmallow's beginning contact).
    static bool isCollisionHandleAtElem(bool isEnter, const std::string& bodyTag);
};
