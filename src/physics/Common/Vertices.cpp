/*
 * Measures, moves, validates and retraces point outlines. Indices wrap, so the last point joins
 * the first without being repeated. The signed area is positive for counter-clockwise order, and
 * winding, area and radius all derive from it. CheckPolygon combines the convexity, simplicity,
 * area and centroid queries into one ordered test with an error code. TraceEdge works apart from
 * these: it turns the outline into a graph of PolyNode objects, splits crossing edges and walks
 * the result.
 */
#include "physics/Common/Vertices.h"

#include <algorithm>
#include <memory>

#include "math/FMatrix.h"
#include "physics/Collision/AABB.h"
#include "physics/Common/LineTools.h"
#include "physics/Common/MathUtils.h"
#include "physics/Settings.h"

namespace KestrowPhysics::Common {

DFloat Vertices::GetSignedArea() const
{
    int count = Count();
    if (count < 3)
        return DFloat(0);
    DFloat area(0);
    // The shoelace sum. The square (0,0), (2,0), (2,2), (0,2) adds 0 + 4 + 4 + 0 = 8, halved to 4;
    // in reverse order it gives -4.
    for (int i = 0; i < count; ++i) {
        int j = (i + 1) % count;
        const DVector2& vi = (*this)[i];
        const DVector2& vj = (*this)[j];
        area = area + (vi.x * vj.y - vj.x * vi.y);
    }
    return area / DFloat(2);
}

DFloat Vertices::GetArea() const
{
    DFloat area = GetSignedArea();
    return area < DFloat(0) ? -area : area;
}

DVector2 Vertices::GetCentroid() const
{
    int count = Count();
    if (count < 3)
        return DVector2();
    DVector2 c;
    DFloat area(0);
    const DFloat inv3 = DFloat(1.0f / 3.0f);
    for (int i = 0; i < count; ++i) {
        const DVector2& current = (*this)[i];
        const DVector2& next = i + 1 < count ? (*this)[i + 1] : (*this)[0];
        // The signed area of the triangle formed by the origin and this edge. Triangles outside
        // the outline cancel, so the origin need not lie inside.
        DFloat triangleArea = DFloat(0.5f) * (current.x * next.y - current.y * next.x);
        area = area + triangleArea;
        // A triangle's centroid is the sum of its corners over three, and the origin adds nothing
        // to that sum. The weight is signed like the total area, so the winding cancels in the
        // final division.
        c = c + (current + next) * (triangleArea * inv3);
    }
    // The outline must enclose some area, because the weighted sum is divided by it.
    return c * (DFloat(1) / area);
}

DFloat Vertices::GetRadius() const
{
    DFloat area = GetSignedArea();
    // The radius of the circle with the same area as the outline, not the distance to the farthest
    // vertex. The sign is dropped below so that clockwise outlines work too.
    DFloat radiusSquared = area / DFloat::Pi;
    if (radiusSquared < DFloat(0))
        radiusSquared = -radiusSquared;
    return DFloat::Sqrt(radiusSquared);
}

Collision::AABB Vertices::GetCollisionBox() const
{
    // Starts inside out so that the first vertex replaces all four limits; an empty list leaves
    // these values in the box.
    DVector2 lower(DFloat::MaxValue, DFloat::MaxValue);
    DVector2 upper(DFloat::MinValue, DFloat::MinValue);
    for (const DVector2& v : *this) {
        if (v.x < lower.x)
            lower.x = v.x;
        if (v.x > upper.x)
            upper.x = v.x;
        // Lower and upper are tested independently, because a single vertex can set both, as the
        // first one does.
        if (v.y < lower.y)
            lower.y = v.y;
        if (v.y > upper.y)
            upper.y = v.y;
    }
    return Collision::AABB(lower, upper);
}

void Vertices::Translate(const DVector2& offset)
{
    for (DVector2& v : *this)
        v = v + offset;
}

void Vertices::Scale(const DVector2& value)
{
    for (DVector2& v : *this)
        v = v * value;
}

void Vertices::Rotate(DFloat value)
{
    // Turns about the origin, not the centroid, so an outline centred elsewhere also changes
    // place.
    FMatrix rotationMatrix = FMatrix::CreateRotationZ(value);
    for (DVector2& v : *this)
        v = DVector2::Transform(v, rotationMatrix);
}

bool Vertices::IsConvex() const
{
    int count = Count();
    if (count < 3)
        return false;
    for (int i = 0; i < count; ++i) {
        const DVector2& previous = (*this)[PreviousIndex(i)];
        const DVector2& middle = (*this)[i];
        const DVector2& next = (*this)[NextIndex(i)];
        // Each corner must turn strictly left. Clockwise outlines therefore fail, and so do
        // repeated points and points in the middle of a straight side, whose cross product is
        // zero.
        DFloat cross = MathUtils::Cross(middle - previous, next - middle);
        if (cross <= DFloat(0))
            return false;
    }
    return true;
}

bool Vertices::IsCounterClockWise() const
{
    // Lists too short to have a winding count as counter-clockwise, so ForceCounterClockWise
    // leaves them alone. A longer outline with zero area does not, and gets reversed.
    if (Count() < 3)
        return true;
    return GetSignedArea() > DFloat(0);
}

void Vertices::ForceCounterClockWise()
{
    if (!IsCounterClockWise())
        std::reverse(begin(), end());
}

bool Vertices::IsSimple() const
{
    int count = Count();
    for (int i = 0; i < count; ++i) {
        DVector2 a1 = (*this)[i];
        DVector2 a2 = (*this)[NextIndex(i)];
        // Starting at i + 1 tests each pair of edges once. Neighbouring edges are included, so
        // LineIntersect2 must not count their shared end point as a crossing.
        for (int j = i + 1; j < count; ++j) {
            DVector2 b1 = (*this)[j];
            DVector2 b2 = (*this)[NextIndex(j)];
            DVector2 temp;
            if (LineTools::LineIntersect2(a1, a2, b1, b2, temp))
                return false;
        }
    }
    return true;
}

bool Vertices::IsSimple2() const
{
    // Besides crossing edges, a vertex lying on a non-adjacent edge also
    // makes the outline not simple.
    if (!IsSimple())
        return false;
    int count = Count();
    for (int i = 0; i < count; ++i) {
        const DVector2& start = (*this)[i];
        const DVector2& end = (*this)[NextIndex(i)];
        for (int j = 0; j < count; ++j) {
            // The edge's own end points lie on it at distance zero and would fail the test.
            if (j == i || j == NextIndex(i))
                continue;
            // Only an exact zero counts; a vertex that merely comes close to the edge passes.
            if (LineTools::DistanceBetweenPointAndLineSegment((*this)[j], start, end) == DFloat(0))
                return false;
        }
    }
    return true;
}

// Returns true when the polygon is bad, not when it is good. The error is -1 if all tests pass,
// otherwise the code of the first failed test, and the message is left empty on success.
bool Vertices::CheckPolygon(int& error, std::string& errorMessage) const
{
    error = -1;
    errorMessage.clear();
    int count = Count();

    auto check = [&]() -> int {
        // The count comes first because the later tests assume at least three vertices.
        if (count < 3 || count > Settings::MaxPolygonVertices)
            return 0;
        // Since convexity here includes the winding, a clockwise polygon is also reported with
        // this code.
        if (!IsConvex())
            return 1;
        // Still needed after the convexity test: a five-pointed star drawn in one stroke turns
        // left at each corner and yet crosses itself.
        if (!IsSimple())
            return 2;
        // Tested before the centroid is computed, since that divides by the area.
        if (GetArea() < RawDFloat(1))
            return 3;

        std::vector<DVector2> normals(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            DVector2 edge = (*this)[NextIndex(i)] - (*this)[i];
            // Points outward for counter-clockwise order: a bottom edge running along (1, 0) gives
            // (0, -1).
            normals[i] = MathUtils::Cross(edge, DFloat(1));
            normals[i].Normalize();
        }
        DVector2 centroid = GetCentroid();
        // The three remaining tests run together for each vertex, so the code returned belongs to
        // the first vertex that fails, not to the lowest code found anywhere.
        for (int i = 0; i < count; ++i) {
            int iminus = PreviousIndex(i);
            // Sides too close to parallel.
            DFloat cross = MathUtils::Clamp(MathUtils::Cross(normals[iminus], normals[i]), DFloat(-1), DFloat(1));
            // The cross product of unit normals is the sine of the turn between the two sides. A
            // square gives 1, a right angle; nearly parallel sides give almost 0. The clamp keeps
            // rounding from pushing the value outside the domain of Asin.
            if (DFloat::Asin(cross) <= Settings::AngularSlop)
                return 4;
            // Too thin: another vertex near this edge's line.
            for (int j = 0; j < count; ++j) {
                if (j == i || j == NextIndex(i))
                    continue;
                // The signed distance from the line of edge i, negative on the inner side. Other
                // vertices must lie deeper than LinearSlop.
                DFloat s = DVector2::Dot(normals[i], (*this)[j] - (*this)[i]);
                if (s >= -Settings::LinearSlop)
                    return 5;
            }
            // The centroid must lie inside every edge.
            DVector2 v = (*this)[i] - centroid;
            // From the centroid to vertex i, the step must not go against the outward normal of
            // either side meeting there.
            if (DVector2::Dot(normals[iminus], v) < DFloat(0) || DVector2::Dot(normals[i], v) < DFloat(0))
                return 6;
        }
        return -1;
    };

    error = check();
    switch (error) {
    case -1: break;
    case 0:
        errorMessage =
            "Polygon error: must have between 3 and " + std::to_string(Settings::MaxPolygonVertices) + " vertices.";
        break;
    case 1: errorMessage = "Polygon error: must be convex."; break;
    case 2: errorMessage = "Polygon error: must be simple (cannot intersect itself)."; break;
    case 3: errorMessage = "Polygon error: area is too small."; break;
    case 4: errorMessage = "Polygon error: sides are too close to parallel."; break;
    case 5: errorMessage = "Polygon error: polygon is too thin."; break;
    case 6: errorMessage = "Polygon error: core shape generation would move edge past centroid (too thin)."; break;
    default: errorMessage = "Polygon error: error " + std::to_string(error); break;
    }
    return error != -1;
}

bool Vertices::CheckPolygon() const
{
    int error;
    std::string message;
    // The same sense as the full version: true means a defect was found.
    return CheckPolygon(error, message);
}

void Vertices::PolyNode::AddConnection(PolyNode* toMe)
{
    // A full node ignores the new link without telling the caller. Links run one way, so callers
    // add one on both nodes.
    if (static_cast<int>(Connected.size()) >= MaxConnected)
        return;
    // Never connect a node twice or to itself.
    if (toMe == this || IsConnectedTo(toMe))
        return;
    Connected.push_back(toMe);
}

void Vertices::PolyNode::RemoveConnection(PolyNode* fromMe)
{
    auto it = std::find(Connected.begin(), Connected.end(), fromMe);
    // Removing a link that does not exist is harmless.
    if (it != Connected.end())
        Connected.erase(it);
}

bool Vertices::PolyNode::IsConnectedTo(const PolyNode* me) const
{
    return std::find(Connected.begin(), Connected.end(), me) != Connected.end();
}

bool Vertices::PolyNode::IsRighter(DFloat sinA, DFloat cosA, DFloat sinB, DFloat cosB) const
{
    // Whether direction A turns further right than direction B.
    DFloat zero(0);
    if (sinA < zero) {
        if (sinB > zero || cosA <= cosB)
            return true;
        return false;
    }
    if (sinB < zero && cosA <= cosB)
        return false;
    return cosA > cosB;
}

Vertices::PolyNode* Vertices::PolyNode::GetRightestConnection(const DVector2& incomingDir) const
{
    if (Connected.empty())
        return nullptr;
    if (Connected.size() == 1)
        return Connected[0];

    DVector2 inDir = incomingDir;
    // Normalized so that the dot and cross products below are the cosine and sine of the turn and
    // can be compared between links of different length.
    inDir.Normalize();
    PolyNode* result = nullptr;
    DFloat bestSin, bestCos;
    for (PolyNode* node : Connected) {
        DVector2 testDir = node->Position - Position;
        testDir.Normalize();
        DFloat myCos = DVector2::Dot(inDir, testDir);
        // Negative for a link that turns right of the incoming direction, positive for one that
        // turns left.
        DFloat mySin = MathUtils::Cross(inDir, testDir);
        // The first link is taken unconditionally, which gives bestSin and bestCos their values
        // before IsRighter reads them.
        if (result == nullptr || IsRighter(mySin, myCos, bestSin, bestCos)) {
            result = node;
            bestSin = mySin;
            bestCos = myCos;
        }
    }
    return result;
}

Vertices::PolyNode* Vertices::PolyNode::GetRightestConnection(PolyNode* incoming) const
{
    if (Connected.empty())
        return nullptr;
    // Never go straight back unless it is the only way.
    std::vector<PolyNode*> others;
    for (PolyNode* node : Connected) {
        if (node != incoming)
            others.push_back(node);
    }
    if (others.empty())
        return incoming;
    // A temporary node at the same position holds the remaining links, so the direction overload
    // can choose among them without changing this node.
    PolyNode probe(Position);
    probe.Connected = others;
    // The direction of travel on arrival, pointing from the incoming node to this one.
    return probe.GetRightestConnection(Position - incoming->Position);
}

Vertices Vertices::TraceEdge(const Vertices& verts)
{
    // A graph of the outline: one node per distinct point, edges between
    // consecutive points, split where two edges cross.
    std::vector<std::unique_ptr<PolyNode>> nodes;
    // Finds the node at exactly this position or creates it. Nodes are held by unique_ptr, so the
    // raw pointers in Connected stay valid when the vector grows.
    auto nodeAt = [&nodes](const DVector2& p) -> PolyNode* {
        for (auto& node : nodes) {
            if (node->Position == p)
                return node.get();
        }
        nodes.push_back(std::make_unique<PolyNode>(p));
        return nodes.back().get();
    };

    int count = verts.Count();
    if (count == 0)
        return Vertices();
    for (int i = 0; i < count; ++i) {
        PolyNode* a = nodeAt(verts[i]);
        PolyNode* b = nodeAt(verts[verts.NextIndex(i)]);
        // Repeated consecutive points share a node and would otherwise link it to itself.
        if (a != b) {
            a->AddConnection(b);
            b->AddConnection(a);
        }
    }

    // Insert crossing points until no two edges cross.
    bool changed = true;
    int guard = 0;
    // Each split changes the graph and restarts the search, since new edges may cross others. The
    // guard ends the loop after 1000 passes even if crossings remain.
    while (changed && guard++ < 1000) {
        changed = false;
        for (std::size_t i = 0; i < nodes.size() && !changed; ++i) {
            PolyNode* a1 = nodes[i].get();
            // Iterates over a copy, because a split edits the Connected lists.
            for (PolyNode* a2 : std::vector<PolyNode*>(a1->Connected)) {
                for (std::size_t j = 0; j < nodes.size() && !changed; ++j) {
                    PolyNode* b1 = nodes[j].get();
                    // Edges that share a node meet there by design and are not crossings; b2 is
                    // tested the same way.
                    if (b1 == a1 || b1 == a2)
                        continue;
                    for (PolyNode* b2 : std::vector<PolyNode*>(b1->Connected)) {
                        if (b2 == a1 || b2 == a2)
                            continue;
                        DVector2 crossing;
                        if (!LineTools::LineIntersect2(a1->Position, a2->Position, b1->Position, b2->Position,
                                                       crossing))
                            continue;
                        PolyNode* c = nodeAt(crossing);
                        // Replaces each of the two edges p-q by p-c and c-q. When the crossing
                        // falls on an existing end point, c is that node and the link to itself is
                        // skipped.
                        for (auto [p, q] : {std::pair{a1, a2}, std::pair{b1, b2}}) {
                            p->RemoveConnection(q);
                            q->RemoveConnection(p);
                            if (p != c) {
                                p->AddConnection(c);
                                c->AddConnection(p);
                            }
                            if (q != c) {
                                q->AddConnection(c);
                                c->AddConnection(q);
                            }
                        }
                        changed = true;
                        break;
                    }
                }
                // The copied list of links is out of date after a split, so the search starts
                // afresh.
                if (changed)
                    break;
            }
        }
    }

    // Start at the lowest (then leftmost) node and always take the
    // right-most connection until the start comes round again.
    PolyNode* start = nodes[0].get();
    for (auto& node : nodes) {
        if (node->Position.y < start->Position.y ||
            (node->Position.y == start->Position.y && node->Position.x < start->Position.x))
            start = node.get();
    }

    Vertices result;
    PolyNode* current = start;
    PolyNode* next = start->GetRightestConnection(DVector2(DFloat(0), DFloat(-1)));
    // A start without links means all points coincide, and the result is that one point.
    if (next == nullptr) {
        result.push_back(start->Position);
        return result;
    }
    // Allows nodes to be passed more than once where loops touch, yet ends a walk that does not
    // return to the start.
    int limit = static_cast<int>(nodes.size()) * 2 + 2;
    while (limit-- > 0) {
        result.push_back(current->Position);
        PolyNode* after = next->GetRightestConnection(current);
        current = next;
        next = after;
        if (current == start)
            break;
    }
    return result;
}

std::vector<Vertices> Vertices::SplitAtHoles() const
{
    // A point that repeats the first point of the current run closes that
    // run; the next point starts a new list.
    std::vector<Vertices> result;
    Vertices current;
    for (const DVector2& p : *this) {
        // The closing point is stored in neither list: A B C A D E F D gives A B C and D E F. A
        // last run that is never closed is kept as it is.
        if (!current.empty() && p == current.front()) {
            result.push_back(current);
            current.clear();
            continue;
        }
        current.push_back(p);
    }
    if (!current.empty())
        result.push_back(current);
    return result;
}

void Vertices::ProjectToAxis(const DVector2& axis, DFloat& min, DFloat& max) const
{
    // Seeds both limits, so the list must not be empty. The axis is not normalized here, so the
    // limits scale with its length.
    DFloat dotProduct = DVector2::Dot(axis, (*this)[0]);
    min = dotProduct;
    max = dotProduct;
    for (int i = 0; i < Count(); ++i) {
        dotProduct = DVector2::Dot((*this)[i], axis);
        if (dotProduct < min)
            min = dotProduct;
        else if (dotProduct > max)
            max = dotProduct;
    }
}

// Returns 1 inside, 0 on an edge and -1 outside, so the result must not be used as a truth value.
int Vertices::PointInPolygon(const DVector2& point) const
{
    int wn = 0;
    DFloat zero(0);
    for (int i = 0; i < Count(); ++i) {
        const DVector2& p1 = (*this)[i];
        const DVector2& p2 = (*this)[NextIndex(i)];
        DVector2 edge = p2 - p1;
        DFloat area = MathUtils::Area(p1, p2, point);
        // Zero area puts the point on the edge's line; the two dot products confine it to the
        // stretch between p1 and p2.
        if (area == zero && DVector2::Dot(point - p1, edge) >= zero && DVector2::Dot(point - p2, edge) <= zero)
            return 0; // on an edge
        // An upward edge with the point on its left adds one turn, a downward edge with the point
        // on its right removes one. Including only one end of each edge's height keeps a vertex
        // level with the point from being counted twice. For (1,1) in the square from (0,0) to
        // (2,2), only the right side counts and wn is 1.
        if (p1.y <= point.y) {
            if (p2.y > point.y && area > zero)
                ++wn;
        } else if (p2.y <= point.y && area < zero) {
            --wn;
        }
    }
    // Either sign means inside, so the winding of the outline does not matter.
    return wn == 0 ? -1 : 1;
}

bool Vertices::PointInPolygonAngle(const DVector2& point) const
{
    DFloat angle(0);
    for (int i = 0; i < Count(); ++i) {
        DVector2 p1 = (*this)[i] - point;
        DVector2 p2 = (*this)[NextIndex(i)] - point;
        // The angles under which the edges are seen add up to a full turn either way from inside
        // and to zero from outside. Comparing with half a turn leaves room for rounding in the
        // sum.
        angle = angle + MathUtils::VectorAngle(p1, p2);
    }
    return !(DFloat::Abs(angle) < DFloat(3.141592653589793));
}

std::string Vertices::ToString() const
{
    std::string text;
    for (std::size_t i = 0; i < size(); ++i) {
        if (i > 0)
            text += " ";
        text += (*this)[i].ToString();
    }
    return text;
}

} // namespace KestrowPhysics::Common
