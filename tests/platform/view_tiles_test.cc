// The rendered pieces of pages: their geometry, the cache's bound, and the pieces on screen
// going first to PDFium.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "Platform/Background.h"
#include "Platform/PdfViewTiles.h"
#include "Platform/PdfiumPriority.h"
#include "platform_support.h"
#include "support/pdf_builder.h"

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

// Work behind (pictures, thumbnails, sizes) waits while urgent work is under way and goes on when
// it ends; the main thread never waits.
TEST(PdfiumPriority, WorkBehindWaitsForUrgentWorkAndTheMainThreadNever) {
  platform_test::setUp();
  std::optional<PdfiumPriority::Urgent> urgent;
  urgent.emplace();
  QElapsedTimer clock;
  clock.start();
  PdfiumPriority::yield();
  EXPECT_LT(clock.elapsed(), 500);
  std::atomic<bool> passed{false};
  std::thread behind([&passed] {
    PdfiumPriority::yield();
    passed = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(passed);
  urgent.reset();
  behind.join();
  EXPECT_TRUE(passed);
  EXPECT_EQ(PdfiumPriority::urgentCount(), 0);
}

// Pieces on screen are urgent from the moment they are asked for until they are delivered;
// those drawn ahead for scrolling are not, and wait for them; nothing stays urgent afterwards.
TEST(ViewTiles, PiecesOnScreenAreUrgentUntilDelivered) {
  platform_test::setUp();
  const PdfDocumentRef document = platform_test::open(fixture::pages_pdf(2));
  ASSERT_TRUE(document);
  Queue queue(nullptr, 2);
  std::vector<const PdfPage*> rendered;
  QObject::connect(&queue, &Queue::rendered,
                   [&rendered](const Key& key) { rendered.push_back(key.page); });
  const PdfPageRef first = document->page(0);
  const PdfPageRef second = document->page(1);
  const QRect region(0, 0, 100, 150);
  queue.setWanted({Request{{first.get(), 0.5, 0, 0}, first, region, 0, true},
                   Request{{second.get(), 0.5, 0, 0}, second, region, 0, false}});
  EXPECT_EQ(PdfiumPriority::urgentCount(), 1);
  Background::drainForTests();
  EXPECT_EQ(rendered, (std::vector<const PdfPage*>{first.get(), second.get()}));
  EXPECT_EQ(PdfiumPriority::urgentCount(), 0);
}

}  // namespace
}  // namespace tessary::platform::tiles
