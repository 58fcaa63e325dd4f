/*
 * Turns the owner's current velocity into evenly spaced points on a straight line and puts a
 * sprite on them. Prediction is the entry: it either rebuilds and draws the path or hides it.
 * Drawing and hiding share the visible flag, so sprites are switched on or off when the state
 * changes and otherwise just moved.
 */
#include "battle/movement/MovementPrediction.h"

#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerPredefine.h"
#include "data/config/DefaultConfig.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

void MovementPrediction::Initialize(Player* player)
{
    owner = player;
    pointCount = static_cast<float>(DefaultConfig::GetInt("PredictionCount"));
    interval = DefaultConfig::GetFloat("PredictionInterval");
    if (owner != nullptr && owner->playerPredefine != nullptr)
        sprites = owner->playerPredefine->predictionSprites;
}

void MovementPrediction::Prediction()
{
    if (owner != nullptr && owner->isLocalPlayer && !owner->isOnGround && !owner->isDead) {
        CalculatePrediction();
        DrawPrediction();
    } else {
        DedrawPrediction();
    }
}

void MovementPrediction::CalculatePrediction()
{
    Movement* movement = owner->comRef.movement.get();
    DVector2 v = movement->velocity();
    predictionList.clear();
    // The list is already empty here, so a count of 0 or less draws no points.
    if (!(pointCount > 0.0f))
        return;
    // Point i, then the next one while i is below the count: a whole count
    // gives that many points, a fraction one more.
    for (int i = 1;; ++i) {
        // With an interval of 0.2 and a velocity of (3, 1), point 2 has t = 0.4 and lies (1.2,
        // 0.4) from the body.
        DFloat t(static_cast<float>(i) * interval);
        PredictionData point;
        point.pos = DVector2(v.x * t, v.y * t) + movement->position();
        // A zero x would divide by zero; the atan of the constant gives 90 degrees instead.
        point.slope = v.x == DFloat(0) ? VerticalSlope : static_cast<float>(v.y / v.x);
        point.slopeAngleAdjust = v.x < DFloat(0) ? 180.0f : 0.0f;
        predictionList.push_back(point);
        if (!(static_cast<float>(i) < pointCount))
            break;
    }
}

std::size_t MovementPrediction::DrawnCount() const { return std::min(predictionList.size(), sprites.size()); }

void MovementPrediction::DrawPrediction()
{
    // A template with fewer sprites than points draws only the points it has
    // sprites for.
    for (std::size_t index = 0; index < DrawnCount(); ++index) {
        Engine::SpriteRenderer* sprite = sprites[index].Get();
        if (sprite == nullptr)
            continue;
        const PredictionData& point = predictionList[index];
        Engine::Transform* place = sprite->transform();
        place->SetPosition(Engine::Vector3(static_cast<float>(point.pos.x), static_cast<float>(point.pos.y), 0.0f));
        // atan covers only -90 to 90 degrees, so the adjustment turns leftward flights round:
        // velocity (-1, 1) has slope -1, which gives -45 + 180 = 135 degrees.
        float angle = std::atan(point.slope) * 57.29578f + point.slopeAngleAdjust;
        place->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
        if (!visible)
            sprite->gameObject()->SetActive(true);
    }
    visible = true;
}

void MovementPrediction::DedrawPrediction()
{
    if (!visible)
        return;
    // Relies on predictionList still holding the points last drawn.
    for (std::size_t index = 0; index < DrawnCount(); ++index) {
        if (Engine::SpriteRenderer* sprite = sprites[index].Get())
            sprite->gameObject()->SetActive(false);
    }
    visible = false;
}
