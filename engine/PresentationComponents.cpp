/*
 * Connects the presentation components to data: the FieldTraits readers turn JSON into sprites,
 * controllers, clips and material blocks, and the registration ties names to the setters and
 * members that take such values. The three resource readers share one path: read a ResourceRef,
 * return null if it is unset, load the resource, and throw a LoadError if that yields nothing.
 * Registration stores small lambdas, so the values reach a component only when one is filled in
 * later.
 */
#include "engine/PresentationComponents.h"

#include "engine/Animator.h"
#include "engine/Atlas.h"
#include "engine/AudioSource.h"
#include "engine/ClassRegistry.h"
#include "engine/JsonReading.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/UiComponents.h"

namespace Engine {

std::shared_ptr<const Sprite> FieldTraits<std::shared_ptr<const Sprite>>::Read(const nlohmann::json& j,
                                                                               LoadContext& ctx)
{
    // Two cases stay apart here: an unset reference is a valid way to say "no sprite", while a set
    // one whose atlas does not load stops with an error naming the path.
    ResourceRef ref = FieldTraits<ResourceRef>::Read(j, ctx);
    if (!ref.IsSet())
        return nullptr;
    auto atlas = Resources::Load<Atlas>(ref.path);
    if (!atlas)
        throw LoadError("no atlas at \"" + ref.path + "\"");
    return atlas->GetSprite(ref.name);
}

std::shared_ptr<const AnimatorController>
FieldTraits<std::shared_ptr<const AnimatorController>>::Read(const nlohmann::json& j, LoadContext& ctx)
{
    ResourceRef ref = FieldTraits<ResourceRef>::Read(j, ctx);
    if (!ref.IsSet())
        return nullptr;
    auto controller = Resources::Load<AnimatorController>(ref.path);
    if (!controller)
        throw LoadError("no animator controller at \"" + ref.path + "\"");
    return controller;
}

std::shared_ptr<const AudioClip> FieldTraits<std::shared_ptr<const AudioClip>>::Read(const nlohmann::json& j,
                                                                                     LoadContext& ctx)
{
    ResourceRef ref = FieldTraits<ResourceRef>::Read(j, ctx);
    if (!ref.IsSet())
        return nullptr;
    auto clip = Resources::Load<AudioClip>(ref.path);
    if (!clip)
        throw LoadError("no audio clip at \"" + ref.path + "\"");
    return clip;
}

MaterialPropertyBlock FieldTraits<MaterialPropertyBlock>::Read(const nlohmann::json& j, LoadContext&)
{
    // The shape is checked before the loop because items() would also walk a JSON array, handing
    // out its indices as names.
    if (!j.is_object())
        detail::Expected("an object of material values", j);
    MaterialPropertyBlock block;
    for (const auto& [name, value] : j.items()) {
        // Numbers are tested first, so what remains is treated as a colour. In {"_Outline": 1,
        // "_OutlineColor": [1, 0, 0, 1]} the integer 1 becomes the float 1.0 and the list goes to
        // SetColor. An empty object gives an empty block.
        if (value.is_number()) {
            block.SetFloat(name, value.get<float>());
            continue;
        }
        // A failed colour parse is rethrown as a LoadError, the type the other readers here throw,
        // with its message kept; the label passed in gives ColorOf the name of the value.
        try {
            block.SetColor(name, JsonReading::ColorOf(value, "material value \"" + name + "\""));
        } catch (const std::runtime_error& e) {
            throw LoadError(e.what());
        }
    }
    return block;
}

void RegisterPresentationComponents()
{
    // Property goes through a setter, so whatever the setter does besides storing also happens on
    // loading; Field is given a pointer to the member itself. The quoted names are independent of
    // the C++ ones and have to match the data: renaming a setter is harmless, renaming a string is
    // not.
    ClassRegistry::Register<SpriteRenderer>("SpriteRenderer")
        .Property<std::shared_ptr<const Sprite>>(
            "sprite", [](SpriteRenderer& r, std::shared_ptr<const Sprite> s) { r.SetSprite(std::move(s)); })
        .Property<bool>("flipX", [](SpriteRenderer& r, bool v) { r.SetFlipX(v); })
        .Property<bool>("flipY", [](SpriteRenderer& r, bool v) { r.SetFlipY(v); })
        .Property<Color>("color", [](SpriteRenderer& r, Color v) { r.SetColor(v); })
        .Property<int>("sortingOrder", [](SpriteRenderer& r, int v) { r.SetSortingOrder(v); })
        .Property<MaterialPropertyBlock>(
            "material", [](SpriteRenderer& r, const MaterialPropertyBlock& v) { r.SetPropertyBlock(v); });
    ClassRegistry::Register<TextMesh>("TextMesh")
        .Property<std::string>("text", [](TextMesh& t, const std::string& v) { t.SetText(v); })
        .Property<Color>("color", [](TextMesh& t, Color v) { t.SetColor(v); })
        .Property<int>("fontSize", [](TextMesh& t, int v) { t.SetFontSize(v); })
        .Property<float>("characterSize", [](TextMesh& t, float v) { t.SetCharacterSize(v); })
        .Property<int>("sortingOrder", [](TextMesh& t, int v) { t.SetSortingOrder(v); });
    ClassRegistry::Register<Animator>("Animator")
        .Property<std::shared_ptr<const AnimatorController>>(
            "controller",
            [](Animator& a, std::shared_ptr<const AnimatorController> c) {
                a.SetRuntimeAnimatorController(std::move(c));
            })
        .Field("speed", &Animator::Speed);
    // The plain members are bound directly, while the sorting order goes through its setter as it
    // does for the sprite and text renderers.
    ClassRegistry::Register<ParticleSystem>("ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::PlayOnAwake)
        .Field("loop", &ParticleSystem::Loop)
        .Field("duration", &ParticleSystem::Duration)
        .Field("startColor", &ParticleSystem::StartColor)
        .Property<int>("sortingOrder", [](ParticleSystem& p, int v) { p.SetSortingOrder(v); });
    // Play and Stop are registered as methods, so they can be found by name as well as the
    // properties.
    ClassRegistry::Register<AudioSource>("AudioSource")
        .Property<std::shared_ptr<const AudioClip>>(
            "clip", [](AudioSource& s, std::shared_ptr<const AudioClip> c) { s.SetClip(std::move(c)); })
        .Property<float>("volume", [](AudioSource& s, float v) { s.SetVolume(v); })
        .Property<bool>("loop", [](AudioSource& s, bool v) { s.SetLoop(v); })
        .Property<bool>("mute", [](AudioSource& s, bool v) { s.SetMute(v); })
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
    // The UI components come along with this call, so start-up code that calls this function has
    // both groups registered.
    RegisterUiComponents();
}

} // namespace Engine
