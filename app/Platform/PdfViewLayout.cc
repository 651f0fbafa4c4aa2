/*
 * Computes where the pages go in the view and answers position queries on the result.
 * Layout::compute first splits the document into rows, then measures the widest page beside the
 * spine, and finally places each row from top to bottom. Page sizes come in points and are scaled
 * here, while margins and gaps stay fixed in logical pixels. The queries binary-search the rows,
 * which works because compute appends them in ascending page order and top position. The two fit
 * functions run the same width arithmetic backwards to get a scale from a given space.
 */
#include "Platform/PdfViewLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessary::platform::viewlayout {

// Book pairing puts page 0 alone, then 1-2, 3-4 and so on: page 4 gives 4 - 3 % 2 = 3. Plain
// pairing is 0-1, 2-3, so page 5 gives 4. Negative pages become 0.
int spreadStart(int page, Mode mode, bool asBook) {
  if (page <= 0 || !isTwoUp(mode)) return std::max(page, 0);
  if (asBook) return page - (page - 1) % 2;
  return page - page % 2;
}

int spreadSize(int first, int pageCount, Mode mode, bool asBook) {
  if (first >= pageCount) return 0;
  if (!isTwoUp(mode) || (asBook && first == 0)) return 1;
  return std::min(2, pageCount - first);
}

namespace {

struct RowSpan {
  int first;
  int count;
};

// Non-continuous modes yield a single span, so pages outside it get no row and keep an empty
// rectangle in compute.
std::vector<RowSpan> rowSpans(int pageCount, const Options& options) {
  std::vector<RowSpan> spans;
  if (pageCount <= 0) return spans;
  if (!isContinuous(options.mode)) {
    const int shown = std::clamp(options.shownPage, 0, pageCount - 1);
    const int first = spreadStart(shown, options.mode, options.asBook);
    spans.push_back({first, spreadSize(first, pageCount, options.mode, options.asBook)});
    return spans;
  }
  // The extra one is for a book's cover: 4 pages as a book make the rows 0, 1-2 and 3, which is 4
  // / 2 + 1.
  spans.reserve(isTwoUp(options.mode) ? pageCount / 2 + 1 : pageCount);
  // spreadSize is at least 1 while first is below pageCount, so the loop always advances.
  for (int first = 0; first < pageCount;) {
    const int count = spreadSize(first, pageCount, options.mode, options.asBook);
    spans.push_back({first, count});
    first += count;
  }
  return spans;
}

// A page alone in a two-page row stands on the right only as a book's cover.
bool standsRight(const RowSpan& span, int page, bool asBook) {
  if (span.count == 2) return page == span.first + 1;
  return asBook && page == 0;
}

// The widths, in points, of the widest page on each side of the spine (single column: both
// sides hold half of the widest page).
std::pair<double, double> sideWidths(const QList<QSizeF>& sizes, const std::vector<RowSpan>& spans,
                                     Mode mode, bool asBook) {
  double left = 0;
  double right = 0;
  for (const RowSpan& span : spans) {
    for (int page = span.first; page < span.first + span.count; ++page) {
      const double width = sizes[page].width();
      if (!isTwoUp(mode)) {
        left = std::max(left, width / 2);
        right = left;
      } else if (standsRight(span, page, asBook)) {
        right = std::max(right, width);
      } else {
        left = std::max(left, width);
      }
    }
  }
  return {left, right};
}

// Only the page part is scaled. With both numbers 0 the result is the fixed space alone, 20 for
// one column and 28 for two, which the fit functions subtract.
double naturalWidth(double halfWidth, double scale, Mode mode) {
  const double pages = 2 * halfWidth * scale;
  return pages + 2 * kMargin + (isTwoUp(mode) ? kColumnGap : 0);
}

}  // namespace

Layout Layout::compute(const QList<QSizeF>& sizes, const Options& options) {
  Layout layout;
  const int pageCount = static_cast<int>(sizes.size());
  layout.pageRects_.assign(static_cast<size_t>(pageCount), QRectF());
  const std::vector<RowSpan> spans = rowSpans(pageCount, options);
  const double scale = options.scale;
  const auto [left, right] = sideWidths(sizes, spans, options.mode, options.asBook);
  // Both sides get the larger half, so the spine is the exact centre. Two-up with a widest page of
  // 600 at scale 1 gives 1200 + 28 = 1228 and a spine at 614; the left page then starts at 614 - 4
  // - 600 = 10, the margin.
  const double half = std::max(left, right);
  const double width = std::max(naturalWidth(half, scale, options.mode), options.viewport.width());
  const double spine = width / 2;
  const double gap = isTwoUp(options.mode) ? kColumnGap / 2 : 0;

  layout.rows_.reserve(spans.size());
  double y = kMargin;
  for (const RowSpan& span : spans) {
    // The tallest page sets the row height and must be known before placing, since shorter pages
    // are centred vertically against it.
    double height = 0;
    for (int page = span.first; page < span.first + span.count; ++page) {
      height = std::max(height, sizes[page].height() * scale);
    }
    for (int page = span.first; page < span.first + span.count; ++page) {
      const QSizeF size = sizes[page] * scale;
      double x = 0;
      if (!isTwoUp(options.mode)) {
        x = spine - size.width() / 2;
      } else if (standsRight(span, page, options.asBook)) {
        x = spine + gap;
      } else {
        x = spine - gap - size.width();
      }
      layout.pageRects_[static_cast<size_t>(page)] =
          QRectF(QPointF(x, y + (height - size.height()) / 2), size);
    }
    layout.rows_.push_back({y, y + height, span.first, span.count});
    y += height + kRowGap;
  }
  // The loop adds a gap after the last row too; it is taken off again and replaced by the bottom
  // margin.
  double height = spans.empty() ? 2 * kMargin : y - kRowGap + kMargin;
  if (!isContinuous(options.mode) && options.viewport.height() > height) {
    // One spread is centred in a taller view.
    const double shift = (options.viewport.height() - height) / 2;
    // Rows and page rectangles must move together, because pageAt finds the row first and then
    // tests the rectangles.
    for (Row& row : layout.rows_) {
      row.top += shift;
      row.bottom += shift;
      for (int page = row.firstPage; page < row.firstPage + row.pageCount; ++page) {
        layout.pageRects_[static_cast<size_t>(page)].translate(0, shift);
      }
    }
    height = options.viewport.height();
  }
  layout.contentSize_ = QSizeF(width, height);
  return layout;
}

QRectF Layout::pageRect(int page) const {
  if (page < 0 || page >= pageCount()) return {};
  return pageRects_[static_cast<size_t>(page)];
}

int Layout::rowOfPage(int page) const {
  if (page < 0 || page >= pageCount() || rows_.empty()) return -1;
  // Finds the first row that starts after the page and steps back one. With rows starting at 0, 1
  // and 3, page 2 stops at 3 and lands on the row starting at 1.
  const auto found = std::upper_bound(rows_.begin(), rows_.end(), page,
                                      [](int p, const Row& row) { return p < row.firstPage; });
  if (found == rows_.begin()) return -1;
  const Row& row = *(found - 1);
  // Needed when one spread is shown: a later page passes the search but is not in that row.
  if (page >= row.firstPage + row.pageCount) return -1;
  return static_cast<int>(found - 1 - rows_.begin());
}

std::pair<int, int> Layout::rowsBetween(double top, double bottom) const {
  const auto first = std::lower_bound(rows_.begin(), rows_.end(), top,
                                      [](const Row& row, double y) { return row.bottom < y; });
  // Searching from `first` keeps the range from running backwards. A row ending exactly at `top`
  // is included, one starting exactly at `bottom` is not.
  const auto last = std::lower_bound(first, rows_.end(), bottom,
                                     [](const Row& row, double y) { return row.top < y; });
  return {static_cast<int>(first - rows_.begin()), static_cast<int>(last - rows_.begin())};
}

int Layout::pageAt(const QPointF& point, bool nearest) const {
  if (rows_.empty()) return -1;
  // The first row that does not end above the point, and the one before it.
  const auto below = std::lower_bound(rows_.begin(), rows_.end(), point.y(),
                                      [](const Row& row, double y) { return row.bottom < y; });
  auto distanceTo = [&point](const QRectF& rect) {
    // Zero while the point is within the rectangle's span on that axis, otherwise the distance to
    // the nearer edge.
    const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    return std::hypot(dx, dy);
  };
  int best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  // A point in the gap between rows may be closer to the row above, so both are tried. Below the
  // last row `below` is the end iterator, and only the last row is tried.
  for (auto row = below == rows_.begin() ? below : below - 1; row != rows_.end() && row <= below;
       ++row) {
    for (int page = row->firstPage; page < row->firstPage + row->pageCount; ++page) {
      const QRectF& rect = pageRects_[static_cast<size_t>(page)];
      if (rect.contains(point)) return page;
      const double distance = distanceTo(rect);
      // Strictly less, so the earlier page wins a tie.
      if (distance < bestDistance) {
        bestDistance = distance;
        best = page;
      }
    }
  }
  return nearest ? best : -1;
}

double fitWidthScale(const QList<QSizeF>& sizes, Mode mode, bool asBook, double width) {
  Options options;
  // The continuous variant makes rowSpans return all pages, so the scale does not depend on which
  // spread is shown.
  options.mode = isTwoUp(mode) ? Mode::twoUpContinuous : Mode::singlePageContinuous;
  options.asBook = asBook;
  const auto [left, right] =
      sideWidths(sizes, rowSpans(static_cast<int>(sizes.size()), options), options.mode, asBook);
  const double pages = 2 * std::max(left, right);
  if (pages <= 0) return 1;
  const double available = width - naturalWidth(0, 0, mode);
  // The floor of 1 keeps the scale positive in a view narrower than the margins.
  return std::max(available, 1.0) / pages;
}

double fitPageScale(const QList<QSizeF>& sizes, Mode mode, bool asBook, int page,
                    const QSizeF& viewport) {
  const int pageCount = static_cast<int>(sizes.size());
  if (pageCount == 0) return 1;
  const int first = spreadStart(std::clamp(page, 0, pageCount - 1), mode, asBook);
  const int count = spreadSize(first, pageCount, mode, asBook);
  double half = 0;
  double height = 0;
  for (int p = first; p < first + count; ++p) {
    // `half` is the space needed on one side of the spine, as in sideWidths. A lone cover in
    // two-up mode therefore still reserves an equally wide empty side.
    half = std::max(half, isTwoUp(mode) ? sizes[p].width() : sizes[p].width() / 2);
    height = std::max(height, sizes[p].height());
  }
  if (half <= 0 || height <= 0) return 1;
  const double widthScale = std::max(viewport.width() - naturalWidth(0, 0, mode), 1.0) / (2 * half);
  const double heightScale = std::max(viewport.height() - 2 * kMargin, 1.0) / height;
  // The tighter direction decides: a 400 by 600 page in an 820 by 620 view allows 2 by width but 1
  // by height, so the scale is 1.
  return std::min(widthScale, heightScale);
}

}  // namespace tessary::platform::viewlayout
