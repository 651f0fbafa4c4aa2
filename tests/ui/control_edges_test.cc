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
#include "Theme.h"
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

TEST_F(ControlEdges, WithMoreContrastEveryControlHasAVisibleEdge) {
  std::unique_ptr<QStyle> style(tessary::Theme::makeStyle());
  for (Appearance appearance : {Appearance::light, Appearance::dark}) {
    for (Contrast contrast : {Contrast::high, Contrast::standard}) {
      SCOPED_TRACE(int(appearance) * 10 + int(contrast));
      const QPalette palette = tessary::Theme::paletteFor(ColorScheme{appearance, contrast});
      const QColor window = palette.color(QPalette::Window);
      QWidget host;
      host.setStyle(style.get());
      host.setPalette(palette);
      auto* column = new QVBoxLayout(&host);
      // Empty and without text, so that only edges and fills are drawn.
      auto* field = new QLineEdit;
      auto* slider = new QSlider(Qt::Horizontal);
      slider->setRange(0, 100);
      slider->setValue(0);
      auto* box = new QComboBox;
      for (QWidget* control : std::initializer_list<QWidget*>{field, slider, box}) {
        control->setStyle(style.get());
        column->addWidget(control);
      }
      host.resize(240, 160);
      host.show();
      QCoreApplication::processEvents();
      if (contrast == Contrast::high) {
        EXPECT_GE(TYColor::contrastRatio(palette.color(QPalette::Midlight), window), 3);
        EXPECT_GE(TYColor::contrastRatio(palette.color(QPalette::Midlight),
                                         palette.color(QPalette::Base)),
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
    }
  }
}

}  // namespace
