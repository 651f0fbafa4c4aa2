// The outline page of the left rail: the document's bookmarks as a tree, every entry expanded,
// a click on a title going to its destination; or a note that the document has none. Built
// afresh from the document after every change of its content.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "Document/DocumentModel.h"

class QTreeView;

namespace tessary {

class OutlineRail : public QWidget {
  Q_OBJECT
 public:
  explicit OutlineRail(DocumentModel* doc, QWidget* parent = nullptr);
  ~OutlineRail() override;

  // For tests: the tree (hidden while the empty note shows).
  QTreeView* tree() const;
  bool showsEmptyNote() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void rebuild();
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessary
