/*
 * Builds small PDFs from hand-written objects, and gives tests a model with its view, scripted
 * alert answers and a wait that runs the event loop. Static initialisers set the PDFium path and
 * register the application before the first test. An object's place in the list is its PDF number,
 * so references such as "2 0 R" depend on the order. Opening a document may raise an alert, so a
 * script has to be set before a ShownDocument is built.
 */
#include "text_documents.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>

#include "PdfCoreBridge.h"
#include "Platform/Background.h"
#include "gui_application.h"
#include "support/pdf_builder.h"

namespace fixture {

namespace {

// The PDFium that the build lays out, unless the environment names another.
[[maybe_unused]] const bool pdfiumNamed =
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0) == 0;

// Views and timers need the application from the first test on.
class MakeApplication : public ::testing::Environment {
 public:
  void SetUp() override { guiApplication(); }
};
// Googletest takes ownership of the environment and runs its SetUp before the first test, so the
// object is not deleted here.
[[maybe_unused]] ::testing::Environment* const makeApplication =
    ::testing::AddGlobalTestEnvironment(new MakeApplication);

// The size is passed along because a PDF may hold zero bytes, at which a plain C string would end.
tessary::EngineBytes bytesOf(const std::string& pdf) {
  return tessary::EngineBytes::fromByteArray(QByteArray(pdf.data(), qsizetype(pdf.size())));
}

}  // namespace

tessary::EngineBytes textPdf(const QList<QList<QByteArray>>& pages, double fontSize) {
  // Catalog, page tree and font are objects 1, 2 and 3. The page tree stays empty until the loop
  // has collected the page numbers.
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      {},
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"};
  QByteArray kids;
  for (const QList<QByteArray>& lines : pages) {
    // Td moves relative to the start of the current line, so the first line is placed at 40, 350
    // and each later one needs only "0 -20".
    QByteArray content = "BT /F1 " + QByteArray::number(fontSize) + " Tf 40 350 Td ";
    for (qsizetype i = 0; i < lines.size(); ++i)
      content += (i ? "0 -20 Td (" : "(") + lines[i] + ") Tj ";
    content += "ET";
    // The number the next object will get. The first page finds 3 objects and becomes 4 with its
    // content in 5; the second becomes 6 with its content in 7.
    const size_t page = objects.size() + 1;
    objects.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Resources << /Font "
        "<< /F1 3 0 R >> >> /Contents " +
        std::to_string(page + 1) + " 0 R >>");
    objects.push_back(fixture::stream("", content.toStdString()));
    kids += QByteArray::number(qsizetype(page)) + " 0 R ";
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids.toStdString() + "] /Count " +
               std::to_string(pages.size()) + " >>";
  return bytesOf(fixture::build_pdf(objects));
}

// Object 4 is both the form field and the page's annotation, so it is listed in /Fields and in
// /Annots. Its state /Off selects object 6, the empty outline; /Yes would select object 5, the
// filled square.
tessary::EngineBytes formPdf() {
  const std::string box = "/Type /XObject /Subtype /Form /BBox [0 0 20 20]";
  return bytesOf(fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Annots [4 0 R] >>",
      "<< /Type /Annot /Subtype /Widget /FT /Btn /T (agree) /Rect [50 300 70 320] /V /Off /AS "
      "/Off /F 4 /P 3 0 R /MK << /CA (4) >> /AP << /N << /Yes 5 0 R /Off 6 0 R >> >> >>",
      fixture::stream(box, "0 g 4 4 12 12 re f"),
      fixture::stream(box, "0 G 1 1 18 18 re S"),
  }));
}

// The owner password differs from the open one: "pw" gives "owner-pw".
tessary::EngineBytes protectedPdf(const tessary::EngineBytes& pdf, const QString& password) {
  return tessary::PdfCoreBridge::protect(pdf, password, QStringLiteral("owner-") + password);
}

ScriptedAlerts::ScriptedAlerts(
    std::function<tessary::platform::AlertAnswer(const tessary::platform::Alert&)> answer) {
  // The script keeps `this`, so the object has to stay at its address while it is installed. The
  // factories return it through a unique_ptr for that reason.
  tessary::platform::Alerts::setScript([this, answer](const tessary::platform::Alert& alert) {
    asked_.append(alert);
    return answer(alert);
  });
}

std::unique_ptr<ScriptedAlerts> ScriptedAlerts::typing(const QString& text) {
  return std::make_unique<ScriptedAlerts>([text](const tessary::platform::Alert&) {
    return tessary::platform::AlertAnswer{0, text};
  });
}

std::unique_ptr<ScriptedAlerts> ScriptedAlerts::cancelling() {
  return std::make_unique<ScriptedAlerts>([](const tessary::platform::Alert& alert) {
    // Takes the last button as the cancelling one: with two buttons the answer is index 1.
    return tessary::platform::AlertAnswer{int(alert.buttons.size()) - 1, {}};
  });
}

ScriptedAlerts::~ScriptedAlerts() { tessary::platform::Alerts::setScript({}); }

ShownDocument::ShownDocument(const tessary::EngineBytes& pdf)
    : model(std::make_unique<tessary::DocumentModel>()),
      view(std::make_unique<tessary::platform::PdfView>()) {
  view->resize(600, 800);
  // The document is opened before the view is attached, so the view gets a model that already has
  // its content.
  model->openData(pdf, std::nullopt, false);
  model->attach(view.get());
}

ShownDocument::~ShownDocument() {
  // The view goes first, as a closed tab's canvas does; then whatever it left queued.
  view.reset();
  model.reset();
  tessary::platform::Background::drainForTests();
}

tessary::platform::PdfPageRef ShownDocument::page(int index) const {
  return model->pdfDocument() ? model->pdfDocument()->page(index) : nullptr;
}

// Needs an open document: page() gives null without one, and the page is used here at once.
tessary::platform::PdfSelection ShownDocument::allText(const QList<int>& pageIndices) const {
  QList<tessary::platform::PdfTextRange> ranges;
  for (int index : pageIndices) {
    const tessary::platform::PdfPageRef shown = page(index);
    ranges.append({shown, 0, int(shown->string().size())});
  }
  return tessary::platform::PdfSelection(ranges);
}

bool waitUntil(const std::function<bool()>& done, double seconds) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the clock, so one that already holds succeeds even with a limit
  // of zero. Queued results and timers are delivered by processEvents; the short sleep keeps the
  // loop from spinning.
  while (!done()) {
    if (clock.elapsed() > seconds * 1000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

}  // namespace fixture
