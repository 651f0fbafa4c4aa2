// Small documents with known text for the document model's tests, and a model that shows one
// in a view.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "Document/DocumentModel.h"
#include "Platform/Alerts.h"

namespace fixture {

// Pages of 300 x 400 points; each page's lines in Helvetica of `fontSize` points, the first
// baseline at y 350 and each next one 20 points lower. Texts are PDF string contents (octal
// escapes for Latin-1 letters).
tessary::EngineBytes textPdf(const QList<QList<QByteArray>>& pages, double fontSize = 12);

// One page with one check box, unticked.
tessary::EngineBytes formPdf();

// The same document protected with an open password.
tessary::EngineBytes protectedPdf(const tessary::EngineBytes& pdf, const QString& password);

// Answers every alert with `answer` while alive, and keeps the alerts it was asked.
class ScriptedAlerts {
 public:
  explicit ScriptedAlerts(
      std::function<tessary::platform::AlertAnswer(const tessary::platform::Alert&)> answer);
  // Answers the first button with `text`.
  static std::unique_ptr<ScriptedAlerts> typing(const QString& text);
  static std::unique_ptr<ScriptedAlerts> cancelling();
  ~ScriptedAlerts();
  const QList<tessary::platform::Alert>& asked() const { return asked_; }

 private:
  QList<tessary::platform::Alert> asked_;
};

// A model with the document open and shown in a view of its own.
struct ShownDocument {
  explicit ShownDocument(const tessary::EngineBytes& pdf);
  ~ShownDocument();
  tessary::platform::PdfPageRef page(int index) const;
  // The selection of every character of the pages given, in order.
  tessary::platform::PdfSelection allText(const QList<int>& pageIndices) const;

  std::unique_ptr<tessary::DocumentModel> model;
  std::unique_ptr<tessary::platform::PdfView> view;
};

// Runs the event loop until `done` holds, or gives up after `seconds`; whether it held.
bool waitUntil(const std::function<bool()>& done, double seconds = 10);

}  // namespace fixture
