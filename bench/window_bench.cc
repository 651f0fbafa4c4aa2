// Window benchmark: the document window as the user meets it, with the thumbnail rail open
// beside the pages. Reports how long the first page takes to appear from the start of the
// program, the longest time the main thread was unavailable while scrolling end to end,
// zooming and searching, how long page tools (rotate all, crop, page numbers, watermark, deleting
// a page), undo and redo take from the call until the shown pages are painted again, the longest
// stall of the main thread meanwhile, and how much of a tool's time is the engine's own, what one
// highlight costs the rail (rows redrawn), the memory held afterwards, and how long each of ten
// highlights takes to appear. The home page lists the file and three copies of it as recent
// files (a recent list of its own); at the end a second window opens one of the copies from its
// home page while the pictures of the recent files are being made.
//
//   window_bench FILE.pdf
//
// The figures are printed one per line as "name value unit"; the exit status is 0 whatever they
// are: this measures, it does not judge.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "AppPreferences.h"
#include "Document/DocumentModel.h"
#include "Document/WorkspaceModel.h"
#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/Desktop.h"
#include "Platform/PdfView.h"
#include "Theme.h"
#include "Window/DocumentWindow.h"
#include "Window/LeftRail.h"
#include "Window/RecentThumbnails.h"
#include "bench_support.h"

using tessary::AnnotationTool;
using tessary::DocumentModel;
using tessary::DocumentWindow;
using tessary::LeftRail;
using tessary::platform::PdfView;
using namespace bench;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_bench FILE.pdf\n");
    return 2;
  }
  // A recent list of the benchmark's own: the file and three copies, pictures of large files.
  QTemporaryDir scratch;
  if (!scratch.isValid()) return 1;
  qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path()));
  const QString path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  QStringList copies;
  for (int copy = 1; copy <= 3; ++copy) {
    copies.append(scratch.filePath(QStringLiteral("recent-%1.pdf").arg(copy)));
    if (!QFile::copy(path, copies.last())) return 1;
    tessary::platform::RecentDocuments::add(copies.last());
  }
  tessary::platform::RecentDocuments::add(path);

  // The program starts here.
  QElapsedTimer sinceStart;
  sinceStart.start();
  QApplication app(argc, argv);
  tessary::L10n::shared().follow(tessary::AppPreferences::shared());
  tessary::Theme::shared().start(app, tessary::AppPreferences::shared());

  auto* window = new DocumentWindow;
  window->resize(1280, 900);
  window->show();
  QElapsedTimer sinceOpen;
  sinceOpen.start();
  window->workspace()->openSmart(path);
  DocumentModel* model = window->activeDocument();
  PdfView* view = model->pdfView();
  if (!model->pdfDocument() || !view) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  bool sharp = false;
  QObject::connect(view, &PdfView::visiblePagesRendered, [&] { sharp = true; });
  if (!spinUntil([&] { return sharp || view->visiblePagesAreSharp(); }, 30000)) return 1;
  report("start_to_first_page_painted", sinceStart.nsecsElapsed() / 1e6, "ms");
  report("open_to_first_page_painted", sinceOpen.nsecsElapsed() / 1e6, "ms");
  report("pages", model->pdfDocument()->pageCount(), "pages");

  // The thumbnail rail beside the pages, and what its list is told to redraw.
  window->setLeftRailShown(true);
  window->leftRail()->setMode(LeftRail::Mode::thumbnails);
  spinFor(500);
  auto* rail = window->leftRail()->findChild<QListView*>();
  std::set<int> railRows;
  int railResets = 0;
  if (rail && rail->model()) {
    QObject::connect(rail->model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& first, const QModelIndex& last) {
                       for (int row = first.row(); row <= last.row(); ++row) railRows.insert(row);
                     });
    QObject::connect(rail->model(), &QAbstractItemModel::modelReset, [&] { ++railResets; });
  }
  report("rail_rows", rail && rail->model() ? rail->model()->rowCount() : -1, "rows");

  StallMeter stalls;
  QScrollBar* bar = view->verticalScrollBar();
  QElapsedTimer clock;
  stalls.start();
  clock.start();
  while (bar->value() < bar->maximum()) {
    bar->setValue(bar->value() + bar->pageStep());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
  }
  double scrollMs = clock.nsecsElapsed() / 1e6;
  spinFor(200);
  report("scroll_end_to_end", scrollMs, "ms");
  report("scroll_worst_stall", stalls.stopMilliseconds(), "ms");

  model->goTo(model->pdfDocument()->pageCount() / 2);
  spinFor(300);
  stalls.start();
  for (int step = 0; step < 8; ++step) {
    view->zoomIn();
    spinFor(60);
  }
  for (int step = 0; step < 12; ++step) {
    view->zoomOut();
    spinFor(60);
  }
  report("zoom_worst_stall", stalls.stopMilliseconds(), "ms");
  view->setAutoScales(true);
  spinFor(300);

  model->showSearch();
  stalls.start();
  clock.restart();
  model->performSearch(QStringLiteral("function"));
  bool found = spinUntil([&] { return !model->searchResults().isEmpty(); }, 120000);
  double searchMs = clock.nsecsElapsed() / 1e6;
  spinFor(200);
  report("search_worst_stall", stalls.stopMilliseconds(), "ms");
  report("search_finished", found ? searchMs : -1, "ms");
  model->setSearchVisible(false);
  model->clearSearchHighlights();

  // A tool run and its undo far into the document keep the reader's place; what taking and
  // showing the place costs on its own is timed apart from installing the result.
  model->goTo(999);
  spinFor(300);
  view->zoomIn();
  spinFor(300);
  const int pageBefore = model->currentPageIndex();
  const int zoomBefore = model->zoomPercent();
  bool rotated = false;
  bool rotateEnded = false;
  stalls.start();
  model->runRotate(90, [&](bool ok) {
    rotated = ok;
    rotateEnded = true;
  });
  spinUntil([&] { return rotateEnded; }, 120000);
  spinFor(300);
  report("rotate_worst_stall", stalls.stopMilliseconds(), "ms");
  report("rotate_kept_place",
         rotated && model->currentPageIndex() == pageBefore && model->zoomPercent() == zoomBefore,
         "bool");
  stalls.start();
  model->undo();
  spinFor(300);
  report("undo_worst_stall", stalls.stopMilliseconds(), "ms");
  report("undo_kept_place",
         model->currentPageIndex() == pageBefore && model->zoomPercent() == zoomBefore, "bool");
  clock.restart();
  constexpr int placeRounds = 20;
  for (int round = 0; round < placeRounds; ++round) view->showPlace(view->place());
  report("place_take_and_show", clock.nsecsElapsed() / 1e6 / placeRounds, "ms");
  view->setAutoScales(true);
  spinFor(300);

  // Page tools, undo and redo, each from the call until the shown pages are painted again; every
  // tool is undone, so that the highlights below start from the document as it was opened.
  model->goTo(0);
  spinFor(500);
  // Each step's longest stall of the main thread comes with it: the window must stay usable
  // while the step is under way, its call included.
  auto timed = [&](const char* name, const std::function<void()>& step) {
    const int versionBefore = model->documentVersion();
    sharp = false;
    stalls.start();
    clock.restart();
    step();
    bool shown = spinUntil(
        [&] { return !model->isBusy() && model->documentVersion() != versionBefore && sharp; },
        120000);
    const double taken = clock.nsecsElapsed() / 1e6;
    const double stalled = stalls.stopMilliseconds();
    report(name, shown ? taken : -1, "ms");
    report((std::string(name) + "_worst_stall").c_str(), stalled, "ms");
    spinFor(300);
  };
  auto toolThenHistory = [&](const char* name, const std::function<void()>& run) {
    timed(name, run);
    timed((std::string(name) + "_undo").c_str(), [&] { model->undo(); });
    timed((std::string(name) + "_redo").c_str(), [&] { model->redo(); });
    timed((std::string(name) + "_undo_again").c_str(), [&] { model->undo(); });
  };
  // The engine's own share of each tool: the same call on the same bytes, alone.
  using tessary::PdfCoreBridge;
  auto engineAlone =
      [&](const char* name,
          const std::function<tessary::EngineBytes(const tessary::EngineBytes&)>& call) {
        const tessary::EngineBytes input = *model->settledData();
        clock.restart();
        call(input);
        report((std::string(name) + "_engine").c_str(), clock.nsecsElapsed() / 1e6, "ms");
      };
  engineAlone("rotate_all", [](const auto& pdf) { return PdfCoreBridge::rotate(pdf, 90, {}); });
  toolThenHistory("rotate_all", [&] { model->runRotate(90); });
  engineAlone("crop", [](const auto& pdf) {
    return PdfCoreBridge::crop(pdf, 36, 36, 500, 700, {}, false);
  });
  timed("crop", [&] { model->runCrop(36, 36, 500, 700, false); });
  timed("crop_undo", [&] { model->undo(); });
  engineAlone("page_numbers", [](const auto& pdf) {
    return PdfCoreBridge::pageNumbers(pdf, QStringLiteral("{n}"), 4, 10, {});
  });
  timed("page_numbers", [&] { model->runPageNumbers(QStringLiteral("{n}"), 4, 10); });
  timed("page_numbers_undo", [&] { model->undo(); });
  engineAlone("watermark", [](const auto& pdf) {
    return PdfCoreBridge::watermark(pdf, QStringLiteral("Draft"), 48, 0.3f, 45.0f, {});
  });
  timed("watermark", [&] { model->runWatermark(QStringLiteral("Draft"), 48, 0.3, 45); });
  timed("watermark_undo", [&] { model->undo(); });
  // Deleting the page shown: on screen at once, the engine catching up behind; undoing soon
  // after waits for the engine where it has not finished.
  engineAlone("delete_page", [](const auto& pdf) { return PdfCoreBridge::deletePages(pdf, {1}); });
  model->setSelection({0});
  timed("delete_page", [&] { model->deleteSelectedPages(); });
  timed("delete_page_undo", [&] { model->undo(); });
  timed("delete_page_redo", [&] { model->redo(); });
  timed("delete_page_undo_again", [&] { model->undo(); });

  // Ten highlights on the first page's lines, from the call until painted; the rail is watched
  // from the first of them on.
  model->goTo(0);
  spinFor(500);
  railRows.clear();
  railResets = 0;
  model->enterAnnotationMode();
  auto page = model->pdfDocument()->page(0);
  QRectF box = page->bounds(tessary::platform::PageBox::crop);
  double worst = 0, tenth = -1;
  int made = 0;
  for (int line = 0; line < 120 && made < 10; ++line) {
    QPointF point(box.left() + box.width() * 0.3, box.bottom() - 40 - line * 6.0);
    tessary::platform::PdfSelection selection = page->lineAt(point);
    if (selection.isEmpty()) continue;
    view->setCurrentSelection(selection, false);
    int versionBefore = model->documentVersion();
    sharp = false;
    clock.restart();
    model->applyTextMarkup(AnnotationTool::highlight);
    if (model->documentVersion() == versionBefore) continue;
    spinUntil([&] { return sharp; }, 10000);
    double ms = clock.nsecsElapsed() / 1e6;
    worst = std::max(worst, ms);
    if (++made == 10) tenth = ms;
  }
  spinFor(1000);
  report("highlights_made", made, "highlights");
  report("tenth_highlight", tenth, "ms");
  report("worst_highlight", worst, "ms");
  report("rail_rows_redrawn_by_highlights", double(railRows.size()), "rows");
  report("rail_resets_by_highlights", railResets, "resets");
  report("resident_after", residentMebibytes(), "MiB");

  // A second window's home page, its recent pictures under way, and a copy opened from it.
  tessary::RecentThumbnails::clearForTests();
  auto* second = new DocumentWindow;
  second->resize(1280, 900);
  second->show();
  spinFor(40);
  stalls.start();
  clock.restart();
  second->workspace()->openSmart(copies.first());
  DocumentModel* opened = second->activeDocument();
  PdfView* secondView = opened ? opened->pdfView() : nullptr;
  bool secondSharp = false;
  if (secondView) {
    QObject::connect(secondView, &PdfView::visiblePagesRendered, [&] { secondSharp = true; });
  }
  const bool shownFromHome =
      secondView &&
      spinUntil([&] { return secondSharp || secondView->visiblePagesAreSharp(); }, 30000);
  report("open_from_home_to_first_page_painted", shownFromHome ? clock.nsecsElapsed() / 1e6 : -1,
         "ms");
  report("open_from_home_worst_stall", stalls.stopMilliseconds(), "ms");
  // The benchmark leaves without the unsaved-changes question, and without its copies.
  scratch.remove();
  std::fflush(stdout);
  std::_Exit(0);
}
