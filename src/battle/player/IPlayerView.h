#pragma once

#include "engine/Color.h"

#include <string>

class Player;

// What a character shows and plays: sprites, animations, particles, sounds,
// the score pop-up, the marks and bars over it, the battle window and the
// camera. The presentation layer installs one view for every character;
// headless runs install none, so each call does nothing. The simulation never
// reads anything back from the view except whether a sound loops, which only
// feeds the sound part's own list of looping sounds.
class IPlayerView {
public:
    virtual ~IPlayerView() = default;

    // Objects of the character template shown or hidden by name: "root",
    // "mark", "No1Mark", "supplyProgres".
    virtual void SetActive(Player& player, const std::string& part, bool active) = 0;
    virtual void SetName(Player& player, const std::string& name) = 0;
    virtual void SetNameColor(Player& player, Engine::Color color) = 0;
    // The body's outline on or off, in a colour.
    virtual void SetOutline(Player& player, bool outline, Engine::Color color) = 0;
    // The crown digits over the character: -1 shows nothing on a renderer.
    virtual void SetCrownDigits(Player& player, int digit0, int digit1, int digit2) = 0;
    virtual void SetAlpha(Player& player, float alpha) = 0;
    virtual void SetSupplyProgress(Player& player, float progress) = 0;
    // The battle window and the camera follow this player (or let it go).
    virtual void SetUIAndCamera(Player& player, bool own) = 0;
    // The revive window with the killer and the counters of the last life.
    virtual void ShowResurrection(Player& player, Player* killer) = 0;

    // Starts putting the entry's skin looks (bodyAnimCtrl, balloonAnimCtrl)
    // on the body's and the balloon's animators; they arrive some rendered
    // frames later.
    virtual void LoadSkinAnimations(Player& player) = 0;
    virtual void BodyPlay(Player& player, const std::string& state) = 0;
    virtual void BalloonPlay(Player& player, const std::string& state) = 0;
    virtual void SetFlip(Player& player, bool bodyFlip, bool balloonFlip) = 0;
    // The balloon's local position: -1 left, 0 middle, 1 right.
    virtual void SetBalloonSide(Player& player, int side) = 0;

    // Effect by its PlayerEffect::Ani number.
    virtual void PlayEffect(Player& player, int ani) = 0;
    virtual void StopEffect(Player& player, int ani) = 0;
    virtual void PlayTakeScore(Player& player, int score) = 0;

    // Plays a sound; true when the source it got loops.
    virtual bool PlaySound(Player& player, const std::string& name) = 0;
    // Stops a sound; true when that source loops.
    virtual bool StopSound(Player& player, const std::string& name) = 0;
    virtual bool AudioExists() const = 0;

    // The installed view, none in headless runs.
    static IPlayerView* Current() { return current; }
    static void SetCurrent(IPlayerView* view) { current = view; }
    static void ClearCurrent(const IPlayerView* view)
    {
        if (current == view)
            current = nullptr;
    }

private:
    static inline IPlayerView* current = nullptr;
};
