// Triangles for a turned (non-upright) textured or filled quad, cut to the drawing limits and,
// for SDL's software renderer, split into pieces small enough for it.
//
// SDL's software triangle filler (SDL 2.26) works in 32-bit integers: a texel coordinate times
// the triangle's doubled area in half pixels must stay below 2^31, or the texture lookups wrap
// and pieces of the picture are drawn from the wrong place (or from outside the texture). A
// 960-pixel picture turned by any angle is already past that; upright pictures do not go through
// triangles and are not affected. Its edge functions overflow the same way for corners far off
// the surface. So every quad is cut to the clip rectangle first (Sutherland-Hodgman, texture
// coordinates and colours interpolated along the cut edges) and, with a cell budget, split along
// a grid in the quad's own coordinates so no piece breaks the limit. Neighbouring pieces share
// their corners bit for bit (grid points and cut points are computed the same way from both
// sides), so the top-left fill rule leaves no seam.
//
// Every triangle gets three vertices of its own (no index shared with the next triangle): SDL's
// software renderer otherwise takes two triangles that form an upright rectangle for a plain
// rectangle copy from the first and last corner's texture coordinates, which draws a picture
// turned by a quarter as if it were flipped instead.
#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// A rectangle of output pixels.
struct PixelBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The largest cell area (in square output pixels) SDL's software renderer draws correctly for a
// texture whose larger side is `texels` (with a factor of four of room).
float SoftwareCellArea(int texels);

// Appends the triangles of the quad corners[0..3] (in order around it; texture coordinates
// uvs[0..3], one colour) cut to `box` to `vertices`/`indices` (indices count from the vertices
// already there). maxCellArea > 0 also splits the quad into cells of at most that area. Nothing
// is added for a quad outside the box, a flat one, or corners that are not finite numbers.
void AppendQuadTriangles(const SDL_FPoint* corners, const SDL_FPoint* uvs, SDL_Color color, const PixelBox& box,
                         float maxCellArea, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

}  // namespace platform
