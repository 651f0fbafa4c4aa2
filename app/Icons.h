// The interface's icons: line drawings named by the symbol names the interface uses
// ("magnifyingglass", "doc.fill"), drawn from the icon set the program carries, in any colour
// and at any size.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tessary {

class TYIcon {
 public:
  // Whether `symbol` names an icon. A ".fill" suffix names the same drawing with its shapes
  // filled lightly in the tint, the look of a turned-on state.
  static bool has(const QString& symbol);

  // The icon in `tint`, sharp at every size and pixel density; drawn faded when disabled.
  // A name with no icon gives a null icon.
  static QIcon icon(const QString& symbol, const QColor& tint);
  // One drawing, `size` device-independent pixels square, for `devicePixelRatio`.
  static QPixmap pixmap(const QString& symbol, int size, const QColor& tint,
                        qreal devicePixelRatio = 1.0);
};

}  // namespace tessary
