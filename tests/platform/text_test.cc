#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include "Platform/Background.h"
#include "platform_support.h"
#include "support/pdf_builder.h"

using tessary::platform::PdfDocument;
using tessary::platform::PdfSelection;
using tessary::platform::PdfTextRange;
using namespace platform_test;

namespace {

// Two pages of two lines each, in 20-point Helvetica: "Hello world" at y 250 and "Second line"
// at y 200 on the first, "hello again" and "Last words" on the second.
std::string twoPages() {
  auto page = [](const std::string& content) {
    return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources << /Font << /F1 3 "
           "0 R >> >> /Contents " +
           content + " >>";
  };
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [4 0 R 6 0 R] /Count 2 >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      page("5 0 R"),
      fixture::stream("", "BT /F1 20 Tf 20 250 Td (Hello world) Tj 0 -50 Td (Second line) Tj ET"),
      page("7 0 R"),
      fixture::stream("", "BT /F1 20 Tf 20 250 Td (hello again) Tj 0 -50 Td (Last words) Tj ET"),
  });
}

// The centre of character `index` of the first page.
QPointF centreOf(const tessary::platform::PdfPage& page, int index) {
  return page.characterBounds(index).center();
}

}  // namespace

TEST(PdfTextTest, CharactersWordsAndLines) {
  auto document = open(twoPages());
  ASSERT_TRUE(document);
  auto page = document->page(0);
  QString text = page->string();
  ASSERT_TRUE(text.startsWith("Hello world")) << text.toStdString();
  EXPECT_TRUE(text.contains("Second line"));
  EXPECT_EQ(document->string(), text + "\n" + document->page(1)->string());

  int w = static_cast<int>(text.indexOf("world"));
  QRectF box = page->characterBounds(w);
  EXPECT_GT(box.left(), 20);
  EXPECT_LT(box.bottom(), 280);
  EXPECT_GT(box.top(), 240);
  EXPECT_EQ(page->characterIndexAt(box.center()), w);
  EXPECT_EQ(page->characterIndexAt(QPointF(280, 20)), -1);
  EXPECT_TRUE(page->characterBounds(9999).isNull());

  EXPECT_EQ(page->wordAt(centreOf(*page, w + 2)).string(), "world");
  EXPECT_EQ(page->lineAt(centreOf(*page, w + 2)).string(), "Hello world");
  EXPECT_TRUE(page->wordAt(QPointF(280, 20)).isEmpty());

  int s = static_cast<int>(text.indexOf("Second"));
  PdfSelection drag = page->selection(centreOf(*page, s + 3), centreOf(*page, 2));
  EXPECT_EQ(drag.string().remove('\r').remove('\n'), "llo worldSeco");
  EXPECT_EQ(page->selection(w, 5).string(), "world");
  EXPECT_TRUE(page->selection(w, 0).isEmpty());
}

TEST(PdfTextTest, SelectionAcrossPagesSplitsByLineAndPage) {
  auto document = open(twoPages());
  ASSERT_TRUE(document);
  auto first = document->page(0);
  auto second = document->page(1);
  int s = static_cast<int>(first->string().indexOf("Second"));
  int count = static_cast<int>(first->string().size()) - s;
  PdfSelection selection({PdfTextRange{first, 6, count + s - 6}, PdfTextRange{second, 0, 5}});
  selection.setColor(Qt::yellow);
  EXPECT_EQ(selection.pages(), (QList<tessary::platform::PdfPageRef>{first, second}));
  QList<PdfSelection> lines = selection.selectionsByLine();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0].string(), "world");
  EXPECT_EQ(lines[1].string(), "Second line");
  EXPECT_EQ(lines[2].string(), "hello");
  EXPECT_EQ(lines[2].color(), QColor(Qt::yellow));
  EXPECT_EQ(lines[2].pages(), QList<tessary::platform::PdfPageRef>{second});

  QRectF onFirst = selection.bounds(*first);
  EXPECT_LT(onFirst.top(), 210);  // reaches the second line
  EXPECT_GT(onFirst.bottom(), 250);
  EXPECT_TRUE(lines[0].bounds(*second).isNull());
  EXPECT_GT(lines[2].bounds(*second).width(), 30);

  // A removed page's ranges read as empty.
  document->removePage(1);
  EXPECT_TRUE(lines[2].isEmpty());
  EXPECT_EQ(lines[2].string(), "");
  EXPECT_EQ(selection.pages(), QList<tessary::platform::PdfPageRef>{first});
}

TEST(PdfTextTest, FindIgnoresCaseAndDeliversOnTheMainThread) {
  auto document = open(twoPages());
  ASSERT_TRUE(document);
  QList<PdfSelection> matches;
  int ended = 0;
  QObject::connect(document.get(), &PdfDocument::matchFound, [&](const PdfSelection& match) {
    EXPECT_EQ(QThread::currentThread(), qApp->thread());
    matches.append(match);
  });
  QObject::connect(document.get(), &PdfDocument::findEnded, [&] { ++ended; });
  document->beginFind("HELLO", PdfDocument::caseInsensitive);
  EXPECT_TRUE(document->isFinding());
  ASSERT_TRUE(processEventsUntil([&] { return ended > 0; }));
  EXPECT_FALSE(document->isFinding());
  ASSERT_EQ(matches.size(), 2);
  EXPECT_EQ(matches[0].string(), "Hello");
  EXPECT_EQ(matches[0].pages(), QList<tessary::platform::PdfPageRef>{document->page(0)});
  EXPECT_EQ(matches[1].string(), "hello");
  EXPECT_EQ(matches[1].pages(), QList<tessary::platform::PdfPageRef>{document->page(1)});

  // Case counts without the option.
  matches.clear();
  document->beginFind("hello", 0);
  ASSERT_TRUE(processEventsUntil([&] { return ended > 1; }));
  EXPECT_EQ(matches.size(), 1);
}

TEST(PdfTextTest, CancelledOrSupersededFindDeliversNothingMore) {
  auto document = open(fixture::pages_pdf(200));
  ASSERT_TRUE(document);
  QStringList found;
  int ended = 0;
  QObject::connect(document.get(), &PdfDocument::matchFound,
                   [&](const PdfSelection& match) { found.append(match.string()); });
  QObject::connect(document.get(), &PdfDocument::findEnded, [&] { ++ended; });
  document->beginFind("page", PdfDocument::caseInsensitive);
  document->cancelFind();
  EXPECT_FALSE(document->isFinding());
  document->beginFind("page 1", PdfDocument::caseInsensitive);
  document->beginFind("page 7", PdfDocument::caseInsensitive);
  ASSERT_TRUE(processEventsUntil([&] { return ended > 0; }));
  tessary::platform::Background::drainForTests();
  QCoreApplication::processEvents();
  EXPECT_EQ(ended, 1);
  // "page 7" and "page 70" to "page 79": nothing of the other finds.
  EXPECT_EQ(found.size(), 11);
  for (const auto& match : found) EXPECT_EQ(match.toLower(), "page 7");
}
