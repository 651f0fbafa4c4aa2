// What the platform tests share: PDFium found at the build's copy, the test application, and
// outside programs run on documents.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "Platform/PdfDocument.h"

namespace platform_test {

// Binds PDFium from the build and makes the offscreen application; call first in each test.
void setUp();

tessary::platform::PdfDocumentRef open(const std::string& pdf);
std::string bytesOf(const tessary::EngineBytes& bytes);
// `count` pages of 200 x 300 points, those from `wideFrom` on 400 x 200: more than opening reads
// the sizes of itself, so that the later ones arrive from the background.
std::string longDocumentWithWideEnd(int count, int wideFrom);

struct ToolRun {
  int exitCode = -1;
  QString output;  // standard output and error together
};
// Runs a program with arguments (no shell) on the document written to a temporary file, whose
// path replaces "%1" in the arguments.
ToolRun runOn(const std::string& pdf, const QString& program, QStringList arguments);

// The document rewritten by qpdf with `arguments` placed before the input and output files.
std::string rewriteWithQpdf(const std::string& pdf, QStringList arguments);

enum class Renderer { poppler, mupdf };
// The first page drawn by an outside renderer at `scale` pixels per point (crop box, turned by
// the page's rotation); null when it cannot.
QImage renderWith(Renderer renderer, const std::string& pdf, double scale);

// Spins the event loop until `done` or about five seconds have passed.
bool processEventsUntil(const std::function<bool()>& done);

}  // namespace platform_test
