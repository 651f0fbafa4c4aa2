#include <gtest/gtest.h>

#include <QThread>
#include <string>
#include <vector>

#include "Document/ThumbnailCache.h"
#include "Platform/Background.h"
#include "support/pdf_builder.h"

namespace {

using tessary::EngineBytes;
using tessary::ThumbnailCache;
using tessary::ThumbnailSlot;
using tessary::platform::PdfDocument;
using tessary::platform::PdfDocumentRef;

// Pages whose media box is 300 x 400 points and crop box the left half, 150 x 400; page i is
// filled with the grey `shade(i)`, so a thumbnail tells which page it shows.
int shade(int page, int base) { return (base + 20 * page) % 256; }

EngineBytes greyPages(int count, int base = 20) {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string kids;
  for (int i = 0; i < count; ++i) {
    const int page = 3 + 2 * i;
    kids += std::to_string(page) + " 0 R ";
    objects.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /CropBox [0 0 150 400]"
        " /Contents " +
        std::to_string(page + 1) + " 0 R >>");
    const std::string grey = std::to_string(shade(i, base) / 255.0);
    objects.push_back(fixture::stream("", grey + " g 0 0 300 400 re f"));
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>";
  const std::string pdf = fixture::build_pdf(objects);
  return EngineBytes::fromByteArray(QByteArray(pdf.data(), qsizetype(pdf.size())));
}

void settle() { tessary::platform::Background::drainForTests(); }

int greyAtCentre(const QImage& image) {
  return qGray(image.pixel(image.width() / 2, image.height() / 2));
}

// The image shows page `page` of a document made by greyPages with `base`, fitted from its crop
// box.
void expectPage(const ThumbnailSlot& slot, int page, int base = 20) {
  ASSERT_FALSE(slot.image().isNull()) << "page " << page;
  // 150 x 400 points fitted into 120 x 160 (twice as many pixels).
  EXPECT_EQ(slot.image().height(), 320);
  EXPECT_NEAR(slot.image().width(), 120, 1);
  EXPECT_NEAR(greyAtCentre(slot.image()), shade(page, base), 2) << "page " << page;
}

TEST(ThumbnailCache, RendersTheAskedPagesInTheBackgroundAndKeepsSlotIdentity) {
  const EngineBytes bytes = greyPages(5);
  PdfDocumentRef document = PdfDocument::open(bytes);
  ASSERT_TRUE(document);
  for (bool withBytes : {false, true}) {
    SCOPED_TRACE(withBytes ? "with bytes" : "from the shown document");
    ThumbnailCache cache(2.0);
    std::shared_ptr<ThumbnailSlot> early = cache.slot(3);
    cache.load(document, withBytes ? std::optional(bytes) : std::nullopt);
    // Nothing is rendered on the main thread, inside the load or the ask.
    std::shared_ptr<ThumbnailSlot> first = cache.slot(0);
    EXPECT_TRUE(first->image().isNull());
    EXPECT_TRUE(early->image().isNull());
    int changes = 0;
    QObject::connect(first.get(), &ThumbnailSlot::imageChanged, [&] { ++changes; });
    settle();
    expectPage(*first, 0);
    expectPage(*early, 3);
    EXPECT_EQ(changes, 1);
    // Only the pages asked for were rendered.
    EXPECT_EQ(cache.keptImageCount(), 2);
    EXPECT_EQ(cache.slot(0), first);

    // A new load empties the slots and fills the same objects again.
    cache.load(document, withBytes ? std::optional(bytes) : std::nullopt);
    EXPECT_TRUE(first->image().isNull());
    settle();
    EXPECT_EQ(cache.slot(0), first);
    EXPECT_EQ(cache.slot(3), early);
    expectPage(*first, 0);
    expectPage(*early, 3);
    // A page the document does not have stays empty.
    std::shared_ptr<ThumbnailSlot> missing = cache.slot(9);
    settle();
    EXPECT_TRUE(missing->image().isNull());
  }
}

TEST(ThumbnailCache, OnlyTheNewestLoadIsInstalled) {
  const EngineBytes light = greyPages(8, 200);
  const EngineBytes dark = greyPages(8, 20);
  PdfDocumentRef lightDocument = PdfDocument::open(light);
  PdfDocumentRef darkDocument = PdfDocument::open(dark);
  ASSERT_TRUE(lightDocument && darkDocument);
  struct Case {
    const char* name;
    bool firstWithBytes, secondWithBytes;
  };
  for (const Case& c :
       {Case{"bytes then bytes", true, true}, Case{"bytes then none", true, false},
        Case{"none then bytes", false, true}, Case{"none then none", false, false}}) {
    SCOPED_TRACE(c.name);
    ThumbnailCache cache(2.0);
    std::vector<std::shared_ptr<ThumbnailSlot>> held;
    for (int i = 0; i < 8; ++i) held.push_back(cache.slot(i));
    cache.load(lightDocument, c.firstWithBytes ? std::optional(light) : std::nullopt);
    // Let some of the first load's work start, then replace it before its results come in.
    QThread::msleep(5);
    cache.load(darkDocument, c.secondWithBytes ? std::optional(dark) : std::nullopt);
    settle();
    for (int i = 0; i < 8; ++i) expectPage(*held[i], i, 20);
    EXPECT_EQ(cache.generation(), 2);
    EXPECT_EQ(cache.runningJobCount(), 0);
  }
}

TEST(ThumbnailCache, UnreadableSourcesLeaveTheSlotsEmpty) {
  const QByteArray notPdf("this is not a PDF at all");
  const std::string encrypted = fixture::encrypt(
      [] {
        const EngineBytes plain = greyPages(2);
        return std::string(reinterpret_cast<const char*>(plain.data()), plain.size());
      }(),
      "user", "owner");
  PdfDocumentRef shown = PdfDocument::open(greyPages(2));
  ASSERT_TRUE(shown);
  for (const QByteArray& bytes :
       {notPdf, QByteArray(encrypted.data(), qsizetype(encrypted.size())), QByteArray()}) {
    ThumbnailCache cache(1.0);
    std::shared_ptr<ThumbnailSlot> slot = cache.slot(0);
    cache.load(shown, EngineBytes::fromByteArray(bytes));
    settle();
    EXPECT_TRUE(slot->image().isNull());
    EXPECT_EQ(cache.runningJobCount(), 0);
  }
  // No document at all.
  ThumbnailCache cache(1.0);
  std::shared_ptr<ThumbnailSlot> slot = cache.slot(0);
  cache.load(nullptr);
  settle();
  EXPECT_TRUE(slot->image().isNull());
}

TEST(ThumbnailCache, ReleasedCacheInstallsNothing) {
  const EngineBytes bytes = greyPages(6);
  PdfDocumentRef document = PdfDocument::open(bytes);
  ASSERT_TRUE(document);
  for (bool withBytes : {false, true}) {
    std::vector<std::shared_ptr<ThumbnailSlot>> held;
    {
      ThumbnailCache cache(2.0);
      for (int i = 0; i < 6; ++i) held.push_back(cache.slot(i));
      cache.load(document, withBytes ? std::optional(bytes) : std::nullopt);
    }
    settle();
    for (const auto& slot : held) EXPECT_TRUE(slot->image().isNull());
  }
}

// What the rail does while the user scrolls a long document: rows ask for their slot and let it
// go when they leave the screen. Only pages still shown get rendered, and what the main thread
// keeps stays bounded.
TEST(ThumbnailCache, ScrollingALongDocumentKeepsTheMainThreadBounded) {
  const EngineBytes bytes = greyPages(400);
  PdfDocumentRef document = PdfDocument::open(bytes);
  ASSERT_TRUE(document);
  ThumbnailCache cache(1.0);
  cache.setBudget(qsizetype(1) << 30, 12);
  cache.load(document, bytes);
  settle();
  std::vector<std::shared_ptr<ThumbnailSlot>> onScreen;
  for (int top = 0; top + 10 <= 400; top += 10) {
    onScreen.clear();
    for (int i = top; i < top + 10; ++i) onScreen.push_back(cache.slot(i));
    EXPECT_LE(cache.liveSlotCount(), 10);
  }
  settle();
  // The last screen is drawn; the pages scrolled past were mostly never rendered.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(onScreen[i]->image().isNull()) << 390 + i;
  EXPECT_NEAR(greyAtCentre(onScreen[9]->image()), shade(399, 20), 2);
  EXPECT_LE(cache.keptImageCount(), 12);
  EXPECT_EQ(cache.runningJobCount(), 0);

  // A page scrolled past before its turn is rendered when it comes back on screen.
  onScreen.clear();
  std::shared_ptr<ThumbnailSlot> back = cache.slot(200);
  EXPECT_TRUE(back->image().isNull());
  settle();
  ASSERT_FALSE(back->image().isNull());
  EXPECT_NEAR(greyAtCentre(back->image()), shade(200, 20), 2);
}

TEST(ThumbnailCache, RowsKeepTheirImagesBeyondTheBudgetAndDroppedOnesComeBack) {
  const EngineBytes bytes = greyPages(5);
  PdfDocumentRef document = PdfDocument::open(bytes);
  ASSERT_TRUE(document);
  ThumbnailCache cache(2.0);
  cache.setBudget(qsizetype(1) << 30, 2);
  cache.load(document);
  std::vector<std::shared_ptr<ThumbnailSlot>> held;
  for (int i = 0; i < 5; ++i) held.push_back(cache.slot(i));
  settle();
  for (int i = 0; i < 5; ++i) expectPage(*held[i], i);
  EXPECT_EQ(cache.keptImageCount(), 2);

  held.clear();
  std::vector<std::shared_ptr<ThumbnailSlot>> again;
  for (int i = 0; i < 5; ++i) again.push_back(cache.slot(i));
  int shownAtOnce = 0;
  for (const auto& slot : again) shownAtOnce += slot->image().isNull() ? 0 : 1;
  EXPECT_EQ(shownAtOnce, 2);
  settle();
  for (int i = 0; i < 5; ++i) expectPage(*again[i], i);
}

}  // namespace

TEST(ThumbnailCache, RefreshRendersOneEditedPageAgainKeepingItsImageMeanwhile) {
  const EngineBytes bytes = greyPages(4);
  PdfDocumentRef document = PdfDocument::open(bytes);
  ASSERT_TRUE(document);
  ThumbnailCache cache(2.0);
  cache.refresh(0);  // before any load: nothing to do
  cache.load(document);
  std::shared_ptr<ThumbnailSlot> first = cache.slot(0);
  std::shared_ptr<ThumbnailSlot> second = cache.slot(1);
  std::shared_ptr<ThumbnailSlot> scrolledPast = cache.slot(2);
  settle();
  expectPage(*second, 1);
  expectPage(*scrolledPast, 2);
  scrolledPast.reset();  // no row shows it any more
  const int keptBefore = cache.keptImageCount();
  int firstChanges = 0, secondChanges = 0;
  QObject::connect(first.get(), &ThumbnailSlot::imageChanged, [&] { ++firstChanges; });
  QObject::connect(second.get(), &ThumbnailSlot::imageChanged, [&] { ++secondChanges; });

  cache.refresh(1);
  EXPECT_FALSE(second->image().isNull());  // the old image shows until the new one comes
  settle();
  EXPECT_EQ(secondChanges, 1);
  EXPECT_EQ(firstChanges, 0);
  expectPage(*second, 1);

  // A page no row holds loses its kept image and is rendered when next asked for.
  cache.refresh(2);
  EXPECT_EQ(cache.keptImageCount(), keptBefore - 1);
  std::shared_ptr<ThumbnailSlot> third = cache.slot(2);
  EXPECT_TRUE(third->image().isNull());
  settle();
  expectPage(*third, 2);
  EXPECT_EQ(firstChanges, 0);
}
