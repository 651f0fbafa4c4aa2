#include "platform_support.h"

#include <tessary/pdfium.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>

#include "../app/gui_application.h"
#include "support/pdf_builder.h"

namespace platform_test {

std::string longDocumentWithWideEnd(int count, int wideFrom) {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string kids;
  for (int i = 0; i < count; ++i) {
    kids += std::to_string(3 + i) + " 0 R ";
    objects.push_back(std::string("<< /Type /Page /Parent 2 0 R /MediaBox ") +
                      (i < wideFrom ? "[0 0 200 300]" : "[0 0 400 200]") + " >>");
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>";
  return fixture::build_pdf(objects);
}

void setUp() {
  setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 1);
  guiApplication();
}

tessary::platform::PdfDocumentRef open(const std::string& pdf) {
  setUp();
  return tessary::platform::PdfDocument::open(
      tessary::EngineBytes::fromByteArray(QByteArray(pdf.data(), qsizetype(pdf.size()))));
}

std::string bytesOf(const tessary::EngineBytes& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

namespace {

// Writes the document into `folder` under `name`; its path.
QString writeInto(const QTemporaryDir& folder, const QString& name, const std::string& pdf) {
  const QString path = folder.filePath(name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(pdf.data(), qsizetype(pdf.size()));
  return path;
}

}  // namespace

ToolRun runOn(const std::string& pdf, const QString& program, QStringList arguments) {
  QTemporaryDir folder;
  const QString path = writeInto(folder, "document.pdf", pdf);
  for (auto& argument : arguments) argument.replace("%1", path).replace("%d", folder.path());
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  ToolRun run;
  if (!process.waitForFinished(60000)) return run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.output = QString::fromUtf8(process.readAll());
  return run;
}

std::string rewriteWithQpdf(const std::string& pdf, QStringList arguments) {
  QTemporaryDir folder;
  const QString input = writeInto(folder, "in.pdf", pdf), output = folder.filePath("out.pdf");
  QProcess process;
  process.start("qpdf", arguments << input << output);
  if (!process.waitForFinished(60000)) return {};
  QFile result(output);
  if (!result.open(QIODevice::ReadOnly)) return {};
  return result.readAll().toStdString();
}

QImage renderWith(Renderer renderer, const std::string& pdf, double scale) {
  QString dpi = QString::number(scale * 72);
  QTemporaryDir folder;
  const QString input = writeInto(folder, "in.pdf", pdf);
  QString output = folder.filePath("out.png");
  QProcess process;
  if (renderer == Renderer::poppler)
    process.start("pdftoppm",
                  {"-r", dpi, "-cropbox", "-png", "-singlefile", input, folder.filePath("out")});
  else
    process.start("mutool", {"draw", "-q", "-r", dpi, "-o", output, input, "1"});
  if (!process.waitForFinished(60000)) return {};
  return QImage(output).convertToFormat(QImage::Format_RGB32);
}

bool processEventsUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

}  // namespace platform_test
