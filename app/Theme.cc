#include "Theme.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "Localization/L10n.h"

namespace tessary {

using Token = TYColor::Token;

namespace {

// Fusion, with every control edged in the scheme's border where that border is strong enough
// to be seen (the desktop asked for more contrast): Fusion's own outlines are a shade of the
// window colour, which leaves fields, sliders and boxes barely visible on it.
class EdgedStyle : public QProxyStyle {
 public:
  explicit EdgedStyle(QStyle* base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    switch (element) {
      case PE_FrameLineEdit:
        edge(*option, painter, 2, option->state & State_HasFocus);
        break;
      case PE_PanelButtonCommand:
      case PE_IndicatorCheckBox:
        edge(*option, painter, 2, keyboardFocus(*option));
        break;
      case PE_IndicatorRadioButton:
        edge(*option, painter, option->rect.height() / 2.0, keyboardFocus(*option));
        break;
      default:
        break;
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    switch (control) {
      case CC_Slider: {
        QStyleOption groove(*option);
        groove.rect = subControlRect(control, option, SC_SliderGroove, widget);
        edge(groove, painter, 2, false);
        break;
      }
      case CC_ComboBox:
      case CC_SpinBox:
        edge(*option, painter, 2, option->state & State_HasFocus);
        break;
      // Flat tool buttons show no frame of their own until hovered: the edge is their extent.
      case CC_ToolButton:
        edge(*option, painter, 4, keyboardFocus(*option));
        break;
      default:
        break;
    }
  }

 private:
  // Focus that Fusion shows: on fields always, on buttons and boxes when it came by keyboard.
  static bool keyboardFocus(const QStyleOption& option) {
    return (option.state & State_HasFocus) && (option.state & State_KeyboardFocusChange);
  }

  // A focused control keeps Fusion's ring in the highlight colour: the edge drawn over it is
  // the ring itself, two pixels wide, so that it still stands out from the other edges.
  static void edge(const QStyleOption& option, QPainter* painter, qreal radius, bool focused) {
    const std::optional<QColor> border = Theme::strongEdge(option.palette);
    const QRectF rect(option.rect);
    if (!border || rect.isEmpty()) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const qreal width = focused ? 2 : 1;
    painter->setPen(QPen(focused ? option.palette.color(QPalette::Highlight) : *border, width));
    const qreal inset = width / 2;
    painter->drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
  }
};

}  // namespace

std::optional<QColor> Theme::strongEdge(const QPalette& palette) {
  const QColor border = palette.color(QPalette::Midlight);
  if (TYColor::contrastRatio(border, palette.color(QPalette::Window)) < 3) return std::nullopt;
  return border;
}

Theme& Theme::shared() {
  static Theme* theme = new Theme;  // Lives as long as the application's windows.
  return *theme;
}

QPalette Theme::paletteFor(ColorScheme scheme) {
  const auto c = [scheme](Token token) { return TYColor::resolve(token, scheme); };
  QPalette palette;
  const QColor text = c(Token::textDefault);
  const QColor muted = c(Token::textMuted);
  const QColor subtle = c(Token::textSubtle);
  palette.setColor(QPalette::Window, c(Token::pageBackground));
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, c(Token::surface));
  palette.setColor(QPalette::AlternateBase, c(Token::surface2));
  palette.setColor(QPalette::ToolTipBase, c(Token::surface));
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, subtle);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, c(Token::surface2));
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, c(Token::dangerFg));
  palette.setColor(QPalette::Highlight, c(Token::primary));
  palette.setColor(QPalette::HighlightedText, c(Token::primaryForeground));
  palette.setColor(QPalette::Link, c(Token::primaryInk));
  palette.setColor(QPalette::LinkVisited, c(Token::primaryInk));
  // Bevel colours of the style, from the border tokens.
  const QColor border = c(Token::border);
  const QColor strong = c(Token::borderStrong);
  palette.setColor(QPalette::Light, c(Token::surface));
  palette.setColor(QPalette::Midlight, border);
  palette.setColor(QPalette::Mid, strong);
  palette.setColor(QPalette::Dark, strong);
  palette.setColor(QPalette::Shadow, scheme.appearance == Appearance::dark ? Qt::black : strong);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, subtle);
  }
  palette.setColor(QPalette::Disabled, QPalette::Highlight, muted);
  return palette;
}

void Theme::start(QApplication& app, AppPreferences& preferences) {
  app_ = &app;
  preferences_ = &preferences;
  app.setStyle(makeStyle());
  TYFont::registerFonts();
  QFont interfaceFont = TYFont::system(13);
  app.setFont(interfaceFont);
  connect(&preferences, &AppPreferences::changed, this, [this](AppPreferences::Setting setting) {
    if (setting == AppPreferences::Setting::appearanceMode ||
        setting == AppPreferences::Setting::languageOverride)
      apply();
  });
  auto* watcher = new DesktopSchemeWatcher(this);
  connect(watcher, &DesktopSchemeWatcher::changed, this, &Theme::apply);
  connect(&L10n::shared(), &L10n::languageChanged, this, &Theme::apply);
  apply();
}

void Theme::apply() {
  if (!app_ || !preferences_) return;
  app_->setLayoutDirection(preferences_->effectiveLayoutDirection());
  // Widgets without a font of their own take the language's face for Han text too.
  QFont font = app_->font();
  font.setFamilies(TYFont::interfaceFamilies());
  if (font != app_->font()) app_->setFont(font);
  const ColorScheme scheme = TYColor::currentScheme(*preferences_);
  if (applied_ && scheme == scheme_) return;
  scheme_ = scheme;
  applied_ = true;
  app_->setPalette(paletteFor(scheme));
  emit schemeChanged();
}

QStyle* Theme::makeStyle() {
  QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  return new EdgedStyle(fusion);
}

void castShadow(QWidget* widget, qreal opacity, qreal radius, qreal dy) {
  auto* shadow = new QGraphicsDropShadowEffect(widget);
  shadow->setColor(QColor(0, 0, 0, int(opacity * 255 + 0.5)));
  shadow->setBlurRadius(radius * 2);
  shadow->setOffset(0, dy);
  widget->setGraphicsEffect(shadow);
}

}  // namespace tessary
