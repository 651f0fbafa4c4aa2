// Image files made for tests: photos and diagrams, PNGs of any layout, JPEG
// segments, and PDFs that place one image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codec/raster.h"

namespace fixture {

// Smooth shading with fine noise: thousands of colours, like a photograph.
pdfcore::codec::Raster photo(uint32_t width, uint32_t height, int channels);
// A few flat colours, like a chart.
pdfcore::codec::Raster diagram(uint32_t width, uint32_t height, int channels);

std::string jpeg(const pdfcore::codec::Raster& raster, int quality = 90);
// A CMYK JPEG; the encoder writes an Adobe segment.
std::string cmyk_jpeg(uint32_t width, uint32_t height);

// A PNG of the given colour type and bit depth from raw rows (without filter bytes).
std::string png(uint32_t width, uint32_t height, int color_type, int bit_depth,
                const std::string& rows, const std::string& extra_chunks = "");
std::string png(const pdfcore::codec::Raster& raster);
std::string png_chunk(const char type[4], const std::string& data);

// The JPEG with a segment (marker, contents) inserted after SOI.
std::string with_segment(const std::string& jpeg, uint8_t marker, const std::string& contents);
// An Exif APP1 payload carrying one orientation.
std::string exif(int orientation, bool little_endian);
// The offset of the first segment with this marker, or npos.
size_t find_marker(const std::string& jpeg, uint8_t marker);

// A one-page PDF (612 x 792) drawing image object 4, whose dictionary entries
// and stored data are given, with the matrix `placement` ("w 0 0 h x y").
std::string image_pdf(const std::string& image_entries, const std::string& data,
                      const std::string& placement, const std::vector<std::string>& extra = {});

}  // namespace fixture
