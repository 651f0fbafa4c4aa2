// Two small controls of the window toolbar bound to the active tab: the zoom field (the zoom in
// percent, typed and committed with Return) and the page indicator ("Page 3 of 12", a click
// asks which page to go to).
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "Document/DocumentModel.h"

namespace tessary {

class ZoomField : public QWidget {
  Q_OBJECT
 public:
  explicit ZoomField(QWidget* parent = nullptr);
  ~ZoomField() override;
  // Follows `doc` (nothing: disabled).
  void setDocument(DocumentModel* doc);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

class PageIndicator : public QWidget {
  Q_OBJECT
 public:
  explicit PageIndicator(QWidget* parent = nullptr);
  ~PageIndicator() override;
  void setDocument(DocumentModel* doc);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessary
