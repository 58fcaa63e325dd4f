/*
 * Binds the crown component classes to the names and fields that scene and template files use. The
 * IntSize reader is specialised ahead of the registrations because a template specialisation must
 * be declared before its first use.
 */
#include "battle/elements/ElementComponents.h"

#include "battle/elements/CrowDieAni.h"
#include "battle/elements/Crown.h"
#include "battle/elements/CrownRect.h"
#include "engine/ClassRegistry.h"
#include "engine/FieldTraits.h"

namespace Engine {

// An IntSize is written [x, y] with whole numbers.
template <>
struct FieldTraits<IntSize> {
    static IntSize Read(const nlohmann::json& j, LoadContext& ctx)
    {
        // Exactly two entries are accepted: [3, 4] gives 3 and 4, while [3] or a plain 3 goes to
        // Expected.
        if (!j.is_array() || j.size() != 2)
            detail::Expected("[x, y] of whole numbers", j);
        return IntSize{FieldTraits<int>::Read(j[0], ctx), FieldTraits<int>::Read(j[1], ctx)};
    }
};

} // namespace Engine

void RegisterElementComponents()
{
    using Engine::ClassRegistry;
    ClassRegistry::Register<Crown>("Crown").Field("protectedTime", &Crown::protectedTime);
    ClassRegistry::Register<CrownRect>("CrownRect")
        .Field("hasCollision", &SElement::hasCollision)
        .Field("edit", &CrownRect::edit)
        .Field("cdTime", &CrownRect::cdTime)
        .Field("generateNum", &CrownRect::generateNum)
        .Field("size", &CrownRect::size);
    ClassRegistry::Register<CrowDieAni>("CrowDieAni");
}
