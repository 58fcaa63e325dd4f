/*
 * Makes the point pay score; addScoreValue is copied into the prop here, so a later change does
 * not reach it.
 */
#include "battle/elements/ScoreSupplyPoint.h"

#include "battle/elements/ScoreSupplyProp.h"
#include "engine/GameObject.h"

void ScoreSupplyPoint::initTagAndProp()
{
    body->gameObject()->SetTag("SupplyPoint");
    m_prop = std::make_unique<ScoreSupplyProp>(addScoreValue);
}
