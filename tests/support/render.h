// Pages rendered by an outside renderer, to see what a result draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace fixture {

using Rgb = std::array<uint8_t, 3>;
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// A page at 72 dpi without anti-aliasing: one pixel per point.
struct Raster {
  int width = 0;
  int height = 0;
  std::string rgb;
  // The colour at page point (x, y), y counted up from the bottom edge.
  Rgb at(int x, int y) const;
};

enum class Renderer { mupdf, poppler };

// Renders page `page` (1-based) with MuPDF's mutool or Poppler's pdftoppm; throws when it
// cannot.
Raster render(const std::string& pdf, int page = 1, Renderer renderer = Renderer::mupdf);

}  // namespace fixture
