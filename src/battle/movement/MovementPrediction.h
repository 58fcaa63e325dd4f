#pragma once

#include "battle/movement/PredictionData.h"
#include "engine/Ref.h"

#include <vector>

class Player;
namespace Engine {
class SpriteRenderer;
}

// The dotted path ahead of the local player in practice rooms: sprites placed
// along the straight line of its current velocity, each turned along it.
// Presentation only: nothing of it feeds back into the simulation.
class MovementPrediction {
public:
    // The largest finite float: the slope of a vertical flight.
    static constexpr float VerticalSlope = 3.4028235e38f;

    // Stores the owner, reads "PredictionCount" and "PredictionInterval" and
    // takes the path sprites of the owner's template.
    void Initialize(Player* player);
    // Shows the path while the local player flies alive, hides it otherwise.
    void Prediction();
    // Rebuilds predictionList from the owner's velocity and position.
    void CalculatePrediction();
    // Places one sprite per point; a point without a sprite is not drawn.
    void DrawPrediction();
    // Hides the sprites of the drawn points, once.
    void DedrawPrediction();

    Player* owner = nullptr;
    // Seconds between two points.
    float interval = 0.2f;
    float pointCount = 5.0f;
    std::vector<PredictionData> predictionList;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    bool visible = false;

private:
    // The points that have a sprite.
    std::size_t DrawnCount() const;
};
