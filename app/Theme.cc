#include "Theme.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QStyleFactory>
#include <QWidget>

#include "Localization/L10n.h"

namespace tessary {

using Token = TYColor::Token;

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
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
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

void castShadow(QWidget* widget, qreal opacity, qreal radius, qreal dy) {
  auto* shadow = new QGraphicsDropShadowEffect(widget);
  shadow->setColor(QColor(0, 0, 0, int(opacity * 255 + 0.5)));
  shadow->setBlurRadius(radius * 2);
  shadow->setOffset(0, dy);
  widget->setGraphicsEffect(shadow);
}

}  // namespace tessary
