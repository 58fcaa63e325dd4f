/*
 * Makes a fixed-point circle shape from the float fields and draws its gizmo from the same fields,
 * centred on the carrying object's position plus Center, whether or not the body is built.
 */
#include "physics/components/KRCircleComponent.h"

#include "physics/Collision/Shapes/CircleShape.h"
#include "physics/components/GizmosHelper.h"
#include "physics/components/KRBodyComponent.h"

std::unique_ptr<KestrowPhysics::Collision::Shapes::Shape> KRCircleComponent::GetShape()
{
    return std::make_unique<KestrowPhysics::Collision::Shapes::CircleShape>(DVector2(Center), DFloat(Radius),
                                                                            DFloat(0));
}

void KRCircleComponent::DrawGizmo(const KRBodyComponent& carry, bool)
{
    GizmosHelper::DrawWireSphere(carry.transform()->Position() + Engine::Vector3(Center), Radius,
                                 GizmosHelper::ShapeColor());
}
