// Where pages sit in each display mode, from their sizes alone.
#include <gtest/gtest.h>

#include "Platform/PdfViewLayout.h"

namespace tessary::platform::viewlayout {
namespace {

QList<QSizeF> pages(int count, QSizeF size = QSizeF(100, 200)) {
  return QList<QSizeF>(count, size);
}

Layout layoutOf(const QList<QSizeF>& sizes, Mode mode, bool asBook, int shown = 0, double scale = 1,
                QSizeF viewport = QSizeF(400, 300)) {
  Options options;
  options.mode = mode;
  options.asBook = asBook;
  options.scale = scale;
  options.viewport = viewport;
  options.shownPage = shown;
  return Layout::compute(sizes, options);
}

TEST(ViewLayout, OneColumnCentresPagesOnTheSpineOneBelowTheOther) {
  const Layout layout = layoutOf(pages(3), Mode::singlePageContinuous, false);
  ASSERT_EQ(layout.rows().size(), 3u);
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(layout.pageRect(page), QRectF(150, kMargin + page * (200 + kRowGap), 100, 200))
        << page;
  }
  EXPECT_EQ(layout.contentSize(), QSizeF(400, 2 * kMargin + 3 * 200 + 2 * kRowGap));
  // Wider than the view at a larger scale: the content grows and keeps its margins.
  const Layout zoomed = layoutOf(pages(3), Mode::singlePageContinuous, false, 0, 5);
  EXPECT_EQ(zoomed.contentSize().width(), 500 + 2 * kMargin);
  EXPECT_EQ(zoomed.pageRect(1).topLeft(), QPointF(kMargin, kMargin + 1000 + kRowGap));
}

TEST(ViewLayout, TwoPageRowsPairPagesAndABookStartsWithItsCoverOnTheRight) {
  struct Case {
    bool asBook;
    std::vector<std::vector<int>> rows;
    std::vector<bool> onRight;  // per page
  };
  const double spine = 200;
  for (const Case& c : {Case{false, {{0, 1}, {2, 3}, {4}}, {false, true, false, true, false}},
                        Case{true, {{0}, {1, 2}, {3, 4}}, {true, false, true, false, true}}}) {
    const Layout layout = layoutOf(pages(5), Mode::twoUpContinuous, c.asBook);
    ASSERT_EQ(layout.rows().size(), c.rows.size()) << c.asBook;
    for (size_t r = 0; r < c.rows.size(); ++r) {
      const Row& row = layout.rows()[r];
      EXPECT_EQ(row.firstPage, c.rows[r].front());
      EXPECT_EQ(row.pageCount, int(c.rows[r].size()));
      for (int page : c.rows[r]) {
        EXPECT_EQ(layout.rowOfPage(page), int(r));
        EXPECT_EQ(layout.pageRect(page).top(), row.top);
      }
    }
    for (int page = 0; page < 5; ++page) {
      const QRectF rect = layout.pageRect(page);
      if (c.onRight[size_t(page)]) {
        EXPECT_EQ(rect.left(), spine + kColumnGap / 2) << page << c.asBook;
      } else {
        EXPECT_EQ(rect.right(), spine - kColumnGap / 2) << page << c.asBook;
      }
    }
  }
}

TEST(ViewLayout, SpreadsOfEachMode) {
  struct Case {
    Mode mode;
    bool asBook;
    int page, start, size;
  };
  for (const Case& c :
       {Case{Mode::singlePage, true, 3, 3, 1}, Case{Mode::twoUp, false, 0, 0, 2},
        Case{Mode::twoUp, false, 3, 2, 2}, Case{Mode::twoUp, false, 4, 4, 1},
        Case{Mode::twoUp, true, 0, 0, 1}, Case{Mode::twoUpContinuous, true, 1, 1, 2},
        Case{Mode::twoUpContinuous, true, 2, 1, 2}, Case{Mode::twoUpContinuous, true, 4, 3, 2}}) {
    EXPECT_EQ(spreadStart(c.page, c.mode, c.asBook), c.start) << c.page;
    EXPECT_EQ(spreadSize(c.start, 5, c.mode, c.asBook), c.size) << c.page;
  }
}

TEST(ViewLayout, ModesOfOneSpreadShowOnlyItCentredInTheView) {
  const Layout single = layoutOf(pages(4, QSizeF(100, 100)), Mode::singlePage, false, 2);
  ASSERT_EQ(single.rows().size(), 1u);
  EXPECT_EQ(single.pageRect(2), QRectF(150, 100, 100, 100));
  for (int page : {0, 1, 3}) EXPECT_TRUE(single.pageRect(page).isEmpty()) << page;
  EXPECT_EQ(single.rowOfPage(1), -1);
  EXPECT_EQ(single.contentSize(), QSizeF(400, 300));

  const Layout twoUp = layoutOf(pages(4, QSizeF(100, 100)), Mode::twoUp, true, 2);
  EXPECT_TRUE(twoUp.pageRect(0).isEmpty());
  EXPECT_EQ(twoUp.pageRect(1).right(), 200 - kColumnGap / 2);
  EXPECT_EQ(twoUp.pageRect(2).left(), 200 + kColumnGap / 2);
}

TEST(ViewLayout, PointsFindTheirPageAndGapsTheNearest) {
  for (Mode mode : {Mode::singlePageContinuous, Mode::twoUpContinuous}) {
    QList<QSizeF> sizes = pages(5);
    sizes[3] = QSizeF(300, 80);  // a landscape page among portrait ones
    const Layout layout = layoutOf(sizes, mode, true, 0, 1.5);
    for (int page = 0; page < 5; ++page) {
      const QRectF rect = layout.pageRect(page);
      EXPECT_EQ(layout.pageAt(rect.center(), false), page);
      EXPECT_EQ(layout.pageAt(rect.topLeft() + QPointF(0.5, 0.5), false), page);
      EXPECT_EQ(layout.pageAt(rect.bottomRight() - QPointF(0.5, 0.5), false), page);
    }
    // Between the first two rows: nothing, or the page closer to the point.
    const QRectF first = layout.pageRect(0);
    const QPointF gap(first.center().x(), first.bottom() + 2);
    EXPECT_EQ(layout.pageAt(gap, false), -1);
    EXPECT_EQ(layout.pageAt(gap, true), 0);
    EXPECT_EQ(layout.pageAt(QPointF(gap.x(), -50), true), 0);
    const double lastX = layout.pageRect(4).center().x();
    EXPECT_EQ(layout.pageAt(QPointF(lastX, layout.contentSize().height() + 50), true), 4);
  }
  EXPECT_EQ(layoutOf({}, Mode::singlePageContinuous, false).pageAt(QPointF(1, 1), true), -1);
}

TEST(ViewLayout, RowsInABandAreFoundWithoutWalkingThemAll) {
  const Layout layout = layoutOf(pages(2415, QSizeF(612, 792)), Mode::singlePageContinuous, false);
  const double step = 792 + kRowGap;
  const auto [first, end] =
      layout.rowsBetween(kMargin + 1000 * step + 10, kMargin + 1001 * step + 5);
  EXPECT_EQ(first, 1000);
  EXPECT_EQ(end, 1002);
  EXPECT_EQ(layout.rowsBetween(-100, -1), std::make_pair(0, 0));
}

TEST(ViewLayout, FitScales) {
  const QList<QSizeF> sizes = pages(3, QSizeF(612, 792));
  EXPECT_DOUBLE_EQ(fitWidthScale(sizes, Mode::singlePageContinuous, false, 632), 1.0);
  EXPECT_DOUBLE_EQ(fitWidthScale(sizes, Mode::twoUp, false, 1224 + 2 * kMargin + kColumnGap), 1.0);
  // A whole page: the narrower of the two fits wins.
  EXPECT_DOUBLE_EQ(fitPageScale(sizes, Mode::singlePage, false, 0, QSizeF(1000, 792 / 2 + 20)),
                   0.5);
  EXPECT_DOUBLE_EQ(fitPageScale(sizes, Mode::singlePage, false, 0, QSizeF(306 + 20, 5000)), 0.5);
}

}  // namespace
}  // namespace tessary::platform::viewlayout
