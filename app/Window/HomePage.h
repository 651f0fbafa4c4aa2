// The home page of a tab without a document: the product's header, the drop zone with the open
// button, cards for the batch window (twice: its presets and its watched folders) and the
// signing window, the recently used files and every tool by category. Cards whose window is not
// registered yet, image conversion's among them, are shown disabled.
#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

#include "Tools/ToolCatalogue.h"

namespace tessary {

class HomePage : public QWidget {
  Q_OBJECT
 public:
  explicit HomePage(QWidget* parent = nullptr);
  ~HomePage() override;

  // The recent files, newest first (paths); the section shows only when there are some.
  void setRecentFiles(const QStringList& paths);
  // A file drag hovers over the window: the drop zone grows slightly.
  void setDropTargeted(bool targeted);

  const QStringList& recentFiles() const { return recent_; }
  bool isDropTargeted() const { return dropTargeted_; }
  // Enables the cards whose window can be opened now; done again whenever the page is shown, its
  // window activated or its recent files set.
  void refreshWindowCards();

 signals:
  void toolSelected(tessary::ToolID tool);
  void recentOpened(const QString& path);
  void openFileRequested();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Parts;
  void build();
  void retranslate();
  QStringList recent_;
  bool dropTargeted_ = false;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessary
