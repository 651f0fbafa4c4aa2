// Two small controls of the window toolbar bound to the active tab: the zoom field (the zoom in
// percent, typed and committed with Return) and the page indicator ("Page 3 of 12", a click
// asks which page to go to).
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "Document/DocumentModel.h"

namespace tessary {

// What a typed zoom entry means: its numerals, in order, read as a decimal number; nothing
// when there are none, when any is not an ASCII digit, or when the number overflows.
std::optional<qint64> parseZoomEntry(const QString& text);

class ZoomField : public QWidget {
  Q_OBJECT
 public:
  explicit ZoomField(QWidget* parent = nullptr);
  ~ZoomField() override;
  // Follows `doc` (nothing: disabled).
  void setDocument(DocumentModel* doc);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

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
  // The indicator's text, as shown and as read to assistive technologies.
  QString text() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessary
