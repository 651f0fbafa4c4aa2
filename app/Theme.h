// The look of every window: Qt's Fusion style with a palette made of the interface's colour
// tokens in the current scheme, the layout direction of the interface language, and the
// interface fonts. It follows the appearance setting, the desktop's scheme and the language
// while the application runs.
//
// Widgets that paint themselves read TYColor at paint time; replacing the palette repaints them.
// Widgets that keep tinted icons or pixmaps make them again on QEvent::PaletteChange.
#pragma once

#include <QObject>
#include <QPalette>
#include <optional>

#include "DesignSystem.h"

class QApplication;
class QStyle;
class QWidget;

namespace tessary {

class Theme : public QObject {
  Q_OBJECT
 public:
  static Theme& shared();

  // Styles `app` now and again on every later change of appearance, desktop scheme or language.
  void start(QApplication& app, AppPreferences& preferences);
  ColorScheme scheme() const { return scheme_; }

  // The widget palette of `scheme`: windows and bases from the surface tokens, text from the
  // text tokens, highlight and links from the primary colour.
  static QPalette paletteFor(ColorScheme scheme);
  // Fusion, with every control edged in the palette's border where the scheme makes it strong.
  static QStyle* makeStyle();
  // The edge every control gets, Fusion's and those we paint: the palette's border, when it
  // stands out from the window by at least 3:1 (the desktop asked for more contrast); else none.
  static std::optional<QColor> strongEdge(const QPalette& palette);

 signals:
  // The palette has been replaced for a new scheme.
  void schemeChanged();

 private:
  void apply();

  QApplication* app_ = nullptr;
  AppPreferences* preferences_ = nullptr;
  ColorScheme scheme_;
  bool applied_ = false;
};

// A soft shadow under `widget`: black at `opacity`, blurred over `radius` (a gaussian radius; the
// effect spreads over about twice it), `dy` below.
void castShadow(QWidget* widget, qreal opacity, qreal radius, qreal dy);

}  // namespace tessary
