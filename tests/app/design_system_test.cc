/*
 * Checks colours, scheme choice and fonts against fixed expectations. The palette cases compare
 * resolved colours with a table and run the scheme rules on given inputs. Cases that touch
 * preferences or fonts first call guiApplication(), since Qt's font classes need a running
 * application. The font cases register the faces before asking for one, and judge the result by
 * the raw font behind the glyphs, not by the family that was requested. The language override is
 * state of the whole process, so the case that changes it clears it at its end.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextLayout>
#include <memory>
#include <string>
#include <vector>

#include "DesignSystem.h"
#include "Localization/L10n.h"
#include "gui_application.h"

using tessary::Appearance;
using tessary::AppPreferences;
using tessary::ColorScheme;
using tessary::Contrast;
using tessary::DesktopScheme;
using tessary::TYColor;
using tessary::TYFont;
using Token = TYColor::Token;
using Mode = AppPreferences::AppearanceMode;

namespace {

// The colour strings are compared as text with what QColor::name() returns, so they must be
// lower-case #rrggbb without an alpha part.
struct Expected {
  Token token;
  // Used only to label failures; the lookup goes by the token.
  const char* name;
  // Light, light with increased contrast, dark, dark with increased contrast.
  const char* light;
  const char* lightHigh;
  const char* dark;
  const char* darkHigh;
};

// Rows stand in the order of the Token values, and the test asserts that row i holds the token of
// value i. A colour that does not react to contrast is simply repeated: pageBackground is #fbfbf8
// in both light columns, while border goes from #ededeb to #767c77, the value of borderStrong.
const std::vector<Expected> kPalette{
    {Token::pageBackground, "pageBackground", "#fbfbf8", "#fbfbf8", "#0b0f0d", "#0b0f0d"},
    {Token::surface, "surface", "#ffffff", "#ffffff", "#14181a", "#14181a"},
    {Token::surface2, "surface2", "#f3f5f2", "#f3f5f2", "#1b2023", "#1b2023"},
    {Token::border, "border", "#ededeb", "#767c77", "#2a302c", "#7f8881"},
    {Token::borderStrong, "borderStrong", "#767c77", "#767c77", "#7f8881", "#7f8881"},
    {Token::textDefault, "textDefault", "#0b0f0d", "#0b0f0d", "#ecfdf3", "#ecfdf3"},
    {Token::textMuted, "textMuted", "#5a615c", "#5a615c", "#9aa39c", "#9aa39c"},
    {Token::textSubtle, "textSubtle", "#686e68", "#5a615c", "#949b95", "#9aa39c"},
    {Token::primary, "primary", "#0e9f6e", "#0e9f6e", "#2bd673", "#2bd673"},
    {Token::primaryInk, "primaryInk", "#0b7a52", "#0b7a52", "#2bd673", "#2bd673"},
    {Token::primaryForeground, "primaryForeground", "#ffffff", "#ffffff", "#0b0f0d", "#0b0f0d"},
    {Token::mint, "mint", "#ecfdf3", "#ecfdf3", "#14281e", "#14281e"},
    {Token::mintBorder, "mintBorder", "#b6e6cd", "#0b7a52", "#2a5a41", "#45e08a"},
    {Token::dropBorder, "dropBorder", "#b6e6cd", "#0b7a52", "#2a5a41", "#45e08a"},
    {Token::successFg, "successFg", "#0b7a52", "#0b7a52", "#45e08a", "#45e08a"},
    {Token::dangerFg, "dangerFg", "#b91c1c", "#b91c1c", "#f87171", "#f87171"},
    {Token::catOrganize, "catOrganize", "#0b7a52", "#0b7a52", "#2bd673", "#2bd673"},
    {Token::catConvert, "catConvert", "#2563eb", "#2563eb", "#60a5fa", "#60a5fa"},
    {Token::catEdit, "catEdit", "#b45309", "#b45309", "#f59e0b", "#f59e0b"},
    {Token::catSecure, "catSecure", "#7c3aed", "#7c3aed", "#a78bfa", "#a78bfa"},
};

// QColor::name() leaves the alpha out, so two colours that differ only in opacity give the same
// string here.
std::string hex(Token token, Appearance appearance, Contrast contrast) {
  return TYColor::resolve(token, {appearance, contrast}).name().toStdString();
}

TEST(PaletteTest, EveryTokenResolvesPerAppearanceAndContrast) {
  // A token without a row stops the test here, before the rows are matched to tokens by position.
  ASSERT_EQ(kPalette.size(), static_cast<size_t>(TYColor::tokenCount));
  for (size_t i = 0; i < kPalette.size(); ++i) {
    const Expected& e = kPalette[i];
    SCOPED_TRACE(e.name);
    ASSERT_EQ(static_cast<size_t>(e.token), i);
    EXPECT_EQ(hex(e.token, Appearance::light, Contrast::standard), e.light);
    EXPECT_EQ(hex(e.token, Appearance::light, Contrast::high), e.lightHigh);
    EXPECT_EQ(hex(e.token, Appearance::dark, Contrast::standard), e.dark);
    EXPECT_EQ(hex(e.token, Appearance::dark, Contrast::high), e.darkHigh);
    // The hex strings cannot show transparency, so opacity is checked separately, for the dark
    // standard scheme.
    EXPECT_EQ(TYColor::resolve(e.token, {Appearance::dark, Contrast::standard}).alpha(), 255);
  }
}

// A fixed mode decides the appearance alone, yet the contrast still comes from the desktop: dark
// mode with a desktop of {no answer, high} gives dark and high. In system mode the desktop's
// appearance comes first, then the lightness of the window colour, and with neither the result is
// light with standard contrast.
TEST(PaletteTest, SchemeFollowsTheModeThenTheDesktopThenTheWindowColour) {
  const QColor darkWindow("#202020");
  const QColor lightWindow("#efefef");
  struct Case {
    const char* what;
    Mode mode;
    // Each half is optional; std::nullopt means that the desktop gave no answer for it, and an
    // empty {} leaves both open.
    DesktopScheme desktop;
    QColor window;
    ColorScheme expected;
  };
  // In the first five rows the window colour is the opposite of the expected appearance, so a
  // scheme taken from the window by mistake fails there. Only the rows without a desktop answer
  // let the window decide.
  const std::vector<Case> cases{
      {"light wins over a dark desktop",
       Mode::light,
       {Appearance::dark, std::nullopt},
       darkWindow,
       {Appearance::light, Contrast::standard}},
      {"dark wins over a light desktop",
       Mode::dark,
       {Appearance::light, std::nullopt},
       lightWindow,
       {Appearance::dark, Contrast::standard}},
      {"desktop contrast holds in a fixed mode",
       Mode::dark,
       {std::nullopt, Contrast::high},
       lightWindow,
       {Appearance::dark, Contrast::high}},
      {"system takes the desktop over the window",
       Mode::system,
       {Appearance::dark, Contrast::high},
       lightWindow,
       {Appearance::dark, Contrast::high}},
      {"system takes a light desktop",
       Mode::system,
       {Appearance::light, std::nullopt},
       darkWindow,
       {Appearance::light, Contrast::standard}},
      {"no answer: a dark window",
       Mode::system,
       {},
       darkWindow,
       {Appearance::dark, Contrast::standard}},
      {"no answer: a light window",
       Mode::system,
       {},
       lightWindow,
       {Appearance::light, Contrast::standard}},
      {"no answer and no window",
       Mode::system,
       {},
       QColor(),
       {Appearance::light, Contrast::standard}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ColorScheme scheme = TYColor::schemeFor(c.mode, c.desktop, c.window);
    EXPECT_EQ(scheme.appearance, c.expected.appearance);
    EXPECT_EQ(scheme.contrast, c.expected.contrast);
  }
}

TEST(PaletteTest, CurrentSchemeFollowsThePreferences) {
  guiApplication();
  // Declared before the preferences so that it is destroyed after them: QSettings may still write
  // its file when it goes away, and the folder must exist until then.
  QTemporaryDir folder;
  AppPreferences preferences(
      std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat));
  preferences.setAppearanceMode(Mode::dark);
  EXPECT_EQ(TYColor::currentScheme(preferences).appearance, Appearance::dark);
  preferences.setAppearanceMode(Mode::light);
  EXPECT_EQ(TYColor::currentScheme(preferences).appearance, Appearance::light);
}

// Eight requested weights fall onto three faces, 400, 500 and 700. Anything lighter than normal
// gets 400, DemiBold (600) goes down to 500, and ExtraBold and Black go down to 700.
TEST(DisplayFontTest, FacesRegisterAndEachWeightGetsItsFace) {
  guiApplication();
  ASSERT_TRUE(TYFont::registerFonts());
  ASSERT_TRUE(TYFont::isAvailable());
  struct Case {
    QFont::Weight asked;
    int weight;
  };
  const std::vector<Case> cases{
      {QFont::Thin, 400},     {QFont::Light, 400}, {QFont::Normal, 400},    {QFont::Medium, 500},
      {QFont::DemiBold, 500}, {QFont::Bold, 700},  {QFont::ExtraBold, 700}, {QFont::Black, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    const QFont font = TYFont::display(17, c.asked);
    EXPECT_EQ(font.pixelSize(), 17);
    // The face the font database actually picked, as its own file describes it.
    const QRawFont raw = QRawFont::fromFont(font);
    // An invalid raw font has no family or weight to compare, so the case stops before reading
    // them.
    ASSERT_TRUE(raw.isValid());
    EXPECT_TRUE(raw.familyName().startsWith(QStringLiteral("Space Grotesk")))
        << raw.familyName().toStdString();
    EXPECT_EQ(raw.weight(), c.weight) << raw.styleName().toStdString();
  }
}

// The face Qt actually draws `text` in with `font`.
QString drawnFamily(const QFont& font, const QString& text) {
  // A text layout goes through Qt's font fallback for the characters given, which the requested
  // family alone would not reveal. Glyph runs exist only for lines created between beginLayout()
  // and endLayout().
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  // Only the first run is looked at, so the text should be one that a single face can draw. Text
  // without glyphs gives a null string.
  return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

// Runs in three steps that build on each other: the tabular design is compared with the standard
// one, then the language is switched from Japanese to Korean to Chinese, then English must leave
// all three Han faces out of the family list.
TEST(InterfaceFontTest, FiguresTakeTheInterfaceFaceAndHanTextTheLanguagesOwn) {
  guiApplication();
  ASSERT_TRUE(TYFont::registerFonts());
  const QFont tabular = TYFont::system(11, QFont::Normal, TYFont::Design::tabular);
  const QFont standard = TYFont::system(11);
  // Not a fixed-pitch face, which would stretch Arabic letters apart: the interface's own.
  EXPECT_FALSE(QFontInfo(tabular).fixedPitch());
  const QString arabic = QString::fromUtf8("الصفحة ١ من ٢٬٤١٥");
  EXPECT_EQ(drawnFamily(tabular, arabic), drawnFamily(standard, arabic));
  EXPECT_EQ(drawnFamily(tabular, "Page 12"), drawnFamily(standard, "Page 12"));
  // Its figures are of one width, so a counting number does not jostle its neighbours.
  const QFontMetricsF metrics(tabular);
  // Each digit is measured against '0', so equality with that one width makes all ten equal.
  for (char digit = '1'; digit <= '9'; ++digit)
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char(digit)), metrics.horizontalAdvance('0'))
        << digit;

  struct Case {
    const char* language;
    const char* face;
  };
  // In turn, as the language changes in the running program.
  const Case cases[] = {{"ja", "Noto Sans JP"}, {"ko", "Noto Sans KR"}, {"zh", "Noto Sans SC"}};
  // The character is the same in every turn; only the language override differs, so the face that
  // draws it must come from the language. The fonts are requested again after each switch.
  for (const Case& c : cases) {
    tessary::L10n::shared().setLanguageOverride(QString::fromLatin1(c.language));
    for (const QFont& font : {TYFont::system(13), TYFont::display(17)})
      EXPECT_EQ(drawnFamily(font, QString::fromUtf8("直")), QString::fromLatin1(c.face))
          << c.language;
  }
  // With English the list must start with the family that the system's general font resolves to.
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
  EXPECT_EQ(TYFont::interfaceFamilies().first(),
            QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
  for (const char* face : {"Noto Sans JP", "Noto Sans KR", "Noto Sans SC"})
    EXPECT_FALSE(TYFont::interfaceFamilies().contains(QString::fromLatin1(face)));
  // Removes the override, which would otherwise stay in force for the tests that run later in this
  // process.
  tessary::L10n::shared().setLanguageOverride(std::nullopt);
}

}  // namespace
