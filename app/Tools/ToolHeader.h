// The top of a tool screen: the tool's icon, title and subtitle, and the badge that says its
// files stay on this computer. Main thread.
#pragma once

#include <QLabel>
#include <QWidget>

#include "Tools/Surfaces.h"
#include "Tools/ToolCatalogue.h"

namespace tessary {

// Icon, title and subtitle of a tool, at the leading edge.
class ToolHeader : public QWidget {
  Q_OBJECT
 public:
  explicit ToolHeader(ToolID tool, QWidget* parent = nullptr);
  QLabel* titleLabel() const { return title_; }
  QLabel* subtitleLabel() const { return subtitle_; }

 private:
  QLabel* title_;
  QLabel* subtitle_;
};

// The capsule that says files are processed on this computer and nothing goes to the network.
class PrivacyBadge : public RoundedBox {
  Q_OBJECT
 public:
  explicit PrivacyBadge(QWidget* parent = nullptr);

 protected:
  // Wrapped, it asks for the height of its lines at the width it got: a layout that places it
  // by its size hint alone would cut the second line.
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace tessary
