#pragma once

#include "physics/Collision/Distance.h"
#include "physics/Common/Sweep.h"

namespace KestrowPhysics::Collision {

class TOIInput {
public:
    DistanceProxy ProxyA;
    DistanceProxy ProxyB;
    Common::Sweep SweepA;
    Common::Sweep SweepB;
    DFloat TMax; // the sweep interval is [0, TMax]
};

enum class TOIOutputState : int {
    Unknown = 0,
    Failed = 1,
    Overlapped = 2,
    Touching = 3,
    Seperated = 4,
};

struct TOIOutput {
    TOIOutputState State = TOIOutputState::Unknown;
    DFloat T;
};

enum class SeparationFunctionType : int {
    Points = 0,
    FaceA = 1,
    FaceB = 2,
};

// The separation of two swept proxies along one axis (between two points,
// or from a face of A or of B), as a function of the step fraction.
class SeparationFunction {
public:
    static void Set(const SimplexCache& cache, const DistanceProxy& proxyA, const Common::Sweep& sweepA,
                    const DistanceProxy& proxyB, const Common::Sweep& sweepB, DFloat t1);
    static DFloat FindMinSeparation(int& indexA, int& indexB, DFloat t);
    static DFloat Evaluate(int indexA, int indexB, DFloat t);

private:
    static inline DVector2 _axis;
    static inline DVector2 _localPoint;
    static inline const DistanceProxy* _proxyA = nullptr;
    static inline const DistanceProxy* _proxyB = nullptr;
    static inline Common::Sweep _sweepA;
    static inline Common::Sweep _sweepB;
    static inline SeparationFunctionType _type = SeparationFunctionType::Points;
};

// Conservative advancement of two sweeps to their first time of touch.
class TimeOfImpact {
public:
    static inline int TOICalls = 0;
    static inline int TOIIters = 0;
    static inline int TOIMaxIters = 0;
    static inline int TOIRootIters = 0;
    static inline int TOIMaxRootIters = 0;

    static void CalculateTimeOfImpact(TOIOutput& output, const TOIInput& input);
};

} // namespace KestrowPhysics::Collision
