#include "platform/render/quad_geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Texels times square pixels a piece may hold: a quarter of what SDL's 32-bit sums allow
// (texel * 4 * area < 2^31), leaving room for its rounding to half pixels and for the sum of
// its three terms.
constexpr double kTexelPixels = static_cast<double>(1u << 27);
// Cells along one side of a quad at most (only absurd sizes get there; their pieces are then
// larger than the budget, which draws wrongly but safely).
constexpr double kMaxCellsPerSide = static_cast<double>(1 << 20);

// A convex polygon being cut: a quad cut by four lines has at most eight corners.
struct Polygon {
    SDL_Vertex v[12];
    int n = 0;
};

enum class Side { Left, Right, Top, Bottom };

float Axis(const SDL_Vertex& p, Side side) {
    return side == Side::Left || side == Side::Right ? p.position.x : p.position.y;
}

bool Keeps(const SDL_Vertex& p, Side side, float limit) {
    switch (side) {
        case Side::Left: return p.position.x >= limit;
        case Side::Right: return p.position.x <= limit;
        case Side::Top: return p.position.y >= limit;
        default: return p.position.y <= limit;
    }
}

Uint8 LerpByte(Uint8 a, Uint8 b, float t) {
    if (a == b) return a;
    float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
}

// Where the edge a-b crosses the line. Computed from the endpoint that sorts first, so the
// pieces on both sides of a shared edge get the very same point.
SDL_Vertex Cross(const SDL_Vertex& a, const SDL_Vertex& b, Side side, float limit) {
    bool aFirst = a.position.x < b.position.x || (a.position.x == b.position.x && a.position.y < b.position.y);
    const SDL_Vertex& p = aFirst ? a : b;
    const SDL_Vertex& q = aFirst ? b : a;
    float from = Axis(p, side), to = Axis(q, side);
    float t = to != from ? (limit - from) / (to - from) : 0.f;
    t = std::clamp(t, 0.f, 1.f);
    SDL_Vertex r;
    r.position.x = p.position.x + (q.position.x - p.position.x) * t;
    r.position.y = p.position.y + (q.position.y - p.position.y) * t;
    if (side == Side::Left || side == Side::Right) r.position.x = limit;
    else r.position.y = limit;
    r.tex_coord.x = p.tex_coord.x + (q.tex_coord.x - p.tex_coord.x) * t;
    r.tex_coord.y = p.tex_coord.y + (q.tex_coord.y - p.tex_coord.y) * t;
    r.color = {LerpByte(p.color.r, q.color.r, t), LerpByte(p.color.g, q.color.g, t), LerpByte(p.color.b, q.color.b, t),
               LerpByte(p.color.a, q.color.a, t)};
    return r;
}

// One Sutherland-Hodgman step: keeps the part of `in` on the kept side of the line.
void CutBy(const Polygon& in, Polygon& out, Side side, float limit) {
    out.n = 0;
    for (int i = 0; i < in.n; ++i) {
        const SDL_Vertex& cur = in.v[i];
        const SDL_Vertex& prev = in.v[(i + in.n - 1) % in.n];
        bool curIn = Keeps(cur, side, limit), prevIn = Keeps(prev, side, limit);
        if (curIn != prevIn) out.v[out.n++] = Cross(prev, cur, side, limit);
        if (curIn) out.v[out.n++] = cur;
    }
}

void CutToBox(Polygon& poly, const PixelBox& box) {
    Polygon tmp;
    CutBy(poly, tmp, Side::Left, box.x0);
    CutBy(tmp, poly, Side::Right, box.x1);
    CutBy(poly, tmp, Side::Top, box.y0);
    CutBy(tmp, poly, Side::Bottom, box.y1);
}

// A fan of triangles over the polygon, three vertices of their own each.
void Emit(const Polygon& poly, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    for (int k = 1; k + 1 < poly.n; ++k) {
        int base = static_cast<int>(vertices.size());
        vertices.push_back(poly.v[0]);
        vertices.push_back(poly.v[k]);
        vertices.push_back(poly.v[k + 1]);
        indices.push_back(base);
        indices.push_back(base + 1);
        indices.push_back(base + 2);
    }
}

enum class Overlap { None, Inside, Partly };

Overlap Classify(const Polygon& poly, const PixelBox& box) {
    float x0 = poly.v[0].position.x, x1 = x0, y0 = poly.v[0].position.y, y1 = y0;
    for (int i = 1; i < poly.n; ++i) {
        x0 = std::min(x0, poly.v[i].position.x);
        x1 = std::max(x1, poly.v[i].position.x);
        y0 = std::min(y0, poly.v[i].position.y);
        y1 = std::max(y1, poly.v[i].position.y);
    }
    if (x1 <= box.x0 || x0 >= box.x1 || y1 <= box.y0 || y0 >= box.y1) return Overlap::None;
    if (x0 >= box.x0 && x1 <= box.x1 && y0 >= box.y0 && y1 <= box.y1) return Overlap::Inside;
    return Overlap::Partly;
}

void AppendPiece(Polygon& poly, const PixelBox& box, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    switch (Classify(poly, box)) {
        case Overlap::None: return;
        case Overlap::Partly: CutToBox(poly, box); break;
        case Overlap::Inside: break;
    }
    Emit(poly, vertices, indices);
}

}  // namespace

float SoftwareCellArea(int texels) { return static_cast<float>(kTexelPixels / std::max(texels, 1)); }

void AppendQuadTriangles(const SDL_FPoint* corners, const SDL_FPoint* uvs, SDL_Color color, const PixelBox& box,
                         float maxCellArea, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) return;
    if (!(box.x1 > box.x0) || !(box.y1 > box.y0)) return;

    Polygon whole;
    whole.n = 4;
    for (int i = 0; i < 4; ++i) whole.v[i] = SDL_Vertex{corners[i], color, uvs[i]};
    Overlap overlap = Classify(whole, box);
    if (overlap == Overlap::None) return;

    // The quad is a parallelogram (a rectangle through an affine transform): corner 0 plus
    // s times the edge to corner 1 plus t times the edge to corner 3, s and t from 0 to 1.
    const double ox = corners[0].x, oy = corners[0].y;
    const double ux = corners[1].x - ox, uy = corners[1].y - oy;
    const double vx = corners[3].x - ox, vy = corners[3].y - oy;
    const double det = ux * vy - uy * vx;
    const double area = std::fabs(det);
    if (!(area > 1e-6)) return;
    int cellsU = 1, cellsV = 1;
    if (maxCellArea > 0 && area > maxCellArea) {
        double side = std::sqrt(static_cast<double>(maxCellArea));
        cellsU = static_cast<int>(std::clamp(std::ceil(std::hypot(ux, uy) / side), 1.0, kMaxCellsPerSide));
        cellsV = static_cast<int>(std::clamp(std::ceil(std::hypot(vx, vy) / side), 1.0, kMaxCellsPerSide));
    }
    if (cellsU == 1 && cellsV == 1) {
        if (overlap == Overlap::Partly) CutToBox(whole, box);
        Emit(whole, vertices, indices);
        return;
    }

    // Only the cells that can reach the box: its corners in the quad's own coordinates.
    double s0 = 1, s1 = 0, t0 = 1, t1 = 0;
    const double bx[4] = {box.x0, box.x1, box.x1, box.x0}, by[4] = {box.y0, box.y0, box.y1, box.y1};
    for (int k = 0; k < 4; ++k) {
        double dx = bx[k] - ox, dy = by[k] - oy;
        double s = (dx * vy - dy * vx) / det, t = (ux * dy - uy * dx) / det;
        s0 = std::min(s0, s);
        s1 = std::max(s1, s);
        t0 = std::min(t0, t);
        t1 = std::max(t1, t);
    }
    auto first = [](double f, int cells) { return static_cast<int>(std::clamp(std::floor(f * cells), 0.0, cells - 1.0)); };
    auto last = [](double f, int cells) { return static_cast<int>(std::clamp(std::ceil(f * cells), 1.0, double(cells))); };
    const int i0 = first(s0, cellsU), i1 = last(s1, cellsU);
    const int j0 = first(t0, cellsV), j1 = last(t1, cellsV);

    const double du0 = uvs[0].x, dv0 = uvs[0].y;
    const double duS = uvs[1].x - du0, dvS = uvs[1].y - dv0;
    const double duT = uvs[3].x - du0, dvT = uvs[3].y - dv0;
    // A grid point, the same wherever it is asked for.
    auto point = [&](int i, int j) {
        double s = static_cast<double>(i) / cellsU, t = static_cast<double>(j) / cellsV;
        SDL_Vertex p;
        p.position = {static_cast<float>(ox + s * ux + t * vx), static_cast<float>(oy + s * uy + t * vy)};
        p.tex_coord = {static_cast<float>(du0 + s * duS + t * duT), static_cast<float>(dv0 + s * dvS + t * dvT)};
        p.color = color;
        return p;
    };
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            Polygon cell;
            cell.n = 4;
            cell.v[0] = point(i, j);
            cell.v[1] = point(i + 1, j);
            cell.v[2] = point(i + 1, j + 1);
            cell.v[3] = point(i, j + 1);
            AppendPiece(cell, box, vertices, indices);
        }
    }
}

}  // namespace platform
