/*
 * Only announces the position; the GuideSpawnSelf listener makes the character.
 */
#include "battle/tutorial/GuiderSpawnPlayer.h"

#include "core/Messenger.h"

void GuiderSpawnPlayer::Execute() { Messenger::Broadcast<Engine::Vector3>(MessengerType::GuideSpawnSelf, pos); }
