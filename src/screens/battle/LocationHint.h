#pragma once

#include "engine/Behaviour.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

#include <memory>
#include <vector>

class ArrowsHint;
namespace Engine {
class Camera;
class Template;
} // namespace Engine

// The battle screen's off-screen hints: while enabled, every
// refrushInterval seconds each living player outside the camera's view gets
// an arrow on the border of the view shrunk by `offset`, pointing at it.
// Arrow i belongs to the player at position i of the ranking; arrows, once
// made, stay and are reused.
class LocationHint : public Engine::Behaviour {
public:
    // Set on the template.
    float refrushInterval = 0.05f;
    float offset = 50.0f;                        // UI units inside the screen border
    std::shared_ptr<Engine::Template> arrowsPre; // an ArrowsHint

    bool m_isEnable = false;
    Engine::Rect m_cameraRect; // world units, centred on the origin
    Engine::Rect m_showRect;
    Engine::Ref<Engine::Camera> m_camera;
    float m_radio = 0.0f;    // 1 / the camera's aspect ratio
    float m_wordToui = 0.0f; // UI units per world unit
    float m_curInterval = 0.0f;
    std::vector<Engine::Ref<ArrowsHint>> m_arrows;

    void SetEnable(bool value);
    void Refrush();
    // Arrow of the ranking position, made on first use (none without a template).
    ArrowsHint* getArrows(int rankIndex);
    void HideAllArrows();

    // Where the arrow of a player at distance d from the view's centre sits,
    // in UI units from the centre: on the border of the shown rectangle,
    // along d.
    Engine::Vector2 BorderPoint(Engine::Vector2 d) const;

protected:
    void Awake() override;
    void Update() override;
};
