#pragma once

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

#include <cstdint>
#include <string>

class Player;

// What the rows of the settlement and team ranking windows share: a
// player's columns, the place with its badge, and the add-friend button.
namespace ResultPlayerRow {

constexpr int BadgePlaces = 3;

// The columns of a player's row (any may be none).
struct Columns {
    Engine::Text* nameTxt = nullptr;
    Engine::Text* killNumTxt = nullptr;
    Engine::Text* scoreTxt = nullptr;
    Engine::Text* breakNumTxt = nullptr;
    Engine::Text* divisionName = nullptr;
    Engine::Text* divisionCount = nullptr;
    Engine::Image* divisionIcon = nullptr;
    Engine::Image* headerIcon = nullptr;
};

// Name, kills, ranking value, bursts, division (name, stars, icon) and head
// icon; a division or head icon without a table row leaves its fields.
void ShowColumns(const Player& player, const Columns& columns);
// The place and, for places 1 to 3, the badge "Rank_01".."Rank_03" from
// "Atlas_Small_Pic"; later places hide the badge.
void ShowPlace(int place, Engine::Text* rankTxt, Engine::Image* rankImg);
std::string BadgeName(int place);
// The add-friend button: hidden for the local player; for another player
// shown exactly when offered, usable and labelled exactly while no request
// was sent from the row.
void ShowAttention(bool isLocalPlayer, bool isShowAttention, bool isAttention, Engine::Button* button,
                   Engine::Text* label);
// Once per row: marks it, disables the button, hides its label and sends the
// friend request for the player (waiting for its answer). False when the
// row already sent one or has no button.
bool ApplyOnce(bool& isAttention, Engine::Button* button, Engine::Text* label, std::uint32_t playerId);
// Whether the player is the logged-in one.
bool IsLocalPlayer(const Player& player);
// Whether a row offers the add-friend button for the player: not in
// practice rooms, not for the local player nor for a friend.
bool OffersAttention(const Player& player, bool practiceRoomsOffer);

} // namespace ResultPlayerRow
