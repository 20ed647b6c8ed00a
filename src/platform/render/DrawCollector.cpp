/*
 * Walks the renderers registered with the render system and appends a draw instance for what one
 * view can see of them. Each pass filters by layer and subtree first, then builds a world matrix
 * and a batch key and hands both to the shared draw list, which culls by bounding sphere. The list
 * must already have been begun with its view, because layer mask, facing and screen size are read
 * from it here. Sorting and batching wait for the list's Finish.
 */
#include "platform/render/DrawCollector.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSprite.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace platform {

namespace {
// Parts whose radius spans less than this share of half the view height draw their coarse cut
// (about 11 pixels at 720 lines), where the few extra corners on the outline do not show.
constexpr float kCoarseBelowScreenFraction = 0.03f;

// The longest basis column is the strongest stretch, so a bounding radius times it still covers an
// unevenly scaled part: scales 1, 3 and 2 give 3. Lengths also drop the sign of a mirroring scale.
float MaxScale(const Matrix4& m) {
    return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}
// Rim strength travels in the rim colour's alpha and is multiplied in here, which frees the fourth
// component for the power. A negative outline width becomes 0, meaning none, and the rim power is
// held at 0.01 or more.
DrawInstance InstanceOf(const Material& m, const Matrix4& matrix) {
    const Color& rim = m.rimColor;
    return {matrix,
            m.color,
            m.emission,
            {m.mainTextureOffset.x, m.mainTextureOffset.y, m.mainTextureScale.x, m.mainTextureScale.y},
            {m.outlineColor.r, m.outlineColor.g, m.outlineColor.b, std::max(m.outlineWidth, 0.0f)},
            {rim.r * rim.a, rim.g * rim.a, rim.b * rim.a, std::max(m.rimPower, 0.01f)}};
}
Color Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

// The layer number picks one bit of the mask, so layer 5 is tested against 32. When the view names
// a root, objects outside that subtree are dropped as well.
bool DrawCollector::InView(const Component& c) const {
    const int layer = c.gameObject()->layer();
    const Transform* root = out_.view().onlyUnder;
    return (out_.view().cullingMask & (1 << layer)) != 0 && (!root || c.transform()->IsChildOf(*root));
}

// Takes the view's rotation rather than the direction to the eye, so the quads of a view all lie
// parallel to its image plane. The scale applies first, in the quad's own axes.
Matrix4 DrawCollector::Facing(const Vector3& position, const Vector3& scale) const {
    return glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(out_.view().rotation) *
           glm::scale(Matrix4(1.0f), scale);
}

void DrawCollector::Meshes(bool castersOnly) {
    for (MeshRenderer* r : system_.All<MeshRenderer>()) {
        if (!InView(*r) || (castersOnly && !r->castShadows)) continue;
        const Model* model = r->model();
        if (!model) continue;
        const Matrix4& world = r->transform()->localToWorldMatrix();
        for (const ModelPart& part : model->parts) {
            const Material* m = r->MaterialFor(part.slot);
            // A slot without a material leaves its part undrawn, and see-through parts cast no
            // shadow.
            if (!m || (castersOnly && m->renderMode == RenderMode::Transparent)) continue;
            const Matrix4 matrix = world * part.local;
            // The bounds go through the object's matrix alone, without part.local, so a part's
            // centre and radius must be given in the model's space.
            const Vector3 centre = Vector3(world * Vector4(part.boundsCenter, 1));
            const float radius = part.boundsRadius * MaxScale(world);
            const bool transparent = m->renderMode == RenderMode::Transparent;
            // Shadow maps blur outlines anyway, so casters always take the cheaper cut. See-through
            // parts keep the fine one: their far-to-near order merges neighbours of one mesh only.
            const bool small = out_.view().ScreenFraction(centre, radius) < kCoarseBelowScreenFraction;
            const bool coarse = part.coarse && !transparent && (castersOnly || small);
            // The chosen mesh is part of the key, so the fine and coarse cuts of one part end up
            // in separate batches.
            const DrawKey key{coarse ? part.coarse : part.mesh, system_.TextureIndex(m->texture), true,
                              transparent};
            out_.Add(key, InstanceOf(*m, matrix), centre, radius);
        }
    }
}

void DrawCollector::Sprites() {
    const Mesh* quad = &ModelLibrary::Quad();
    for (SpriteRenderer* s : system_.All<SpriteRenderer>()) {
        if (!InView(*s)) continue;
        const Transform* t = s->transform();
        const Vector3 scale = t->lossyScale() * Vector3(s->size, 1);
        // The pivot moves the quad so that its pivot point sits on the object.
        const Vector3 shift{(0.5f - s->pivot.x), (0.5f - s->pivot.y), 0};
        // A billboard keeps only the object's position and scale; otherwise the full matrix
        // applies, rotation included.
        Matrix4 m = s->billboard ? Facing(t->position(), scale)
                                 : t->localToWorldMatrix() * glm::scale(Matrix4(1.0f), Vector3(s->size, 1));
        // Multiplied on the right, the shift counts in quad units and grows with the size: pivot
        // (0.5, 0) gives a shift of (0, 0.5), which lifts a sprite of height 2 by 1.
        m = m * glm::translate(Matrix4(1.0f), shift);
        const DrawKey key{quad, system_.TextureIndex(s->sprite), false, true};
        // After the shift the last column is the quad's centre, used for culling and depth. The
        // longest side serves as radius: a 2 by 1 quad reaches about 1.12 from its centre, well
        // inside 2.
        out_.Add(key, {m, s->color, {0, 0, 0, 1}, {0, 0, 1, 1}}, Vector3(m[3]), MaxScale(m), s->sortingOrder);
    }
}

void DrawCollector::Texts() {
    const GlyphAtlas* atlas = GlyphAtlas::Get();
    if (!atlas) return;
    const Mesh* quad = &ModelLibrary::Quad();
    const DrawKey key{quad, system_.TextureIndex(GlyphAtlas::kTextureKey), false, true};
    for (TextMesh* text : system_.All<TextMesh>()) {
        if (!InView(*text) || text->text.empty()) continue;
        const Vector3 origin = text->transform()->position();
        // World units per atlas unit: size 2 with a line height of 40 and no object scale gives
        // 0.05. The vertical scale serves both axes, so glyphs keep their proportions.
        const float scale = text->size / atlas->lineHeight() * text->transform()->lossyScale().y;
        // One rough sphere decides for the whole text before it is decoded; its glyphs are then
        // added without a test of their own.
        if (!out_.view().Sees(
                origin, scale * atlas->lineHeight() * 8 + text->size * static_cast<float>(text->text.size())))
            continue;
        const std::vector<std::uint32_t> chars = GlyphAtlas::Decode(text->text);
        const float lines = 1.0f + static_cast<float>(std::count(chars.begin(), chars.end(), '\n'));
        // Pen starts on the first baseline, with the block centred vertically on the object.
        float penY = (lines * atlas->lineHeight()) * 0.5f - atlas->ascent();
        // The bound includes chars.size() so that a trailing line break still yields an empty last
        // line. For "ab" plus a break, start runs 0, 3, 4 and the loop ends.
        for (std::size_t start = 0; start <= chars.size();) {
            std::size_t end = start;
            float width = 0;
            while (end < chars.size() && chars[end] != '\n') width += atlas->Find(chars[end++]).advance;
            float penX = text->alignment == TextAlignment::Left     ? 0
                         : text->alignment == TextAlignment::Center ? -width / 2
                                                                    : -width;
            for (std::size_t i = start; i < end; ++i) {
                const GlyphAtlas::Glyph& g = atlas->Find(chars[i]);
                // Glyphs without an area, such as a space, draw nothing but still move the pen.
                if (g.size.x > 0 && g.size.y > 0) {
                    const Vector3 centre{(penX + g.offset.x + g.size.x / 2) * scale,
                                         (penY + g.offset.y + g.size.y / 2) * scale, 0};
                    // Read from the right: the quad takes the glyph's size and its place in the
                    // block, both in atlas units, and Facing then scales, turns and moves it to
                    // the object.
                    const Matrix4 m = Facing(origin, Vector3(scale, scale, 1)) *
                                      glm::translate(Matrix4(1.0f), centre / scale) *
                                      glm::scale(Matrix4(1.0f), Vector3(g.size, 1));
                    // Every glyph passes the text's origin for depth, so creation order decides
                    // among them and the glyphs of one text stay neighbours in one batch.
                    out_.AddUnculled(key, {m, text->color, {0, 0, 0, 1}, g.uvRect}, origin,
                                     text->sortingOrder);
                }
                penX += g.advance;
            }
            penY -= atlas->lineHeight();
            start = end + 1;
        }
    }
}

void DrawCollector::Lines() {
    const Mesh* quad = &ModelLibrary::Quad();
    const DrawKey key{quad, 0, false, true};
    for (LineRenderer* line : system_.All<LineRenderer>()) {
        if (!InView(*line) || line->positions.size() < 2) continue;
        const std::vector<Vector3> points = line->WorldPositions();
        const float segments = static_cast<float>(points.size() - 1);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector3 a = points[i], b = points[i + 1], mid = (a + b) * 0.5f;
            // Sampled at the segment's middle: four points make three segments with t of 1/6, 1/2
            // and 5/6. Width and colour are constant within a segment, so a taper advances in
            // steps.
            const float t = (static_cast<float>(i) + 0.5f) / segments;
            const float width = line->startWidth + (line->endWidth - line->startWidth) * t;
            // An orthographic view looks along one direction everywhere; in perspective the
            // direction to the eye differs per segment.
            const Vector3 toEye =
                out_.view().orthographic ? -out_.view().forward() : out_.view().position - mid;
            Vector3 side = glm::cross(b - a, toEye);
            // The cross product vanishes when the segment points straight at the eye or has no
            // length, and normalizing it would divide by zero.
            if (glm::length(side) < 1e-6f || glm::length(b - a) < 1e-6f) continue;
            side = glm::normalize(side) * width;
            Matrix4 m(1.0f);
            // The columns are left unnormalized on purpose: x carries the full segment and y the
            // full width, so the quad centred on mid spans from a to b.
            m[0] = Vector4(b - a, 0);
            m[1] = Vector4(side, 0);
            m[2] = Vector4(glm::normalize(glm::cross(b - a, side)), 0);
            m[3] = Vector4(mid, 1);
            const Color c{line->startColor.r + (line->endColor.r - line->startColor.r) * t,
                          line->startColor.g + (line->endColor.g - line->startColor.g) * t,
                          line->startColor.b + (line->endColor.b - line->startColor.b) * t,
                          line->startColor.a + (line->endColor.a - line->startColor.a) * t};
            out_.Add(key, {m, c, {0, 0, 0, 1}, {0, 0, 1, 1}}, mid, glm::length(b - a) * 0.5f + width);
        }
    }
}

void DrawCollector::Particles() {
    const Mesh* quad = &ModelLibrary::Quad();
    for (ParticleSystem* ps : system_.All<ParticleSystem>()) {
        if (!InView(*ps) || ps->particles().empty()) continue;
        const Material& m = ps->material;
        static const std::string kSpot = ParticleSprite::kTextureKey;
        const std::string& picture = m.texture.empty() ? kSpot : m.texture;  // no copy per frame
        // One key serves the whole system. Its material decides whether the particles join the
        // opaque batches or the sorted, blended ones.
        const DrawKey key{quad, system_.TextureIndex(picture), false,
                          m.renderMode == RenderMode::Transparent};
        for (const Particle& p : ps->particles()) {
            const float size = ps->CurrentSize(p);
            const Vector3 at = ps->WorldPosition(p);
            // The full size as radius covers the square's corners, which lie about 0.71 of it from
            // the centre.
            out_.Add(key,
                     {Facing(at, Vector3(size, size, 1)),
                      Times(ps->CurrentColor(p), m.color),
                      m.emission,
                      {0, 0, 1, 1}},
                     at, size);
        }
    }
}

}  // namespace platform
