#pragma once

#include "battle/player/IPlayerView.h"

#include <memory>

namespace Engine {
class Template;
}

// How every character looks and sounds: its sprites, animators, particle
// effects, name, marks, crown digits and supply bar on the objects of the
// character template, the score pop-up, the camera's aim and the local
// player's sounds through PlayerSoundHooks. Made and installed where a real
// backend draws (quorvel-view, the client with a window); nothing here
// changes the simulation, and effects, pop-ups and sounds stay quiet while
// the battle fast-forwards.
class PlayerPresentation : public IPlayerView {
public:
    PlayerPresentation();
    ~PlayerPresentation() override;
    PlayerPresentation(const PlayerPresentation&) = delete;
    PlayerPresentation& operator=(const PlayerPresentation&) = delete;

    // Puts this view in place for every character (and takes it away on
    // destruction).
    void Install();

    void SetActive(Player& player, const std::string& part, bool active) override;
    void SetName(Player& player, const std::string& name) override;
    void SetNameColor(Player& player, Engine::Color color) override;
    void SetOutline(Player& player, bool outline, Engine::Color color) override;
    void SetCrownDigits(Player& player, int digit0, int digit1, int digit2) override;
    void SetAlpha(Player& player, float alpha) override;
    void SetSupplyProgress(Player& player, float progress) override;
    void SetUIAndCamera(Player& player, bool own) override;
    void ShowResurrection(Player& player, Player* killer) override;

    // As resumable routines on the roster's object (the character's own
    // object without a roster).
    void LoadSkinAnimations(Player& player) override;
    void BodyPlay(Player& player, const std::string& state) override;
    void BalloonPlay(Player& player, const std::string& state) override;
    void SetFlip(Player& player, bool bodyFlip, bool balloonFlip) override;
    void SetBalloonSide(Player& player, int side) override;

    void PlayEffect(Player& player, int ani) override;
    void StopEffect(Player& player, int ani) override;
    void PlayTakeScore(Player& player, int score) override;

    bool PlaySound(Player& player, const std::string& name) override;
    bool StopSound(Player& player, const std::string& name) override;
    bool AudioExists() const override;

    // Seconds a score pop-up stays.
    static constexpr float TakeScoreSeconds = 3.0f;

private:
    std::shared_ptr<Engine::Template> takeScorePrefab_;
};
