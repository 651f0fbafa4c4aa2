// The interface palette and the display font.
//
// Every colour token has a light and a dark value, and some have their own values for increased
// contrast. The appearance follows `AppPreferences::appearanceMode`; in system mode it is the
// desktop's colour scheme, read from the settings portal when one answers, else guessed from the
// palette's window colour.
#pragma once

#include <QColor>
#include <QDBusVariant>
#include <QFont>
#include <QObject>
#include <QString>
#include <optional>

#include "AppPreferences.h"

class QDBusConnection;

namespace tessary {

enum class Appearance { light, dark };
enum class Contrast { standard, high };

struct ColorScheme {
  Appearance appearance = Appearance::light;
  Contrast contrast = Contrast::standard;
  bool operator==(const ColorScheme&) const = default;
};

// What the desktop says of its colour scheme; each part is absent when it gave no answer.
struct DesktopScheme {
  std::optional<Appearance> appearance;
  std::optional<Contrast> contrast;
};

class TYColor {
 public:
  enum class Token {
    pageBackground,
    surface,
    surface2,
    border,
    borderStrong,
    textDefault,
    textMuted,
    textSubtle,
    primary,
    primaryInk,
    primaryForeground,
    mint,
    mintBorder,
    dropBorder,
    successFg,
    dangerFg,
    catOrganize,
    catConvert,
    catEdit,
    catSecure,
  };
  static constexpr int tokenCount = static_cast<int>(Token::catSecure) + 1;

  // The token's value in `scheme`.
  static QColor resolve(Token token, ColorScheme scheme);
  // The token's value in the current scheme of the shared preferences.
  static QColor color(Token token);
  // How far apart two colours stand for the eye: the ratio of their relative luminances (each
  // plus 0.05), from 1 (the same) to 21 (black and white).
  static double contrastRatio(const QColor& a, const QColor& b);

  // The scheme `mode` gives: light and dark as they are; system from the desktop's answer,
  // else dark when the window colour is dark.
  static ColorScheme schemeFor(AppPreferences::AppearanceMode mode, const DesktopScheme& desktop,
                               const QColor& windowColor);
  // The scheme of `preferences` on this desktop now. The desktop's answer is read once and kept
  // until `refreshDesktopScheme`.
  static ColorScheme currentScheme(const AppPreferences& preferences);
  static void refreshDesktopScheme();

  // Asks the settings portal over the session bus, or over `bus`; empty when no portal answers.
  static DesktopScheme readDesktopScheme();
  static DesktopScheme readDesktopScheme(QDBusConnection& bus);
};

// Follows the desktop's colour scheme while the application runs: when the settings portal says
// the appearance or contrast changed, the kept answer is dropped and `changed` tells the windows
// to draw themselves again.
class DesktopSchemeWatcher : public QObject {
  Q_OBJECT
 public:
  // Listens on the session bus, or on `bus`; listens to nothing when the bus is not connected.
  explicit DesktopSchemeWatcher(QObject* parent = nullptr);
  DesktopSchemeWatcher(QDBusConnection& bus, QObject* parent = nullptr);
  bool isListening() const { return listening_; }

 signals:
  void changed();

 private slots:
  void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void listen(QDBusConnection& bus);
  bool listening_ = false;
};

class TYFont {
 public:
  // Registers the embedded display faces, and the faces for scripts the desktop may lack, with
  // the font database, once, when a graphical application exists; true when all three display
  // faces are available.
  static bool registerFonts();
  static bool isAvailable() { return registerFonts(); }

  // Sizes of the interface are given in device-independent pixels, as its layout is: a 13 is
  // 13 logical pixels high on every screen, whatever the desktop's dots per inch.

  // The display face at `size`: the bold face for bold and heavier, the medium face for
  // medium and demi-bold, the regular face otherwise. Without the faces, the system font of that
  // size and weight.
  static QFont display(qreal size, QFont::Weight weight = QFont::Normal);

  // `tabular` is for counts, sizes and page numbers that change in place: the same interface
  // face, its figures of one width. Never a fixed-pitch face: it stretches Arabic letters apart.
  enum class Design { standard, tabular };
  // The desktop's interface face, led by `hanFace` when there is one.
  static QStringList interfaceFamilies();
  // The program's face for Han text in the interface language (Japanese, Korean, Chinese);
  // empty for other languages.
  static QString hanFace();
  // The desktop's interface font at `size`, in the interface language's own face for Han text.
  static QFont system(qreal size, QFont::Weight weight = QFont::Normal,
                      Design design = Design::standard);
};

}  // namespace tessary
