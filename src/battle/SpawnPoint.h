#pragma once

#include "engine/Behaviour.h"
#include "math/DVector2.h"

#include <vector>

// A place on the map where a player may be born or revived. The spawn points
// of the loaded map register in one class-wide list in the order they wake
// (the scene's order, the same on every client); a random one is chosen with
// the battle random generator.
class SpawnPoint : public Engine::Behaviour {
public:
    // Registered points, in order of waking.
    static inline std::vector<SpawnPoint*> pointList;

    DVector2 GetPos() const { return pos; }
    // (0, 300) without a point, without a draw; otherwise a point drawn with
    // the battle random generator (no draw when there is only one).
    static DVector2 GetOneSpawnPoint();

    // The nearest whole number, halves to the even neighbour.
    static int RoundHalfToEven(float value);

protected:
    // Registers and takes the scene position in whole units.
    void Awake() override;
    void OnDestroy() override;

private:
    DVector2 pos;
};
