// The left rail of a document window: a switch between the page thumbnails and the outline of
// the active tab's document. The page under the switch is made afresh for every other document
// model it is given; the chosen mode stays.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "Document/DocumentModel.h"

namespace tessary {

class LeftRail : public QWidget {
  Q_OBJECT
 public:
  explicit LeftRail(QWidget* parent = nullptr);
  ~LeftRail() override;

  // The model whose pages or outline the rail shows; nothing shows an empty rail.
  void setDocument(DocumentModel* doc);
  DocumentModel* document() const { return doc_.data(); }

  // The page under the switch; a mode chosen again makes it afresh.
  enum class Mode { thumbnails, outline };
  Mode mode() const;
  void setMode(Mode mode);
  // The ThumbnailRail or OutlineRail shown, or nothing without a document.
  QWidget* page() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<DocumentModel> doc_;
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessary
