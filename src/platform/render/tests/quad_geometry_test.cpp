// Turned-quad geometry: the triangles cover exactly the part of the quad inside the box (no
// gap, no overlap, nothing outside), carry the quad's own texture coordinates, and stay under
// the size SDL's software renderer can fill.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/render/quad_geometry.h"

namespace platform {
namespace {

struct Quad {
    SDL_FPoint corners[4];
    SDL_FPoint uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
};

// A w x h rectangle centred on (cx, cy), turned by `degrees`, optionally mirrored.
Quad Turned(float cx, float cy, float w, float h, float degrees, bool mirrored = false) {
    float r = degrees * 3.14159265f / 180.f, c = std::cos(r), s = std::sin(r);
    float xs[4] = {-w / 2, w / 2, w / 2, -w / 2}, ys[4] = {h / 2, h / 2, -h / 2, -h / 2};
    Quad q;
    for (int i = 0; i < 4; ++i) {
        float x = mirrored ? -xs[i] : xs[i];
        q.corners[i] = {cx + x * c - ys[i] * s, cy + x * s + ys[i] * c};
    }
    return q;
}

double Cross(SDL_FPoint a, SDL_FPoint b, SDL_FPoint p) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(p.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(p.x) - a.x);
}

// Where p lies in the quad (s along corner 0 to 1, t along 0 to 3).
SDL_FPoint QuadCoords(const Quad& q, SDL_FPoint p) {
    double ux = q.corners[1].x - q.corners[0].x, uy = q.corners[1].y - q.corners[0].y;
    double vx = q.corners[3].x - q.corners[0].x, vy = q.corners[3].y - q.corners[0].y;
    double dx = p.x - q.corners[0].x, dy = p.y - q.corners[0].y, det = ux * vy - uy * vx;
    return {static_cast<float>((dx * vy - dy * vx) / det), static_cast<float>((ux * dy - uy * dx) / det)};
}

struct Case {
    std::string name;
    Quad quad;
    PixelBox box;
    float cellArea;
};

TEST(QuadGeometry, TrianglesCoverTheCutQuadOnceWithItsOwnTextureCoordinates) {
    const PixelBox canvas{0, 0, 1080, 1920};
    const std::vector<Case> cases = {
        {"inside, whole", Turned(540, 960, 500, 300, 20), canvas, 0},
        {"over the left edge", Turned(100, 960, 960, 960, 18), canvas, 0},
        {"over a corner, split", Turned(30, 20, 900, 700, 33), canvas, SoftwareCellArea(960)},
        {"larger than the box, split", Turned(540, 960, 5000, 4000, 18), canvas, SoftwareCellArea(4096)},
        {"mirrored over the top, split", Turned(700, 1850, 1200, 600, 200, true), canvas, SoftwareCellArea(1200)},
        {"a small mask inside a large quad", Turned(540, 960, 3000, 3000, 45), {400.5f, 700.25f, 480, 790}, SoftwareCellArea(2048)},
        {"a quarter turn", Turned(540, 960, 1000, 500, 90), canvas, SoftwareCellArea(1024)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        AppendQuadTriangles(c.quad.corners, c.quad.uvs, SDL_Color{10, 20, 30, 200}, c.box, c.cellArea, vertices,
                            indices);
        ASSERT_FALSE(indices.empty());
        ASSERT_EQ(indices.size() % 3, 0u);
        for (std::size_t i = 0; i < indices.size(); ++i) {
            ASSERT_LT(indices[i], static_cast<int>(vertices.size()));
            // No vertex is shared between triangles (SDL would take two as a rectangle copy).
            EXPECT_EQ(indices[i], static_cast<int>(i));
        }
        for (const SDL_Vertex& v : vertices) {
            EXPECT_GE(v.position.x, c.box.x0);
            EXPECT_LE(v.position.x, c.box.x1);
            EXPECT_GE(v.position.y, c.box.y0);
            EXPECT_LE(v.position.y, c.box.y1);
            // Texture coordinates follow the quad's own: the corner (0, 1), across to (1, 1).
            SDL_FPoint st = QuadCoords(c.quad, v.position);
            EXPECT_NEAR(v.tex_coord.x, st.x, 1e-4);
            EXPECT_NEAR(v.tex_coord.y, 1 - st.y, 1e-4);
            EXPECT_EQ(v.color.a, 200);
        }
        if (c.cellArea > 0) {
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                double area = std::fabs(Cross(vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                              vertices[indices[i + 2]].position)) / 2;
                EXPECT_LE(area, c.cellArea / 2 * 1.001);
            }
        }
        // Sample points (off any whole or half pixel): each is in exactly as many triangles
        // as it is in the quad and the box (one or none).
        int wrong = 0, covered = 0;
        for (float y = c.box.y0 + 0.37f; y < c.box.y1; y += 7.13f) {
            for (float x = c.box.x0 + 0.29f; x < c.box.x1; x += 6.91f) {
                SDL_FPoint p{x, y};
                SDL_FPoint st = QuadCoords(c.quad, p);
                bool inQuad = st.x > 0 && st.x < 1 && st.y > 0 && st.y < 1;
                int hits = 0;
                for (std::size_t i = 0; i < indices.size(); i += 3) {
                    SDL_FPoint a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                               d = vertices[indices[i + 2]].position;
                    double w0 = Cross(a, b, p), w1 = Cross(b, d, p), w2 = Cross(d, a, p);
                    if ((w0 > 0 && w1 > 0 && w2 > 0) || (w0 < 0 && w1 < 0 && w2 < 0)) ++hits;
                }
                covered += hits;
                if (hits != (inQuad ? 1 : 0) && ++wrong <= 3)
                    ADD_FAILURE() << "(" << x << ", " << y << ") in " << hits << " triangles";
            }
        }
        EXPECT_GT(covered, 20);
    }
}

TEST(QuadGeometry, NothingForQuadsOutsideFlatOrNotFinite) {
    const PixelBox canvas{0, 0, 1080, 1920};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Quad outside = Turned(-900, 960, 500, 500, 30);
    Quad flat = Turned(540, 960, 500, 0, 30);
    Quad broken = Turned(540, 960, 500, 500, 30);
    broken.corners[2].x = nan;
    Quad endless = Turned(540, 960, 500, 500, 30);
    endless.corners[1].y = inf;
    for (const Quad* q : {&outside, &flat, &broken, &endless}) {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        AppendQuadTriangles(q->corners, q->uvs, SDL_Color{255, 255, 255, 255}, canvas, SoftwareCellArea(512), vertices,
                            indices);
        EXPECT_TRUE(indices.empty());
    }
    // An empty box (a mask of no size) draws nothing either.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    Quad q = Turned(540, 960, 500, 500, 30);
    AppendQuadTriangles(q.corners, q.uvs, SDL_Color{255, 255, 255, 255}, PixelBox{500, 900, 500, 1000}, 0, vertices,
                        indices);
    EXPECT_TRUE(indices.empty());
}

}  // namespace
}  // namespace platform
