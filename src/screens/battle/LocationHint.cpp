/*
 * Puts arrows around the view's centre for players the camera doesn't show. Awake takes the view's
 * size from the camera once and derives the rectangles and scale that later steps share; after
 * that only the camera's position is read afresh. Update counts time and calls Refrush, which
 * hides all arrows and shows again those still needed, at places worked out by BorderPoint.
 * getArrows creates arrows on demand and keeps them in m_arrows.
 */
#include "screens/battle/LocationHint.h"

#include "battle/BattleGround.h"
#include "battle/Team.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/config/Constants.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "screens/battle/ArrowsHint.h"

#include <cmath>

namespace {

// Ignores the rectangle's own x and y: only its size is kept, with c as the new middle.
Engine::Rect Centred(const Engine::Rect& rect, Engine::Vector2 c)
{
    return {c.x - rect.width * 0.5f, c.y - rect.height * 0.5f, rect.width, rect.height};
}

} // namespace

void LocationHint::Awake()
{
    if (BattleGround* ground = BattleGround::Instance())
        m_camera = ground->battleCamera;
    if (Engine::Camera* camera = m_camera.Get()) {
        const float aspect = camera->Aspect();
        const float ymax = camera->OrthographicSize();
        const float xmax = ymax * aspect;
        m_cameraRect = {-xmax, -ymax, 2.0f * xmax, 2.0f * ymax};
        // Half the UI width over half the view's world width. If Resolution[0] were 1000 and xmax
        // 10, a world unit would be 50 UI units, and an offset of 50 would take 1 world unit off
        // each side of m_showRect.
        m_wordToui = Constants::Resolution[0] * 0.5f / xmax;
        const float a = offset / m_wordToui;
        m_showRect = {-(xmax - a), -(ymax - a), 2.0f * (xmax - a), 2.0f * (ymax - a)};
        // Equals ymax / xmax, the slope of the view's diagonal, against which BorderPoint compares
        // directions.
        m_radio = 1.0f / aspect;
    }
    m_isEnable = false;
    m_curInterval = 0.0f;
    HideAllArrows();
}

void LocationHint::SetEnable(bool value)
{
    m_isEnable = value;
    // Turning the hints on shows nothing until a full interval has passed. Turning them off must
    // hide the arrows here, because Update then returns before it reaches Refrush.
    m_curInterval = 0.0f;
    HideAllArrows();
}

void LocationHint::Update()
{
    if (!m_isEnable)
        return;
    m_curInterval += Engine::Time::DeltaTime();
    // The counter restarts from zero and the excess is dropped, so a long frame causes one
    // refresh, not several. With 0.05 and frames of 0.02 s, the third frame (0.06) refreshes.
    if (m_curInterval > refrushInterval) {
        m_curInterval = 0.0f;
        Refrush();
    }
}

// Scales d until it meets a side of m_showRect; fabs keeps u positive, so the result stays on d's
// side. With aspect 2, a shown rectangle of 18 by 8 and d = (20, 5), the slope 0.25 is below 0.5,
// u is 9 / 20 = 0.45 and the world point is (9, 2.25). d must not be (0, 0); Refrush passes only
// positions outside the view.
Engine::Vector2 LocationHint::BorderPoint(Engine::Vector2 d) const
{
    float u = 0.0f;
    // Straight above or below the centre the slope is unbounded: the arrow
    // goes on the top or bottom border.
    if (d.x != 0.0f && std::fabs(d.y / d.x) < m_radio)
        u = std::fabs(m_showRect.width * 0.5f / d.x);
    else
        u = std::fabs(m_showRect.height * 0.5f / d.y);
    return {d.x * u * m_wordToui, d.y * u * m_wordToui};
}

void LocationHint::Refrush()
{
    Engine::Camera* camera = m_camera.Get();
    PlayerManager* roster = PlayerManager::Instance();
    // Hidden before the early return and the loop, so arrows of players who died, came into view
    // or left the ranking don't linger.
    HideAllArrows();
    if (camera == nullptr || roster == nullptr)
        return;
    const Engine::Vector3 position = camera->Position();
    const Engine::Vector2 c{position.x, position.y};
    const Engine::Rect view = Centred(m_cameraRect, c);

    const std::vector<Player*>& list = roster->GetSortList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Player* player = list[i];
        if (player == nullptr)
            continue;
        const Engine::Vector3 at = player->transform()->Position();
        const Engine::Vector2 pos{at.x, at.y};
        // Fetched even for dead or visible players: getArrows appends new arrows at the end, so
        // skipping one here would shift later arrows off their ranking index.
        ArrowsHint* arrow = getArrows(static_cast<int>(i));
        // Without an arrow the whole pass ends, not just this player's turn; arrows already shown
        // stay.
        if (arrow == nullptr)
            return;
        if (player->team != nullptr)
            arrow->setTeamSprite(player->team->GetTeamId());
        if (player->isDead || view.Contains(pos))
            continue;
        const Engine::Vector2 v = BorderPoint({pos.x - c.x, pos.y - c.y});
        arrow->show(v, v);
    }
}

ArrowsHint* LocationHint::getArrows(int rankIndex)
{
    if (rankIndex < static_cast<int>(m_arrows.size()))
        return m_arrows[static_cast<std::size_t>(rankIndex)].Get();
    if (!arrowsPre)
        return nullptr;
    Engine::GameObject* made = arrowsPre->Instantiate(transform());
    ArrowsHint* arrow = made != nullptr ? made->GetComponent<ArrowsHint>() : nullptr;
    if (arrow == nullptr)
        return nullptr;
    m_arrows.emplace_back(arrow);
    arrow->init(rankIndex);
    // A new arrow starts hidden, since Refrush may find that its player needs none.
    arrow->hide();
    made->transform()->SetAsFirstSibling();
    return arrow;
}

void LocationHint::HideAllArrows()
{
    for (const Engine::Ref<ArrowsHint>& arrow : m_arrows) {
        if (ArrowsHint* shown = arrow.Get())
            shown->hide();
    }
}
