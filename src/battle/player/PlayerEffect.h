#pragma once

#include "battle/player/PlayerComponentBase.h"

#include <array>

// The effect part of a player: its particle effects and the score pop-up.
// The marks of which effects play are kept here; the effects themselves go
// to the character's view (none in headless runs).
class PlayerEffect : public PlayerComponentBase {
public:
    enum class Ani { Boom = 0, Invincible = 1, Trail = 2, Dizzy = 3, Holo = 4, Down = 5 };
    static constexpr int AniCount = 6;

    void Initialize(Player* player) override;
    // Stops everything, shows the effects again, and plays the halo.
    void Reset();
    void Play(Ani ani);
    // A weak stop leaves the effect marked as playing.
    void Stop(Ani ani, bool isWeak = false);
    void StopAll();
    bool isHide() const { return m_isHide; }
    void SetHide(bool value);
    bool IsPlaying(Ani ani) const { return m_isPlaying[static_cast<std::size_t>(ani)]; }
    void PlayBoomEffect();
    void PlayTakeScoreEffect(int score);

private:
    // The effect itself, through the character's view; a play does nothing
    // while the battle fast-forwards.
    void PlayStep(Ani ani);
    void StopStep(Ani ani);

    std::array<bool, AniCount> m_isPlaying{};
    bool m_isHide = false;
};
