// The find bar of a tab: the query field, the match counter, previous and next, and close. The
// field takes the keyboard when the bar appears.
#pragma once

#include <QWidget>

#include "Document/DocumentModel.h"

namespace tessary {

class SearchBar : public QWidget {
  Q_OBJECT
 public:
  explicit SearchBar(DocumentModel* doc, QWidget* parent = nullptr);
  ~SearchBar() override;
};

}  // namespace tessary
