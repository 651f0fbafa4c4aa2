// Where each page of a document sits in the view, computed from the pages' displayed sizes alone.
//
// Coordinates are the view's content coordinates in logical pixels at the given scale: the
// origin is the top-left corner of the scrolled area. Pages of a row share a spine at the content's
// centre line, so the columns of a two-page layout stay put whatever each page's width.
#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace tessary::platform::viewlayout {

enum class Mode { singlePage, singlePageContinuous, twoUp, twoUpContinuous };

inline bool isContinuous(Mode mode) {
  return mode == Mode::singlePageContinuous || mode == Mode::twoUpContinuous;
}
inline bool isTwoUp(Mode mode) { return mode == Mode::twoUp || mode == Mode::twoUpContinuous; }

// Space around the pages and between them, logical pixels (not scaled).
inline constexpr double kMargin = 10;
inline constexpr double kRowGap = 12;
inline constexpr double kColumnGap = 8;

// The first page of the row (spread) that holds `page`.
int spreadStart(int page, Mode mode, bool asBook);
// The number of pages of the spread that starts at `first`.
int spreadSize(int first, int pageCount, Mode mode, bool asBook);

struct Row {
  double top = 0;
  double bottom = 0;
  int firstPage = 0;
  int pageCount = 0;
};

struct Options {
  Mode mode = Mode::singlePageContinuous;
  bool asBook = false;
  double scale = 1;
  QSizeF viewport;    // the content is at least this large, the pages centred in it
  int shownPage = 0;  // the modes that show one spread show the one holding this page
};

class Layout {
 public:
  static Layout compute(const QList<QSizeF>& sizes, const Options& options);

  QSizeF contentSize() const { return contentSize_; }
  int pageCount() const { return static_cast<int>(pageRects_.size()); }
  // Empty for a page that is not shown (outside the spread of a non-continuous mode).
  QRectF pageRect(int page) const;
  const std::vector<Row>& rows() const { return rows_; }
  int rowOfPage(int page) const;  // -1 when not shown
  // The page under a content point; with `nearest`, the closest shown page instead of -1.
  int pageAt(const QPointF& point, bool nearest) const;
  // The rows that meet the band [top, bottom), as a half-open index range.
  std::pair<int, int> rowsBetween(double top, double bottom) const;

 private:
  QSizeF contentSize_;
  std::vector<QRectF> pageRects_;
  std::vector<Row> rows_;
};

// The scale that fits the widest row of the document into `width` logical pixels.
double fitWidthScale(const QList<QSizeF>& sizes, Mode mode, bool asBook, double width);
// The scale that fits the spread holding `page` whole into `viewport`.
double fitPageScale(const QList<QSizeF>& sizes, Mode mode, bool asBook, int page,
                    const QSizeF& viewport);

}  // namespace tessary::platform::viewlayout
