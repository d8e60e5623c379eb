#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionGeometry.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace engine {

namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(btScalar), "mesh vertices are handed to Bullet as they are");

btVector3 Bt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
// Our quaternions and Bullet's are both Hamilton products with the same components.
btQuaternion Bt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }

Vector3 Min(Vector3 a, Vector3 b) { return Vector3(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)); }
Vector3 Max(Vector3 a, Vector3 b) { return Vector3(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)); }

bool SamePose(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

enum class ShapeKind { Box, Sphere, Mesh };

// A mesh's triangles, copied once per mesh version, with their bounding-volume tree.
struct MeshShape {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;

    explicit MeshShape(const Mesh& mesh) : vertices(mesh.vertices()), indices(mesh.triangles()) {
        array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(vertices.size()), reinterpret_cast<btScalar*>(vertices.data()),
            static_cast<int>(sizeof(Vector3)));
        shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true, true);
    }
};

} // namespace

// One collider in the world, with the pose and shape fields its Bullet object was built from.
constexpr int kBlock = 8;

struct ColliderEntry {
    Collider* collider = nullptr;
    ShapeKind kind = ShapeKind::Box;
    size_t index = 0;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;  // box, sphere or scaled mesh
    std::shared_ptr<MeshShape> mesh;
    bool inWorld = false;
    bool dirty = true;
    bool built = false;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    int shapeVersion = -1;
    int meshId = 0;
    int meshVersion = -1;
    // The mesh collider's mesh when the entry was last refreshed.
    Ref<Mesh> meshRef;
    // World geometry of a box or sphere.
    Vector3 centre;
    Vector3 halfExtents;
    float radius = 0;
    // A mesh's world triangles over a grid of cells across x and z: each cell's lowest and
    // highest point of the triangles whose bounds reach into it. Rays that meet no filled
    // cell within its heights cannot touch the mesh.
    Vector3 gridMin;
    float cellSize = 1;
    int cellsX = 0, cellsZ = 0;
    std::vector<std::pair<float, float>> cellHeights;
    // The same over blocks of kBlock x kBlock cells, for boxes that span many cells.
    int blocksX = 0, blocksZ = 0;
    std::vector<std::pair<float, float>> blockHeights;
    // The triangles behind each cell's heights (cell i holds cellTriangles[cellStart[i] ..
    // cellStart[i + 1])), and per triangle its bounds, grown like the cells, and its plane: a
    // segment whose box misses those bounds, or whose ends lie on one side of the plane, cannot
    // touch the triangle.
    struct Face {
        Vector3 lo, hi;
        Vector3 normal;
        float offset = 0;
    };
    std::vector<int> cellStart;
    std::vector<int> cellTriangles;
    std::vector<Face> faces;

    Vector3 WorldPoint(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
    // Triangle i in the world, and its outward normal (the front side keeps facing out under a
    // mirroring scale).
    void Triangle(int i, Vector3& a, Vector3& b, Vector3& c, Vector3& normal) const {
        const size_t base = static_cast<size_t>(i) * 3;
        a = WorldPoint(mesh->vertices[static_cast<size_t>(mesh->indices[base])]);
        b = WorldPoint(mesh->vertices[static_cast<size_t>(mesh->indices[base + 1])]);
        c = WorldPoint(mesh->vertices[static_cast<size_t>(mesh->indices[base + 2])]);
        normal = Vector3::Cross(b - a, c - a).Normalized();
        if (scale.x * scale.y * scale.z < 0) normal = -normal;
    }
};

namespace {

struct BulletWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

struct State {
    std::vector<std::unique_ptr<ColliderEntry>> entries;
    std::vector<ColliderEntry*> dirty;
    // By mesh instance id and version.
    std::map<std::pair<int, int>, std::weak_ptr<MeshShape>> meshes;
    // Declared after the entries: destroyed first, while their objects still exist.
    std::unique_ptr<BulletWorld> bullet = std::make_unique<BulletWorld>();
    uint64_t syncedPoses = ~uint64_t(0);
    uint64_t syncedMeshEdits = 0;
    uint64_t syncedInvalidations = 0;
    bool boundsValid = false;
    btVector3 boundsMin, boundsMax;
    // The bounds of the colliders in the world, side by side for the quick tests; rebuilt with
    // the bounds and after a collider left.
    struct Box {
        btVector3 lo, hi;
        const ColliderEntry* entry;
    };
    std::vector<Box> boxes;
    bool boxesStale = false;
    // Reused by the segment test.
    std::vector<const Box*> candidates;
    int inWorld = 0;
    // Grows with every change of the world's colliders (bounds rebuilt, reset); never repeats.
    uint64_t version = 1;
};

// Never destroyed: colliders of the world's last objects leave it at process exit.
State& S() {
    static State* state = new State();
    return *state;
}

Ref<Mesh> MeshOf(const ColliderEntry& e) { return static_cast<MeshCollider*>(e.collider)->sharedMesh(); }

std::shared_ptr<MeshShape> SharedMeshShape(const Mesh& mesh) {
    auto& meshes = S().meshes;
    std::erase_if(meshes, [](const auto& item) { return item.second.expired(); });
    const auto key = std::make_pair(mesh.InstanceId(), mesh.Version());
    if (auto found = meshes.find(key); found != meshes.end())
        if (auto shared = found->second.lock()) return shared;
    auto shape = std::make_shared<MeshShape>(mesh);
    meshes[key] = shape;
    return shape;
}

// Builds the Bullet shape and pose; false when the collider cannot take part.
bool Build(ColliderEntry& e) {
    btTransform pose;
    pose.setIdentity();
    switch (e.kind) {
    case ShapeKind::Box: {
        const auto* box = static_cast<BoxCollider*>(e.collider);
        const Vector3 size = Vector3::Scale(box->size(), e.scale);
        const Vector3 half(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f);
        e.centre = e.WorldPoint(box->center());
        if (!e.shape || !SamePose(half, e.halfExtents)) {
            auto shape = std::make_unique<btBoxShape>(Bt(half));
            shape->setMargin(0);
            e.shape = std::move(shape);
        }
        e.halfExtents = half;
        pose.setOrigin(Bt(e.centre));
        pose.setRotation(Bt(e.rotation));
        e.object.setCollisionShape(e.shape.get());
        break;
    }
    case ShapeKind::Sphere: {
        const auto* sphere = static_cast<SphereCollider*>(e.collider);
        const float grow = std::max({std::fabs(e.scale.x), std::fabs(e.scale.y), std::fabs(e.scale.z)});
        const float radius = sphere->radius() * grow;
        e.centre = e.WorldPoint(sphere->center());
        if (!e.shape || radius != e.radius) e.shape = std::make_unique<btSphereShape>(radius);
        e.radius = radius;
        pose.setOrigin(Bt(e.centre));
        e.object.setCollisionShape(e.shape.get());
        break;
    }
    case ShapeKind::Mesh: {
        Mesh* mesh = MeshOf(e).Get();
        if (!mesh || mesh->TriangleCount() == 0 || e.scale.x == 0 || e.scale.y == 0 || e.scale.z == 0) {
            e.shape.reset();
            e.mesh.reset();
            return false;
        }
        std::shared_ptr<MeshShape> shared = SharedMeshShape(*mesh);
        const bool unscaled = e.scale.x == 1 && e.scale.y == 1 && e.scale.z == 1;
        if (shared != e.mesh || unscaled != !e.shape) e.shape.reset();
        e.mesh = std::move(shared);
        if (!unscaled) {
            if (e.shape)
                e.shape->setLocalScaling(Bt(e.scale));
            else
                e.shape = std::make_unique<btScaledBvhTriangleMeshShape>(e.mesh->shape.get(), Bt(e.scale));
        }
        pose.setOrigin(Bt(e.position));
        pose.setRotation(Bt(e.rotation));
        e.object.setCollisionShape(unscaled ? static_cast<btCollisionShape*>(e.mesh->shape.get()) : e.shape.get());
        break;
    }
    }
    e.object.setWorldTransform(pose);
    return true;
}

constexpr int kGridCells = 128;

// Bullet takes a ray through a triangle's plane as a hit up to 1e-4 of the triangle's height
// outside its edges: twice that, in the triangle's plane, bounds where its hits can lie.
float EdgeTolerance(Vector3 a, Vector3 b, Vector3 c) {
    const float longest = std::max({(b - a).SqrMagnitude(), (c - b).SqrMagnitude(), (a - c).SqrMagnitude()});
    return 2e-4f * std::sqrt(longest);
}

// One side of a cut of a convex polygon by an axis-aligned plane (axis 0 = x, 2 = z): the part
// at or below bound (keepBelow) or at or above it. At most n + 1 points.
int ClipPolygon(const Vector3* in, int n, Vector3* out, int axis, float bound, bool keepBelow) {
    auto side = [&](Vector3 p) {
        const float v = axis == 0 ? p.x : p.z;
        return keepBelow ? bound - v : v - bound;
    };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vector3 p = in[i], q = in[(i + 1) % n];
        const float dp = side(p), dq = side(q);
        if (dp >= 0) out[m++] = p;
        if ((dp >= 0) != (dq >= 0)) out[m++] = p + (q - p) * (dp / (dp - dq));
    }
    return m;
}

// The lowest and highest point of a convex polygon and its extent along x; false when empty.
bool Extent(const Vector3* p, int n, float& low, float& high, float& left, float& right) {
    if (n == 0) return false;
    low = high = p[0].y;
    left = right = p[0].x;
    for (int i = 1; i < n; ++i) {
        low = std::min(low, p[i].y);
        high = std::max(high, p[i].y);
        left = std::min(left, p[i].x);
        right = std::max(right, p[i].x);
    }
    return true;
}

// False when the mesh's geometry in the world is beyond what a float holds (its triangles'
// bounds or their extent overflow), which leaves it without a grid.
bool BuildGrid(ColliderEntry& e) {
    e.cellHeights.clear();
    e.blockHeights.clear();
    e.cellStart.clear();
    e.cellTriangles.clear();
    e.faces.clear();
    e.cellsX = e.cellsZ = e.blocksX = e.blocksZ = 0;
    if (e.kind != ShapeKind::Mesh || !e.mesh) return true;
    struct Piece {
        Vector3 corners[3];
        Vector3 lo, hi;
        // How far hits may lie outside the triangle across and up.
        float across, up;
    };
    const int triangles = static_cast<int>(e.mesh->indices.size() / 3);
    std::vector<Piece> pieces(static_cast<size_t>(triangles));
    e.faces.resize(static_cast<size_t>(triangles));
    Vector3 lo, hi;
    for (int i = 0; i < triangles; ++i) {
        Piece& piece = pieces[static_cast<size_t>(i)];
        Vector3 normal;
        e.Triangle(i, piece.corners[0], piece.corners[1], piece.corners[2], normal);
        ColliderEntry::Face& face = e.faces[static_cast<size_t>(i)];
        face.normal = normal;
        face.offset = Vector3::Dot(normal, piece.corners[0]);
        const Vector3 a = piece.corners[0], b = piece.corners[1], c = piece.corners[2];
        piece.across = EdgeTolerance(a, b, c);
        // The plane's own slope limits how far up the tolerance reaches.
        piece.up = piece.across * std::sqrt(std::max(0.0f, 1.0f - normal.y * normal.y));
        if (!std::isfinite(piece.up)) piece.up = piece.across;
        const Vector3 grow(piece.across, piece.up, piece.across);
        piece.lo = Min(a, Min(b, c)) - grow;
        piece.hi = Max(a, Max(b, c)) + grow;
        lo = i == 0 ? piece.lo : Min(lo, piece.lo);
        hi = i == 0 ? piece.hi : Max(hi, piece.hi);
        face.lo = piece.lo;
        face.hi = piece.hi;
        if (!CollisionGeometry::Finite(piece.lo) || !CollisionGeometry::Finite(piece.hi)) {
            e.faces.clear();
            return false;
        }
    }
    if (triangles == 0) return true;
    if (!CollisionGeometry::Finite(hi - lo)) {
        e.faces.clear();
        return false;
    }
    e.gridMin = lo;
    e.cellSize = std::max({(hi.x - lo.x) / kGridCells, (hi.z - lo.z) / kGridCells, 1.0f});
    e.cellsX = static_cast<int>((hi.x - lo.x) / e.cellSize) + 1;
    e.cellsZ = static_cast<int>((hi.z - lo.z) / e.cellSize) + 1;
    e.cellHeights.assign(static_cast<size_t>(e.cellsX * e.cellsZ),
                         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()});
    // Cells are taken a little wider than the lookup rounds them.
    const float edge = 1e-3f * e.cellSize;
    const float size = e.cellSize;
    // (cell, triangle) pairs, sorted into the cells' lists below.
    std::vector<std::pair<int, int>> held;
    for (int i = 0; i < triangles; ++i) {
        const Piece& piece = pieces[static_cast<size_t>(i)];
        const int z0 = std::clamp(static_cast<int>((piece.lo.z - lo.z) / size), 0, e.cellsZ - 1);
        const int z1 = std::clamp(static_cast<int>((piece.hi.z - lo.z) / size), 0, e.cellsZ - 1);
        const float grow = piece.across + edge;
        // Row by row: the part of the triangle over the row, then over each cell of it.
        for (int z = z0; z <= z1; ++z) {
            const float cz = lo.z + static_cast<float>(z) * size;
            Vector3 a[8], row[8], cell[8];
            int n = ClipPolygon(piece.corners, 3, a, 2, cz - grow, false);
            n = ClipPolygon(a, n, row, 2, cz + size + grow, true);
            float rowLow = 0, rowHigh = 0, left = 0, right = 0;
            if (!Extent(row, n, rowLow, rowHigh, left, right)) continue;
            const int x0 = std::clamp(static_cast<int>((left - grow - lo.x) / size) - 1, 0, e.cellsX - 1);
            const int x1 = std::clamp(static_cast<int>((right + grow - lo.x) / size) + 1, 0, e.cellsX - 1);
            for (int x = x0; x <= x1; ++x) {
                const float cx = lo.x + static_cast<float>(x) * size;
                if (cx + size + grow < left || cx - grow > right) continue;
                float low = rowLow, high = rowHigh;
                // A level part has its one height over every cell it reaches.
                if (rowLow != rowHigh) {
                    int m = ClipPolygon(row, n, a, 0, cx - grow, false);
                    m = ClipPolygon(a, m, cell, 0, cx + size + grow, true);
                    float l = 0, r = 0;
                    if (!Extent(cell, m, low, high, l, r)) continue;
                }
                auto& heights = e.cellHeights[static_cast<size_t>(z * e.cellsX + x)];
                heights.first = std::min(heights.first, low - piece.up);
                heights.second = std::max(heights.second, high + piece.up);
                held.emplace_back(z * e.cellsX + x, i);
            }
        }
    }
    const size_t cells = static_cast<size_t>(e.cellsX * e.cellsZ);
    e.cellStart.assign(cells + 1, 0);
    for (const auto& [cell, triangle] : held) ++e.cellStart[static_cast<size_t>(cell) + 1];
    for (size_t c = 0; c < cells; ++c) e.cellStart[c + 1] += e.cellStart[c];
    e.cellTriangles.resize(held.size());
    std::vector<int> fill(e.cellStart.begin(), e.cellStart.end() - 1);
    for (const auto& [cell, triangle] : held) e.cellTriangles[static_cast<size_t>(fill[static_cast<size_t>(cell)]++)] = triangle;
    e.blocksX = (e.cellsX + kBlock - 1) / kBlock;
    e.blocksZ = (e.cellsZ + kBlock - 1) / kBlock;
    e.blockHeights.assign(static_cast<size_t>(e.blocksX * e.blocksZ),
                          {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()});
    for (int z = 0; z < e.cellsZ; ++z)
        for (int x = 0; x < e.cellsX; ++x) {
            const auto& cell = e.cellHeights[static_cast<size_t>(z * e.cellsX + x)];
            auto& block = e.blockHeights[static_cast<size_t>(z / kBlock * e.blocksX + x / kBlock)];
            block.first = std::min(block.first, cell.first);
            block.second = std::max(block.second, cell.second);
        }
    return true;
}

// Whether a cell of the mesh whose heights overlap the box's passes the test (called with the
// cell's index); true when the mesh has no grid.
template <class CellTest>
bool AnyCellInBox(const ColliderEntry& e, Vector3 lo, Vector3 hi, CellTest&& test) {
    if (e.cellsX == 0) return true;
    const float fx0 = (lo.x - e.gridMin.x) / e.cellSize, fx1 = (hi.x - e.gridMin.x) / e.cellSize;
    const float fz0 = (lo.z - e.gridMin.z) / e.cellSize, fz1 = (hi.z - e.gridMin.z) / e.cellSize;
    if (fx1 < 0 || fz1 < 0 || fx0 >= static_cast<float>(e.cellsX) || fz0 >= static_cast<float>(e.cellsZ)) return false;
    const int x0 = std::max(static_cast<int>(fx0), 0), x1 = std::min(static_cast<int>(fx1), e.cellsX - 1);
    const int z0 = std::max(static_cast<int>(fz0), 0), z1 = std::min(static_cast<int>(fz1), e.cellsZ - 1);
    auto overlaps = [&](const std::pair<float, float>& heights) {
        return heights.first <= hi.y && heights.second >= lo.y;
    };
    // Blocks first: the cells of a block whose heights miss the box need no look.
    for (int bz = z0 / kBlock; bz <= z1 / kBlock; ++bz)
        for (int bx = x0 / kBlock; bx <= x1 / kBlock; ++bx) {
            if (!overlaps(e.blockHeights[static_cast<size_t>(bz * e.blocksX + bx)])) continue;
            const int cz1 = std::min(z1, bz * kBlock + kBlock - 1), cx1 = std::min(x1, bx * kBlock + kBlock - 1);
            for (int z = std::max(z0, bz * kBlock); z <= cz1; ++z)
                for (int x = std::max(x0, bx * kBlock); x <= cx1; ++x) {
                    const size_t cell = static_cast<size_t>(z * e.cellsX + x);
                    if (overlaps(e.cellHeights[cell]) && test(cell)) return true;
                }
        }
    return false;
}

// Whether anything of the mesh lies in the box; true when the mesh has no grid.
bool GridReaches(const ColliderEntry& e, Vector3 lo, Vector3 hi) {
    return AnyCellInBox(e, lo, hi, [](size_t) { return true; });
}

void Leave(ColliderEntry& e) {
    if (!e.inWorld) return;
    S().bullet->world.removeCollisionObject(&e.object);
    e.inWorld = false;
    --S().inWorld;
    S().boxesStale = true;
}

// Brings the entry up to date with its transform and shape; true when anything changed.
bool Refresh(ColliderEntry& e) {
    const Transform* t = e.collider->Owner()->TransformRaw();
    const Vector3 position = t->position(), scale = t->lossyScale();
    const Quaternion rotation = t->rotation();
    if (e.kind == ShapeKind::Mesh) e.meshRef = MeshOf(e);
    Mesh* mesh = e.meshRef.Get();
    const int meshId = mesh ? mesh->InstanceId() : 0, meshVersion = mesh ? mesh->Version() : -1;
    if (e.built && SamePose(position, e.position) && SamePose(scale, e.scale) &&
        Quaternion::ExactlyEqual(rotation, e.rotation) && e.collider->ShapeVersion() == e.shapeVersion &&
        meshId == e.meshId && meshVersion == e.meshVersion)
        return false;
    e.built = true;
    e.position = position;
    e.rotation = rotation;
    e.scale = scale;
    e.shapeVersion = e.collider->ShapeVersion();
    e.meshId = meshId;
    e.meshVersion = meshVersion;
    const btCollisionShape* before = e.object.getCollisionShape();
    bool usable = Build(e);
    if (!BuildGrid(e) && usable) {
        Log::ErrorOnce("mesh collider of '" + e.collider->Owner()->Path() + "' reaches beyond what a float holds; it takes no part");
        usable = false;
    }
    // A shape swapped under an object in the world needs a new broadphase entry.
    if (!usable || e.object.getCollisionShape() != before) Leave(e);
    if (!usable) return true;
    if (e.inWorld) {
        S().bullet->world.updateSingleAabb(&e.object);
    } else {
        S().bullet->world.addCollisionObject(&e.object);
        e.inWorld = true;
        ++S().inWorld;
    }
    return true;
}

void UpdateBounds() {
    State& s = S();
    ++s.version;
    s.boundsValid = false;
    s.boxes.clear();
    s.boxesStale = false;
    for (const auto& e : s.entries) {
        if (!e->inWorld) continue;
        const btBroadphaseProxy* proxy = e->object.getBroadphaseHandle();
        s.boxes.push_back({proxy->m_aabbMin, proxy->m_aabbMax, e.get()});
        if (!s.boundsValid) {
            s.boundsMin = proxy->m_aabbMin;
            s.boundsMax = proxy->m_aabbMax;
            s.boundsValid = true;
        } else {
            s.boundsMin.setMin(proxy->m_aabbMin);
            s.boundsMax.setMax(proxy->m_aabbMax);
        }
    }
}

// Poses are looked at again only after a transform moved; shapes after their collider changed;
// meshes after any mesh was edited or any object destroyed. With none of these, nothing is read.
void Sync() {
    State& s = S();
    const uint64_t poses = Transform::PoseChangeCount();
    const uint64_t meshEdits = Mesh::EditCount(), invalidations = EngineObject::InvalidationCount();
    const bool meshesMayDiffer = meshEdits != s.syncedMeshEdits || invalidations != s.syncedInvalidations;
    if (poses == s.syncedPoses && s.dirty.empty() && !meshesMayDiffer && !s.boxesStale) return;
    bool changed = false;
    if (poses != s.syncedPoses) {
        for (auto& e : s.entries) changed |= Refresh(*e);
    } else {
        for (ColliderEntry* e : s.dirty) changed |= Refresh(*e);
        for (auto& e : s.entries) {
            if (!meshesMayDiffer || e->kind != ShapeKind::Mesh) continue;
            Mesh* mesh = e->meshRef.Get();
            if ((mesh ? mesh->InstanceId() : 0) != e->meshId || (mesh ? mesh->Version() : -1) != e->meshVersion)
                changed |= Refresh(*e);
        }
    }
    for (ColliderEntry* e : s.dirty) e->dirty = false;
    s.dirty.clear();
    s.syncedPoses = poses;
    s.syncedMeshEdits = meshEdits;
    s.syncedInvalidations = invalidations;
    if (changed || s.boxesStale) UpdateBounds();
}

// How far a query from origin can reach anything in the world.
float Reach(Vector3 origin) {
    const State& s = S();
    const Vector3 lo = FromBt(s.boundsMin), hi = FromBt(s.boundsMax);
    const Vector3 far(std::max(std::fabs(origin.x - lo.x), std::fabs(origin.x - hi.x)),
                      std::max(std::fabs(origin.y - lo.y), std::fabs(origin.y - hi.y)),
                      std::max(std::fabs(origin.z - lo.z), std::fabs(origin.z - hi.z)));
    return far.Magnitude() + 1.0f;
}

ColliderEntry* EntryOf(const btCollisionObject* object) {
    return static_cast<ColliderEntry*>(object->getUserPointer());
}

bool InMask(const ColliderEntry& e, uint32_t mask) { return (mask & LayerMask::Bit(e.collider->Owner()->layer)) != 0; }

// Rounding of the transformed triangles, of the cells and of Bullet's own tests stays far below
// this (the triangles' edge tolerance is in their cells).
constexpr float kSlack = 0.01f;

// Whether the segment may come within margin of a triangle of the mesh: one of the cells it
// reaches holds a triangle whose bounds meet the segment's box, grown by the margin, and whose
// plane does not have both ends farther than the margin on one side (for a ray: whose front it
// may cross, from within the margin); true when the mesh has no grid.
bool SegmentReaches(const ColliderEntry& e, Vector3 from, Vector3 to, float margin, bool ray) {
    const Vector3 grow(margin, margin, margin);
    const Vector3 lo = Min(from, to) - grow, hi = Max(from, to) + grow;
    return AnyCellInBox(e, lo, hi, [&](size_t cell) {
        const int end = e.cellStart[cell + 1];
        for (int k = e.cellStart[cell]; k < end; ++k) {
            const ColliderEntry::Face& f = e.faces[static_cast<size_t>(e.cellTriangles[static_cast<size_t>(k)])];
            if (f.lo.x > hi.x || f.hi.x < lo.x || f.lo.y > hi.y || f.hi.y < lo.y || f.lo.z > hi.z || f.hi.z < lo.z)
                continue;
            const float a = Vector3::Dot(f.normal, from) - f.offset, b = Vector3::Dot(f.normal, to) - f.offset;
            // A normal that is not finite decides nothing. A ray hits front faces only: one that
            // starts behind the face or ends in front of it does not.
            if (ray ? (a < -margin || b > margin) : ((a > margin && b > margin) || (a < -margin && b < -margin)))
                continue;
            return true;
        }
        return false;
    });
}

// Whether a triangle of the mesh may come within margin of the box: one of the cells the box
// reaches holds a triangle whose bounds meet the box, grown by the margin, and whose plane passes
// within the margin of it; true when the mesh has no grid.
bool BoxReaches(const ColliderEntry& e, Vector3 lo, Vector3 hi, float margin) {
    const Vector3 grow(margin, margin, margin);
    const Vector3 blo = lo - grow, bhi = hi + grow;
    const Vector3 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    return AnyCellInBox(e, blo, bhi, [&](size_t cell) {
        const int end = e.cellStart[cell + 1];
        for (int k = e.cellStart[cell]; k < end; ++k) {
            const ColliderEntry::Face& f = e.faces[static_cast<size_t>(e.cellTriangles[static_cast<size_t>(k)])];
            if (f.lo.x > bhi.x || f.hi.x < blo.x || f.lo.y > bhi.y || f.hi.y < blo.y || f.lo.z > bhi.z || f.hi.z < blo.z)
                continue;
            // A normal that is not finite decides nothing.
            const float off = std::fabs(Vector3::Dot(f.normal, centre) - f.offset);
            const float reach = std::fabs(f.normal.x) * half.x + std::fabs(f.normal.y) * half.y +
                                std::fabs(f.normal.z) * half.z;
            if (off > reach + margin) continue;
            return true;
        }
        return false;
    });
}

bool SegmentReachesGrid(const ColliderEntry& e, Vector3 from, Vector3 to) {
    return SegmentReaches(e, from, to, kSlack, true);
}

// Segments are looked at in runs: a run's box first, then each segment of a run that some
// collider's bounds (a mesh's cells) reach.
constexpr size_t kRun = 4;

// Marks the segments of the path that a candidate (the list holds the colliders of the mask)
// may lie within grow of (a ray's, the front of a mesh's triangle it may cross). The candidates a run reaches are kept at the list's end while its
// segments are looked at.
void MarkNear(std::span<const Vector3> points, size_t segments, float grow, bool ray, std::span<bool> near, bool& any) {
    std::vector<const State::Box*>& candidates = S().candidates;
    const size_t inMask = candidates.size();
    const Vector3 slack(grow, grow, grow);
    for (size_t first = 0; first < segments; first += kRun) {
        const size_t last = std::min(first + kRun, segments);
        Vector3 lo = points[first], hi = points[first];
        for (size_t i = first + 1; i <= last; ++i) {
            lo = Min(lo, points[i]);
            hi = Max(hi, points[i]);
        }
        lo = lo - slack;
        hi = hi + slack;
        const btVector3 blo = Bt(lo), bhi = Bt(hi);
        candidates.resize(inMask);
        for (size_t c = 0; c < inMask; ++c) {
            const State::Box& box = *candidates[c];
            if (TestAabbAgainstAabb2(blo, bhi, box.lo, box.hi) &&
                (box.entry->kind != ShapeKind::Mesh || GridReaches(*box.entry, lo, hi)))
                candidates.push_back(&box);
        }
        for (size_t i = first; i < last && candidates.size() > inMask; ++i) {
            const Vector3 a = points[i], b = points[i + 1];
            const btVector3 slo = Bt(Min(a, b) - slack), shi = Bt(Max(a, b) + slack);
            for (size_t c = inMask; c < candidates.size(); ++c) {
                const State::Box& box = *candidates[c];
                if (!TestAabbAgainstAabb2(slo, shi, box.lo, box.hi)) continue;
                if (box.entry->kind == ShapeKind::Mesh && !SegmentReaches(*box.entry, a, b, grow, ray)) continue;
                near[i] = any = true;
                break;
            }
        }
    }
    candidates.resize(inMask);
}

// How far the segment test looks around a path's points: more than the slack of a single cast,
// so that a cast along a segment, its end rounded, stays inside the segment's box.
float PathGrow(float radius) { return 1.5f * kSlack + radius; }

// How many colliders of the mask lie near the segment, a mesh with a triangle it may touch (0, 1,
// or 2 for more), and the first of them.
int NearSegment(Vector3 from, Vector3 to, uint32_t mask, const ColliderEntry*& first) {
    const Vector3 slack(kSlack, kSlack, kSlack);
    const btVector3 lo = Bt(Min(from, to) - slack), hi = Bt(Max(from, to) + slack);
    int count = 0;
    for (const State::Box& box : S().boxes) {
        if (!TestAabbAgainstAabb2(lo, hi, box.lo, box.hi) || !InMask(*box.entry, mask)) continue;
        if (box.entry->kind != ShapeKind::Mesh || SegmentReachesGrid(*box.entry, from, to)) {
            if (count++ == 0) first = box.entry;
            if (count > 1) break;
        }
    }
    return count;
}

struct Hit {
    float distance = 0;
    Vector3 point;
    Vector3 normal;
    const ColliderEntry* entry = nullptr;
};

RaycastHit ToResult(const Hit& hit) {
    RaycastHit result;
    result.point = hit.point;
    result.normal = hit.normal;
    result.distance = hit.distance;
    result.collider = Ref<Collider>(hit.entry->collider);
    result.gameObject = hit.entry->collider->gameObject();
    result.transform = hit.entry->collider->transform();
    return result;
}

// Rays. Boxes and spheres are tested exactly here (Bullet's convex ray cast stops within about
// a centimetre); mesh triangles by Bullet's ray test, front faces only.
class RayCallback : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(Vector3 origin, Vector3 direction, float length, uint32_t mask)
        : origin_(origin), direction_(direction), length_(length), mask_(mask) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry& e = *EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!InMask(e, mask_)) return false;
        // A mesh whose cells the ray does not reach is not walked.
        if (e.kind == ShapeKind::Mesh) return SegmentReachesGrid(e, origin_, origin_ + direction_ * length_);
        const float limit = best_ ? best_->distance : length_;
        auto contact = e.kind == ShapeKind::Box
                           ? CollisionGeometry::RayBox(origin_, direction_, limit, e.centre, e.rotation, e.halfExtents)
                           : CollisionGeometry::RaySphere(origin_, direction_, limit, e.centre, e.radius);
        if (contact) best_ = Hit{contact->distance, contact->point, contact->normal, &e};
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
        const ColliderEntry& e = *EntryOf(result.m_collisionObject);
        const int triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        float distance = result.m_hitFraction * length_;
        Vector3 normal = FromBt(result.m_hitNormalLocal);
        if (triangle >= 0) {
            Vector3 a, b, c;
            e.Triangle(triangle, a, b, c, normal);
            // The exact distance to the triangle's plane.
            const float facing = Vector3::Dot(normal, direction_);
            if (facing < 0) distance = std::clamp(Vector3::Dot(normal, a - origin_) / facing, 0.0f, length_);
        }
        if (best_ && best_->distance <= distance) return m_closestHitFraction;
        best_ = Hit{distance, origin_ + direction_ * distance, normal, &e};
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }

    const std::optional<Hit>& Best() const { return best_; }

private:
    Vector3 origin_, direction_;
    float length_;
    uint32_t mask_;
    mutable std::optional<Hit> best_;
};

// The triangles of a mesh collider near a sphere, to find whether it overlaps any.
class OverlapCallback : public btTriangleCallback {
public:
    OverlapCallback(btVector3 centre, btScalar radius) : centre_(FromBt(centre)), radius_(radius) {}
    void processTriangle(btVector3* triangle, int, int) override {
        if (!overlaps_)
            overlaps_ = CollisionGeometry::SphereOverlapsTriangle(centre_, radius_, FromBt(triangle[0]),
                                                                  FromBt(triangle[1]), FromBt(triangle[2]));
    }
    bool Overlaps() const { return overlaps_; }

private:
    Vector3 centre_;
    float radius_;
    bool overlaps_ = false;
};

bool MeshOverlaps(const ColliderEntry& e, Vector3 centre, float radius) {
    // In the shape's frame (scaled, not yet rotated or moved), where its triangles are handed out.
    const btVector3 local = e.object.getWorldTransform().invXform(Bt(centre));
    const btVector3 extent(radius, radius, radius);
    OverlapCallback overlap(local, radius);
    static_cast<const btConcaveShape*>(e.object.getCollisionShape())->processAllTriangles(&overlap, local - extent,
                                                                                           local + extent);
    return overlap.Overlaps();
}

// Sphere casts. Bullet's sweep finds the candidates; each contact is then solved exactly on the
// triangle or box Bullet reports. Spheres are tested exactly here; colliders the sphere overlaps
// at its start take no part.
class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(Vector3 origin, float radius, Vector3 direction, float length, uint32_t mask)
        : origin_(origin), direction_(direction), radius_(radius), length_(length), mask_(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry& e = *EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!InMask(e, mask_)) return false;
        switch (e.kind) {
        case ShapeKind::Mesh:
            return !MeshOverlaps(e, origin_, radius_);
        case ShapeKind::Box:
            return !CollisionGeometry::SphereOverlapsBox(origin_, radius_, e.centre, e.rotation, e.halfExtents);
        case ShapeKind::Sphere:
            if (auto contact = CollisionGeometry::RaySphere(origin_, direction_, Limit(), e.centre, e.radius + radius_))
                best_ = Hit{contact->distance, e.centre + contact->normal * e.radius, contact->normal, &e};
            return false;
        }
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const ColliderEntry& e = *EntryOf(result.m_hitCollisionObject);
        std::optional<CollisionGeometry::Contact> contact;
        if (e.kind == ShapeKind::Mesh) {
            const int triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            if (triangle < 0) return m_closestHitFraction;
            Vector3 a, b, c, normal;
            e.Triangle(triangle, a, b, c, normal);
            contact = CollisionGeometry::SweepSphereTriangle(origin_, direction_, radius_, Limit(), a, b, c, normal);
        } else {
            contact = CollisionGeometry::SweepSphereBox(origin_, direction_, radius_, Limit(), e.centre, e.rotation,
                                                        e.halfExtents);
        }
        if (!contact) return m_closestHitFraction;
        best_ = Hit{contact->distance, contact->point, contact->normal, &e};
        m_closestHitFraction = std::min(result.m_hitFraction, m_closestHitFraction);
        return m_closestHitFraction;
    }

    const std::optional<Hit>& Best() const { return best_; }

private:
    Vector3 origin_, direction_;
    float radius_, length_;
    uint32_t mask_;
    mutable std::optional<Hit> best_;

    float Limit() const { return best_ ? best_->distance : length_; }
};

// The answers of the last rays. A ray with the same origin, direction, length and mask, bit for
// bit, against the same world (same version, every collider on the layer it had) has the same
// answer. Figures standing still cast the same ray every step.
struct RayMemos {
    struct Ray {
        uint64_t version = 0;  // 0: empty
        Vector3 origin, direction;
        float maxDistance = 0;
        uint32_t mask = 0;
        std::optional<Hit> hit;
    };
    static constexpr size_t kRays = 4;
    Ray rays[kRays];
    size_t next = 0;
    // The layers of the world's colliders, in the order of its boxes, for this version.
    uint64_t layersVersion = 0;
    std::vector<int> layers;

    static bool Same(const Ray& ray, Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask) {
        return std::memcmp(&ray.origin, &origin, sizeof origin) == 0 &&
               std::memcmp(&ray.direction, &direction, sizeof direction) == 0 &&
               std::memcmp(&ray.maxDistance, &maxDistance, sizeof maxDistance) == 0 && ray.mask == mask;
    }

    // Makes the world's version new when a collider changed its layer since the version's
    // layers were taken, and takes them for a new version.
    void CheckLayers() {
        State& s = S();
        if (layersVersion == s.version) {
            bool same = layers.size() == s.boxes.size();
            for (size_t i = 0; same && i < layers.size(); ++i)
                same = layers[i] == s.boxes[i].entry->collider->Owner()->layer;
            if (same) return;
            ++s.version;
        }
        layersVersion = s.version;
        layers.clear();
        for (const State::Box& box : s.boxes) layers.push_back(box.entry->collider->Owner()->layer);
    }

    const Ray* Find(Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask) const {
        const uint64_t version = S().version;
        for (const Ray& ray : rays)
            if (ray.version == version && Same(ray, origin, direction, maxDistance, mask)) return &ray;
        return nullptr;
    }

    void Keep(Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask, const std::optional<Hit>& hit) {
        rays[next] = Ray{S().version, origin, direction, maxDistance, mask, hit};
        next = (next + 1) % kRays;
    }
};

RayMemos& Memos() {
    static RayMemos memos;
    return memos;
}

std::optional<Hit> CastRay(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask);

} // namespace

void PhysicsWorld::Add(Collider* collider) {
    if (collider->entry_) return;
    State& s = S();
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = collider;
    entry->kind = dynamic_cast<BoxCollider*>(collider)      ? ShapeKind::Box
                  : dynamic_cast<SphereCollider*>(collider) ? ShapeKind::Sphere
                                                            : ShapeKind::Mesh;
    entry->index = s.entries.size();
    entry->object.setUserPointer(entry.get());
    entry->object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    collider->entry_ = entry.get();
    s.dirty.push_back(entry.get());
    s.entries.push_back(std::move(entry));
}

void PhysicsWorld::Remove(Collider* collider) {
    ColliderEntry* e = collider->entry_;
    if (!e) return;
    State& s = S();
    Leave(*e);
    collider->entry_ = nullptr;
    if (e->dirty) std::erase(s.dirty, e);
    const size_t index = e->index;
    if (index + 1 != s.entries.size()) {
        std::swap(s.entries[index], s.entries.back());
        s.entries[index]->index = index;
    }
    s.entries.pop_back();
}

void PhysicsWorld::MarkChanged(Collider* collider) {
    ColliderEntry* e = collider->entry_;
    if (!e || e->dirty) return;
    e->dirty = true;
    S().dirty.push_back(e);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                uint32_t layerMask) {
    Sync();
    if (S().inWorld == 0) return std::nullopt;
    RayMemos& memos = Memos();
    memos.CheckLayers();
    std::optional<Hit> hit;
    if (const RayMemos::Ray* known = memos.Find(origin, direction, maxDistance, layerMask)) {
        hit = known->hit;
    } else {
        hit = CastRay(origin, direction, maxDistance, layerMask);
        memos.Keep(origin, direction, maxDistance, layerMask, hit);
    }
    if (!hit) return std::nullopt;
    return ToResult(*hit);
}

namespace {

std::optional<Hit> CastRay(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask) {
    State& s = S();
    const float length = std::min(maxDistance, Reach(origin));
    const Vector3 end = origin + direction * length;
    const ColliderEntry* only = nullptr;
    const int near = NearSegment(origin, end, layerMask, only);
    if (near == 0) return std::nullopt;
    RayCallback callback(origin, direction, length, layerMask);
    if (near == 1 && only->kind == ShapeKind::Mesh) {
        // The world's test would walk this mesh alone: walk it without the world.
        btTransform from, to;
        from.setIdentity();
        to.setIdentity();
        from.setOrigin(Bt(origin));
        to.setOrigin(Bt(end));
        btCollisionObject* object = const_cast<btCollisionObject*>(&only->object);
        btCollisionWorld::rayTestSingle(from, to, object, object->getCollisionShape(), object->getWorldTransform(),
                                        callback);
    } else {
        s.bullet->world.rayTest(Bt(origin), Bt(end), callback);
    }
    return callback.Best();
}

} // namespace

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                   uint32_t layerMask) {
    Sync();
    State& s = S();
    if (s.inWorld == 0) return std::nullopt;
    const float length = std::min(maxDistance, Reach(origin) + radius);
    SweepCallback callback(origin, radius, direction, length, layerMask);
    btSphereShape sphere(radius);
    btTransform from, to;
    from.setIdentity();
    to.setIdentity();
    from.setOrigin(Bt(origin));
    to.setOrigin(Bt(origin + direction * length));
    s.bullet->world.convexSweepTest(&sphere, from, to, callback, 0);
    if (!callback.Best()) return std::nullopt;
    return ToResult(*callback.Best());
}

void PhysicsWorld::Reset() {
    State& s = S();
    for (auto& e : s.entries) {
        Leave(*e);
        e->collider->entry_ = nullptr;
    }
    s.entries.clear();
    s.dirty.clear();
    s.meshes.clear();
    s.bullet = std::make_unique<BulletWorld>();
    s.syncedPoses = ~uint64_t(0);
    s.boundsValid = false;
    s.boxes.clear();
    s.candidates.clear();
    s.boxesStale = false;
    s.inWorld = 0;
    ++s.version;
}

bool PhysicsWorld::SegmentsNear(std::span<const Vector3> points, float radius, uint32_t layerMask,
                                std::span<bool> near) {
    std::fill(near.begin(), near.end(), false);
    Sync();
    State& s = S();
    const size_t segments = std::min(near.size(), points.size() > 0 ? points.size() - 1 : 0);
    if (s.inWorld == 0 || segments == 0) return false;
    for (size_t i = 0; i <= segments; ++i) {
        // Any coordinate that is not finite makes the sum so.
        if (std::isfinite(points[i].x + points[i].y + points[i].z)) continue;
        std::fill(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(segments), true);
        return true;
    }
    s.candidates.clear();
    for (const State::Box& box : s.boxes)
        if (InMask(*box.entry, layerMask)) s.candidates.push_back(&box);
    bool any = false;
    MarkNear(points.first(segments + 1), segments, PathGrow(radius), radius == 0, near, any);
    return any;
}

bool PhysicsWorld::BoxNear(Vector3 lo, Vector3 hi, float radius, uint32_t layerMask) {
    return AnyBoxNear(lo, hi, radius, layerMask, false);
}

bool PhysicsWorld::BoxNearFaces(Vector3 lo, Vector3 hi, float radius, uint32_t layerMask) {
    return AnyBoxNear(lo, hi, radius, layerMask, true);
}

bool PhysicsWorld::AnyBoxNear(Vector3 lo, Vector3 hi, float radius, uint32_t layerMask, bool faces) {
    Sync();
    State& s = S();
    if (s.inWorld == 0) return false;
    if (!CollisionGeometry::Finite(lo) || !CollisionGeometry::Finite(hi)) return true;
    // What the segment test looks at first: the box of all the points, grown.
    const float grow = PathGrow(radius);
    const Vector3 slack(grow, grow, grow);
    const Vector3 low = Min(lo, hi), high = Max(lo, hi);
    const Vector3 grownLow = low - slack, grownHigh = high + slack;
    const btVector3 blo = Bt(grownLow), bhi = Bt(grownHigh);
    for (const State::Box& box : s.boxes) {
        // The boxes side by side first; the layer is behind three pointers.
        if (!TestAabbAgainstAabb2(blo, bhi, box.lo, box.hi) || !InMask(*box.entry, layerMask)) continue;
        if (box.entry->kind != ShapeKind::Mesh) return true;
        if (faces ? BoxReaches(*box.entry, low, high, grow) : GridReaches(*box.entry, grownLow, grownHigh)) return true;
    }
    return false;
}

int PhysicsWorld::ColliderCount() {
    Sync();
    return S().inWorld;
}

} // namespace engine
