// Page numbers, header and footer and watermark through their C entry points,
// judged by reading back what was drawn: where, which way up and which text.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <qpdf/QPDFObjectHandle.hh>
#include <regex>

#include "fonts/text_fonts.h"
#include "stamping_support.h"
#include "support/pdf_builder.h"

using fixture::open;
using fixture::ptr;
using fixture::take;

using namespace stamping;

namespace {

// Shaped widths are in thousandths of the font size: 2500 units at size 12 are 30 points.
// Measuring with the engine's own fonts keeps the expected positions right when the fonts change.
float text_width(const std::string& text, float size) {
  return pdfcore::fonts::TextFonts::embed("W").shape(text).width * size / 1000;
}

// One content stream operator with the operands written before it.
struct Op {
  std::string op;
  // Mutable so that code holding a const Op can still call the handle's non-const methods.
  mutable std::vector<QPDFObjectHandle> args;
  double num(size_t i) const { return args.at(i).getNumericValue(); }
};

// Content streams are postfix: operands come first and the operator closes them. Operands
// therefore wait in pending_ until an operator arrives and takes them.
class Collector : public QPDFObjectHandle::ParserCallbacks {
 public:
  std::vector<Op> ops;
  void handleObject(QPDFObjectHandle object) override {
    if (object.isOperator()) {
      ops.push_back({object.getOperatorValue(), std::move(pending_)});
      // A moved-from vector has an unspecified value, so it is emptied before the next operands
      // are gathered.
      pending_.clear();
    } else {
      pending_.push_back(object);
    }
  }
  // The base class requires this override. Operands with no operator after them are dropped.
  void handleEOF() override {}

 private:
  std::vector<QPDFObjectHandle> pending_;
};

std::vector<Op> ops_of(QPDFObjectHandle stream) {
  Collector collector;
  QPDFObjectHandle::parseContentStream(stream, &collector);
  return collector.ops;
}

// /Contents may be one stream or an array of them. A single stream comes back as a list of one,
// which is why the tests expect size 1 for an untouched page.
std::vector<QPDFObjectHandle> contents(QPDFObjectHandle page) {
  QPDFObjectHandle value = page.getKey("/Contents");
  return value.isArray() ? value.getArrayAsVector() : std::vector<QPDFObjectHandle>{value};
}

// What the stamping added to the page: its last content stream, without the
// Q's that close the enclosure put around the page's own content.
std::vector<Op> added_ops(QPDFObjectHandle page) {
  // Relies on the newest stamp being the last stream, so of two stamps on a page just the second
  // is returned. Without the leading Q's the list is balanced by itself, which matrix_at needs; a
  // stream of nothing but Q's gives an empty list.
  std::vector<Op> ops = ops_of(contents(page).back());
  auto own = std::find_if(ops.begin(), ops.end(), [](const Op& o) { return o.op != "Q"; });
  return std::vector<Op>(own, ops.end());
}

// Turns the hex digits of a ToUnicode target into UTF-8, four digits to a UTF-16 unit; a shorter
// tail is ignored.
std::string utf8_of_utf16_hex(const std::string& hex) {
  std::u16string units;
  for (size_t i = 0; i + 4 <= hex.size(); i += 4)
    units += static_cast<char16_t>(std::stoul(hex.substr(i, 4), nullptr, 16));
  std::string out;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    // A surrogate pair becomes one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600. The increment inside skips the second half. A high half at the very end has no
    // partner and is encoded as it stands.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size())
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // Shifts bind tighter than the bitwise or. U+05E9 gives 0xC0 | 0x17 = D7, then 0x80 | 0x29 =
      // A9.
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Maps each glyph code to its text by scanning the decoded CMap for lines holding a four-digit
// code and a target. The target may be longer than four digits, since one glyph can stand for
// several characters.
std::map<unsigned, std::string> unicode_map(QPDFObjectHandle font) {
  auto data = font.getKey("/ToUnicode").getStreamData(qpdf_dl_generalized);
  std::string cmap(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
  std::map<unsigned, std::string> map;
  std::regex entry("<([0-9A-F]{4})> <([0-9A-F]+)>\n");
  // The codespace line <0000> <FFFF> has the same shape as a mapping and has to be passed over, or
  // code 0 would gain a bogus character.
  for (auto it = std::sregex_iterator(cmap.begin(), cmap.end(), entry);
       it != std::sregex_iterator(); ++it)
    if ((*it)[1] != "0000" || (*it)[2] != "FFFF")
      map[std::stoul((*it)[1], nullptr, 16)] = utf8_of_utf16_hex((*it)[2]);
  return map;
}

// The characters drawn, in drawing order, through each font's ToUnicode map.
std::string drawn_text(const std::vector<Op>& ops, QPDFObjectHandle resources) {
  // Drawing order is visual order, so right-to-left words come out with their letters reversed. A
  // test that expects Hebrew has to spell it that way.
  std::string out;
  std::map<unsigned, std::string> map;
  for (const Op& op : ops) {
    // Codes mean something just within their own font, so the map is replaced at each font change.
    if (op.op == "Tf") map = unicode_map(resources.getKey("/Font").getKey(op.args[0].getName()));
    if (op.op != "Tj") continue;
    // Codes are two bytes, high byte first: 01 2C is 0x012C. The casts to unsigned matter because
    // a plain char of 0x80 or more may be negative and would smear its sign over the high bits. A
    // code absent from the map adds nothing to the text.
    std::string codes = op.args[0].getStringValue();
    for (size_t i = 0; i + 1 < codes.size(); i += 2)
      out += map[static_cast<uint8_t>(codes[i]) << 8 | static_cast<uint8_t>(codes[i + 1])];
  }
  return out;
}

// Reads the page's own /Resources; getKey does not climb to the parents, so the stamped page must
// hold the dictionary itself.
std::string page_stamp(QPDFObjectHandle page) {
  return drawn_text(added_ops(page), page.getKey("/Resources"));
}

using Matrix = std::array<double, 6>;
// The six numbers are the PDF matrix a b c d e f for row vectors, and order matters: moving by
// (10, 20) and then doubling puts the origin at (20, 40), while doubling first leaves it at (10,
// 20).
Matrix times(const Matrix& m, const Matrix& n) {  // m applied first, then n
  return {m[0] * n[0] + m[1] * n[2],        m[0] * n[1] + m[1] * n[3],
          m[2] * n[0] + m[3] * n[2],        m[2] * n[1] + m[3] * n[3],
          m[4] * n[0] + m[5] * n[2] + n[4], m[4] * n[1] + m[5] * n[3] + n[5]};
}

// The matrix in force at the first `op` (its own Tm included for text).
Matrix matrix_at(const std::vector<Op>& ops, const std::string& op) {
  // Replays the graphics state: q saves the matrix, Q restores it, and cm puts its own matrix in
  // front of the current one. Each Q needs an earlier q in the list, because popping an empty
  // stack is undefined.
  std::vector<Matrix> saved;
  Matrix ctm{1, 0, 0, 1, 0, 0};
  for (const Op& o : ops) {
    if (o.op == "q") saved.push_back(ctm);
    if (o.op == "Q") ctm = saved.back(), saved.pop_back();
    if (o.op == "cm" || (o.op == op && op == "Tm")) {
      Matrix m{o.num(0), o.num(1), o.num(2), o.num(3), o.num(4), o.num(5)};
      if (o.op == op) return times(m, ctm);
      ctm = times(m, ctm);
    }
    // Tested after the cm step, so a BT or Do sees every transformation written before it in the
    // same state.
    if (o.op == op) return ctm;
  }
  // The failure is recorded without stopping, and the caller goes on with the matrix reached so
  // far.
  ADD_FAILURE() << "no " << op;
  return ctm;
}

struct Seen {
  double x, y;    // origin on the displayed page, from its lower-left corner
  double dx, dy;  // direction of the text's x axis there
};

// Page space to the page as a reader shows it: the visible box, turned clockwise.
Seen as_displayed(const Matrix& m, std::array<double, 4> box, int rotation) {
  // The last two numbers are where the origin lands, and the first two are where the x axis
  // points. Dividing by the length removes the scale, leaving a pure direction.
  const double x = m[4], y = m[5], vx = m[0], vy = m[1];
  const double norm = std::hypot(vx, vy);
  const auto [x0, y0, x1, y1] = box;
  // The turn must already be 0, 90, 180 or 270. Anything else, such as -90, would be treated as
  // unturned.
  switch (rotation) {
    case 90:
      // After a quarter turn clockwise the page's lower right corner is shown at the lower left:
      // in the box 50 100 450 700, point (450, 100) becomes (0, 0). Text running up the page,
      // direction (0, 1), then reads as (1, 0).
      return {y - y0, x1 - x, vy / norm, -vx / norm};
    case 180:
      return {x1 - x, y1 - y, -vx / norm, -vy / norm};
    case 270:
      // Here the page's upper left corner is shown at the lower left, and text has to run down the
      // page to read upright.
      return {y1 - y, x - x0, -vy / norm, vx / norm};
    default:
      return {x - x0, y - y0, vx / norm, vy / norm};
  }
}

}  // namespace

// ---- Page numbers

TEST(PageNumbers, FillsTheTemplateOnTheChosenPagesInOrder) {
  const std::string pdf = fixture::pages_pdf(3);
  auto all = page_numbers(pdf, "{page} / {total}", 4, 10);
  ASSERT_EQ(all.status, 0) << all.message;
  auto doc = open(all.bytes);
  auto pages = doc->getAllPages();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(page_stamp(pages[i]), std::to_string(i + 1) + " / 3");

  // The list is out of order and shorter than the document. Each page still gets its own number,
  // not its place in the list, and the total stays 3 although two pages are stamped.
  auto some = page_numbers(pdf, "p{page}-{page} of {total}", 4, 10, {3, 1});
  ASSERT_EQ(some.status, 0) << some.message;
  auto doc2 = open(some.bytes);
  auto pages2 = doc2->getAllPages();
  EXPECT_EQ(page_stamp(pages2[0]), "p1-1 of 3");
  EXPECT_EQ(page_stamp(pages2[2]), "p3-3 of 3");
  EXPECT_EQ(contents(pages2[1]).size(), 1u);  // page 2 untouched
  // The index counts from 0, so this is page 2, whose own text must still be there.
  EXPECT_NE(fixture::page_text(*doc2, 1).find("(page 2)"), std::string::npos);

  // A page listed twice is stamped twice.
  auto once = page_numbers(pdf, "{page}", 0, 10, {2});
  auto twice = page_numbers(pdf, "{page}", 0, 10, {2, 2});
  ASSERT_EQ(twice.status, 0) << twice.message;
  // Measured against a single stamp so that the streams enclosing the original content cancel out:
  // the second stamp adds one stream and no second enclosure.
  EXPECT_EQ(contents(pages_of(twice.bytes)[1]).size(),
            contents(pages_of(once.bytes)[1]).size() + 1);
}

TEST(PageNumbers, EachCornerMeasuresFromThePagesOwnEdges) {
  // The box starts at (100, 100), so a position measured from zero instead of the page's edge
  // would miss by 100.
  const std::string pdf = page_pdf("/MediaBox [100 100 712 892]");
  const float size = 11, w = text_width("7 / 9", size);
  // The margin is 36 on every side. At the top the baseline also drops by 0.8 of the size: 892 -
  // 36 - 8.8 = 847.2. At the bottom it sits on the margin, 100 + 36 = 136, and position 6 is the
  // middle of the page, 100 + (792 - 11) / 2 = 490.5.
  const std::pair<int32_t, std::pair<float, float>> cases[] = {
      {0, {136, 892 - 36 - 0.8f * size}},
      {1, {100 + (612 - w) * 0.5f, 892 - 36 - 0.8f * size}},
      {2, {712 - 36 - w, 892 - 36 - 0.8f * size}},
      {3, {136, 136}},
      {4, {100 + (612 - w) * 0.5f, 136}},
      {5, {712 - 36 - w, 136}},
      {6, {100 + (612 - w) * 0.5f, 100 + (792 - size) * 0.5f}},
  };
  for (auto [corner, at] : cases) {
    auto result = page_numbers(pdf, "7 / 9", corner, size);
    ASSERT_EQ(result.status, 0) << result.message;
    auto ops = added_ops(first_page(result.bytes));
    // On a page that is neither cropped nor turned the one cm holds the position as computed.
    ASSERT_EQ(std::count_if(ops.begin(), ops.end(), [](const Op& o) { return o.op == "cm"; }), 1);
    const Matrix m = matrix_at(ops, "BT");
    // The file's number is parsed as a double while the expected one was computed in float.
    // Narrowing it first is what makes exact equality possible.
    EXPECT_EQ(static_cast<float>(m[4]), at.first) << corner;
    EXPECT_EQ(static_cast<float>(m[5]), at.second) << corner;
  }
  // Without any MediaBox the page is 595 x 842.
  auto bare = page_numbers(page_pdf(""), "x", 3, 10);
  ASSERT_EQ(bare.status, 0) << bare.message;
  auto m = matrix_at(added_ops(first_page(bare.bytes)), "BT");
  EXPECT_EQ(m[4], 36);
  EXPECT_EQ(m[5], 36);
}

TEST(Stamps, SitUprightInsideWhatTheReaderShows) {
  struct Case {
    std::string entries;
    std::array<double, 4> visible;
    int rotation;
    double width, height;  // displayed
  };
  // With the crop box and a turn of 90, the 400 by 600 box is shown as 600 by 400. The number at
  // the bottom right is expected at (564 - w, 36) as displayed, which is (414, 664 - w) in page
  // space. A /Rotate of -90 is listed as 270, the form as_displayed understands.
  const Case cases[] = {
      {"/MediaBox [0 0 600 800]", {0, 0, 600, 800}, 0, 600, 800},
      {"/MediaBox [0 0 600 800] /CropBox [50 100 450 700]", {50, 100, 450, 700}, 0, 400, 600},
      {"/MediaBox [0 0 600 800] /CropBox [50 100 450 700] /Rotate 90",
       {50, 100, 450, 700},
       90,
       600,
       400},
      {"/MediaBox [0 0 600 800] /Rotate 180", {0, 0, 600, 800}, 180, 600, 800},
      {"/MediaBox [0 0 600 800] /CropBox [50 100 450 700] /Rotate -90",
       {50, 100, 450, 700},
       270,
       600,
       400},
  };
  const float size = 12;
  const double w = text_width("12", size);
  for (const Case& c : cases) {
    const std::string pdf = page_pdf(c.entries);
    SCOPED_TRACE(c.entries);

    auto numbered = page_numbers(pdf, "12", 5, size);  // bottom right
    ASSERT_EQ(numbered.status, 0) << numbered.message;
    Seen seen =
        as_displayed(matrix_at(added_ops(first_page(numbered.bytes)), "BT"), c.visible, c.rotation);
    EXPECT_NEAR(seen.x, c.width - 36 - w, 1e-3);
    EXPECT_NEAR(seen.y, 36, 1e-3);
    EXPECT_NEAR(seen.dx, 1, 1e-6);
    EXPECT_NEAR(seen.dy, 0, 1e-6);

    auto banded = header_footer(pdf, "12", 0, "", 0, size);  // header on the left
    ASSERT_EQ(banded.status, 0) << banded.message;
    seen =
        as_displayed(matrix_at(added_ops(first_page(banded.bytes)), "BT"), c.visible, c.rotation);
    EXPECT_NEAR(seen.x, 36, 1e-3);
    // The header hangs from the top of what is displayed, not of the media box: for the cropped,
    // unturned page that is 600 - 36 - 9.6 = 554.4.
    EXPECT_NEAR(seen.y, c.height - 36 - 0.8 * size, 1e-3);
    EXPECT_NEAR(seen.dx, 1, 1e-6);

    auto marked = watermark(pdf, "12", 48, 0.5);  // 45 degrees as displayed, centred
    ASSERT_EQ(marked.status, 0) << marked.message;
    // The watermark's position is read at Do, because its text lives in a form and the page's
    // stream has no BT for it. The form's origin is its centre, hence the comparison with half the
    // width and height.
    seen =
        as_displayed(matrix_at(added_ops(first_page(marked.bytes)), "Do"), c.visible, c.rotation);
    EXPECT_NEAR(seen.x, c.width / 2, 1e-3);
    EXPECT_NEAR(seen.y, c.height / 2, 1e-3);
    // Both components equal the cosine of 45 degrees on turned pages as well, so the slant is
    // relative to the displayed page and not to page space.
    EXPECT_NEAR(seen.dx, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(seen.dy, std::sqrt(0.5), 1e-6);
  }
}

TEST(PageNumbers, AnEmptyLineDrawsNothingAndWritesNoFont) {
  // A lone newline is not empty, so it passes the template check, yet it leaves no glyph to draw.
  auto result = page_numbers(kA4, "\n", 4, 10);
  ASSERT_EQ(result.status, 0) << result.message;
  auto doc = open(result.bytes);
  std::vector<std::string> names;
  for (auto& op : added_ops(doc->getAllPages()[0])) names.push_back(op.op);
  // The text object is still opened and closed, but no font is selected and no string shown.
  EXPECT_EQ(names, (std::vector<std::string>{"q", "cm", "BT", "g", "ET", "Q"}));
  // The source page has no font of its own, so any font found here would come from the stamp.
  for (auto& object : doc->getAllObjects())
    EXPECT_FALSE(object.isDictionary() && object.getKey("/Type").isNameAndEquals("/Font"));
}

// ---- Header and footer

TEST(HeaderFooter, DrawsTheBandsThatHaveText) {
  const std::string pdf = fixture::pages_pdf(2);
  struct Case {
    std::string header, footer;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Confidencial", "", {"Confidencial"}},
      {"", "Pie", {"Pie"}},
      {"Arriba", "Abajo", {"Arriba", "Abajo"}},
  };
  for (const Case& c : cases) {
    auto result = header_footer(pdf, c.header, 1, c.footer, 2, 9);
    ASSERT_EQ(result.status, 0) << result.message;
    auto doc = open(result.bytes);
    for (auto& page : doc->getAllPages()) {
      auto ops = added_ops(page);
      // One text object per band that has text: an empty band must not even open one.
      EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const Op& o) { return o.op == "BT"; }),
                static_cast<long>(c.lines.size()));
      // The header is drawn before the footer, so the page's text is the two lines joined in that
      // order.
      std::string joined;
      for (auto& line : c.lines) joined += line;
      EXPECT_EQ(page_stamp(page), joined);
    }
  }
}

TEST(HeaderFooter, RightToLeftTextEndsAtTheMarginAndCarriesItsLogicalText) {
  const std::string arabic = "تقرير سري";
  auto result = header_footer(kA4, arabic, 2, "", 0, 10);
  ASSERT_EQ(result.status, 0) << result.message;
  auto ops = added_ops(first_page(result.bytes));
  // Glyphs are laid out from left to right whatever the script, so the origin is the left end of
  // the line: right edge, less the margin, less the width.
  EXPECT_FLOAT_EQ(static_cast<float>(matrix_at(ops, "BT")[4]),
                  595.28f - 36 - text_width(arabic, 10));
  auto span = std::find_if(ops.begin(), ops.end(), [](const Op& o) { return o.op == "BDC"; });
  ASSERT_NE(span, ops.end());
  // The glyphs are stored in visual order, so the span carries the original string for readers
  // that copy or search.
  std::string actual = span->args[1].getKey("/ActualText").getStringValue();
  // FE FF marks a PDF text string as big-endian UTF-16. Wrapping the bytes in a new string object
  // lets qpdf decode them for the comparison.
  EXPECT_EQ(actual.substr(0, 2), "\xFE\xFF");
  EXPECT_EQ(QPDFObjectHandle::newString(actual).getUTF8Value(), arabic);
  EXPECT_EQ(ops.back().op, "Q");
  // The marked span closes before the graphics state is restored, so the two nest properly.
  EXPECT_EQ(ops[ops.size() - 2].op, "EMC");
}

// ---- Watermark

TEST(Watermark, OneFormDrawnThroughEachPagesOwnOpacity) {
  const std::string pdf = fixture::pages_pdf(3);
  // Page 3 is listed twice and page 2 not at all, which the two stream counts below tell apart.
  auto result = watermark(pdf, "Borrador שלום", 48, 0.25, std::nullopt, {3, 3, 1});
  ASSERT_EQ(result.status, 0) << result.message;
  auto doc = open(result.bytes);
  auto pages = doc->getAllPages();
  EXPECT_EQ(contents(pages[2]).size(), contents(pages[0]).size() + 1);  // drawn twice
  EXPECT_EQ(contents(pages[1]).size(), 1u);
  QPDFObjectHandle form =
      pages[0].getKey("/Resources").getKey("/XObject").getKey("/PdfCoreWatermarkForm");
  // Equal object numbers mean both pages point at one form, so the text is stored once however
  // many pages show it.
  EXPECT_EQ(
      form.getObjGen(),
      pages[2].getKey("/Resources").getKey("/XObject").getKey("/PdfCoreWatermarkForm").getObjGen());
  EXPECT_EQ(pages[0]
                .getKey("/Resources")
                .getKey("/ExtGState")
                .getKey("/PdfCoreWatermarkGS")
                .getKey("/ca")
                .getNumericValue(),
            0.25);

  QPDFObjectHandle dict = form.getDict();
  EXPECT_EQ(dict.getKey("/Subtype").getName(), "/Form");
  // Knockout makes overlapping glyphs replace each other instead of adding up to darker patches;
  // isolation keeps the page behind from entering the group before it is blended.
  EXPECT_TRUE(dict.getKey("/Group").getKey("/I").getBoolValue());
  EXPECT_TRUE(dict.getKey("/Group").getKey("/K").getBoolValue());
  // The box is a square around the origin, reaching half the text's width plus twice the size, 2 *
  // 48 = 96, in each direction.
  const float half = text_width("Borrador שלום", 48) / 2 + 96;
  for (int i = 0; i < 4; ++i)
    EXPECT_FLOAT_EQ(static_cast<float>(dict.getKey("/BBox").getArrayItem(i).getNumericValue()),
                    i < 2 ? -half : half);
  // Only the fonts the line uses: Latin and Hebrew.
  EXPECT_EQ(dict.getKey("/Resources").getKey("/Font").getKeys(),
            (std::set<std::string>{"/PdfCoreWatermark0", "/PdfCoreWatermark2"}));
  auto form_ops = ops_of(form);
  // The Hebrew word appears reversed because drawn_text reports drawing order.
  EXPECT_EQ(drawn_text(form_ops, dict.getKey("/Resources")), "Borrador םולש");
  auto gray =
      std::find_if(form_ops.begin(), form_ops.end(), [](const Op& o) { return o.op == "g"; });
  EXPECT_FLOAT_EQ(static_cast<float>(gray->num(0)), 0.55f);

  std::vector<std::string> names;
  for (auto& op : added_ops(pages[0])) names.push_back(op.op);
  // The opacity is set between q and Q, so it does not leak into whatever is drawn on the page
  // afterwards.
  EXPECT_EQ(names, (std::vector<std::string>{"q", "gs", "cm", "Do", "Q"}));
}

TEST(Watermark, AnglesCentresAndOpacities) {
  struct Case {
    std::string entries;
    std::optional<float> rotation;
    float opacity;
    std::array<double, 6> matrix;
    double alpha;  // a knockout group only when the text is translucent
  };
  const double r = std::sqrt(0.5);
  // The matrix is cos, sin, -sin, cos and the centre of the box: for 100 100 500 700 that is (300,
  // 400), and with no box half of 595 by 842, (297.5, 421). No rotation given means 45 degrees,
  // and -90 gives 0, -1, 1, 0. Opacities outside 0 to 1 are clamped, infinities included.
  const Case cases[] = {
      {"/MediaBox [100 100 500 700]", std::nullopt, 0.3f, {r, r, -r, r, 300, 400}, 0.3},
      {"", 0.0f, -0.2f, {1, 0, 0, 1, 297.5, 421}, 0},
      {"/MediaBox [0 0 200 200]", -90.0f, 2.0f, {0, -1, 1, 0, 100, 100}, 1},
      {"/MediaBox [0 0 200 200]",
       30.0f,
       -INFINITY,
       {std::cos(M_PI / 6), 0.5, -0.5, std::cos(M_PI / 6), 100, 100},
       0},
      {"/MediaBox [0 0 200 200]", 45.0f, INFINITY, {r, r, -r, r, 100, 100}, 1},
  };
  for (const Case& c : cases) {
    auto result = watermark(page_pdf(c.entries), "Copia", 40, c.opacity, c.rotation);
    ASSERT_EQ(result.status, 0) << result.message;
    auto page = first_page(result.bytes);
    Matrix m = matrix_at(added_ops(page), "Do");
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(m[i], c.matrix[i], 1e-6) << c.entries << " " << i;
    auto resources = page.getKey("/Resources");
    // Exact equality with 0.3 holds when the file carries the short decimal: the float 0.3f
    // widened to double would be about 0.30000001.
    EXPECT_EQ(resources.getKey("/ExtGState")
                  .getKey("/PdfCoreWatermarkGS")
                  .getKey("/CA")
                  .getNumericValue(),
              c.alpha);
    // Fully opaque or fully invisible text has no overlaps to hide, so the form then has no group.
    EXPECT_EQ(
        resources.getKey("/XObject").getKey("/PdfCoreWatermarkForm").getDict().hasKey("/Group"),
        c.alpha > 0 && c.alpha < 1);
  }
}

TEST(Watermark, ALaterRunTakesFreshNames) {
  std::string pdf = kA4;
  for (const char* prefix : {"PdfCoreWatermark", "PdfCoreWatermark_2", "PdfCoreWatermark_3"}) {
    auto result = watermark(pdf, "Otra", 30, 0.5);
    ASSERT_EQ(result.status, 0) << result.message;
    // Each run stamps the previous output, so the names already taken in the page's resources pile
    // up. Reusing one would redirect an earlier watermark to the new form.
    pdf = result.bytes;
    auto resources = first_page(pdf).getKey("/Resources");
    EXPECT_TRUE(resources.getKey("/XObject").hasKey(std::string("/") + prefix + "Form")) << prefix;
    EXPECT_TRUE(resources.getKey("/ExtGState").hasKey(std::string("/") + prefix + "GS")) << prefix;
  }
  auto page = first_page(pdf);
  EXPECT_EQ(page.getKey("/Resources").getKey("/XObject").getKeys().size(), 3u);
  size_t drawings = 0;
  // Counts the drawings over all streams of the page, showing that the earlier watermarks are
  // still drawn and not merely listed.
  for (auto& stream : contents(page))
    for (auto& op : ops_of(stream)) drawings += op.op == "Do";
  EXPECT_EQ(drawings, 3u);
}

// ---- Files read as written

namespace {

// Four pages that inherit, share and refer to their resources in every way a file can: page 1
// inherits resources, box and a quarter turn and leaves a q open after an unmatched Q; pages 2
// and 3 share resources by reference, page 3 through a contents array by reference; page 4
// refers to its font dictionary and draws at the outermost level.
const std::string kSharing = fixture::build_pdf({
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R 6 0 R] /Count 4 /MediaBox [0 0 300 400]"
    " /Rotate 90 /Resources << /Font << /F1 7 0 R >> >> >>",
    "<< /Type /Page /Parent 2 0 R /Contents 8 0 R >>",
    "<< /Type /Page /Parent 2 0 R /Resources 9 0 R /Rotate 0 /CropBox [10 10 250 350]"
    " /Contents [10 0 R 11 0 R] >>",
    "<< /Type /Page /Parent 2 0 R /Resources 9 0 R /Contents 12 0 R >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [50 50 350 450] /Contents 14 0 R"
    " /Resources << /Font 13 0 R /ExtGState << >> >> >>",
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    fixture::stream("", "Q 1 0 0 1 5 5 cm q BT /F1 12 Tf (one) Tj ET"),
    "<< /Font << /F1 7 0 R >> /ProcSet [/PDF /Text] >>",
    fixture::stream("", "q BT /F1 12 Tf (two) Tj ET Q"),
    fixture::stream("", "0 0 m 10 10 l S"),
    "[10 0 R]",
    "<< /F1 7 0 R >>",
    fixture::stream("/Filter /FlateDecode", fixture::deflate("BT /F1 12 Tf (four) Tj ET")),
});

// Bytes before the header: the same file, left to the PDF library.
std::string through_the_library(const std::string& pdf) { return "junk\n" + pdf; }

// What a reader meets on each page: its content as drawn, its boxes and turn, and the names
// of its resources.
std::vector<std::string> as_read(const std::string& pdf) {
  std::vector<std::string> pages;
  for (auto& page : pages_of(pdf)) {
    std::string seen;
    for (auto& stream : contents(page)) seen += fixture::stream_text(stream) + "\n";
    for (const char* key : {"/MediaBox", "/CropBox", "/Rotate"}) {
      // Boxes and the turn can be inherited, so the nearest ancestor that has the key decides.
      // Climbing past the root yields something that is not a dictionary, which ends the loop and
      // prints a dash.
      QPDFObjectHandle node = page;
      while (node.isDictionary() && !node.hasKey(key)) node = node.getKey("/Parent");
      seen += std::string(key) + " " + (node.isDictionary() ? node.getKey(key).unparse() : "-");
    }
    QPDFObjectHandle resources = page;
    while (resources.isDictionary() && !resources.hasKey("/Resources"))
      resources = resources.getKey("/Parent");
    resources = resources.getKey("/Resources");
    // Names are compared and object numbers left out, because two correct outputs may number their
    // objects differently.
    for (const char* category : {"/Font", "/ExtGState", "/XObject"}) {
      seen += std::string(" ") + category;
      if (resources.getKey(category).isDictionary())
        for (auto& key : resources.getKey(category).getKeys()) seen += " " + key;
    }
    pages.push_back(seen);
  }
  return pages;
}

}  // namespace

TEST(Stamps, AFileReadAsWrittenReadsAsTheLibrarysRewrite) {
  struct Case {
    const char* tool;
    std::function<fixture::Result(const std::string&)> run;
  } cases[] = {
      {"page numbers on 1, 3, 3, 4",
       [](const std::string& pdf) {
         return page_numbers(pdf, "{page} / {total}", 4, 10, {1, 3, 3, 4});
       }},
      {"header and footer on 1, 2, 2",
       [](const std::string& pdf) {
         return header_footer(pdf, "Informe", 0, "Página", 2, 9, {1, 2, 2});
       }},
      {"watermark on 2, 4, 4",
       [](const std::string& pdf) {
         return watermark(pdf, "Copia", 30, 0.4, 30.0f, {2, 4, 4});
       }},
      {"crop of 1 and 3 with the media box",
       [](const std::string& pdf) {
         // The temporary array lives until the call returns, so passing its data pointer is valid.
         return take(pdfcore_crop(ptr(pdf), pdf.size(), std::array<uint32_t, 2>{1, 3}.data(), 2, 20,
                                  30.5f, 200, 300, 1));
       }},
  };
  for (auto& c : cases) {
    // The same tool runs twice over the same pages, with the junk prefix steering the second run
    // to the library. Comparing the two results avoids spelling out the expected bytes.
    auto written = c.run(kSharing), library = c.run(through_the_library(kSharing));
    ASSERT_EQ(written.status, 0) << c.tool << ": " << written.message;
    ASSERT_EQ(library.status, 0) << c.tool << ": " << library.message;
    auto seen = as_read(written.bytes), expected = as_read(library.bytes);
    ASSERT_EQ(seen.size(), 4u);
    for (size_t i = 0; i < seen.size(); ++i)
      EXPECT_EQ(seen[i], expected[i]) << c.tool << ", page " << i + 1;
    auto checked = open(written.bytes);  // a reading that refuses broken references
    // A reference to an object that does not exist resolves to null, so a null here means that a
    // link was broken in writing.
    for (auto& object : checked->getAllObjects()) EXPECT_FALSE(object.isNull()) << c.tool;
  }

  // Read as written, the pages share what the library's rewrite makes for each: the stream that
  // opens the enclosure of pages 2 and 4, and the watermark's graphics state.
  auto numbered = pages_of(page_numbers(kSharing, "{page}", 4, 10, {2, 4}).bytes);
  // The first content stream is the one that opens the enclosure. The handles stay usable because
  // pages_of keeps its documents open.
  EXPECT_EQ(contents(numbered[1])[0].getObjGen(), contents(numbered[3])[0].getObjGen());
  auto marked = pages_of(watermark(kSharing, "Copia", 30, 0.4, std::nullopt, {2, 4}).bytes);
  auto state = [](QPDFObjectHandle page) {
    return page.getKey("/Resources").getKey("/ExtGState").getKey("/PdfCoreWatermarkGS").getObjGen();
  };
  EXPECT_EQ(state(marked[1]), state(marked[3]));
}

TEST(Stamps, ResourcesAndContentTheTextReaderLeavesAloneFailOrStampAsEver) {
  // /Font is a number where a dictionary belongs, while the next file is valid and merely has a
  // comment inside its resources.
  const std::string bad_fonts = page_pdf("/Resources << /Font 5 >>");
  const std::string commented = page_pdf("/Resources << /Font << >> % note\n>>");
  // Content that inflates past the cap on one stream: its balance cannot be read.
  const std::string runaway = fixture::one_page_pdf(
      "/Contents 4 0 R",
      {fixture::stream("/Filter /FlateDecode", fixture::zero_bomb("q ", 300u << 20))});
  for (const std::string& pdf : {bad_fonts, commented, runaway}) {
    auto written = page_numbers(pdf, "{page}", 4, 10);
    auto library = page_numbers(through_the_library(pdf), "{page}", 4, 10);
    // Both routes must agree on failure as well as on success, down to the message.
    EXPECT_EQ(written.status, library.status);
    EXPECT_EQ(written.message, library.message);
    if (written.status == 0) {
      EXPECT_EQ(as_read(written.bytes), as_read(library.bytes));
    }
  }
  // The loop would also pass if both routes accepted this file, so its refusal is pinned
  // separately.
  EXPECT_EQ(page_numbers(bad_fonts, "{page}", 4, 10).status, 2);
}

TEST(Stamps, AKeyGivenTwiceIsWrittenOnceWithTheValueReadersTake) {
  // The font names /BaseFont twice, Courier and then Helvetica. The later value is the one
  // expected to survive.
  const std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R"
      " /Resources << /Font << /F1 5 0 R >> >> >>",
      fixture::stream("", "BT /F1 12 Tf (x) Tj ET"),
      "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /BaseFont /Helvetica >>",
  });
  // All five tools rewrite the file, so each one has to drop the repeated key, even though none of
  // them changes this font.
  const fixture::Result results[] = {
      page_numbers(pdf, "{page}", 4, 10),
      header_footer(pdf, "x", 1, "", 1, 10),
      watermark(pdf, "x", 10, 0.5),
      take(pdfcore_crop(ptr(pdf), pdf.size(), nullptr, 0, 0, 0, 100, 100, 0)),
      take(pdfcore_rotate(ptr(pdf), pdf.size(), 90, nullptr, 0)),
  };
  for (auto& result : results) {
    ASSERT_EQ(result.status, 0) << result.message;
    auto doc = open(result.bytes);
    QPDFObjectHandle page = doc->getAllPages()[0];
    QPDFObjectHandle font = page.getKey("/Resources").getKey("/Font").getKey("/F1");
    EXPECT_EQ(font.getKey("/BaseFont").getName(), "/Helvetica");
    // The result is discarded on purpose: qpdf loads objects lazily, and asking for the type
    // forces each one to be parsed. Without this pass a repeated key in an unread object would
    // raise no warning and the check below would prove nothing.
    for (auto& object : doc->getAllObjects()) object.isDictionary();
    auto warnings = doc->getWarnings();
    // The streamed part is evaluated just when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front().what();
  }
}
