#include "battle/SpawnPoint.h"

#include "engine/Transform.h"
#include "random/BattleRandom.h"

#include <algorithm>
#include <cmath>

int SpawnPoint::RoundHalfToEven(float value)
{
    float low = std::floor(value);
    float rest = value - low; // in [0, 1]; a rounded rest is never taken for a half
    int whole = static_cast<int>(low);
    if (rest > 0.5f)
        return whole + 1;
    if (rest < 0.5f)
        return whole;
    return whole % 2 == 0 ? whole : whole + 1;
}

void SpawnPoint::Awake()
{
    pointList.push_back(this);
    Engine::Vector3 p = transform()->Position();
    pos = DVector2(DFloat(RoundHalfToEven(p.x)), DFloat(RoundHalfToEven(p.y)));
}

void SpawnPoint::OnDestroy() { std::erase(pointList, this); }

DVector2 SpawnPoint::GetOneSpawnPoint()
{
    if (pointList.empty())
        return DVector2(DFloat(0), DFloat(300));
    int k = BattleRandom::Instance().Range(0, static_cast<int>(pointList.size()));
    return pointList[static_cast<std::size_t>(k)]->pos;
}
