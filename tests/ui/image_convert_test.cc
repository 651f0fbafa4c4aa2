// The image conversion window, from choosing a file to the file written, judged by an outside
// reader; and how the tools panel's form and the application open it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Tools/FormPieces.h"
#include "Tools/Forms/Forms.h"
#include "Tools/Forms/ImageConvertForm.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"
#include "Tools/WindowRequests.h"
#include "Window/ImageConvertWindow.h"
#include "Window/Scenes.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace {

using tessary::ImageConvertWindow;
using tessary::L;
using tessary::Scenes;
using tessary::ToolID;
using Format = tessary::PdfCoreBridge::ImageFormat;
using Source = tessary::PdfCoreBridge::ImageSourceFormat;
using Kind = tessary::ToolRunState::Kind;

class ImageConvertTest : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
    window.show();
  }
  void TearDown() override {
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }

  static void click(QWidget* widget) {
    ASSERT_TRUE(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  // Chooses `path` in the window's open panel.
  void choose(const QString& path) {
    pickedFiles = {path};
    click(window.dropZone());
  }
  // Presses the convert button and lets the run end; the save panel is answered with `saveAs`.
  void convert(std::optional<QString> saveAs) {
    saveAnswer = [saveAs](const QString&) { return saveAs; };
    click(window.convertButton());
    doctest::settle();
  }
  // A 40 by 30 PNG whose left half is transparent.
  QString writePng(const QString& name) {
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 30; ++y)
      for (int x = 20; x < 40; ++x) image.setPixelColor(x, y, QColor(200, 40, 40));
    const QString path = folder.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }
  QString writeJpeg(const QString& name) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    const QString path = folder.filePath(name);
    EXPECT_TRUE(image.save(path, "JPEG"));
    return path;
  }
  // What ImageMagick reads in the file: "FORMAT width height".
  static QString identify(const QString& path, const QString& format = "%m %w %h") {
    const doctest::Outside outside =
        doctest::runOutside(QStringLiteral("identify"), {"-format", format, "%1"}, path);
    EXPECT_EQ(outside.exitCode, 0) << outside.output.toStdString();
    return outside.output.trimmed();
  }

  ImageConvertWindow window;
};

TEST_F(ImageConvertTest, APngBecomesAJpegAtTheChosenQualityAndALosslessWebp) {
  // Nothing chosen: the picker, no summary, nothing to convert.
  EXPECT_TRUE(window.dropZone()->isVisible());
  EXPECT_FALSE(window.findChild<QWidget*>("sourceSummary")->isVisible());
  EXPECT_TRUE(window.convertButton()->isDisabledByCaller());

  const QString source = writePng("photo.png");
  choose(source);
  EXPECT_FALSE(window.dropZone()->isVisible());
  ASSERT_TRUE(window.fileRow());
  // The row's remove button takes the picker's place in the Tab order, not the last one.
  QWidget* afterRemove = window.fileRow()->removeButton()->nextInFocusChain();
  while (!(afterRemove->focusPolicy() & Qt::TabFocus) || !afterRemove->isVisibleTo(&window))
    afterRemove = afterRemove->nextInFocusChain();
  EXPECT_EQ(afterRemove, window.targetChoice()->segment(0));
  EXPECT_EQ(window.sourceFormat(), Source::png);
  EXPECT_EQ(window.sourceBytes(), QFileInfo(source).size());
  EXPECT_EQ(window.summaryText()->text(), L("imageConvert.detected", L("imageConvert.formatPng"),
                                            tessary::byteCountText(QFileInfo(source).size())));
  EXPECT_TRUE(window.losslessNote()->isVisible());
  EXPECT_FALSE(window.qualitySlider()->isVisible());
  EXPECT_FALSE(window.svgScaleSlider()->isVisible()) << "a raster source has no scale";
  EXPECT_FALSE(window.convertButton()->isDisabledByCaller());

  // JPEG: the quality, from 85 in whole steps, and the transparency warning.
  click(window.targetChoice()->segment(1));
  EXPECT_EQ(window.format(), Format::jpeg);
  EXPECT_TRUE(window.qualitySlider()->isVisible());
  EXPECT_TRUE(window.jpegAlphaWarning()->isVisible());
  EXPECT_FALSE(window.losslessNote()->isVisible());
  EXPECT_FALSE(window.sameFormatNote()->isVisible());
  EXPECT_EQ(window.qualityLabel()->text(), L("imageConvert.qualityLabel", 85));
  for (int step = 0; step < 15; ++step) QTest::keyClick(window.qualitySlider(), Qt::Key_Left);
  EXPECT_EQ(window.quality(), 70);
  EXPECT_EQ(window.qualitySlider()->accessibleDescription(), QStringLiteral("70"));
  // Away and back: the quality stays.
  click(window.targetChoice()->segment(0));
  EXPECT_FALSE(window.jpegAlphaWarning()->isVisible());
  click(window.targetChoice()->segment(1));
  EXPECT_EQ(window.qualityLabel()->text(), L("imageConvert.qualityLabel", 70));

  const QString jpeg = folder.filePath("out.jpg");
  convert(jpeg);
  EXPECT_EQ(savePanels, QStringList{"photo.jpg"});
  EXPECT_EQ(identify(jpeg, "%m %w %h %Q"), QStringLiteral("JPEG 40 30 70"));
  // Transparent pixels are laid on white.
  EXPECT_EQ(QImage(jpeg).pixelColor(5, 15).lightness(), 255);
  EXPECT_EQ(window.state().kind(), Kind::success);
  EXPECT_EQ(window.banner()->textLabel()->text(),
            L("imageConvert.success", "out.jpg", tessary::byteCountText(QFileInfo(jpeg).size())));

  click(window.targetChoice()->segment(2));
  const QString webp = folder.filePath("out.webp");
  convert(webp);
  EXPECT_EQ(savePanels.last(), QStringLiteral("photo.webp"));
  EXPECT_EQ(identify(webp), QStringLiteral("WEBP 40 30"));
  // Lossless: not one pixel differs, the transparent ones included.
  const doctest::Outside difference = doctest::runOutside(
      QStringLiteral("compare"), {"-metric", "AE", source, "%1", "null:"}, webp);
  EXPECT_EQ(difference.exitCode, 0) << difference.output.toStdString();
  EXPECT_EQ(difference.output.trimmed(), QStringLiteral("0"));

  // Removing the file keeps the choices and clears the outcome.
  click(window.fileRow()->removeButton());
  EXPECT_FALSE(window.file());
  EXPECT_TRUE(window.dropZone()->isVisible());
  EXPECT_EQ(window.state().kind(), Kind::idle);
  EXPECT_EQ(window.format(), Format::webp);
  EXPECT_EQ(window.quality(), 70);
  EXPECT_TRUE(window.convertButton()->isDisabledByCaller());
}

TEST_F(ImageConvertTest, AnSvgIsRasterisedAtTheChosenScale) {
  const QString source = write("drawing.svg",
                               "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                               "<rect width='20' height='10' fill='#0a0'/></svg>");
  choose(source);
  EXPECT_EQ(window.sourceFormat(), Source::svg);
  EXPECT_FALSE(window.sameFormatNote()->isVisible()) << "SVG is no target";
  EXPECT_TRUE(window.svgScaleSlider()->isVisible());
  EXPECT_TRUE(window.svgScaleHint()->isVisible());
  EXPECT_EQ(window.svgScaleLabel()->text(), L("imageConvert.svgScaleLabel", QStringLiteral("1.0")));
  for (int step = 0; step < 3; ++step) QTest::keyClick(window.svgScaleSlider(), Qt::Key_Right);
  EXPECT_DOUBLE_EQ(window.svgScale(), 2.5);
  EXPECT_EQ(window.svgScaleLabel()->text(), L("imageConvert.svgScaleLabel", QStringLiteral("2.5")));
  EXPECT_EQ(window.svgScaleSlider()->accessibleDescription(), QStringLiteral("2.5"));

  // Enter presses the button, as Space does.
  const QString png = folder.filePath("drawing-large.png");
  saveAnswer = [png](const QString&) { return png; };
  QTest::keyClick(window.convertButton(), Qt::Key_Return);
  doctest::settle();
  EXPECT_EQ(savePanels, QStringList{"drawing.png"});
  EXPECT_EQ(identify(png), QStringLiteral("PNG 50 25"));
  EXPECT_EQ(QImage(png).pixelColor(25, 12), QColor(0, 0xaa, 0));

  // Another language makes the window again, with everything chosen as it was.
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("de"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.windowTitle(), L("tool.image-convert.title"));
  ASSERT_TRUE(window.fileRow());
  EXPECT_TRUE(window.svgScaleSlider()->isVisible());
  EXPECT_EQ(window.svgScaleLabel()->text(), L("imageConvert.svgScaleLabel", QStringLiteral("2.5")));
  EXPECT_EQ(window.targetChoice()->selected(), 0);
  EXPECT_EQ(window.banner()->state(), window.state());
  EXPECT_EQ(window.state().kind(), Kind::success);
}

TEST_F(ImageConvertTest, TheSourceIsKnownByItsBytesAndNeverReplacedByItsOwnConversion) {
  // JPEG bytes under a PNG name are a JPEG: with the PNG target there is no same-format note.
  choose(writeJpeg("picture.png"));
  EXPECT_EQ(window.sourceFormat(), Source::jpeg);
  EXPECT_TRUE(window.summaryText()->text().contains(L("imageConvert.formatJpeg")));
  EXPECT_FALSE(window.sameFormatNote()->isVisible());
  click(window.targetChoice()->segment(1));
  EXPECT_TRUE(window.sameFormatNote()->isVisible());
  click(window.targetChoice()->segment(2));
  EXPECT_FALSE(window.sameFormatNote()->isVisible());

  // PNG to PNG is offered, with the note; but saving it over the source is refused.
  const QString source = writePng("photo.png");
  const QByteArray original = read(source);
  choose(source);
  click(window.targetChoice()->segment(0));
  EXPECT_TRUE(window.sameFormatNote()->isVisible());
  EXPECT_FALSE(window.convertButton()->isDisabledByCaller());
  convert(source);
  EXPECT_EQ(savePanels.last(), QStringLiteral("photo.png"));
  EXPECT_EQ(read(source), original) << "the original is untouched";
  EXPECT_EQ(window.state(), tessary::ToolRunState::failure(L("imageConvert.wouldReplaceSource")));
  // Another name is written.
  const QString copy = folder.filePath("photo-again.png");
  convert(copy);
  EXPECT_EQ(identify(copy), QStringLiteral("PNG 40 30"));
  EXPECT_EQ(window.state().kind(), Kind::success);

  // Only the last extension gives way to the target's.
  const struct {
    const char* path;
    Format format;
    const char* name;
  } names[] = {
      {"/in/scan.final.png", Format::jpeg, "scan.final.jpg"},
      {"/in/photo.jpeg", Format::jpeg, "photo.jpg"},
      {"/in/photo.jpeg", Format::webp, "photo.webp"},
      {"/in/noextension", Format::png, "noextension.png"},
      {"/in/.hidden", Format::webp, ".hidden.webp"},
  };
  for (const auto& each : names)
    EXPECT_EQ(ImageConvertWindow::outputName(each.path, each.format), QString(each.name))
        << each.path;
}

TEST_F(ImageConvertTest, UnreadableAndUndecodableSourcesAreToldAndNothingIsWritten) {
  // An empty file, and one that is gone, cannot be converted; each says why.
  choose(write("empty.png", ""));
  EXPECT_EQ(window.sourceFormat(), Source::unknown);
  EXPECT_EQ(window.summaryText()->text(), L("imageConvert.unsupported"));
  EXPECT_TRUE(window.convertButton()->isDisabledByCaller());
  click(window.convertButton());
  doctest::settle();
  EXPECT_EQ(window.state().kind(), Kind::idle);

  choose(folder.filePath("missing.png"));
  EXPECT_EQ(window.summaryText()->text(), L("files.unreadable", "missing.png"));
  EXPECT_TRUE(window.convertButton()->isDisabledByCaller());

  // PNG by its signature, but its data is broken: the engine's failure, in the banner.
  choose(write("broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really an image"));
  EXPECT_EQ(window.sourceFormat(), Source::png);
  convert(folder.filePath("never.jpg"));
  EXPECT_TRUE(savePanels.isEmpty());
  EXPECT_EQ(window.state(), tessary::ToolRunState::failure(L("engine.error.parse")));
  EXPECT_EQ(window.banner()->textLabel()->text(), L("engine.error.parse"));
  EXPECT_FALSE(QFileInfo::exists(folder.filePath("never.jpg")));

  // A file that goes away after it was chosen.
  const QString source = writePng("gone.png");
  choose(source);
  ASSERT_TRUE(QFile::remove(source));
  convert(folder.filePath("never.png"));
  EXPECT_TRUE(savePanels.isEmpty());
  EXPECT_EQ(window.state(), tessary::ToolRunState::failure(L("files.unreadable", "gone.png")));
  // The choices survive a failure, for another try.
  EXPECT_EQ(window.file(), source);

  // A cancelled save panel leaves no outcome.
  choose(writePng("kept.png"));
  convert(std::nullopt);
  EXPECT_EQ(savePanels, QStringList{"kept.png"});
  EXPECT_EQ(window.state().kind(), Kind::idle);
  EXPECT_FALSE(window.banner()->isVisibleTo(&window));
}

class ImageConvertSceneTest : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    Scenes::resetForTests();
    ImageConvertWindow::registerScene();
    tessary::WindowRequests::setOpener([](const QString& id) { Scenes::open(id); });
  }
  void TearDown() override {
    if (QWidget* open = Scenes::openWindow(ImageConvertWindow::sceneId)) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tessary::WindowRequests::setOpener({});
    Scenes::resetForTests();
    ModelTest::TearDown();
  }
  static int openWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<ImageConvertWindow*>(widget) && widget->isVisible()) ++count;
    return count;
  }
};

TEST_F(ImageConvertSceneTest, ThePanelsFormOpensTheOneWindow) {
  tessary::registerToolForms();
  ASSERT_TRUE(tessary::ToolForms::hasForm(ToolID::imageConvert));
  tessary::DocumentModel doc;
  open(doc, write("any.pdf", fixture::pages_pdf(1)));
  tessary::ToolFormContext context;
  context.doc = &doc;
  std::unique_ptr<QWidget> form(tessary::ToolForms::make(ToolID::imageConvert, context));
  auto* entry = qobject_cast<tessary::ImageConvertForm*>(form.get());
  ASSERT_TRUE(entry);
  form->show();
  EXPECT_EQ(entry->note()->text(), L("imageConvert.notAboutThisPdf"));
  EXPECT_FALSE(entry->openButton()->isDisabledByCaller());

  EXPECT_TRUE(Scenes::isRegistered(ImageConvertWindow::sceneId));
  EXPECT_EQ(openWindows(), 0);
  QTest::mouseClick(entry->openButton(), Qt::LeftButton);
  QWidget* window = Scenes::openWindow(ImageConvertWindow::sceneId);
  ASSERT_TRUE(window);
  // Its size, within the screen (the test screen is smaller), title bar included.
  EXPECT_EQ(window->size(),
            QSize(820, 560).boundedTo(window->screen()->availableGeometry().size() - QSize(0, 32)));
  EXPECT_EQ(window->windowTitle(), L("tool.image-convert.title"));
  // Again, from the form or as the menu asks: the same window comes forward.
  QTest::mouseClick(entry->openButton(), Qt::LeftButton);
  EXPECT_EQ(Scenes::open(ImageConvertWindow::sceneId), window);
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(entry->openButton()->state().kind(), Kind::idle);
}

}  // namespace
