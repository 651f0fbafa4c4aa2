#include "DesignSystem.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>

#include "Localization/L10n.h"
#include "Platform/ScriptFonts.h"
#include "tessary/embed_file.h"

TESSARY_EMBED_FILE(tessary_display_regular, TESSARY_DISPLAY_FONT_REGULAR);
TESSARY_EMBED_FILE(tessary_display_medium, TESSARY_DISPLAY_FONT_MEDIUM);
TESSARY_EMBED_FILE(tessary_display_bold, TESSARY_DISPLAY_FONT_BOLD);

namespace tessary {

namespace {

// Light, light with increased contrast, dark, dark with increased contrast.
struct TokenValues {
  QRgb light, lightHigh, dark, darkHigh;
};

constexpr TokenValues same(QRgb light, QRgb dark) { return {light, light, dark, dark}; }

// In the order of TYColor::Token. `borderStrong` is the border at its increased contrast, and
// `mintBorder` the drop outline, so that both stay in step with the tokens they strengthen.
constexpr std::array<TokenValues, TYColor::tokenCount> palette{{
    same(0xFBFBF8, 0x0B0F0D),                  // pageBackground
    same(0xFFFFFF, 0x14181A),                  // surface
    same(0xF3F5F2, 0x1B2023),                  // surface2
    {0xEDEDEB, 0x767C77, 0x2A302C, 0x7F8881},  // border
    same(0x767C77, 0x7F8881),                  // borderStrong
    same(0x0B0F0D, 0xECFDF3),                  // textDefault
    same(0x5A615C, 0x9AA39C),                  // textMuted
    {0x686E68, 0x5A615C, 0x949B95, 0x9AA39C},  // textSubtle
    same(0x0E9F6E, 0x2BD673),                  // primary
    same(0x0B7A52, 0x2BD673),                  // primaryInk
    same(0xFFFFFF, 0x0B0F0D),                  // primaryForeground
    same(0xECFDF3, 0x14281E),                  // mint
    {0xB6E6CD, 0x0B7A52, 0x2A5A41, 0x45E08A},  // mintBorder
    {0xB6E6CD, 0x0B7A52, 0x2A5A41, 0x45E08A},  // dropBorder
    same(0x0B7A52, 0x45E08A),                  // successFg
    same(0xB91C1C, 0xF87171),                  // dangerFg
    same(0x0B7A52, 0x2BD673),                  // catOrganize
    same(0x2563EB, 0x60A5FA),                  // catConvert
    same(0xB45309, 0xF59E0B),                  // catEdit
    same(0x7C3AED, 0xA78BFA),                  // catSecure
}};

std::mutex desktopMutex;
std::optional<DesktopScheme> desktopCache;

// The portal's reply is a variant that older versions wrap once more.
QVariant unwrap(QVariant value) {
  while (value.userType() == qMetaTypeId<QDBusVariant>()) {
    value = qvariant_cast<QDBusVariant>(value).variant();
  }
  return value;
}

std::optional<uint> readPortalSetting(QDBusConnection& bus, const QString& key) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"),
      QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  call << QStringLiteral("org.freedesktop.appearance") << key;
  // A desktop without a portal must not hold up the first paint.
  const QDBusMessage reply = bus.call(call, QDBus::Block, 500);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    return std::nullopt;
  }
  const QVariant value = unwrap(reply.arguments().first());
  bool ok = false;
  const uint number = value.toUInt(&ok);
  if (!ok) return std::nullopt;
  return number;
}

struct DisplayFaces {
  bool available = false;
  // The family each face registered under, regular, medium, bold.
  std::array<QString, 3> families;
};

// Registered on the first call made with a graphical application; main thread only.
const DisplayFaces& displayFaces() {
  static DisplayFaces faces;
  static bool registered = false;
  if (registered || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    return faces;
  }
  registered = true;
  const std::array<std::pair<const unsigned char*, const unsigned char*>, 3> files{{
      {tessary_display_regular_begin, tessary_display_regular_end},
      {tessary_display_medium_begin, tessary_display_medium_end},
      {tessary_display_bold_begin, tessary_display_bold_end},
  }};
  faces.available = true;
  for (size_t i = 0; i < files.size(); ++i) {
    const auto [begin, end] = files[i];
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(begin), static_cast<qsizetype>(end - begin)));
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
      faces.available = false;
      continue;
    }
    faces.families[i] = families.first();
  }
  return faces;
}

}  // namespace

QColor TYColor::resolve(Token token, ColorScheme scheme) {
  const TokenValues& values = palette[static_cast<size_t>(token)];
  const bool high = scheme.contrast == Contrast::high;
  if (scheme.appearance == Appearance::dark) return QColor(high ? values.darkHigh : values.dark);
  return QColor(high ? values.lightHigh : values.light);
}

double TYColor::contrastRatio(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& color) {
    const auto channel = [](double c) {
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
  };
  const double first = luminance(a) + 0.05, second = luminance(b) + 0.05;
  return std::max(first, second) / std::min(first, second);
}

QColor TYColor::color(Token token) {
  return resolve(token, currentScheme(AppPreferences::shared()));
}

ColorScheme TYColor::schemeFor(AppPreferences::AppearanceMode mode, const DesktopScheme& desktop,
                               const QColor& windowColor) {
  ColorScheme scheme;
  scheme.contrast = desktop.contrast.value_or(Contrast::standard);
  switch (mode) {
    case AppPreferences::AppearanceMode::light:
      scheme.appearance = Appearance::light;
      break;
    case AppPreferences::AppearanceMode::dark:
      scheme.appearance = Appearance::dark;
      break;
    case AppPreferences::AppearanceMode::system:
      scheme.appearance = desktop.appearance.value_or(
          windowColor.isValid() && windowColor.lightnessF() < 0.5 ? Appearance::dark
                                                                  : Appearance::light);
      break;
  }
  return scheme;
}

ColorScheme TYColor::currentScheme(const AppPreferences& preferences) {
  DesktopScheme desktop;
  {
    std::lock_guard lock(desktopMutex);
    if (!desktopCache) desktopCache = readDesktopScheme();
    desktop = *desktopCache;
  }
  QColor window;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    window = QGuiApplication::palette().color(QPalette::Window);
  }
  return schemeFor(preferences.appearanceMode(), desktop, window);
}

void TYColor::refreshDesktopScheme() {
  std::lock_guard lock(desktopMutex);
  desktopCache.reset();
}

DesktopSchemeWatcher::DesktopSchemeWatcher(QObject* parent) : QObject(parent) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  listen(bus);
}

DesktopSchemeWatcher::DesktopSchemeWatcher(QDBusConnection& bus, QObject* parent)
    : QObject(parent) {
  listen(bus);
}

void DesktopSchemeWatcher::listen(QDBusConnection& bus) {
  if (!bus.isConnected()) return;
  // The slot's argument type must be known before a signal can be matched to it.
  qRegisterMetaType<QDBusVariant>();
  // Any sender: the portal's unique name changes when it restarts.
  listening_ = bus.connect(QString(), QStringLiteral("/org/freedesktop/portal/desktop"),
                           QStringLiteral("org.freedesktop.portal.Settings"),
                           QStringLiteral("SettingChanged"), this,
                           SLOT(settingChanged(QString, QString, QDBusVariant)));
}

void DesktopSchemeWatcher::settingChanged(const QString& group, const QString& key,
                                          const QDBusVariant&) {
  if (group != QStringLiteral("org.freedesktop.appearance")) return;
  if (key != QStringLiteral("color-scheme") && key != QStringLiteral("contrast")) return;
  TYColor::refreshDesktopScheme();
  emit changed();
}

DesktopScheme TYColor::readDesktopScheme() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  return readDesktopScheme(bus);
}

DesktopScheme TYColor::readDesktopScheme(QDBusConnection& bus) {
  DesktopScheme scheme;
  if (!bus.isConnected()) return scheme;
  // 1 prefers dark, 2 prefers light, 0 states no preference.
  if (const auto colorScheme = readPortalSetting(bus, QStringLiteral("color-scheme"))) {
    if (*colorScheme == 1) scheme.appearance = Appearance::dark;
    if (*colorScheme == 2) scheme.appearance = Appearance::light;
  }
  // 1 asks for higher contrast, 0 states no preference.
  if (const auto contrast = readPortalSetting(bus, QStringLiteral("contrast"))) {
    scheme.contrast = *contrast == 1 ? Contrast::high : Contrast::standard;
  }
  return scheme;
}

bool TYFont::registerFonts() {
  platform::registerScriptFonts();
  return displayFaces().available;
}

QFont TYFont::display(qreal size, QFont::Weight weight) {
  QFont font;
  const DisplayFaces& faces = displayFaces();
  if (faces.available) {
    size_t face = 0;
    QFont::Weight faceWeight = QFont::Normal;
    if (weight >= QFont::Bold) {
      face = 2;
      faceWeight = QFont::Bold;
    } else if (weight >= QFont::Medium) {
      face = 1;
      faceWeight = QFont::Medium;
    }
    font = QFont(faces.families[face]);
    // Headings in Han text are set in the language's face whole, for the same reason.
    const QString han = hanFace();
    font.setFamilies(han.isEmpty() ? QStringList{faces.families[face]}
                                   : QStringList{han, faces.families[face]});
    font.setWeight(faceWeight);
  } else {
    font.setWeight(weight);
  }
  font.setPixelSize(std::max(1, qRound(size)));
  return font;
}

QString TYFont::hanFace() {
  // Han characters are drawn differently in Japanese, Korean and Chinese, and a desktop's
  // fallback face often has the Chinese shapes only: the language's own face, which the
  // program carries.
  const QString language = L10n::shared().effectiveLanguage();
  const char* han = language == QLatin1String("ja")   ? "Noto Sans JP"
                    : language == QLatin1String("ko") ? "Noto Sans KR"
                    : language == QLatin1String("zh") ? "Noto Sans SC"
                                                      : nullptr;
  if (!han) return {};
  registerFonts();
  const QString family = QString::fromLatin1(han);
  return QFontDatabase::hasFamily(family) ? family : QString();
}

QStringList TYFont::interfaceFamilies() {
  // The face the desktop's font resolves to: a family list skips a generic name like "Sans
  // Serif" instead of resolving it.
  const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  QStringList families{QFontInfo(general).family()};
  for (const QString& family : general.families())
    if (!families.contains(family)) families.append(family);
  // The language's face leads: Qt keeps the fallbacks it found for a first family for the
  // whole process, so a face placed after it would not follow a change of language.
  if (const QString han = hanFace(); !han.isEmpty()) families.prepend(han);
  return families;
}

QFont TYFont::system(qreal size, QFont::Weight weight, Design design) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setFamilies(interfaceFamilies());
  if (design == Design::tabular) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    font.setFeature(QFont::Tag("tnum"), 1);
#endif
    // Older Qt cannot ask for the feature: the usual interface faces (DejaVu Sans among them)
    // have figures of one width by default.
  }
  font.setWeight(weight);
  font.setPixelSize(std::max(1, qRound(size)));
  return font;
}

}  // namespace tessary
