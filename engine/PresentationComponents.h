#pragma once

#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/FieldTraits.h"
#include "engine/MaterialPropertyBlock.h"
#include "engine/Sprite.h"

#include <memory>

namespace Engine {

// Registers the presentation components with the class registry under
// "SpriteRenderer", "TextMesh", "Animator", "ParticleSystem" and
// "AudioSource" (fields in engine/README.md). Call once at start-up.
void RegisterPresentationComponents();

// {"resource": "GUI/UIAtlas/<atlas>", "name": "<sprite>"}: a missing atlas
// is a load error, a missing sprite reads as none (logged once).
template <>
struct FieldTraits<std::shared_ptr<const Sprite>> {
    static std::shared_ptr<const Sprite> Read(const nlohmann::json& j, LoadContext& ctx);
};
// {"resource": "<path>"}: a missing or broken controller is a load error.
template <>
struct FieldTraits<std::shared_ptr<const AnimatorController>> {
    static std::shared_ptr<const AnimatorController> Read(const nlohmann::json& j, LoadContext& ctx);
};
// {"resource": "Audio/<name>"}: a missing or broken clip is a load error.
template <>
struct FieldTraits<std::shared_ptr<const AudioClip>> {
    static std::shared_ptr<const AudioClip> Read(const nlohmann::json& j, LoadContext& ctx);
};
// {"_Outline": 1, "_OutlineColor": [1, 0, 0, 1]}: numbers are floats, lists
// and "#rrggbb" strings colours.
template <>
struct FieldTraits<MaterialPropertyBlock> {
    static MaterialPropertyBlock Read(const nlohmann::json& j, LoadContext& ctx);
};

} // namespace Engine
