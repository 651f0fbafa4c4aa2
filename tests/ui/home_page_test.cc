// The home page: its cards act through real clicks, the window cards follow which windows
// exist, recent files show their first page or the document symbol, and the grids reflow.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "DesignSystem.h"
#include "Localization/L10n.h"
#include "Platform/Background.h"
#include "Platform/PdfiumPriority.h"
#include "Window/HomeCards.h"
#include "Window/HomePage.h"
#include "Window/RecentThumbnails.h"
#include "Window/Scenes.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

using tessary::HomePage;
using tessary::RecentCard;
using tessary::RecentThumbnails;
using tessary::Scenes;
using tessary::ToolCard;
using tessary::ToolCategory;
using tessary::ToolID;
using tessary::WindowCard;

void layOut() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
  }
}

// A page in a window of `width`, shown and laid out.
struct ShownPage {
  explicit ShownPage(int width, int height = 900) {
    page.resize(width, height);
    page.show();
    layOut();
  }
  ~ShownPage() { tessary::platform::Background::drainForTests(); }

  // Scrolls `widget` into view and clicks its middle, as a user would.
  void click(QWidget* widget) {
    page.findChild<QScrollArea*>()->ensureWidgetVisible(widget);
    layOut();
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  QRect placed(const QWidget* widget) const {
    return QRect(widget->mapTo(&page, QPoint(0, 0)), widget->size());
  }
  QList<ToolCard*> cards(ToolCategory category) const {
    return page.findChild<QWidget*>("grid-" + tessary::rawValue(category))
        ->findChildren<ToolCard*>();
  }
  QList<RecentCard*> recentCards() const {
    QList<RecentCard*> cards = page.findChildren<RecentCard*>();
    std::sort(cards.begin(), cards.end(), [&](RecentCard* a, RecentCard* b) {
      const QRect pa = placed(a), pb = placed(b);
      return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    return cards;
  }
  // Cards sharing the first row's top.
  static int firstRowCount(const QList<ToolCard*>& cards) {
    int count = 0;
    for (ToolCard* card : cards) count += card->y() == cards.first()->y();
    return count;
  }

  HomePage page;
};

class HomePageTest : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    Scenes::resetForTests();
    RecentThumbnails::clearForTests();
  }
  void TearDown() override {
    Scenes::resetForTests();
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }
  // A real PDF whose only page is filled with one colour.
  QString writeFilledPdf(const QString& name, const char* rgb) {
    const std::string content = std::string(rgb) + " rg 0 0 200 300 re f";
    return write(name, fixture::one_page_pdf("/MediaBox [0 0 200 300] /Contents 4 0 R",
                                             {fixture::stream("", content)}));
  }
};

TEST_F(HomePageTest, EveryToolIsACardInItsSectionAndClicksNameTheirTool) {
  ShownPage shown(1300);
  QSignalSpy tools(&shown.page, &HomePage::toolSelected);
  QSignalSpy opens(&shown.page, &HomePage::openFileRequested);

  std::set<ToolID> seen;
  for (const auto& section : tessary::startPageSections()) {
    const QList<ToolCard*> cards = shown.cards(section.category);
    ASSERT_EQ(cards.size(), qsizetype(section.tools.size()));
    for (ToolCard* card : cards) EXPECT_TRUE(seen.insert(card->tool()).second);
  }
  EXPECT_EQ(seen.size(), tessary::toolCount);
  // Image conversion closes the convert section.
  const QList<ToolCard*> convert = shown.cards(ToolCategory::convert);
  ToolCard* last = *std::max_element(convert.begin(), convert.end(), [&](auto* a, auto* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  EXPECT_EQ(last->tool(), ToolID::imageConvert);

  for (ToolID tool : {ToolID::merge, ToolID::sign, ToolID::addAttachments}) {
    shown.click(shown.page.findChild<ToolCard*>("tool-" + tessary::rawValue(tool)));
    ASSERT_EQ(tools.count(), 1);
    EXPECT_EQ(tools.takeFirst().at(0).value<ToolID>(), tool);
  }
  EXPECT_EQ(opens.count(), 0);
  shown.click(shown.page.findChild<QAbstractButton*>("home-open"));
  EXPECT_EQ(opens.count(), 1);
  // A key press on a focused card acts like a click.
  ToolCard* crop = shown.page.findChild<ToolCard*>("tool-crop");
  crop->setFocus();
  QTest::keyClick(crop, Qt::Key_Space);
  ASSERT_EQ(tools.count(), 1);
  EXPECT_EQ(tools.takeFirst().at(0).value<ToolID>(), ToolID::crop);
}

TEST_F(HomePageTest, WindowCardsStayDisabledUntilTheirWindowExistsAndThenOpenIt) {
  ShownPage shown(1300);
  QList<WindowCard*> cards = shown.page.findChildren<WindowCard*>();
  ASSERT_EQ(cards.size(), 3);
  std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
  EXPECT_EQ(cards[0]->sceneId(), "tessary-batch");
  EXPECT_EQ(cards[1]->sceneId(), "tessary-batch");
  EXPECT_EQ(cards[2]->sceneId(), "tessary-certificate-sign");
  for (WindowCard* card : cards) EXPECT_FALSE(card->isEnabled());
  // Image conversion's tool card opens a window too.
  ToolCard* convert = shown.page.findChild<ToolCard*>("tool-image-convert");
  EXPECT_FALSE(convert->isEnabled());
  QSignalSpy tools(&shown.page, &HomePage::toolSelected);
  shown.click(convert);
  EXPECT_EQ(tools.count(), 0);
  // All three as tall as the tallest.
  EXPECT_EQ(cards[0]->height(), cards[1]->height());
  EXPECT_EQ(cards[1]->height(), cards[2]->height());

  int made = 0;
  QWidget* batch = nullptr;
  Scenes::registerScene("tessary-batch", {[&] {
                                            ++made;
                                            batch = new QWidget;
                                            batch->setAttribute(Qt::WA_DeleteOnClose);
                                            return batch;
                                          },
                                          true,
                                          {}});
  // Coming back to the window finds the window that now exists.
  shown.page.hide();
  shown.page.show();
  layOut();
  EXPECT_TRUE(cards[0]->isEnabled());
  EXPECT_TRUE(cards[1]->isEnabled());
  EXPECT_FALSE(cards[2]->isEnabled());

  shown.click(cards[0]);
  ASSERT_EQ(made, 1);
  EXPECT_TRUE(batch->isVisible());
  // The watched folders live in the same window: it comes forward, no second one.
  shown.click(cards[1]);
  EXPECT_EQ(made, 1);
  shown.click(cards[2]);
  EXPECT_EQ(Scenes::openWindow("tessary-certificate-sign"), nullptr);

  Scenes::registerScene("tessary-image-convert", {[] { return new QWidget; }, true, {}});
  shown.page.setRecentFiles({});
  EXPECT_TRUE(convert->isEnabled());
  shown.click(convert);
  ASSERT_EQ(tools.count(), 1);
  EXPECT_EQ(tools[0].at(0).value<ToolID>(), ToolID::imageConvert);
  batch->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(HomePageTest, RecentFilesShowOnlyWhenThereAreSomeAndOpenTheirFile) {
  ShownPage shown(1300);
  QSignalSpy opened(&shown.page, &HomePage::recentOpened);
  QWidget* recents = shown.page.findChild<QWidget*>("home-recents");
  const QWidget* firstTitle = shown.page.findChild<QWidget*>("section-organize");
  const WindowCard* windowCard = shown.page.findChild<WindowCard*>();
  shown.page.setRecentFiles({});
  layOut();
  EXPECT_FALSE(recents->isVisible());
  // No section and no gap: the tools follow the window cards 30 points below.
  EXPECT_EQ(shown.placed(firstTitle).top() - shown.placed(windowCard).bottom() - 1, 30);

  const QString report = writeFilledPdf("report.final.pdf", "1 0 0");
  const QString gone = folder.filePath("deleted.pdf");
  shown.page.setRecentFiles({report, gone});
  layOut();
  EXPECT_TRUE(recents->isVisible());
  EXPECT_GT(shown.placed(firstTitle).top() - shown.placed(windowCard).bottom(), 100);
  // The page scrolls to its new end.
  const QWidget* column = shown.page.findChild<QWidget*>("home-column");
  EXPECT_EQ(shown.page.findChild<QScrollArea*>()->widget()->height(),
            column->heightForWidth(column->width()));
  QList<RecentCard*> cards = shown.recentCards();
  ASSERT_EQ(cards.size(), 2);
  EXPECT_EQ(cards[0]->path(), report);
  EXPECT_EQ(cards[1]->toolTip(), tessary::L("home.recent.open", QStringLiteral("deleted.pdf")));

  // A file deleted since still asks to be opened: the window reports what happens.
  shown.click(cards[1]);
  shown.click(cards[0]);
  ASSERT_EQ(opened.count(), 2);
  EXPECT_EQ(opened[0].at(0).toString(), gone);
  EXPECT_EQ(opened[1].at(0).toString(), report);

  // A card whose file stays listed stays itself; a card whose file left goes.
  QPointer<RecentCard> kept = cards[0];
  QPointer<RecentCard> dropped = cards[1];
  shown.page.setRecentFiles({folder.filePath("new.pdf"), report});
  layOut();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  cards = shown.recentCards();
  ASSERT_EQ(cards.size(), 2);
  EXPECT_EQ(cards[1], kept.data());
}

TEST(RecentNames, ShowTheNameWithoutItsLastExtensionAndTheFolderThatHoldsIt) {
  struct Case {
    const char* path;
    const char* name;
    const char* folder;
  };
  for (const Case& c : {Case{"/home/ana/Contracts/report.final.pdf", "report.final", "Contracts"},
                        Case{"/home/ana/README", "README", "ana"}, Case{"/top.pdf", "top", "/"},
                        Case{"/tmp/.hidden", ".hidden", "tmp"}}) {
    EXPECT_EQ(tessary::recentDisplayName(c.path), QString::fromUtf8(c.name)) << c.path;
    EXPECT_EQ(tessary::recentFolderName(c.path), QString::fromUtf8(c.folder)) << c.path;
  }
}

TEST_F(HomePageTest, ARealPdfShowsItsFirstPageAndUnreadableFilesKeepTheSymbol) {
  const QString red = writeFilledPdf("red.pdf", "1 0 0");
  const QString broken = write("broken.pdf", "%PDF-1.4\nnot really a document\n");
  const QString gone = folder.filePath("gone.pdf");
  const QString locked = writeEncrypted("locked.pdf", 1);
  ShownPage shown(1300);
  shown.page.setRecentFiles({red, broken, gone, locked});
  layOut();
  const QList<RecentCard*> cards = shown.recentCards();
  ASSERT_EQ(cards.size(), 4);
  for (RecentCard* card : cards) EXPECT_TRUE(card->thumbnailRequested());
  tessary::platform::Background::drainForTests();
  // The page of 200 x 300 points fitted into 76 x 76 pixels, red.
  const QImage& picture = cards[0]->thumbnail();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.height(), 76);
  EXPECT_NEAR(picture.width(), 51, 1);
  const QColor middle = picture.pixelColor(picture.rect().center());
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.green(), 60);
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(cards[i]->thumbnail().isNull()) << i;
  // Failures are not kept: only the real picture is.
  EXPECT_EQ(RecentThumbnails::keptCountForTests(), 1);

  // The card draws the picture in its box, and the symbol where there is none.
  const QImage drawn = cards[0]->grab().toImage();
  const QColor inBox = drawn.pixelColor(
      QPoint(12 + RecentCard::thumbnailPoints / 2, drawn.height() / 2) * drawn.devicePixelRatio());
  EXPECT_GT(inBox.red(), 200);
  EXPECT_LT(inBox.green(), 60);
}

TEST_F(HomePageTest, ASavedFileGetsANewPictureAndAGoneCardCancelsQuietly) {
  EXPECT_EQ(RecentThumbnails::pixelSize(QSizeF(38, 38)), QSize(76, 76));
  EXPECT_EQ(RecentThumbnails::cacheKey("/a/b.pdf", QSize(76, 76), 1700000000.25),
            "/a/b.pdf|76x76|1700000000.25");
  EXPECT_EQ(RecentThumbnails::cacheKey("/a/b.pdf", QSize(76, 76), 0), "/a/b.pdf|76x76|0");

  const QString path = writeFilledPdf("changing.pdf", "1 0 0");
  auto pictureOf = [&] {
    ShownPage shown(900);
    shown.page.setRecentFiles({path});
    layOut();
    tessary::platform::Background::drainForTests();
    return shown.recentCards().value(0)->thumbnail();
  };
  EXPECT_GT(pictureOf().pixelColor(25, 38).red(), 200);
  EXPECT_GT(pictureOf().pixelColor(25, 38).red(), 200);
  EXPECT_EQ(RecentThumbnails::keptCountForTests(), 1);

  // Saved again, now blue and later: read again under its new time.
  writeFilledPdf("changing.pdf", "0 0 1");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                               QFileDevice::FileModificationTime));
  file.close();
  const QImage blue = pictureOf();
  EXPECT_GT(blue.pixelColor(25, 38).blue(), 200);
  EXPECT_LT(blue.pixelColor(25, 38).red(), 60);
  EXPECT_EQ(RecentThumbnails::keptCountForTests(), 2);

  // Cards that go before their picture comes: nothing is delivered to them.
  {
    ShownPage shown(900);
    shown.page.setRecentFiles({path, writeFilledPdf("other.pdf", "0 1 0")});
    shown.page.setRecentFiles({});
    layOut();
  }
  tessary::platform::Background::drainForTests();
}

// A home page that a document replaces in the same turn asks for no picture; shown again, it
// asks, and one hidden before its picture comes asks anew when it is back.
TEST_F(HomePageTest, PicturesAreAskedForOnlyByAHomePageStillShownATurnLater) {
  const QString red = writeFilledPdf("red.pdf", "1 0 0");
  ShownPage shown(900);
  shown.page.setRecentFiles({red});
  shown.page.hide();
  layOut();
  ASSERT_EQ(shown.recentCards().size(), 1);
  RecentCard* card = shown.recentCards().first();
  EXPECT_FALSE(card->thumbnailRequested());
  tessary::platform::Background::drainForTests();
  EXPECT_EQ(RecentThumbnails::keptCountForTests(), 0);

  {
    // A document being opened holds the picture back; the page goes meanwhile.
    const tessary::platform::PdfiumPriority::Urgent opening;
    shown.page.show();
    layOut();
    EXPECT_TRUE(card->thumbnailRequested());
    shown.page.hide();
    EXPECT_FALSE(card->thumbnailRequested());
  }
  tessary::platform::Background::drainForTests();
  EXPECT_TRUE(card->thumbnail().isNull());
  EXPECT_EQ(RecentThumbnails::keptCountForTests(), 0);

  shown.page.show();
  layOut();
  tessary::platform::Background::drainForTests();
  ASSERT_FALSE(card->thumbnail().isNull());
  EXPECT_GT(card->thumbnail().pixelColor(card->thumbnail().rect().center()).red(), 200);
  // Delivered: hiding no longer forgets it.
  shown.page.hide();
  EXPECT_TRUE(card->thumbnailRequested());
}

TEST_F(HomePageTest, GridsReflowWithTheWidthAndTheColumnKeepsToTheLeadingEdge) {
  struct Case {
    int width;
    Qt::LayoutDirection direction;
    int columnWidth;
    int toolColumns;
    int recentColumns;
  };
  QStringList recents;
  for (int i = 0; i < 7; ++i) recents << folder.filePath(QStringLiteral("file%1.pdf").arg(i));
  // Wide: 1160 with 1100 for content gives five columns of at least 210 (and of 200); narrow:
  // 700 less the padding gives two of 210 and three of 200.
  for (const Case& c :
       {Case{1800, Qt::LeftToRight, 1160, 5, 5}, Case{1800, Qt::RightToLeft, 1160, 5, 5},
        Case{700, Qt::LeftToRight, 700, 2, 3}}) {
    SCOPED_TRACE(c.width);
    ShownPage shown(c.width);
    shown.page.setLayoutDirection(c.direction);
    shown.page.setRecentFiles(recents);
    layOut();
    const QWidget* column = shown.page.findChild<QWidget*>("home-column");
    const QRect placed = shown.placed(column);
    const QWidget* viewport = shown.page.findChild<QScrollArea*>()->viewport();
    // In a narrow window the column takes what the scroll bar leaves.
    const int columnWidth = std::min(c.columnWidth, viewport->width());
    EXPECT_EQ(placed.width(), columnWidth);
    if (c.direction == Qt::LeftToRight) {
      EXPECT_EQ(placed.left(), 0);
    } else {
      EXPECT_EQ(placed.right(), shown.placed(viewport).right());
    }
    const QList<ToolCard*> organize = shown.cards(ToolCategory::organize);
    EXPECT_EQ(ShownPage::firstRowCount(organize), c.toolColumns);
    const QList<RecentCard*> cards = shown.recentCards();
    int inFirstRow = 0;
    for (RecentCard* card : cards) inFirstRow += card->y() == cards.first()->y();
    EXPECT_EQ(inFirstRow, std::min<int>(c.recentColumns, cards.size()));
    // Cards share the width; the first sits at the leading edge of the content.
    const int content = columnWidth - 60;
    const int expected = (content - (c.toolColumns - 1) * 12) / c.toolColumns;
    EXPECT_NEAR(organize.first()->width(), expected, 1);
    ToolCard* first = shown.page.findChild<ToolCard*>("tool-merge");
    const QRect card = shown.placed(first);
    if (c.direction == Qt::LeftToRight) {
      EXPECT_EQ(card.left(), placed.left() + 30);
    } else {
      EXPECT_EQ(card.right(), placed.right() - 30);
    }
    EXPECT_GE(first->height(), 122);
  }
}

TEST_F(HomePageTest, ADragOverTheWindowGrowsTheDropZoneAtOnceWithoutAnimations) {
  QApplication::setEffectEnabled(Qt::UI_General, false);
  ShownPage shown(1300);
  const QRect zone = shown.placed(shown.page.findChild<QWidget*>("home-drop-zone"));
  // Just outside the zone's resting edge, halfway down.
  const QPoint probe(zone.left() - 2, zone.center().y());
  auto colourAtProbe = [&] {
    const QImage image = shown.page.grab().toImage();
    return image.pixelColor(probe * image.devicePixelRatio());
  };
  using Token = tessary::TYColor::Token;
  const QColor page = tessary::TYColor::color(Token::pageBackground);
  const QColor surface = tessary::TYColor::color(Token::surface);
  ASSERT_NE(page, surface);
  EXPECT_EQ(colourAtProbe(), page);
  shown.page.setDropTargeted(true);
  EXPECT_TRUE(shown.page.isDropTargeted());
  EXPECT_EQ(colourAtProbe(), surface);
  shown.page.setDropTargeted(false);
  EXPECT_EQ(colourAtProbe(), page);
}

TEST_F(HomePageTest, ALanguageChangeRetranslatesInPlace) {
  ShownPage shown(1300);
  shown.page.setRecentFiles({folder.filePath("a.pdf")});
  layOut();
  QPointer<RecentCard> card = shown.recentCards().value(0);
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("de"));
  ToolCard* merge = shown.page.findChild<ToolCard*>("tool-merge");
  EXPECT_EQ(merge->accessibleName(), tessary::L("tool.merge.title"));
  EXPECT_EQ(shown.page.findChild<QAbstractButton*>("home-open")->text(),
            QString::fromUtf8("PDF öffnen …"));
  ASSERT_TRUE(card);
  EXPECT_EQ(card->toolTip(), QString::fromUtf8("„a.pdf“ öffnen"));
}

}  // namespace
