#include "math/DVector2.h"

#include "core/Errors.h"
#include "math/FMatrix.h"

void DVector2::Normalize()
{
    if (x * y != DFloat::Zero) {
        const DFloat length = SqrtMagnitude();
        const DFloat k = length > DFloat::Zero ? DFloat::One / length : DFloat::Zero;
        x = x * k;
        y = y * k;
        return;
    }
    // A zero component, or both so small that their product has no bit left:
    // each component becomes its sign.
    x = DFloat(DFloat::Sign(x));
    y = DFloat(DFloat::Sign(y));
}

void DVector2::Transform(const DVector2*, const FMatrix&, DVector2*)
{
    throw NotImplementedError("DVector2.Transform over arrays is not implemented.");
}

DVector2 DVector2::Transform(DVector2 position, const FMatrix& matrix)
{
    return {matrix.M41 + position.x * matrix.M11 + position.y * matrix.M21,
            matrix.M42 + position.x * matrix.M12 + position.y * matrix.M22};
}
