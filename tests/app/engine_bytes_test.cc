/*
 * Checks that copies of an EngineBytes read the engine's own memory and do not depend on each
 * other's lifetime, and that Qt byte arrays and empty results fit the same type.
 */
#include <gtest/gtest.h>

#include "Platform/EngineBytes.h"

using tessary::EngineBytes;

TEST(EngineBytes, EngineResultsAreSharedWithoutACopyAndReleasedOnce) {
  PdfBuffer buffer = pdfcore_page_presets();
  ASSERT_EQ(buffer.error_code, 0);
  const uint8_t* where = buffer.data;
  EngineBytes first = EngineBytes::adopt(buffer);
  EngineBytes second = first;
  EXPECT_EQ(first.data(), where);
  EXPECT_EQ(second.data(), where);
  EXPECT_TRUE(first.view().startsWith("[{"));
  first = EngineBytes();
  EXPECT_TRUE(second.view().startsWith("[{"));  // still held by the copy
}

TEST(EngineBytes, QtBytesAndEmptyResults) {
  EngineBytes file = EngineBytes::fromByteArray(QByteArray("%PDF-1.7"));
  EXPECT_EQ(file.size(), 8u);
  EXPECT_EQ(file.unsafeRawArray(), QByteArray("%PDF-1.7"));
  EXPECT_EQ(file, EngineBytes::fromByteArray(QByteArray("%PDF-1.7")));
  // The pointer is not null but cannot be read, so emptiness has to be recognised without touching
  // the data.
  EngineBytes empty = EngineBytes::adopt({reinterpret_cast<uint8_t*>(1), 0, 0, nullptr});
  EXPECT_TRUE(empty.isEmpty());
}
