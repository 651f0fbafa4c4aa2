// Thumbnail benchmark: loads a large document's thumbnails as the rail does and reports how long
// the first screen of rows takes to fill, the longest main-thread turn while the rows scroll from
// the first page to the last, how long the last screen then takes, what the cache holds, and what
// one edited page on screen costs: how long until its row shows it again and how many rows
// changed.
//
//   thumbnail_bench FILE.pdf
//
// The figures are printed one per line as "name value unit"; it measures, it does not judge.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Document/ThumbnailCache.h"

using tessary::ThumbnailCache;
using tessary::ThumbnailSlot;

namespace {

constexpr int rowsOnScreen = 12;

double milliseconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

bool filled(const std::vector<std::shared_ptr<ThumbnailSlot>>& rows) {
  return std::all_of(rows.begin(), rows.end(),
                     [](const auto& slot) { return !slot->image().isNull(); });
}

// Runs the event loop until every row shows its image; the time taken.
double untilFilled(const std::vector<std::shared_ptr<ThumbnailSlot>>& rows) {
  QElapsedTimer timer;
  timer.start();
  while (!filled(rows)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  return milliseconds(timer);
}

std::vector<std::shared_ptr<ThumbnailSlot>> screenAt(ThumbnailCache& cache, int top, int count) {
  std::vector<std::shared_ptr<ThumbnailSlot>> rows;
  for (int i = top; i < std::min(top + rowsOnScreen, count); ++i) rows.push_back(cache.slot(i));
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE.pdf\n", argv[0]);
    return 2;
  }
  setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 1);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const tessary::EngineBytes bytes = tessary::EngineBytes::fromByteArray(file.readAll());
  auto document = tessary::platform::PdfDocument::open(bytes);
  if (!document) return 1;
  const int count = document->pageCount();

  ThumbnailCache cache(2.0);
  QElapsedTimer timer;
  timer.start();
  cache.load(document, bytes);
  double loadCall = milliseconds(timer);
  auto rows = screenAt(cache, 0, count);
  double first = untilFilled(rows);

  // One screen further per event-loop turn, as a fast drag of the scroll bar would.
  double longestTurn = 0;
  for (int top = 0; top < count; top += rowsOnScreen) {
    QElapsedTimer turn;
    turn.start();
    rows = screenAt(cache, top, count);
    QCoreApplication::processEvents();
    longestTurn = std::max(longestTurn, milliseconds(turn));
  }
  double last = untilFilled(rows);

  // One page of the screen edited (an annotation): only its row is rendered again.
  int changedRows = 0;
  std::vector<QMetaObject::Connection> watching;
  for (const auto& slot : rows)
    watching.push_back(QObject::connect(slot.get(), &ThumbnailSlot::imageChanged,
                                        [&changedRows] { ++changedRows; }));
  const auto& edited = rows[rows.size() / 2];
  const qint64 before = edited->image().cacheKey();
  timer.restart();
  cache.refresh(edited->pageIndex());
  while (edited->image().cacheKey() == before)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  const double refreshed = milliseconds(timer);
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

  std::printf("pages %d\n", count);
  std::printf("load_call %.2f ms\n", loadCall);
  std::printf("first_screen %.1f ms\n", first);
  std::printf("longest_scroll_turn %.2f ms\n", longestTurn);
  std::printf("last_screen_after_scroll %.1f ms\n", last);
  std::printf("live_slots %d\n", cache.liveSlotCount());
  std::printf("kept_images %d\n", cache.keptImageCount());
  std::printf("edited_page_refresh %.1f ms\n", refreshed);
  std::printf("rows_changed_by_edit %d\n", changedRows);
  return 0;
}
