/*
 * Draws the live cameras in depth order, each as one pass over the live renderers. A pass first
 * gathers what the camera sees into item lists, creating meshes and textures on the way, then
 * binds and clears its target, collects the lights, and draws opaque items, blended items, trails,
 * 3D text and UI in that order. Shader programs are built per combination of features and receive
 * the pass's camera and light values at their first use in it. Skin poses and trail points outlive
 * a pass and are dropped by a collection once their renderer is gone.
 */
#include "engine/window/SceneRenderer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/window/Framebuffer.h"
#include "engine/window/GlProgram.h"
#include "engine/window/MeshCache.h"
#include "engine/window/ModelMatrix.h"
#include "engine/window/StreamBuffer.h"
#include "engine/window/Text3DRenderer.h"
#include "engine/window/TextureCache.h"

#ifdef ORV3_HAS_UIRENDERER  // set by the build when the tree has it (a compiler cache would miss a __has_include)
#include "engine/window/UiRenderer.h"
#define ORV3_HAS_UI_RENDERER 1
#endif

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::window {
namespace {

// These limits size the light arrays of a pass; lights beyond them are skipped in the order of the
// live list.
constexpr int kMaxDirectional = 4;
constexpr int kMaxPoint = 8;
// Trail points kept at most per trail, and the trail's width at its head (world units).
constexpr int kMaxTrailPoints = 256;
constexpr float kTrailWidth = 0.07f;
// An emitter must move at least this far from the last trail point before a new one is stored.
constexpr float kTrailStep = 0.02f;

// The input locations follow MeshCache::SetVertexLayout, and the 16 bones match
// MeshCache::kMaxBones. Flattening slides a vertex along uFlatDir until its height is 0.035: from
// y = 2.035 with direction (0.5, -1, 0) the factor is 2, so x moves by 1. It divides by
// uFlatDir.y, which GatherLights keeps at -0.25 or below.
const char* const kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aBone;
uniform mat4 uModel;
uniform int uBoneCount;
uniform mat4 uBones[16];
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uTexST;
uniform int uFlatten;
uniform vec3 uFlatDir;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vBox;
out float vBack;
void main() {
    // A skinned vertex follows its bone from the bind pose.
    int bone = clamp(int(aBone + 0.5), 0, max(uBoneCount - 1, 0));
    mat4 model = uBoneCount > 0 ? uBones[bone] : uModel;
    vec4 world = model * vec4(aPos, 1.0);
    // A figure's shadow: the body pressed onto the ground along the sun.
    if (uFlatten != 0) world.xyz += uFlatDir * ((0.035 - world.y) / uFlatDir.y);
    vWorld = world.xyz;
    vNormal = uBoneCount > 0 ? mat3(model) * aNormal : uNormalMat * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vBox = aUv;
    vBack = aNormal.z < -0.5 ? 1.0 : 0.0;
    gl_Position = uViewProj * world;
}
)";

// The fragment shader after a "#version" line and the variant's definitions: LIT, DIRS and
// POINTS (light counts), PRINTS (back prints) and MULTIPLY. A software rasteriser runs every
// branch and at least one turn of every loop, so what a draw does not need is compiled out.
const char* const kFragmentSource = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vBox;
in float vBack;
uniform sampler2D uTex;
uniform vec4 uColor;
#if PRINTS > 0
uniform sampler2D uPrint0;
uniform sampler2D uPrint1;
uniform vec4 uPrintRect[2];
// A back print (a name, a number) over the faces turned to -z.
void Print(inout vec4 c, sampler2D print, vec4 rect) {
    vec2 at = (vBox - rect.xy) / (rect.zw - rect.xy);
    if (any(lessThan(at, vec2(0.0))) || any(greaterThan(at, vec2(1.0)))) return;
    vec4 d = texture(print, at);
    c.rgb = mix(c.rgb, d.rgb, d.a);
}
#endif
#if LIT
uniform vec3 uAmbient;
uniform vec3 uEye;
#if DIRS > 0
uniform vec3 uDirDir[DIRS];
uniform vec3 uDirCol[DIRS];
#endif
#if POINTS > 0
uniform vec3 uPointPos[POINTS];
uniform vec3 uPointCol[POINTS];
#endif
#endif
out vec4 oColor;
void main() {
    vec4 c = uColor * texture(uTex, vUv);
#if PRINTS > 0
    if (vBack > 0.5) {
        Print(c, uPrint0, uPrintRect[0]);
#if PRINTS > 1
        Print(c, uPrint1, uPrintRect[1]);
#endif
    }
#endif
#if LIT
    vec3 light = uAmbient;
#if DIRS > 0 || POINTS > 0
    float len = length(vNormal);
    if (len > 1e-6) {
        vec3 n = vNormal / len;
        // Both faces are lit: the normal turns toward the viewer.
        if (dot(n, uEye - vWorld) < 0.0) n = -n;
#if DIRS > 0
        for (int i = 0; i < DIRS; ++i) light += uDirCol[i] * max(dot(n, -uDirDir[i]), 0.0);
#endif
#if POINTS > 0
        for (int i = 0; i < POINTS; ++i) {
            vec3 d = uPointPos[i] - vWorld;
            float d2 = max(dot(d, d), 1e-6);
            light += uPointCol[i] * max(dot(n, d * inversesqrt(d2)), 0.0) / (1.0 + d2 * 0.0004);
        }
#endif
    }
#endif
    c.rgb *= light;
#endif
#if MULTIPLY
    // Multiplied over what is drawn: white, or no alpha, leaves it as it is.
    c = vec4(mix(vec3(1.0), c.rgb, c.a), 1.0);
#endif
    oColor = c;
}
)";

// Opaque items go to a list of their own and write depth; the other modes are sorted by distance
// and leave depth unwritten.
enum class Blend { Opaque, Alpha, Additive, Multiply };

// The defaults, opaque and lit, stand for a missing material, a missing shader and a shader name
// that LookOf does not recognise.
struct Look {
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool flatten = false;
};

bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// The game's shaders by name: shadows multiply (white is none; a figure's is pressed onto the
// ground), effects add, projections and UI blend by alpha; skies and emissive surfaces ignore
// the lights.
Look LookOf(const Material* material) {
    Look look;
    const Shader* shader = material ? material->shader().Get() : nullptr;
    if (!shader) return look;
    const std::string_view name = shader->Name();
    // The order of the tests matters: this name also contains "Shadow", so the general test placed
    // first would take it and the shadow would not be pressed onto the ground.
    if (Has(name, "Player/Shadow"))
        look = {Blend::Multiply, false, true};
    else if (Has(name, "Shadow") || Has(name, "Multiply"))
        look = {Blend::Multiply, false};
    else if (Has(name, "Additive"))
        look = {Blend::Additive, false};
    else if (Has(name, "Projector") || Has(name, "UI") || Has(name, "Transparent") || Has(name, "Alpha") ||
             Has(name, "Particle"))
        look = {Blend::Alpha, false};
    else if (Has(name, "Skybox") || Has(name, "Emission") || Has(name, "Unlit"))
        look = {Blend::Opaque, false};
    return look;
}

// The first property present wins, so a material with both _MainCol and _Color shows _MainCol;
// without a material or any of the three the colour is white, which leaves the texture unchanged.
Color BaseColor(const Material* material) {
    if (!material) return Color::white;
    if (material->HasProperty("_MainCol")) return material->GetColor("_MainCol");
    if (material->HasProperty("_Color")) return material->GetColor("_Color");
    if (material->HasProperty("_Tint")) return material->GetColor("_Tint");
    return Color::white;
}

// The inverse transpose of the upper 3x3, column-major.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    const Matrix4x4 inv = model.Inverse();
    // Each row of the inverse is stored where GL reads a column, which does the transposing. A
    // model scaled by 2 along x turns the normal (1, 1, 0) into (0.5, 1, 0), still perpendicular
    // to the stretched face; the fragment shader normalises it.
    out[0] = inv.m00, out[1] = inv.m01, out[2] = inv.m02;
    out[3] = inv.m10, out[4] = inv.m11, out[5] = inv.m12;
    out[6] = inv.m20, out[7] = inv.m21, out[8] = inv.m22;
}

} // namespace

// Holds the GL objects, the state kept between frames and the lists of the current pass. The lists
// are members so that their capacity is reused from pass to pass.
struct SceneRenderer::Impl {
    explicit Impl(TextureCache& t) : textures(t) {}

    TextureCache& textures;
    MeshCache meshes;
    std::unique_ptr<Text3DRenderer> texts;
    // A shader program built for what its draws need (see kFragmentSource).
    struct Variant {
        bool lit = false;
        bool multiply = false;
        int prints = 0;
        int dirs = 0;  // with `lit` only
        int points = 0;
        // Use finds a program by comparing all five fields, so two draws share one only when each
        // field agrees.
        bool operator==(const Variant&) const = default;
    };
    // Uniform values stay in a GL program between draws, which is why each program remembers the
    // pass it was last loaded for.
    struct Program {
        Variant variant;
        unsigned id = 0;
        int pass = -1;  // the pass whose camera and lights it was given
        struct {
            int model, viewProj, normalMat, texST, color, ambient, eye, dirDir, dirCol, pointPos, pointCol, printRect,
                flatten, flatDir, boneCount, bones;
        } u{};
    };
    // Adding a program may move the elements, so a reference returned by Use holds only until the
    // next call that builds one.
    std::vector<Program> programs;
    int current = -1;  // index in `programs` of the one in use
    // What every program of the pass is given when it is first used in it.
    struct Pass {
        // Raised before each pass draws, so a new program's -1 does not match and its uniforms are
        // loaded.
        int serial = 0;
        Matrix4x4 viewProj;
        Vector3 eye;
        Color ambient;
        Vector3 fall;  // along the first sun
        int dirs = 0, points = 0;
        // Three floats a light, packed for glUniform3fv; entries past `dirs` and `points` are not
        // set and must not be read.
        float dirDir[kMaxDirectional * 3], dirCol[kMaxDirectional * 3], pointPos[kMaxPoint * 3],
            pointCol[kMaxPoint * 3];
    } pass;
    std::unique_ptr<StreamBuffer> trailStream;  // made with the first trail drawn

    // What a material shows, its textures made before the pass binds its target (making one
    // binds GL objects of its own).
    struct Surface {
        Color color;
        unsigned texture;
        // Scale in the first two values, offset in the last two, as uTexST expects.
        float st[4];
        int prints;
        unsigned printTextures[2];
        // Four floats a print: left, bottom, right and top in box coordinates, in the order of
        // printTextures.
        float printRects[8];
    };
    // Valid for one pass: the pointers are raw and Gather refills the lists for the next camera.
    // The mesh pointer survives later cache insertions because unordered_map does not move its
    // elements, but a MeshCache collection may erase the entry.
    struct Item {
        const Renderer* renderer;
        const Material* material;
        const MeshCache::Entry* mesh;
        Surface surface;
        Matrix4x4 model;
        Look look;
        float distance;
        int order;
        // Bone matrices (bone now times bind pose) in `bones`, when the mesh gives bind poses.
        int firstBone = 0;
        int boneCount = 0;
    };
    // Items refer to this array by index rather than by pointer, since it can grow while gathering
    // goes on.
    std::vector<Matrix4x4> bones;
    std::vector<Ref<Camera>> cameras;
    std::vector<Item> opaque;
    std::vector<Item> blended;
    std::vector<const TrailRenderer*> trailsSeen;
    std::vector<Surface> trailSurfaces;

    // Skinned parts: the bone's pose when first seen, relative to the part.
    struct Skin {
        Ref<Component> renderer;
        int bone = 0;
        int mesh = 0;
        Matrix4x4 bind;
    };
    // Keyed by the renderer's instance id, like the trails below; the Ref in each value tells
    // Collect when the renderer is gone.
    std::unordered_map<int, Skin> skins;

    struct TrailPoint {
        Vector3 position;
        float time;
    };
    struct Trail {
        Ref<Component> renderer;
        // The trail's clear count when last looked at; a different count now means that the points
        // must go.
        int clears = 0;
        // The frame of the last update, so that several cameras seeing the trail in one frame
        // sample it once.
        int frame = -1;
        std::vector<TrailPoint> points;
    };
    std::unordered_map<int, Trail> trails;
    std::vector<float> trailScratch;

    Stats stats;

    void Build();
    void DrawCamera(const Camera& camera, Framebuffer& screen, UiRenderer* ui);
    void Gather(const Camera& camera, const Matrix4x4& viewProj, Vector3 eye);
    bool ItemOf(const Renderer& renderer, const Matrix4x4& viewProj, Vector3 eye, Item& item);
    Matrix4x4 SkinModel(const SkinnedMeshRenderer& renderer, const Mesh& mesh, const Matrix4x4& own, Item& item);
    void GatherLights();
    // The program of the variant in use, built the first time it is asked for.
    const Program& Use(const Variant& variant);
    void SetBlend(Blend blend);
    Surface SurfaceOf(const Material* material);
    void BindSurface(const Program& program, const Surface& surface);
    void Draw(const Item& item);
    void UpdateTrail(const TrailRenderer& trail, Trail& state);
    void DrawTrail(const TrailRenderer& trail, Trail& state, const Surface& surface, Vector3 eye);
    void CollectTrails();
};

void SceneRenderer::Impl::Build() {
    // These are starting capacities, not limits: the vectors still grow when a scene needs more.
    programs.reserve(16);
    opaque.reserve(256);
    blended.reserve(64);
    cameras.reserve(8);
    trailsSeen.reserve(8);
    trailSurfaces.reserve(8);
    bones.reserve(1024);
    // Two vertices for each trail point, so 257 * 2 * 9 = 4626 floats, enough for a full trail of
    // 256 points.
    trailScratch.reserve(static_cast<size_t>(kMaxTrailPoints + 1) * 2 * MeshCache::kStride);
}

SceneRenderer::SceneRenderer(TextureCache& textures, Fonts* fonts) : impl_(std::make_unique<Impl>(textures)) {
    impl_->Build();
    // Without fonts there is no text renderer, and the passes skip 3D text.
    if (fonts) impl_->texts = std::make_unique<Text3DRenderer>(*fonts);
}

// Deleting the programs needs the GL context current, so the renderer must go before its window.
SceneRenderer::~SceneRenderer() {
    for (const Impl::Program& program : impl_->programs) glDeleteProgram(program.id);
}

Matrix4x4 SceneRenderer::ViewProjection(const Camera& camera) {
    // The product applies the right side first: world to camera, then camera to clip space.
    return camera.projectionMatrix() * camera.worldToCameraMatrix();
}

// Draw calls and triangles count from here over all cameras of the frame. The cameras are copied
// as Refs, and each is tested again before its turn, so one that has gone in the meantime is
// skipped.
void SceneRenderer::Render(Framebuffer& screen, UiRenderer* ui) {
    Impl& s = *impl_;
    s.stats.drawCalls = 0;
    s.stats.triangles = 0;
    s.cameras.clear();
    for (const Ref<Camera>& camera : Camera::Live())
        if (camera) s.cameras.push_back(camera);
    // By depth, ties in creation order (an insertion sort: stable, and it allocates nothing).
    for (size_t i = 1; i < s.cameras.size(); ++i)
        for (size_t j = i; j > 0 && s.cameras[j]->depth < s.cameras[j - 1]->depth; --j)
            std::swap(s.cameras[j], s.cameras[j - 1]);
    for (const Ref<Camera>& camera : s.cameras)
        if (camera) s.DrawCamera(*camera, screen, ui);
}

// The draw counts are not reset here, so this camera adds to those of the last Render.
void SceneRenderer::RenderOnce(const Camera& camera, Framebuffer& screen, UiRenderer* ui) {
    impl_->DrawCamera(camera, screen, ui);
}

// Uploads and buffers come from the mesh cache as they stand now, with the trails' shared stream
// counted as one more buffer; the rest are the counts since the last Render.
SceneRenderer::Stats SceneRenderer::stats() const {
    Stats out = impl_->stats;
    out.uploads = impl_->meshes.Uploads();
    out.buffers = impl_->meshes.Buffers() + (impl_->trailStream ? 1 : 0);
    return out;
}

// Must not run inside a pass, because gathered items point into the mesh cache entries this may
// erase.
void SceneRenderer::Collect() {
    Impl& s = *impl_;
    s.meshes.Collect();
    if (s.texts) s.texts->Collect();
    for (auto it = s.skins.begin(); it != s.skins.end();)
        it = it->second.renderer ? std::next(it) : s.skins.erase(it);
    s.CollectTrails();
}

void SceneRenderer::Impl::CollectTrails() {
    std::erase_if(trails, [](const auto& entry) { return !entry.second.renderer; });
    // The stream is shared by all trails, so it goes with the last of them; DrawTrail makes it
    // again when needed.
    if (trails.empty()) trailStream.reset();
}

void SceneRenderer::Impl::DrawCamera(const Camera& camera, Framebuffer& screen, UiRenderer* ui) {
    if (!camera.Owner()) return;
    // A NaN fails these comparisons too, so it counts as invalid. An orthographic camera may have
    // a near plane at or behind itself, while a perspective one needs it in front and an angle
    // between 0 and 180 degrees.
    const bool validLens = std::isfinite(camera.nearClipPlane) && std::isfinite(camera.farClipPlane) &&
                           camera.farClipPlane > camera.nearClipPlane &&
                           (camera.orthographic ? std::isfinite(camera.orthographicSize) && camera.orthographicSize > 0
                                                : camera.nearClipPlane > 0 && camera.fieldOfView > 0 &&
                                                      camera.fieldOfView < 180);
    const Matrix4x4 viewProj = ViewProjection(camera);
    // Even a valid lens can give a matrix that is not finite, for example through the camera's own
    // transform.
    if (!validLens || !Finite(viewProj)) {
        Log::ErrorOnce(Format("camera '{0}': its projection cannot be drawn", camera.Owner()->Path()));
        return;
    }
    // A camera with a target texture draws into that texture's framebuffer, the others into the
    // one the caller passed.
    Framebuffer* target = camera.targetTexture ? textures.TargetFor(camera.targetTexture.Get()) : &screen;
    if (!target || target->Id() == 0) return;

    // A value that is not finite becomes 0, which keeps it out of the integer conversion below.
    const auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    const float x0 = clamp01(camera.rect.x), y0 = clamp01(camera.rect.y);
    const float x1 = clamp01(camera.rect.x + camera.rect.width), y1 = clamp01(camera.rect.y + camera.rect.height);
    const int vx = static_cast<int>(std::lround(x0 * target->Width()));
    const int vy = static_cast<int>(std::lround(y0 * target->Height()));
    // The edges are rounded, not the sizes, so neighbouring views meet without a gap or overlap.
    // On a target 101 pixels wide, the halves split at lround(50.5) = 51: the left takes 51 pixels
    // from 0 and the right 50 from 51.
    const int vw = static_cast<int>(std::lround(x1 * target->Width())) - vx;
    const int vh = static_cast<int>(std::lround(y1 * target->Height())) - vy;
    if (vw <= 0 || vh <= 0) return;

    const Transform& pose = *camera.transform();
    // The eye of an orthographic camera sits far behind it, so faces turn toward its view.
    const Vector3 eye = camera.orthographic ? pose.position() - pose.Forward() * 1.0e5f : pose.position();
    // Meshes are uploaded and textures made in here, so this has to come before the target is
    // bound.
    Gather(camera, viewProj, eye);

    target->Bind();
    glViewport(vx, vy, vw, vh);
    // glClear ignores the viewport but obeys the scissor; without it, a camera with a partial
    // rectangle would wipe the whole target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    // glClear also obeys the write masks, so a mask left off by earlier drawing would keep the old
    // depth or colour.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The stencil marks where a pressed shadow has darkened already; it is cleared with the rest.
    glStencilMask(0xFF);
    glClearStencil(0);
    GLbitfield clear = GL_STENCIL_BUFFER_BIT;
    switch (camera.clearFlags) {
    case CameraClearFlags::Skybox: {
        // The sky is no geometry here: the background is filled with the base colour of the skybox
        // material, or with the camera's background colour when there is none.
        const Ref<Material> sky = RenderSettings::skybox();
        const Color c = sky ? BaseColor(sky.Get()) : camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        break;
    }
    case CameraClearFlags::SolidColor: {
        const Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        break;
    }
    case CameraClearFlags::Depth: clear |= GL_DEPTH_BUFFER_BIT; break;
    // The remaining flags keep colour and depth, so this camera draws over what is there with its
    // depth still in force.
    default: break;
    }
    glClear(clear);
    glDisable(GL_SCISSOR_TEST);

    // From here on each program counts as not yet loaded for this pass, so Use sends the new
    // camera and lights.
    ++pass.serial;
    pass.viewProj = viewProj;
    pass.eye = eye;
    GatherLights();
    // Text and UI drawing may have changed the program in use since the last pass, so the record
    // is dropped and the first Use binds afresh.
    current = -1;
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface drawn again at the same place still shows over the first
    // one.
    glDepthFunc(GL_LEQUAL);
    // Both sides of a face are drawn; the fragment shader turns the normal toward the eye to light
    // the back.
    glDisable(GL_CULL_FACE);

    // Opaque items come first and write depth, so that the blended ones after them are hidden
    // where something solid stands in front.
    SetBlend(Blend::Opaque);
    for (const Item& item : opaque) Draw(item);
    for (const Item& item : blended) {
        SetBlend(item.look.blend);
        Draw(item);
    }
    // trailSurfaces runs parallel to trailsSeen, and Gather has already created the state looked
    // up here.
    for (size_t i = 0; i < trailsSeen.size(); ++i)
        DrawTrail(*trailsSeen[i], trails[trailsSeen[i]->InstanceId()], trailSurfaces[i], eye);
    // The bindings are cleared and the opaque state restored, so that what draws next does not
    // inherit blending, the stencil test or a vertex array.
    current = -1;
    SetBlend(Blend::Opaque);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    if (texts) {
        texts->Draw(camera, viewProj, eye, vw, vh);
        stats.drawCalls += texts->stats().drawCalls;
        // Each glyph is a quad of two triangles.
        stats.triangles += texts->stats().glyphs * 2;
    }

#ifdef ORV3_HAS_UI_RENDERER
    // The UI comes last in the pass and so lies over the scene and the text of this camera.
    if (ui) ui->RenderForCamera(camera, viewProj, vw, vh);
#else
    (void)ui;
#endif
}

void SceneRenderer::Impl::Gather(const Camera& camera, const Matrix4x4& viewProj, Vector3 eye) {
    // Clearing keeps the capacity, so once the lists have grown, a pass of the same size allocates
    // nothing for them.
    opaque.clear();
    blended.clear();
    trailsSeen.clear();
    trailSurfaces.clear();
    bones.clear();
    int order = 0;
    for (const Ref<Renderer>& ref : Renderer::Live()) {
        const Renderer* renderer = ref.Get();
        if (!renderer || !renderer->IsVisible() || !renderer->Owner()) continue;
        // Each layer is one bit of the mask; a renderer whose bit is off is skipped before any
        // work is done for it.
        if ((camera.cullingMask & LayerMask::Bit(renderer->Owner()->layer)) == 0) continue;
        // Trails have no mesh and would be refused by ItemOf, so they take their own path. They
        // are not tested against the view, and points are added when a camera's pass gathers the
        // trail.
        if (const auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
            Trail& state = trails[trail->InstanceId()];
            UpdateTrail(*trail, state);
            trailsSeen.push_back(trail);
            trailSurfaces.push_back(SurfaceOf(trail->sharedMaterial().Get()));
            continue;
        }
        Item item{};
        // Numbers are also used up by items that are then refused; the gaps do no harm because
        // only the order counts.
        item.order = order++;
        if (!ItemOf(*renderer, viewProj, eye, item)) continue;
        (item.look.blend == Blend::Opaque ? opaque : blended).push_back(item);
    }
    // Far to near, ties in creation order.
    std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) {
        // std::sort is not stable, so the order number settles equal distances; without it
        // overlapping surfaces could swap between frames.
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
}

// Fills the item and returns true when there is something to draw. The tests go from cheap to
// costly, and the mesh upload and the textures come after the view test, so a mesh is not uploaded
// before it first comes into view.
bool SceneRenderer::Impl::ItemOf(const Renderer& renderer, const Matrix4x4& viewProj, Vector3 eye, Item& item) {
    const Mesh* mesh = nullptr;
    const Matrix4x4 own = renderer.Owner()->transform()->localToWorldMatrix();
    item.model = own;
    if (const auto* plain = dynamic_cast<const MeshRenderer*>(&renderer)) {
        mesh = plain->sharedMesh.Get();
    } else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        mesh = skinned->sharedMesh.Get();
        if (mesh) item.model = SkinModel(*skinned, *mesh, own, item);
    }
    // A matrix with a NaN or infinity would spoil the view test and the sorting by distance, so
    // the item is dropped here.
    if (!mesh || mesh->TriangleCount() == 0 || !Finite(item.model)) return false;
    const Ref<Material> material = renderer.sharedMaterial();
    item.material = material.Get();
    item.look = LookOf(item.material);
    // A pressed shadow falls outside its body's box.
    if (!item.look.flatten && OutsideView(viewProj * item.model, mesh->bounds())) return false;
    item.mesh = &meshes.Get(*mesh);
    if (item.mesh->vertexCount == 0) return false;
    item.renderer = &renderer;
    item.surface = SurfaceOf(item.material);
    const Vector3 centre = item.model.MultiplyPoint3x4(mesh->bounds().center);
    // The squared distance is enough for sorting: items 5 and 10 units away give 25 and 100, in
    // the same order as the distances.
    item.distance = (centre - eye).SqrMagnitude();
    return true;
}

// Returns the matrix that stands for the whole part in culling and sorting. When the mesh gives
// one bind pose for each bone, it also adds the bone matrices to `bones` and records their range
// in the item.
Matrix4x4 SceneRenderer::Impl::SkinModel(const SkinnedMeshRenderer& renderer, const Mesh& mesh, const Matrix4x4& own,
                                         Item& item) {
    const std::vector<Ref<Transform>>& boneList = renderer.bones();
    size_t index = 0;
    while (index < boneList.size() && !boneList[index]) ++index;
    // With no live bone to follow, the part is drawn at its own transform as a rigid mesh.
    if (index == boneList.size()) return own;
    const Transform& bone = *boneList[index];
    const Matrix4x4 boneNow = bone.localToWorldMatrix();
    if (mesh.bindposes().size() == boneList.size()) {
        // Each vertex follows its nearest bone; a missing bone's vertices follow the first.
        const Matrix4x4 first = boneNow * mesh.bindposes()[index];
        item.firstBone = static_cast<int>(bones.size());
        // The same cap as in MeshCache::BuildVertices, so a bone index stored in a vertex has its
        // matrix here; uBones in the shader has room for just as many.
        item.boneCount = static_cast<int>(std::min<size_t>(boneList.size(), MeshCache::kMaxBones));
        for (int i = 0; i < item.boneCount; ++i) {
            const Transform* each = boneList[static_cast<size_t>(i)].Get();
            bones.push_back(each ? each->localToWorldMatrix() * mesh.bindposes()[static_cast<size_t>(i)] : first);
            // One broken bone falls back to the first, so the rest of the part still draws; if the
            // first is broken as well, ItemOf drops the part by the returned matrix.
            if (!Finite(bones.back())) bones.back() = first;
        }
        return first;
    }
    // No pose from the mesh: the whole part follows its first bone from the pose it is first
    // seen in.
    Skin& skin = skins[renderer.InstanceId()];
    // The pose is taken again when the followed bone or the mesh changes, since the old offset
    // belongs to the former pair.
    if (!skin.renderer || skin.bone != bone.InstanceId() || skin.mesh != mesh.InstanceId()) {
        skin.renderer = Ref<Component>(const_cast<SkinnedMeshRenderer*>(&renderer));
        skin.bone = bone.InstanceId();
        skin.mesh = mesh.InstanceId();
        // This is the part's pose seen from the bone, so at this moment bone times bind gives back
        // the part's own matrix. With the part at x = 3 and the bone at x = 1 the offset is 2;
        // when the bone moves to x = 5, the part is drawn at x = 7.
        skin.bind = boneNow.Inverse() * own;
    }
    return boneNow * skin.bind;
}

// Runs once for each pass, before any draw, because the light counts also choose the shader
// variant.
void SceneRenderer::Impl::GatherLights() {
    pass.ambient = RenderSettings::ambientLight();
    int dirs = 0, points = 0;
    for (const Ref<Light>& ref : Light::Live()) {
        const Light* light = ref.Get();
        // Written as a negated comparison so that a NaN intensity is refused along with zero and
        // negative ones.
        if (!light || !light->Owner() || !(light->intensity > 0) || !std::isfinite(light->intensity)) continue;
        const Transform& pose = *light->transform();
        const Color c = light->color * light->intensity;
        if (light->type == LightType::Directional) {
            if (dirs == kMaxDirectional) continue;
            const Vector3 d = pose.Forward();
            // The direction in which the light travels; the shader negates it to get the way
            // toward the light.
            const float v[6] = {d.x, d.y, d.z, c.r, c.g, c.b};
            std::copy(v, v + 3, pass.dirDir + dirs * 3);
            std::copy(v + 3, v + 6, pass.dirCol + dirs * 3);
            ++dirs;
        } else {
            // Each light that is not directional is treated as a point light, its position taken
            // and its direction ignored.
            if (points == kMaxPoint) continue;
            const Vector3 p = pose.position();
            const float v[6] = {p.x, p.y, p.z, c.r, c.g, c.b};
            std::copy(v, v + 3, pass.pointPos + points * 3);
            std::copy(v + 3, v + 6, pass.pointCol + points * 3);
            ++points;
        }
    }
    pass.dirs = dirs;
    pass.points = points;
    // Shadows fall along the first sun, never flatter than a quarter of the way down.
    Vector3 fall = dirs ? Vector3(pass.dirDir[0], pass.dirDir[1], pass.dirDir[2]) : Vector3(0, -1, 0);
    // The negation also catches a NaN and a sun shining upward. A direction (0.9, -0.1, 0.4)
    // becomes (0.9, -0.25, 0.4): a point at height 2.035 then slides 8 times that, 7.2 units along
    // x, instead of 20 times.
    if (!(fall.y < -0.25f)) fall = Vector3(fall.x, -0.25f, fall.z);
    pass.fall = fall;
}

// Makes the variant's program current and returns it with the pass's values loaded, so callers set
// their own uniforms after this call. Lookup is a plain scan over the programs built so far.
const SceneRenderer::Impl::Program& SceneRenderer::Impl::Use(const Variant& variant) {
    int index = -1;
    for (size_t i = 0; i < programs.size() && index < 0; ++i)
        if (programs[i].variant == variant) index = static_cast<int>(i);
    if (index < 0) {
        // The version line has to come first, so the definitions follow it and the shared source
        // comes last. A lit draw under one sun and two point lights gets LIT 1, DIRS 1 and POINTS
        // 2, and its loops have exactly those lengths.
        const std::string defines = Format("#version 330 core\n#define LIT {0}\n#define DIRS {1}\n#define POINTS {2}\n"
                                           "#define PRINTS {3}\n#define MULTIPLY {4}\n",
                                           variant.lit ? 1 : 0, variant.dirs, variant.points, variant.prints,
                                           variant.multiply ? 1 : 0);
        const std::string fragment = defines + kFragmentSource;
        Program program;
        program.variant = variant;
        program.id = BuildProgram("scene renderer", kVertexSource, fragment.c_str());
        // A uniform compiled out of the variant gives location -1, which glUniform calls ignore,
        // so no variant needs a special case below.
        const auto at = [&program](const char* name) { return glGetUniformLocation(program.id, name); };
        program.u = {at("uModel"),    at("uViewProj"),  at("uNormalMat"), at("uTexST"),    at("uColor"),
                     at("uAmbient"),  at("uEye"),       at("uDirDir"),    at("uDirCol"),   at("uPointPos"),
                     at("uPointCol"), at("uPrintRect"), at("uFlatten"),   at("uFlatDir"),  at("uBoneCount"),
                     at("uBones")};
        // glUniform writes to the program in use, so it must be bound before the samplers get
        // their units: 0 for the main texture, 1 and 2 for the prints.
        glUseProgram(program.id);
        glUniform1i(at("uTex"), 0);
        glUniform1i(at("uPrint0"), 1);
        glUniform1i(at("uPrint1"), 2);
        programs.push_back(program);
        index = static_cast<int>(programs.size()) - 1;
        // The new program is bound already; forgetting the index just lets the common path below
        // bind and record it.
        current = -1;
    }
    Program& program = programs[static_cast<size_t>(index)];
    if (current != index) {
        glUseProgram(program.id);
        current = index;
    }
    // Once per program and pass is enough, since the values stay in the program while others are
    // used in between.
    if (program.pass != pass.serial) {
        program.pass = pass.serial;
        glUniformMatrix4fv(program.u.viewProj, 1, GL_FALSE, &pass.viewProj.m00);
        glUniform3f(program.u.flatDir, pass.fall.x, pass.fall.y, pass.fall.z);
        // An unlit program has no eye or light uniforms, so nothing is sent for them.
        if (variant.lit) {
            glUniform3f(program.u.eye, pass.eye.x, pass.eye.y, pass.eye.z);
            glUniform3f(program.u.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
            if (variant.dirs) {
                glUniform3fv(program.u.dirDir, variant.dirs, pass.dirDir);
                glUniform3fv(program.u.dirCol, variant.dirs, pass.dirCol);
            }
            if (variant.points) {
                glUniform3fv(program.u.pointPos, variant.points, pass.pointPos);
                glUniform3fv(program.u.pointCol, variant.points, pass.pointCol);
            }
        }
    }
    return program;
}

// Sets blending and depth writing together. Depth writing must be on again before the next clear,
// which is why the opaque case restores it.
void SceneRenderer::Impl::SetBlend(Blend blend) {
    switch (blend) {
    case Blend::Opaque:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        return;
    // Alpha has factors of its own so that coverage adds up in the target: 0.5 over 0.5 gives 0.5
    // + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    case Blend::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    // Adds the colour weighted by its alpha and leaves the target's alpha as it was.
    case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    // The result is source times target, so 0.5 over 0.8 gives 0.4; the target's alpha stays. The
    // shader has already mixed the colour toward white by its alpha, as this mode does not read
    // it.
    case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
    glEnable(GL_BLEND);
    // Blended surfaces are still tested against depth but do not write it, so one does not cut out
    // another drawn after it.
    glDepthMask(GL_FALSE);
}

SceneRenderer::Impl::Surface SceneRenderer::Impl::SurfaceOf(const Material* material) {
    // The starting point for whatever is missing: the base colour on a white texture, with scale
    // 1, offset 0 and no prints.
    Surface out{BaseColor(material), textures.White(), {1, 1, 0, 0}, 0, {}, {}};
    if (!material) return out;
    const Ref<Asset> main = material->GetTexture("_MainTex");
    // A main texture that is missing, or neither an image nor a render texture, leaves the white
    // one in place.
    if (const auto* image = dynamic_cast<const Texture2D*>(main.Get()))
        out.texture = textures.Get(image);
    else if (const auto* target = dynamic_cast<const RenderTexture*>(main.Get()))
        out.texture = textures.Get(target);
    // Scale and offset would change nothing on a plain white texture, so they are read just for a
    // real one.
    if (out.texture != textures.White()) {
        const Vector2 scale = material->GetTextureScale("_MainTex"), offset = material->GetTextureOffset("_MainTex");
        const float st[4] = {scale.x, scale.y, offset.x, offset.y};
        std::copy(st, st + 4, out.st);
    }
    // A uniform's name and number, drawn into render textures, print on its back: the name
    // across the top, the number below it (box coordinates of the part's bounds).
    static constexpr struct {
        const char* property;
        // Left, bottom, right, top. The shader maps this range to 0..1 over the print: height 0.83
        // lies halfway between 0.74 and 0.92 and reads the middle of the name.
        float rect[4];
    } kPrints[] = {{"_SubTex2", {0.1f, 0.74f, 0.9f, 0.92f}}, {"_SubTex1", {0.25f, 0.28f, 0.75f, 0.7f}}};
    const Shader* shader = material->shader().Get();
    if (!shader || !Has(shader->Name(), "Uniform")) return out;
    for (const auto& print : kPrints) {
        const auto* target = dynamic_cast<const RenderTexture*>(material->GetTexture(print.property).Get());
        // Prints found are packed from slot 0: with the name missing, the number takes the first
        // slot together with its own rectangle, so the count alone tells the shader what to draw.
        if (!target) continue;
        out.printTextures[out.prints] = textures.Get(target);
        std::copy(print.rect, print.rect + 4, out.printRects + out.prints * 4);
        ++out.prints;
    }
    return out;
}

void SceneRenderer::Impl::BindSurface(const Program& program, const Surface& surface) {
    glUniform4f(program.u.color, surface.color.r, surface.color.g, surface.color.b, surface.color.a);
    glUniform4fv(program.u.texST, 1, surface.st);
    // Goes to unit 0, which must be the active one on entry; DrawCamera selects it, and the line
    // after the loop restores it for the next call.
    glBindTexture(GL_TEXTURE_2D, surface.texture);
    for (int i = 0; i < program.variant.prints; ++i) {
        glActiveTexture(GL_TEXTURE1 + i);
        glBindTexture(GL_TEXTURE_2D, surface.printTextures[i]);
    }
    glActiveTexture(GL_TEXTURE0);
    if (program.variant.prints) glUniform4fv(program.u.printRect, program.variant.prints, surface.printRects);
}

void SceneRenderer::Impl::Draw(const Item& item) {
    Variant variant;
    variant.lit = item.look.lit;
    variant.multiply = item.look.blend == Blend::Multiply;
    variant.prints = item.surface.prints;
    // An unlit draw keeps both counts at 0, so unlit materials share one program however many
    // lights the scene has.
    if (variant.lit) {
        variant.dirs = pass.dirs;
        variant.points = pass.points;
    }
    const Program& program = Use(variant);
    glUniformMatrix4fv(program.u.model, 1, GL_FALSE, &item.model.m00);
    // The normal matrix takes an inverse, so unlit draws go without it. With bones the vertex
    // shader uses the bone's matrix for normals instead.
    if (variant.lit) {
        float normal[9];
        NormalMatrix(item.model, normal);
        glUniformMatrix3fv(program.u.normalMat, 1, GL_FALSE, normal);
    }
    // Sent even when 0, because the program is shared and would otherwise keep the bone count of
    // the item drawn before; the same goes for the flatten flag below.
    glUniform1i(program.u.boneCount, item.boneCount);
    if (item.boneCount)
        glUniformMatrix4fv(program.u.bones, item.boneCount, GL_FALSE, &bones[static_cast<size_t>(item.firstBone)].m00);
    glUniform1i(program.u.flatten, item.look.flatten ? 1 : 0);
    if (item.look.flatten) {
        // Once a pixel, however many faces and figures overlap there.
        glEnable(GL_STENCIL_TEST);
        // The pass cleared the stencil to 0. The first shadow fragment that passes the depth test
        // writes 1, and later ones fail there. Without this, two overlapping faces that each
        // darken by 0.5 would leave 0.25 of the light instead of 0.5.
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        // Other items must neither be held back by the marks nor change them.
        glDisable(GL_STENCIL_TEST);
    }
    BindSurface(program, item.surface);
    glBindVertexArray(item.mesh->vao);
    glDrawArrays(GL_TRIANGLES, 0, item.mesh->vertexCount);
    ++stats.drawCalls;
    stats.triangles += item.mesh->vertexCount / 3;
}

// Brings the stored points up to date: expired ones go, and the current position is added if it
// has moved far enough. This happens at most once a frame, however many cameras gather the trail.
void SceneRenderer::Impl::UpdateTrail(const TrailRenderer& trail, Trail& state) {
    if (state.frame == Time::FrameCount() && state.renderer) return;
    // A fresh state adopts the current clear count, so clears made before the trail was first seen
    // do not count as new ones.
    if (!state.renderer) {
        state.renderer = Ref<Component>(const_cast<TrailRenderer*>(&trail));
        state.clears = trail.ClearCount();
        state.points.reserve(kMaxTrailPoints);
    }
    state.frame = Time::FrameCount();
    if (state.clears != trail.ClearCount()) {
        state.clears = trail.ClearCount();
        state.points.clear();
    }
    const float now = Time::GameTime();
    // A lifetime that is not finite counts as 0, and with that no point is added below.
    const float life = std::isfinite(trail.time) ? trail.time : 0.0f;
    // Points are stored in time order, so the expired ones form the front. With a life of 0.5 at
    // time 10, points from 9.3 and 9.4 go and one from 9.6 stays.
    size_t old = 0;
    while (old < state.points.size() && now - state.points[old].time > life) ++old;
    state.points.erase(state.points.begin(), state.points.begin() + static_cast<long>(old));
    const Vector3 at = trail.Owner()->transform()->position();
    const bool finite = std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z);
    if (!trail.emitting || !finite || life <= 0) return;
    // Points too close together would give the ribbon no reliable direction and use up the limit
    // while the emitter stands still.
    if (!state.points.empty() && (state.points.back().position - at).Magnitude() < kTrailStep) return;
    // At the limit the oldest point makes room, so a fast trail gets shorter instead of growing
    // without bound.
    if (state.points.size() == static_cast<size_t>(kMaxTrailPoints)) state.points.erase(state.points.begin());
    state.points.push_back({at, now});
}

// Builds a ribbon of two vertices per point, turned toward the eye, and draws it as one triangle
// strip. It is rebuilt for each camera, because its orientation depends on the eye.
void SceneRenderer::Impl::DrawTrail(const TrailRenderer& trail, Trail& state, const Surface& surface, Vector3 eye) {
    const size_t n = state.points.size();
    // A single point has no direction, and the lookup of neighbours below needs at least two.
    if (n < 2) return;
    const float now = Time::GameTime();
    const float life = trail.time;
    trailScratch.clear();
    for (size_t i = 0; i < n; ++i) {
        const Vector3 p = state.points[i].position;
        // Each point looks toward the next one; the last has none and uses the step that led to
        // it.
        const Vector3 along = state.points[i == n - 1 ? i : i + 1].position - state.points[i == n - 1 ? i - 1 : i].position;
        // Perpendicular both to the path and to the line of sight, so the ribbon shows its full
        // width to the eye.
        Vector3 side = Vector3::Cross(along, eye - p);
        const float length = side.Magnitude();
        // Seen exactly end on, or between two equal points, the cross product vanishes; the ribbon
        // then has no width there instead of a division by zero.
        side = length > 1e-9f ? side / length : Vector3(0, 0, 0);
        // Narrows with age to nothing at the tail.
        const float fade = std::clamp(1.0f - (now - state.points[i].time) / life, 0.0f, 1.0f);
        const Vector3 half = side * (kTrailWidth * 0.5f * fade);
        for (const Vector3& v : {p - half, p + half}) {
            // The fade doubles as the texture's u coordinate, 1 for a new point and toward 0 at
            // the tail. The zero normal does no harm, as trails are drawn unlit.
            const float vertex[MeshCache::kStride] = {v.x, v.y, v.z, 0, 0, 0, fade, 0, 0};
            trailScratch.insert(trailScratch.end(), vertex, vertex + MeshCache::kStride);
        }
    }
    // The stream shares the mesh layout, so trails use the same vertex shader; it is sized for 4 *
    // 257 * 2 = 2056 vertices, or four full trails.
    if (!trailStream)
        trailStream = std::make_unique<StreamBuffer>(MeshCache::kStride * sizeof(float), 4 * (kMaxTrailPoints + 1) * 2,
                                                     &MeshCache::SetVertexLayout);
    const GLsizei count = static_cast<GLsizei>(n * 2);
    const int first = trailStream->Append(trailScratch.data(), count);
    const Ref<Material> material = trail.sharedMaterial();
    const Look look = LookOf(material.Get());
    // A ribbon whose material looks opaque is blended by alpha, so a trail does not write depth in
    // any mode.
    SetBlend(look.blend == Blend::Opaque ? Blend::Alpha : look.blend);
    Variant variant;
    variant.multiply = look.blend == Blend::Multiply;
    variant.prints = surface.prints;
    const Program& program = Use(variant);
    // The points are stored in world space already. The matrix, bone count and flatten flag are
    // still sent, because an item drawn with the same program may have left others in it.
    const Matrix4x4 identity;
    glUniformMatrix4fv(program.u.model, 1, GL_FALSE, &identity.m00);
    glUniform1i(program.u.boneCount, 0);
    glUniform1i(program.u.flatten, 0);
    glDisable(GL_STENCIL_TEST);
    BindSurface(program, surface);
    glBindVertexArray(trailStream->Vao());
    glDrawArrays(GL_TRIANGLE_STRIP, first, count);
    ++stats.drawCalls;
    // In a strip each vertex after the first two adds a triangle: 3 points give 6 vertices and 4
    // triangles.
    stats.triangles += count - 2;
}

} // namespace engine::window
