// The JPEG marker reader: segment bounds, frame facts, metadata removal and
// the Exif orientation, on real encoder output with segments spliced in.
#include <gtest/gtest.h>

#include "jpeg.h"
#include "support/image_fixtures.h"

using namespace pdfcore;

namespace {

std::string grey_jpeg() { return fixture::jpeg(fixture::photo(16, 16, 1)); }

// Fill bytes (0xFF padding) before every marker up to the scan.
std::string padded(const std::string& jpeg) {
  auto found = jpeg::segments(jpeg);
  std::string out = jpeg.substr(0, 2);
  for (auto& segment : found->list)
    out += "\xFF\xFF\xFF" + jpeg.substr(segment.start, segment.end - segment.start);
  return out + "\xFF\xFF" + jpeg.substr(found->scan);
}

}  // namespace

TEST(JpegMarkers, SegmentsCoverTheHeaderUpToTheScan) {
  std::string jpeg = grey_jpeg();
  auto found = jpeg::segments(jpeg);
  ASSERT_TRUE(found);
  size_t at = 2;
  for (auto& segment : found->list) {
    EXPECT_EQ(segment.start, at);
    at = segment.end;
  }
  EXPECT_EQ(found->scan, at);
  EXPECT_EQ(static_cast<uint8_t>(jpeg[found->scan + 1]), 0xDA);

  // Ends before the scan, not a JPEG, an end of image first: nothing.
  EXPECT_FALSE(jpeg::segments(jpeg.substr(0, found->scan)));
  EXPECT_FALSE(jpeg::segments("\x89PNG\r\n\x1a\n"));
  EXPECT_FALSE(jpeg::segments(std::string("\xFF\xD8\xFF\xD9", 4)));
}

TEST(JpegMarkers, FillBytesBelongToTheSegmentTheyPrecede) {
  for (const std::string& plain : {grey_jpeg(), fixture::cmyk_jpeg(16, 16)}) {
    std::string jpeg = padded(plain);
    auto found = jpeg::segments(jpeg);
    ASSERT_TRUE(found);
    for (auto& segment : found->list) {
      EXPECT_EQ(jpeg.substr(segment.start, 3), "\xFF\xFF\xFF");
      EXPECT_EQ(segment.marker_at, segment.start + 4);
    }
    auto plain_info = jpeg::info(plain), padded_info = jpeg::info(jpeg);
    ASSERT_TRUE(plain_info && padded_info);
    EXPECT_EQ(padded_info->components, plain_info->components);
    EXPECT_EQ(padded_info->adobe, plain_info->adobe);
    EXPECT_EQ(padded_info->precision, 8);
  }
  EXPECT_EQ(jpeg::info(padded(grey_jpeg()))->components, 1);
  EXPECT_EQ(jpeg::info(padded(fixture::cmyk_jpeg(16, 16)))->components, 4);
  EXPECT_TRUE(jpeg::info(padded(fixture::cmyk_jpeg(16, 16)))->adobe);
}

TEST(JpegMarkers, StripMetadataDropsExifAndCommentsKeepsProfiles) {
  std::string plain = grey_jpeg();
  EXPECT_FALSE(jpeg::strip_metadata(plain));  // nothing to remove

  std::string icc = std::string("ICC_PROFILE\0\x01\x01", 14) + "profile";
  std::string jpeg = fixture::with_segment(
      fixture::with_segment(fixture::with_segment(plain, 0xE2, icc), 0xFE, "made by hand"), 0xE1,
      fixture::exif(6, true));
  auto stripped = jpeg::strip_metadata(jpeg);
  ASSERT_TRUE(stripped);
  EXPECT_EQ(fixture::find_marker(*stripped, 0xE1), std::string::npos);
  EXPECT_EQ(fixture::find_marker(*stripped, 0xFE), std::string::npos);
  EXPECT_NE(stripped->find(icc), std::string::npos);
  EXPECT_EQ(*stripped, fixture::with_segment(plain, 0xE2, icc));

  // Segments that cannot be read leave the file alone.
  EXPECT_FALSE(jpeg::strip_metadata(jpeg.substr(0, 40)));
}

TEST(JpegMarkers, ExifOrientationInBothByteOrders) {
  std::string plain = grey_jpeg();
  EXPECT_EQ(jpeg::exif_orientation(plain), 1);
  for (int orientation = 1; orientation <= 8; ++orientation)
    for (bool little : {true, false})
      EXPECT_EQ(jpeg::exif_orientation(
                    fixture::with_segment(plain, 0xE1, fixture::exif(orientation, little))),
                orientation);
  // An XMP APP1 or a broken Exif block says nothing.
  EXPECT_EQ(
      jpeg::exif_orientation(fixture::with_segment(plain, 0xE1, "http://ns.adobe.com/xap/1.0/")),
      1);
  EXPECT_EQ(jpeg::exif_orientation(
                fixture::with_segment(plain, 0xE1, fixture::exif(6, true).substr(0, 20))),
            1);
  EXPECT_EQ(jpeg::exif_orientation(fixture::with_segment(plain, 0xE1, fixture::exif(9, true))), 1);
}
