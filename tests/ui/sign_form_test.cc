// The visual signature: the rectangle's conversion into page space, the preview that places it by
// mouse and keyboard, and the form that picks the picture, the page and the width and stamps it
// where the preview shows it, judged by an outside renderer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <cmath>

#include "Localization/L10n.h"
#include "Tools/Forms/SignForm.h"
#include "Tools/Forms/SignPlacementPreview.h"
#include "document/model_support.h"
#include "support/image_fixtures.h"
#include "support/pdf_builder.h"
#include "support/render.h"
#include "ui/tool_run_support.h"

namespace doctest {
namespace {

using tessary::L;
using tessary::SignForm;
using tessary::SignPlacement;
using tessary::SignPlacementPreview;
using tessary::ToolID;

// A PNG of one flat colour.
std::string flatPng(int width, int height, fixture::Rgb colour) {
  std::string rows;
  for (int i = 0; i < width * height; ++i)
    rows.append(reinterpret_cast<const char*>(colour.data()), 3);
  return fixture::png(uint32_t(width), uint32_t(height), 2, 8, rows);
}

// One page with this media box and rotation, drawing nothing.
std::string blankPage(const std::string& mediaBox, int rotate = 0) {
  return fixture::one_page_pdf("/MediaBox [" + mediaBox + "] /Rotate " + std::to_string(rotate));
}

bool isRed(const fixture::Rgb& c) { return c[0] > 200 && c[1] < 60 && c[2] < 60; }

// Red pixels of a rendered page inside and outside a rectangle of displayed-page points. The
// rectangle's edges may go either way; every pixel a point inside them must be red.
struct RedCount {
  int insideMissing = 0;
  int outside = 0;
};
RedCount redAround(const fixture::Raster& raster, const QRectF& rect) {
  RedCount count;
  for (int y = 0; y < raster.height; ++y)
    for (int x = 0; x < raster.width; ++x) {
      const bool red = isRed(raster.at(x, y));
      const bool inside = x >= rect.left() + 1 && x + 1 <= rect.right() - 1 &&
                          y >= rect.top() + 1 && y + 1 <= rect.bottom() - 1;
      const bool edge = x + 1 >= rect.left() - 1 && x <= rect.right() + 1 &&
                        y + 1 >= rect.top() - 1 && y <= rect.bottom() + 1;
      if (inside && !red) ++count.insideMissing;
      if (!edge && red) ++count.outside;
    }
  return count;
}

// Presses at `from` in the widget, moves by `by` in steps as a hand would, releases.
void drag(QWidget* widget, QPoint from, QPoint by) {
  QTest::mousePress(widget, Qt::LeftButton, {}, from);
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(widget, from + by * step / 4);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, from + by);
}

void expectRect(const QRectF& actual, const QRectF& expected, double tolerance = 1e-3) {
  EXPECT_NEAR(actual.x(), expected.x(), tolerance);
  EXPECT_NEAR(actual.y(), expected.y(), tolerance);
  EXPECT_NEAR(actual.width(), expected.width(), tolerance);
  EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

TEST(SignPlacementConversion, TurnsTheDisplayedRectangleBackAndAddsTheMediaBoxOrigin) {
  const QRectF shown(60, 60, 180, 60);
  const QSizeF upright(600, 800), turned(800, 600);
  struct Case {
    int rotation;
    QSizeF visible;
    QPointF origin;
    QRectF expected;
  };
  const Case cases[] = {
      {0, upright, {}, {60, 60, 180, 60}},
      {90, turned, {}, {480, 60, 60, 180}},
      {180, upright, {}, {360, 680, 180, 60}},
      {270, turned, {}, {60, 560, 60, 180}},
      {-90, turned, {}, {60, 560, 60, 180}},
      {450, turned, {}, {480, 60, 60, 180}},
      {360, upright, {}, {60, 60, 180, 60}},
      {45, upright, {}, {60, 60, 180, 60}},
      // A media box that does not start at (0, 0): [100 100 700 900].
      {0, upright, {100, 100}, {160, 160, 180, 60}},
      {90, turned, {100, 100}, {580, 160, 60, 180}},
      {270, turned, {-50, 20}, {10, 580, 60, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    expectRect(SignPlacement::toPdfSpace(shown, c.visible, c.rotation, c.origin), c.expected);
  }
}

class SignFormTest : public EnglishModelTest {
 protected:
  // The form over `pdf`, shown at a panel's width.
  std::unique_ptr<SignForm> formOver(const std::string& pdf) {
    open(doc, write(QStringLiteral("doc.pdf"), pdf));
    auto form = std::make_unique<SignForm>(&doc);
    form->resize(320, 900);
    form->show();
    settle();
    return form;
  }
  // Chooses the file through the open panel.
  void pick(SignForm& form, const QString& path) {
    pickedFiles = {path};
    QTest::mouseClick(form.pickButton(), Qt::LeftButton, {}, form.pickButton()->rect().center());
    settle();
  }
  void press(SignForm& form) {
    QTest::mouseClick(form.runButton(), Qt::LeftButton, {}, form.runButton()->rect().center());
    settle();
  }
  fixture::Raster rendered(int page) { return fixture::render(stringOf(*doc.pdfData()), page); }

  DocumentModel doc;
};

TEST_F(SignFormTest, PreviewFitsThePageAndDragsTheRectangleInsideIt) {
  auto form = formOver(blankPage("0 0 600 800"));
  SignPlacementPreview* preview = form->preview();
  // Outside its form, at the size the example names.
  SignPlacementPreview alone;
  alone.resize(300, 220);
  alone.setPage(form->pdfPage(), {600, 800});
  alone.show();
  EXPECT_DOUBLE_EQ(alone.scale(), 0.275);
  expectRect(alone.pageFrame(), {67.5, 0, 165, 220});

  QRectF moved;
  QObject::connect(&alone, &SignPlacementPreview::moved, [&](const QRectF& r) { moved = r; });
  // A drag from anywhere in the area, even off the page; y would go below 0.
  drag(&alone, {20, 200}, {11, 22});
  expectRect(alone.signatureRect(), {100, 0, 180, 60});
  expectRect(moved, {100, 0, 180, 60});
  // Shorter than the threshold: a click, no move.
  drag(&alone, {150, 100}, {5, 5});
  expectRect(alone.signatureRect(), {100, 0, 180, 60});
  drag(&alone, {150, 100}, {280, -300});
  expectRect(alone.signatureRect(), {420, 800 - 60, 180, 60});
  // Wider than the page: held at x = 0.
  alone.setSignatureRect({300, 0, 700, 60});
  drag(&alone, {150, 100}, {50, 0});
  EXPECT_DOUBLE_EQ(alone.signatureRect().x(), 0);

  // The keyboard: a point a press, ten with Shift, held inside the page.
  alone.setSignatureRect({60, 60, 180, 60});
  alone.setFocus();
  QTest::keyClick(&alone, Qt::Key_Right);
  QTest::keyClick(&alone, Qt::Key_Up, Qt::ShiftModifier);
  expectRect(alone.signatureRect(), {61, 70, 180, 60});
  for (int i = 0; i < 10; ++i) QTest::keyClick(&alone, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(alone.signatureRect().x(), 0);

  // The form's own preview tells the form.
  drag(preview, preview->rect().center(), {30, -40});
  const double s = preview->scale();
  expectRect(form->signatureRect(), {60 + 30 / s, 60 + 40 / s, 180, 60});
}

TEST_F(SignFormTest, PreviewRendersAPageOnceForEachPageAndWholeSize) {
  auto form = formOver(fixture::pages_pdf(2));
  SignPlacementPreview preview;
  preview.resize(300, 220);
  preview.show();
  settle();
  EXPECT_EQ(preview.renderCount(), 0) << "no page, only the placeholder";
  EXPECT_FALSE(preview.hasPageImage());

  preview.setPage(form->pdfPage(), {200, 300});
  settle();
  EXPECT_EQ(preview.renderCount(), 1);
  EXPECT_TRUE(preview.hasPageImage());
  // Wider, but the height still limits: the shown page keeps its size.
  preview.resize(320, 220);
  settle();
  EXPECT_EQ(preview.renderCount(), 1);
  preview.resize(100, 220);
  settle();
  EXPECT_EQ(preview.renderCount(), 2);
  preview.setPage(doc.pdfDocument()->page(1), {200, 300});
  settle();
  EXPECT_EQ(preview.renderCount(), 3);
  EXPECT_TRUE(preview.hasPageImage());
}

TEST_F(SignFormTest, APictureGivesTheRectangleItsAspectAndIsStampedWhereShown) {
  auto form = formOver(blankPage("0 0 612 792"));
  EXPECT_FALSE(form->pageStepper() && form->pageStepper()->isVisibleTo(form.get()))
      << "one page: no stepper";
  EXPECT_DOUBLE_EQ(form->widthSlider()->minimumValue(), 40);
  EXPECT_DOUBLE_EQ(form->widthSlider()->maximumValue(), 612);
  EXPECT_EQ(form->widthCaption()->text(), L("sign.widthLabel", 180));
  EXPECT_TRUE(form->runButton()->isDisabledByCaller()) << "no picture yet";
  EXPECT_FALSE(form->rotationWarning()->isVisibleTo(form.get()));
  doc.setStatusMessage(ToolRunState::processing());
  EXPECT_FALSE(form->pickButton()->isEnabled()) << "nothing is chosen while a run works";
  doc.setStatusMessage(ToolRunState::idle());

  pick(*form, write(QStringLiteral("wide.png"), flatPng(400, 100, fixture::kRed)));
  expectRect(form->signatureRect(), {60, 60, 180, 45});
  EXPECT_EQ(form->pickButton()->text(), L("sign.changeImage"));
  ASSERT_FALSE(form->runButton()->isDisabledByCaller());

  // A second picture keeps the origin and the width.
  pick(*form, write(QStringLiteral("tall.png"), flatPng(100, 200, fixture::kRed)));
  expectRect(form->signatureRect(), {60, 60, 180, 360});
  pick(*form, write(QStringLiteral("wide2.png"), flatPng(400, 100, fixture::kRed)));

  press(*form);
  ASSERT_EQ(doc.statusMessage(), ToolRunState::success(L("sign.success", 1)))
      << doc.statusMessage().text().toStdString();
  const RedCount red = redAround(rendered(1), {60, 60, 180, 45});
  EXPECT_EQ(red.insideMissing, 0);
  EXPECT_EQ(red.outside, 0);
}

TEST_F(SignFormTest, APictureThatCannotBeDecodedTakesTheAspectThreeAndCannotBeStamped) {
  auto form = formOver(blankPage("0 0 50 200"));
  EXPECT_DOUBLE_EQ(form->widthSlider()->maximumValue(), 80) << "a narrow page still offers 80";
  pick(*form, write(QStringLiteral("broken.png"), "not a picture"));
  ASSERT_TRUE(form->signaturePath());
  EXPECT_FALSE(form->hasSignatureImage());
  EXPECT_TRUE(form->findChild<tessary::SelectedFileRow*>()) << "its name is still shown";
  expectRect(form->signatureRect(), {60, 60, 180, 60});
  EXPECT_TRUE(form->runButton()->isDisabledByCaller());

  // The lowest end of the slider, by keyboard.
  form->widthSlider()->setFocus();
  QTest::keyClick(form->widthSlider(), Qt::Key_Home);
  expectRect(form->signatureRect(), {60, 60, 40, 40.0 / 3});
  EXPECT_EQ(form->widthCaption()->text(), L("sign.widthLabel", 40));
}

TEST_F(SignFormTest, APictureThatCannotBeReadIsReportedWhenChosenAndWhenStamped) {
  auto form = formOver(blankPage("0 0 612 792"));
  pick(*form, folder.filePath(QStringLiteral("missing.png")));
  EXPECT_EQ(doc.statusMessage(),
            ToolRunState::failure(L("files.unreadable", QStringLiteral("missing.png"))));
  EXPECT_FALSE(form->signaturePath());

  const QString path = write(QStringLiteral("gone.png"), flatPng(30, 10, fixture::kRed));
  pick(*form, path);
  ASSERT_TRUE(form->hasSignatureImage());
  // The file goes before the button is pressed: the run sends the file as it is then.
  ASSERT_TRUE(QFile::remove(path));
  const int version = doc.documentVersion();
  press(*form);
  EXPECT_EQ(doc.statusMessage(),
            ToolRunState::failure(L("files.unreadable", QStringLiteral("gone.png"))));
  EXPECT_EQ(doc.documentVersion(), version) << "nothing stamped";
  EXPECT_FALSE(form->runButton()->isDisabledByCaller()) << "it can be pressed again";
}

TEST_F(SignFormTest, TurnedAndOffsetPagesGetTheStampWhereThePreviewShowsIt) {
  struct Case {
    const char* name;
    std::string pdf;
    int warning;  // the rotation the warning names, 0 for none
    double sliderTop;
  };
  const Case cases[] = {
      {"offset media box", blankPage("100 100 712 892"), 0, 612},
      {"turned 90", blankPage("0 0 600 800", 90), 90, 800},
      {"turned -90", blankPage("0 0 600 800", -90), 270, 800},
      {"turned 180 and offset", blankPage("-40 30 560 830", 180), 180, 600},
      {"turned 360", blankPage("0 0 600 800", 360), 0, 600},
  };
  const QString picture = write(QStringLiteral("red.png"), flatPng(90, 30, fixture::kRed));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto form = formOver(c.pdf);
    EXPECT_EQ(form->rotationWarning()->isVisibleTo(form.get()), c.warning != 0);
    if (c.warning) {
      EXPECT_EQ(form->rotationWarning()->textLabel()->text(), L("sign.rotationWarning", c.warning));
    }
    EXPECT_DOUBLE_EQ(form->widthSlider()->maximumValue(), c.sliderTop);
    pick(*form, picture);
    expectRect(form->signatureRect(), {60, 60, 180, 60});
    press(*form);
    ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success)
        << doc.statusMessage().text().toStdString();
    const RedCount red = redAround(rendered(1), {60, 60, 180, 60});
    EXPECT_EQ(red.insideMissing, 0);
    EXPECT_EQ(red.outside, 0);
    form.reset();
  }
}

TEST_F(SignFormTest, ThePageFollowsTheStepperAndStaysInRangeWhenTheDocumentShrinks) {
  auto form = formOver(fixture::pages_pdf(3));
  tessary::Stepper* stepper = form->pageStepper();
  ASSERT_TRUE(stepper);
  EXPECT_TRUE(stepper->isVisibleTo(form.get()));
  EXPECT_EQ(stepper->label()->text(), L("sign.pageStepper", 1, 3));
  // Made after the controls below it, it is still next after the picture's button.
  QApplication::setActiveWindow(form.get());
  form->pickButton()->setFocus();
  QTest::keyClick(form->pickButton(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), stepper);
  QTest::mouseClick(stepper->plusButton(), Qt::LeftButton);
  QTest::mouseClick(stepper->plusButton(), Qt::LeftButton);
  EXPECT_EQ(form->page(), 3);
  EXPECT_FALSE(stepper->plusButton()->isEnabled());
  EXPECT_EQ(form->pdfPage(), doc.pdfDocument()->page(2));

  pick(*form, write(QStringLiteral("red.png"), flatPng(60, 20, fixture::kRed)));
  doc.setSelection({1, 2});
  doc.deleteSelectedPages();
  settle();
  ASSERT_EQ(doc.pdfDocument()->pageCount(), 1);
  EXPECT_EQ(form->page(), 1) << "the chosen page no longer exists";
  ASSERT_TRUE(form->pdfPage());
  EXPECT_FALSE(form->pageStepper() && form->pageStepper()->isVisibleTo(form.get()));
  press(*form);
  ASSERT_EQ(doc.statusMessage(), ToolRunState::success(L("sign.success", 1)))
      << doc.statusMessage().text().toStdString();
}

// ---- the tool table's row ----

std::vector<ToolRunCase> signRuns() {
  std::vector<ToolRunCase> rows;
  // Where the row's drag left the rectangle, in page 2's points.
  static QRectF placed;
  rows.push_back({.name = "signPageTwoWhereDragged",
                  .tool = ToolID::sign,
                  .prepare =
                      [](ToolRun& run) {
                        auto* form = qobject_cast<SignForm*>(run.form);
                        ASSERT_TRUE(form);
                        run.test->pickedFiles = {run.test->write(QStringLiteral("red.png"),
                                                                 flatPng(80, 40, fixture::kRed))};
                        run.click(run.find<QAbstractButton>(L("sign.pickImage")));
                        run.settle();
                        run.click(form->pageStepper()->plusButton());
                        ASSERT_EQ(form->page(), 2);
                        // The narrowest rectangle, by keyboard, then dragged up and to the right.
                        form->widthSlider()->setFocus();
                        QTest::keyClick(form->widthSlider(), Qt::Key_Home);
                        SignPlacementPreview* preview = form->preview();
                        drag(preview, preview->rect().center(), {40, -60});
                        const double s = preview->scale();
                        placed = {60 + 40 / s, 60 + 60 / s, 40, 20};
                        expectRect(form->signatureRect(), placed);
                      },
                  .check =
                      [](const QString& path, ToolRun&) {
                        QFile file(path);
                        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                        const std::string pdf = file.readAll().toStdString();
                        const RedCount red = redAround(fixture::render(pdf, 2), placed);
                        EXPECT_EQ(red.insideMissing, 0);
                        EXPECT_EQ(red.outside, 0);
                        for (int page : {1, 3})
                          EXPECT_EQ(redAround(fixture::render(pdf, page), {}).outside, 0) << page;
                      }});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Sign, ToolRunTest, ::testing::ValuesIn(signRuns()), toolRunName);

}  // namespace
}  // namespace doctest
