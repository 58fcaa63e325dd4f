/*
 * Declares the outline as a vector of points with wrapping neighbour access and polygon queries,
 * plus the graph node used by TraceEdge. The list does not store whether it is closed: the polygon
 * methods treat the last point as joined to the first. Most queries scan the points on each call
 * and nothing is cached, so points may be edited freely between calls.
 */
#pragma once

#include <string>
#include <vector>

#include "physics/Common/FixedPoint.h"

namespace KestrowPhysics::Collision {
// A forward declaration is enough for a return type; code calling GetCollisionBox needs the full
// definition.
struct AABB;
}

namespace KestrowPhysics::Common {

// A growable list of points: the outline of a polygon or a chain.
class Vertices : public std::vector<DVector2> {
public:
    // A node of the outline tracer: a position and up to MaxConnected links.
    class PolyNode {
    public:
        static constexpr int MaxConnected = 32;

        explicit PolyNode(const DVector2& pos) : Position(pos) {}

        DVector2 Position;
        // Non-owning links; in TraceEdge the nodes belong to a local list that outlives their use.
        std::vector<PolyNode*> Connected;

        void AddConnection(PolyNode* toMe);
        void RemoveConnection(PolyNode* fromMe);
        PolyNode* GetRightestConnection(PolyNode* incoming) const;
        PolyNode* GetRightestConnection(const DVector2& incomingDir) const;
        bool IsConnectedTo(const PolyNode* me) const;
        int NConnected() const { return static_cast<int>(Connected.size()); }

    private:
        bool IsRighter(DFloat sinA, DFloat cosA, DFloat sinB, DFloat cosB) const;
    };

    Vertices() = default;
    // Only reserves room: the list starts empty, unlike a std::vector built from a count. A
    // negative capacity counts as zero.
    explicit Vertices(int capacity) { reserve(static_cast<std::size_t>(capacity < 0 ? 0 : capacity)); }
    Vertices(const DVector2* points, int count) : std::vector<DVector2>(points, points + count) {}
    explicit Vertices(const std::vector<DVector2>& points) : std::vector<DVector2>(points) {}

    int Count() const { return static_cast<int>(size()); }

    // Wraps at the end: with four points, the index after 3 is 0 and the one before 0 is 3.
    int NextIndex(int index) const { return index + 1 > Count() - 1 ? 0 : index + 1; }
    int PreviousIndex(int index) const { return index - 1 < 0 ? Count() - 1 : index - 1; }
    // Returns a copy, so changing it does not alter the outline.
    DVector2 NextVertex(int index) const { return (*this)[NextIndex(index)]; }
    DVector2 PreviousVertex(int index) const { return (*this)[PreviousIndex(index)]; }

    DFloat GetSignedArea() const;
    DFloat GetArea() const;
    DVector2 GetCentroid() const;
    DFloat GetRadius() const;
    Collision::AABB GetCollisionBox() const;
    void Translate(const DVector2& offset);
    void Scale(const DVector2& value);
    void Rotate(DFloat value);
    bool IsConvex() const;
    bool IsCounterClockWise() const;
    void ForceCounterClockWise();
    bool IsSimple() const;
    bool IsSimple2() const;
    bool CheckPolygon(int& error, std::string& errorMessage) const;
    bool CheckPolygon() const;
    static Vertices TraceEdge(const Vertices& verts);
    std::vector<Vertices> SplitAtHoles() const;
    void ProjectToAxis(const DVector2& axis, DFloat& min, DFloat& max) const;
    int PointInPolygon(const DVector2& point) const;
    bool PointInPolygonAngle(const DVector2& point) const;
    std::string ToString() const;
};

} // namespace KestrowPhysics::Common
