// The rendered pieces of pages: their geometry and the cache's bound.
#include <gtest/gtest.h>

#include "Platform/PdfViewTiles.h"

namespace tessary::platform::tiles {
namespace {

TEST(ViewTiles, TilesCoverThePageAndTheLastOnesAreCutToIt) {
  const QSize page = pixelSize(QSizeF(612, 792), 2.0);
  EXPECT_EQ(page, QSize(1224, 1584));
  EXPECT_EQ(tileRect(page, 0, 0), QRect(0, 0, kTileSize, kTileSize));
  EXPECT_EQ(tileRect(page, 1, 1), QRect(kTileSize, kTileSize, 1224 - kTileSize, 1584 - kTileSize));
  EXPECT_TRUE(tileRect(page, 2, 0).isEmpty());
  EXPECT_EQ(pixelSize(QSizeF(0.1, 0.1), 1.0), QSize(1, 1));
}

TEST(ViewTiles, TheCacheKeepsToItsBudgetDroppingTheLeastRecentlyUsed) {
  const PdfPage* page = reinterpret_cast<const PdfPage*>(0x1000);
  auto key = [page](int column) { return Key{page, 1.0, column, 0}; };
  auto image = [] { return QImage(64, 64, QImage::Format_RGB32); };  // 16 KiB each
  const qsizetype one = image().sizeInBytes();
  Cache cache(4 * one);
  for (int column = 0; column < 4; ++column) cache.insert(key(column), image(), 0);
  EXPECT_EQ(cache.bytes(), 4 * one);
  ASSERT_TRUE(cache.find(key(0)));  // used again: the oldest is now column 1
  cache.insert(key(4), image(), 0);
  EXPECT_EQ(cache.count(), 4);
  EXPECT_LE(cache.bytes(), cache.budget());
  EXPECT_FALSE(cache.find(key(1)));
  EXPECT_TRUE(cache.find(key(0)));
  EXPECT_TRUE(cache.find(key(4)));

  // Replacing a tile counts its bytes once; a smaller budget evicts at once.
  cache.insert(key(4), image(), 1);
  EXPECT_EQ(cache.bytes(), 4 * one);
  EXPECT_EQ(cache.find(key(4))->generation, 1);
  cache.setBudget(2 * one);
  EXPECT_EQ(cache.count(), 2);
  int visited = 0;
  cache.forEachOfPage(page, [&](const Key&, const Tile&) { ++visited; });
  EXPECT_EQ(visited, 2);
  cache.clear();
  EXPECT_EQ(cache.bytes(), 0);
}

}  // namespace
}  // namespace tessary::platform::tiles
