// Controls stand out from the window: with the desktop asking for more contrast, a text field, a
// list box and a slider each have an edge at least 3:1 against the window, in light and dark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

#include "DesignSystem.h"
#include "Shell/SettingsControls.h"
#include "Theme.h"
#include "Tools/FormPieces.h"
#include "Tools/SmallControls.h"
#include "Tools/Surfaces.h"
#include "Tools/Symbols.h"
#include "Tools/ToolRowButton.h"
#include "document/model_support.h"

namespace {

using tessary::Appearance;
using tessary::ColorScheme;
using tessary::Contrast;
using tessary::TYColor;

TEST(ContrastRatio, MeasuresAsTheEyeDoes) {
  EXPECT_NEAR(TYColor::contrastRatio(Qt::black, Qt::white), 21, 0.01);
  EXPECT_NEAR(TYColor::contrastRatio(Qt::white, Qt::black), 21, 0.01);
  EXPECT_DOUBLE_EQ(TYColor::contrastRatio(QColor(0x767C77), QColor(0x767C77)), 1);
  EXPECT_NEAR(TYColor::contrastRatio(QColor(0x777777), Qt::white), 4.48, 0.01);
}

// The strongest contrast against the window that any pixel of `widget` shows.
double strongestEdge(QWidget* widget, const QColor& window) {
  const QImage image = widget->grab().toImage();
  double best = 1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      best = std::max(best, TYColor::contrastRatio(image.pixelColor(x, y), window));
  return best;
}

class ControlEdges : public doctest::ModelTest {};

// Runs `check` once for each appearance and contrast, with a host widget in the program's style
// and that palette, whose column the check fills before showing it.
template <class Check>
void forEachScheme(Check&& check) {
  std::unique_ptr<QStyle> style(tessary::Theme::makeStyle());
  for (Appearance appearance : {Appearance::light, Appearance::dark}) {
    for (Contrast contrast : {Contrast::high, Contrast::standard}) {
      SCOPED_TRACE(int(appearance) * 10 + int(contrast));
      const QPalette palette = tessary::Theme::paletteFor(ColorScheme{appearance, contrast});
      QWidget host;
      host.setStyle(style.get());
      host.setPalette(palette);
      check(contrast, palette, style.get(), host, new QVBoxLayout(&host));
    }
  }
}

TEST_F(ControlEdges, WithMoreContrastEveryControlHasAVisibleEdge) {
  forEachScheme([](Contrast contrast, const QPalette& palette, QStyle* style, QWidget& host,
                   QVBoxLayout* column) {
    const QColor window = palette.color(QPalette::Window);
    // Empty and without text, so that only edges and fills are drawn.
    auto* field = new QLineEdit;
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(0);
    auto* box = new QComboBox;
    for (QWidget* control : std::initializer_list<QWidget*>{field, slider, box}) {
      control->setStyle(style);
      column->addWidget(control);
    }
    host.resize(240, 160);
    host.show();
    QCoreApplication::processEvents();
    if (contrast == Contrast::high) {
      EXPECT_GE(TYColor::contrastRatio(palette.color(QPalette::Midlight), window), 3);
      EXPECT_GE(
          TYColor::contrastRatio(palette.color(QPalette::Midlight), palette.color(QPalette::Base)),
          3);
      EXPECT_GE(strongestEdge(field, window), 3) << "text field";
      EXPECT_GE(strongestEdge(box, window), 3) << "list box";
    }
    // The slider's empty track, right of its handle at zero.
    const QImage image = slider->grab().toImage();
    double emptyPart = 1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = image.width() / 2; x < image.width(); ++x) {
        emptyPart = std::max(emptyPart, TYColor::contrastRatio(image.pixelColor(x, y), window));
      }
    }
    if (contrast == Contrast::high) {
      EXPECT_GE(emptyPart, 3) << "empty part of the slider";
    }
  });
}

// The edge drawn for more contrast does not hide where the focus is: a focused field's edge is
// the highlight colour, two pixels wide, where another field's is one pixel of the border.
TEST_F(ControlEdges, AFocusedFieldKeepsItsRingOverTheEdge) {
  forEachScheme([](Contrast contrast, const QPalette& palette, QStyle* style, QWidget& host,
                   QVBoxLayout* column) {
    if (contrast != Contrast::high) return;
    auto* focused = new QLineEdit;
    auto* other = new QLineEdit;
    for (QLineEdit* field : {focused, other}) {
      field->setStyle(style);
      column->addWidget(field);
    }
    host.resize(240, 100);
    host.show();
    QApplication::setActiveWindow(&host);
    focused->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(focused->hasFocus());
    const QColor highlight = palette.color(QPalette::Highlight);
    for (int x : {0, 1}) {
      const QColor shown = focused->grab().toImage().pixelColor(x, focused->height() / 2);
      EXPECT_LT(TYColor::contrastRatio(shown, highlight), 1.3) << "focused, pixel " << x;
    }
    // Where the ring's inner pixel is, the other field shows its ground: the ring is twice the
    // edge's width and stands out from that ground.
    const QColor inside = other->grab().toImage().pixelColor(1, other->height() / 2);
    EXPECT_GE(TYColor::contrastRatio(inside, highlight), 3) << "not focused";
    EXPECT_GE(TYColor::contrastRatio(highlight, palette.color(QPalette::Window)), 3);
  });
}

// The strongest contrast against the window along the widget's leading edge, at mid-height:
// where its edge is, and no text.
double leadingEdge(QWidget* widget, const QColor& window, int depth) {
  const QImage image = widget->grab().toImage();
  double best = 1;
  const int y = image.height() / 2;
  for (int x = 0; x < std::min(depth, image.width()); ++x)
    best = std::max(best, TYColor::contrastRatio(image.pixelColor(x, y), window));
  return best;
}

// Our own painted controls take the same edge as Fusion's where the desktop asks for more
// contrast.
TEST_F(ControlEdges, OurPaintedControlsAreEdgedWithMoreContrast) {
  forEachScheme([](Contrast contrast, const QPalette& palette, QStyle*, QWidget& host,
                   QVBoxLayout* column) {
    const QColor window = palette.color(QPalette::Window);
    auto* strip = new tessary::SegmentedChoice({QString(), QString()});
    auto* row = new tessary::ToolRowButton(tessary::ToolID::crop, nullptr);
    auto* box = new tessary::RoundedBox({tessary::ColorToken::surface2, std::nullopt, 11});
    box->setFixedHeight(30);
    auto* choice = new tessary::SelectableRow(QString());
    // Buttons drawn as a glyph or a line of text alone: their edge is all that shows their extent.
    auto* glyph =
        new tessary::SymbolButton(QStringLiteral("xmark"), 11, 26, tessary::ColorToken::textMuted);
    auto* text = new tessary::FormTextButton(QStringLiteral("Añadir"));
    const QList<std::pair<QWidget*, int>> controls = {{strip, 4},  {row, 8},   {box, 4},
                                                      {choice, 4}, {glyph, 4}, {text, 3}};
    for (const auto& [control, depth] : controls) column->addWidget(control);
    host.resize(300, 240);
    host.show();
    QCoreApplication::processEvents();
    for (const auto& [control, depth] : controls) {
      const double edge = leadingEdge(control, window, depth);
      if (contrast == Contrast::high) {
        EXPECT_GE(edge, 3) << control->metaObject()->className();
      }
    }
  });
}

}  // namespace
