// Bookmarks form benchmark: how the rows of a long outline behave as it grows. Reports, at a
// few row counts, how long adding one row, typing one character into a page field and removing
// a row take until the panel's list is laid out again, and the memory the rows hold.
//
//   bookmarks_bench FILE.pdf [ROWS]
//
// The figures are printed one per line as "name value unit"; the exit status is 0 whatever they
// are: this measures, it does not judge.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <cstdio>
#include <cstdlib>

#include "AppPreferences.h"
#include "Document/DocumentModel.h"
#include "Localization/L10n.h"
#include "Theme.h"
#include "Tools/Forms/BookmarksForm.h"
#include "bench_support.h"

using tessary::BookmarksForm;
using tessary::DocumentModel;
using namespace bench;

namespace {

// Runs `step` and the event loop until the list has been laid out again.
double timed(const std::function<void()>& step) {
  QElapsedTimer clock;
  clock.start();
  step();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QCoreApplication::processEvents();
  return clock.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE.pdf [ROWS]\n", argv[0]);
    return 2;
  }
  const int most = argc > 2 ? std::atoi(argv[2]) : 2000;
  setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 1);
  QApplication app(argc, argv);
  tessary::L10n::shared().follow(tessary::AppPreferences::shared());
  tessary::Theme::shared().start(app, tessary::AppPreferences::shared());

  DocumentModel doc;
  doc.openFile(QString::fromLocal8Bit(argv[1]));
  if (!spinUntil([&] { return bool(doc.pdfDocument()); }, 30000)) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }

  // As in the tools panel: the form in a vertical scroll area 300 wide.
  QScrollArea area;
  area.setWidgetResizable(true);
  auto* form = new BookmarksForm(&doc);
  area.setWidget(form);
  area.resize(300, 900);
  area.show();
  spinFor(200);

  const double before = residentMebibytes();
  char name[64];
  for (int mark : {100, 500, 1000, 2000, 5000}) {
    if (mark > most) break;
    while (form->rowCount() < mark - 1) form->addEntry();
    QCoreApplication::processEvents();
    std::snprintf(name, sizeof name, "add_row_at_%d", mark);
    report(name, timed([&] { form->addEntry(); }), "ms");
    QLineEdit* page = form->pageField(form->rowCount() / 2);
    std::snprintf(name, sizeof name, "keystroke_at_%d", mark);
    report(name, timed([&] { page->insert(QStringLiteral("0")); }), "ms");
    page->backspace();
    std::snprintf(name, sizeof name, "remove_row_at_%d", mark);
    report(name, timed([&] { form->removeEntry(form->entries().first().id); }), "ms");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form->addEntry();
    std::snprintf(name, sizeof name, "memory_per_row_at_%d", mark);
    report(name, (residentMebibytes() - before) * 1024.0 / mark, "KiB");
  }
  return 0;
}
