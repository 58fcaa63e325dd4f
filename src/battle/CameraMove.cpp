/*
 * Keeps the view on an aim by moving the camera only as far as a dead zone around its centre
 * requires. The arena and camera setters feed Measure, which derives the rectangles once Start has
 * run; before that they only store their values. LateUpdate then calls Follow each rendered frame,
 * and Follow works from those rectangles and hands its target to SmoothDamp unless it has to jump.
 * The velocity kept between frames belongs to one aim, so SetAim clears it.
 */
#include "battle/CameraMove.h"

#include "data/config/DefaultConfig.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>

namespace {

// A span of `limit` centred on `centre`; none (the centre alone) when the
// arena is smaller than the view on this axis.
void CentredSpan(float centre, float limit, float& low, float& high)
{
    // A negative limit becomes 0: an arena 10 wide under a view 16 wide gives -6, so low and high
    // both equal the centre and the camera cannot move on that axis.
    float half = std::max(limit, 0.0f) * 0.5f;
    low = centre - half;
    high = centre + half;
}

float Dot(Engine::Vector3 a, Engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

} // namespace

void CameraMove::InitConfig()
{
    m_smoothtime = DefaultConfig::GetFloat("CameraSmoothTime");
    ratio = DefaultConfig::GetFloat("InterCameraRatio");
}

void CameraMove::SetAim(Engine::GameObject* aim)
{
    m_aim = aim;
    m_curVelocity = Engine::Vector3{};
    if (aim != nullptr)
        m_first = true;
}

void CameraMove::SetArena(float minX, float minY, float maxX, float maxY)
{
    WordRect_ = Area{minX, minY, maxX, maxY};
    if (started_)
        Measure();
}

void CameraMove::SetBattleCamera(Engine::Camera* battleCamera)
{
    battleCamera_ = battleCamera;
    if (started_ && !camera) {
        camera = battleCamera_;
        Measure();
    }
}

void CameraMove::Start()
{
    if (!camera)
        camera = battleCamera_;
    // Set before measuring; from here on SetArena and SetBattleCamera measure again themselves.
    started_ = true;
    Measure();
}

void CameraMove::Measure()
{
    // Without a camera both stay 0, so the limit rectangle is the whole arena.
    float h = 0.0f;
    float w = 0.0f;
    if (Engine::Camera* cam = camera.Get()) {
        // The orthographic size is half the view's height. Size 5 with aspect 1.6 gives a view of
        // 16 by 10, and a ratio of 0.3 a dead zone of 2.4 and 1.5 to each side. Both rectangles
        // are relative to the camera's position.
        h = cam->OrthographicSize();
        w = h * cam->Aspect();
    }
    CameraRect_ = Area{-w, -h, w, h};
    InterRect_ = Area{-w * ratio, -h * ratio, w * ratio, h * ratio};
    float cx = (WordRect_.xMin + WordRect_.xMax) * 0.5f;
    float cy = (WordRect_.yMin + WordRect_.yMax) * 0.5f;
    CentredSpan(cx, WordRect_.Width() - CameraRect_.Width(), WordLimitRect_.xMin, WordLimitRect_.xMax);
    CentredSpan(cy, WordRect_.Height() - CameraRect_.Height(), WordLimitRect_.yMin, WordLimitRect_.yMax);
    float cw = CameraRect_.Width();
    float ch = CameraRect_.Height();
    // The square of one hundredth of the view's diagonal, since Follow compares it with a squared
    // distance.
    m_threshold = (cw * cw + ch * ch) * 0.0001f;
}

void CameraMove::LateUpdate()
{
    if (m_first) {
        m_first = false;
        Follow(true, Engine::Time::DeltaTime());
    } else {
        Follow(false, Engine::Time::DeltaTime());
    }
}

void CameraMove::Follow(bool immediate, float dt)
{
    Engine::GameObject* aim = m_aim.Get();
    Engine::Camera* cam = camera.Get();
    if (aim == nullptr || cam == nullptr)
        return;
    Engine::Vector3 current = cam->Position();
    Engine::Vector3 a = aim->transform()->Position();
    Area inter{current.x + InterRect_.xMin, current.y + InterRect_.yMin, current.x + InterRect_.xMax,
               current.y + InterRect_.yMax};
    if (inter.Contains(a.x, a.y))
        return;
    // The nearest point of the dead zone; the camera moves by what the aim exceeds it. With the
    // camera at 0, an edge at 2.4 and the aim at 5, the target is 2.6, which puts the aim back on
    // the edge.
    float ex = std::clamp(a.x, inter.xMin, inter.xMax);
    float ey = std::clamp(a.y, inter.yMin, inter.yMax);
    float tx = current.x + (a.x - ex);
    float ty = current.y + (a.y - ey);
    // Clamped last, so the arena limit wins over the dead zone.
    tx = std::clamp(tx, WordLimitRect_.xMin, WordLimitRect_.xMax);
    ty = std::clamp(ty, WordLimitRect_.yMin, WordLimitRect_.yMax);
    Engine::Vector3 target{tx, ty, current.z};
    if (immediate) {
        cam->SetPosition(target);
        return;
    }
    Engine::Vector3 next = SmoothDamp(current, target, m_curVelocity, m_smoothtime, dt);
    Engine::Vector3 rest = next - target;
    if (Dot(rest, rest) < m_threshold)
        next = target;
    cam->SetPosition(next);
}

Engine::Vector3 CameraMove::SmoothDamp(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& velocity,
                                       float smoothTime, float dt)
{
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float k = omega * dt;
    // A polynomial approximation of exp(-k), the decay over this step; with dt 0 it is 1 and the
    // position does not change.
    float f = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    Engine::Vector3 d = current - target;
    Engine::Vector3 s = (velocity + d * omega) * dt;
    velocity = (velocity - s * omega) * f;
    Engine::Vector3 next = target + (d + s) * f;
    // A positive product means the step went past the target, so it ends there at rest.
    if (Dot(target - current, next - target) > 0.0f) {
        next = target;
        velocity = Engine::Vector3{};
    }
    return next;
}
