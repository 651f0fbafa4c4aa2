// The reorder tool's form: only how to do it. Pages are reordered by dragging their thumbnails
// in the document window's rail.
#pragma once

#include <QLabel>

#include "Tools/OptionForm.h"

namespace tessary {

class ReorderForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  explicit ReorderForm(QWidget* parent = nullptr);
  QLabel* hint() const { return hint_; }

 private:
  QLabel* hint_;
};

}  // namespace tessary
