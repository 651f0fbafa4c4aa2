/*
 * Hosts the annotating view and keeps it in step with a DocumentModel. The constructor installs
 * the document, then syncView runs on each changed signal and compares the object first and the
 * version second. Link clicks go to askToOpen, which needs no canvas state.
 */
#include "Window/PdfCanvasView.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"
#include "Platform/Alerts.h"
#include "Platform/Desktop.h"
#include "Window/AnnotatingPdfView.h"

namespace tessary {

namespace {

bool offersToOpen(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

}  // namespace

PdfCanvasView::PdfCanvasView(DocumentModel* doc, QWidget* parent)
    : QWidget(parent), doc_(doc), view_(new AnnotatingPdfView(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  setFocusProxy(view_);

  view_->setDoc(doc);
  view_->setAutoScales(true);
  view_->setDisplayMode(platform::PdfView::DisplayMode::singlePageContinuous);
  view_->setDocument(doc ? doc->pdfDocument() : platform::PdfDocumentRef());
  view_->setUrlLinkHandler([](const QUrl& url) { askToOpen(url); });
  if (!doc) return;
  // The model's own display mode and book layout then replace the column set above.
  doc->attach(view_);
  // Recorded before connecting, so a first signal without a new version causes no second layout.
  laidOutVersion_ = doc->documentVersion();
  connect(doc, &DocumentModel::changed, this, &PdfCanvasView::syncView);
}

PdfCanvasView::~PdfCanvasView() = default;

AnnotatingPdfView* PdfCanvasView::pdfView() const { return view_; }

void PdfCanvasView::syncView() {
  // The model may be gone before the canvas; the view then keeps what it has.
  if (!doc_) return;
  const int version = doc_->documentVersion();
  if (view_->document() != doc_->pdfDocument()) {
    // A new file, a tool's result, undo or redo: a new document object.
    view_->setDocument(doc_->pdfDocument());
    laidOutVersion_ = version;
  } else if (laidOutVersion_ != version) {
    // Changed in place: pages removed, annotations edited.
    view_->layoutDocumentView();
    laidOutVersion_ = version;
  }
}

void PdfCanvasView::askToOpen(const QUrl& url) {
  // Other schemes end here without a question; "HTTPS" passes, as the scheme is lowercased.
  if (url.scheme().isEmpty() || !offersToOpen(url)) return;
  platform::Alert alert;
  alert.style = platform::Alert::Style::warning;
  alert.message = L("link.open.title");
  alert.informativeText = L("link.open.message", url.toString(QUrl::FullyEncoded));
  alert.buttons = {L("link.open.confirm"), L("unsaved.alert.cancel")};
  // Button 0 is the confirm entry of the list above, so the order there decides what opens the
  // link.
  if (platform::Alerts::run(alert).button == 0) platform::Desktop::open(url);
}

}  // namespace tessary
