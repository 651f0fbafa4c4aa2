/*
 * Checks the icons by name and by the pixels they produce. One case collects the symbol names
 * written in the application's sources and requires each to exist, then draws a few symbols and
 * counts their ink. The other compares outline with filled drawings, tries an unknown name, and
 * compares the normal with the disabled look. Drawing needs the application, so both call
 * guiApplication() first.
 */
#include "Icons.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <set>

#include "gui_application.h"

using tessary::TYIcon;

namespace {

// Symbol names the interface's sources ask for: TYIcon::icon("…") and TYIcon::pixmap("…").
std::set<QString> symbolsInSources() {
  // Finds only names written as a literal directly in the call, with or without QStringLiteral; a
  // name put together at run time is not seen. Calls of has() are collected too.
  static const QRegularExpression call(
      QStringLiteral(R"(TYIcon::(?:icon|pixmap|has)\(\s*(?:QStringLiteral\()?"([^"]+)\")"));
  std::set<QString> symbols;
  QDirIterator files(QStringLiteral(TESSARY_APP_SOURCE_DIR), {"*.cc", "*.h"}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    // A file that cannot be opened adds no names and does not fail the test.
    if (!file.open(QIODevice::ReadOnly)) continue;
    for (const auto& match : call.globalMatch(QString::fromUtf8(file.readAll())))
      symbols.insert(match.captured(1));
  }
  return symbols;
}

// Pixels drawn, and whether every drawn pixel has the tint's hue.
struct Ink {
  int drawn = 0;
  bool allTinted = true;
};

Ink inkOf(const QImage& image, const QColor& tint) {
  Ink ink;
  // This format is not premultiplied by alpha, so the channels can be compared directly with the
  // tint.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QColor pixel = argb.pixelColor(x, y);
      // Mostly transparent edge pixels are left out, as their colour suffers most from rounding.
      // The tolerance of 8 per channel below takes up what rounding remains.
      if (pixel.alpha() < 128) continue;
      ++ink.drawn;
      if (std::abs(pixel.red() - tint.red()) > 8 || std::abs(pixel.green() - tint.green()) > 8 ||
          std::abs(pixel.blue() - tint.blue()) > 8)
        ink.allTinted = false;
    }
  }
  return ink;
}

TEST(Icons, EveryNameTheInterfaceUsesIsDrawnInItsTint) {
  guiApplication();
  const std::set<QString> used = symbolsInSources();
  for (const QString& symbol : used) {
    SCOPED_TRACE(symbol.toStdString());
    EXPECT_TRUE(TYIcon::has(symbol));
  }
  for (const QString symbol : {"magnifyingglass", "doc.fill", "checkmark.circle.fill", "cpu"}) {
    SCOPED_TRACE(symbol.toStdString());
    const QColor tint(0x1f, 0x6f, 0x5c);
    const QPixmap pixmap = TYIcon::pixmap(symbol, 20, tint, 2.0);
    // The size is given in logical units: 20 at a ratio of 2.0 makes 40 by 40 pixels.
    EXPECT_EQ(pixmap.size(), QSize(40, 40));
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 2.0);
    const Ink ink = inkOf(pixmap.toImage(), tint);
    EXPECT_GT(ink.drawn, 40);  // A line drawing, not an empty square.
    EXPECT_TRUE(ink.allTinted);
  }
}

TEST(Icons, FilledVariantsUnknownNamesAndTheDisabledLook) {
  guiApplication();
  const QColor tint(Qt::black);
  const Ink outline = inkOf(TYIcon::pixmap("house", 32, tint).toImage(), tint);
  // The filled look covers the inside too, lightly: more pixels carry some ink.
  const QImage filled = TYIcon::pixmap("house.fill", 32, tint).toImage();
  int touched = 0, touchedOutline = 0;
  const QImage plain = TYIcon::pixmap("house", 32, tint).toImage();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Counts any alpha above zero, unlike inkOf(), which starts at 128 and would miss a faint
      // filling.
      touched += filled.pixelColor(x, y).alpha() > 0;
      touchedOutline += plain.pixelColor(x, y).alpha() > 0;
    }
  EXPECT_GT(touched, touchedOutline + 50);
  EXPECT_GT(outline.drawn, 0);

  EXPECT_FALSE(TYIcon::has("no.such.symbol"));
  // An unknown name gives a null icon, which callers can test for.
  EXPECT_TRUE(TYIcon::icon("no.such.symbol", tint).isNull());

  const QIcon icon = TYIcon::icon("printer", tint);
  const QImage normal = icon.pixmap(QSize(24, 24), 1.0, QIcon::Normal).toImage();
  const QImage disabled = icon.pixmap(QSize(24, 24), 1.0, QIcon::Disabled).toImage();
  // The highest alpha tells the looks apart: normal lines reach full opacity, while no disabled
  // pixel may reach half of it.
  int strongest = 0, strongestDisabled = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      strongest = std::max(strongest, normal.pixelColor(x, y).alpha());
      strongestDisabled = std::max(strongestDisabled, disabled.pixelColor(x, y).alpha());
    }
  EXPECT_EQ(strongest, 255);
  EXPECT_LT(strongestDisabled, 128);
}

}  // namespace
