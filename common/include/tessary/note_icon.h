// The icons a text note names, drawn as page content, so that the viewer and every reader the
// document is printed or passed to show the same picture.
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace tessary::note_icon {

// Where the icon goes, in the units of the content it is drawn into.
struct Box {
  double left = 0, bottom = 0, width = 0, height = 0;
};

namespace detail {

// Three decimals whatever the locale; no trailing zeros.
inline std::string number(double value) {
  if (!std::isfinite(value) || std::abs(value) < 0.0005) return "0";
  char buffer[32];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  if (error != std::errc()) return "0";
  std::string text(buffer, end);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// The fill operator for gray, RGB or CMYK parts; the usual yellow for anything else.
inline std::string fill(const std::vector<double>& parts) {
  std::string out;
  for (double part : parts) out += number(std::clamp(part, 0.0, 1.0)) + ' ';
  switch (parts.size()) {
    case 1:
      return out + "g";
    case 3:
      return out + "rg";
    case 4:
      return out + "k";
    default:
      return "1 0.839 0.039 rg";
  }
}

// How light the colour looks, 0 to 1, near enough to pick marks that stand out on it.
inline double lightness(const std::vector<double>& parts) {
  auto part = [&](size_t i) { return std::clamp(parts[i], 0.0, 1.0); };
  switch (parts.size()) {
    case 1:
      return part(0);
    case 3:
      return 0.2126 * part(0) + 0.7152 * part(1) + 0.0722 * part(2);
    case 4: {
      const double k = 1 - part(3);
      return 0.2126 * (1 - part(0)) * k + 0.7152 * (1 - part(1)) * k + 0.0722 * (1 - part(2)) * k;
    }
    default:
      return 1;
  }
}

// A circle as four curves, for a path under construction.
inline std::string circle(double x, double y, double r) {
  const double k = 0.5523 * r;
  auto p = [](double a, double b) { return number(a) + ' ' + number(b) + ' '; };
  return p(x + r, y) + "m " + p(x + r, y + k) + p(x + k, y + r) + p(x, y + r) + "c " +
         p(x - k, y + r) + p(x - r, y + k) + p(x - r, y) + "c " + p(x - r, y - k) +
         p(x - k, y - r) + p(x, y - r) + "c " + p(x + k, y - r) + p(x + r, y - k) + p(x + r, y) +
         "c h\n";
}

// Each drawing is on a grid of 20 by 20 with its origin at the bottom left. `B` fills in the
// note's colour and draws the dark edge; marks on it are stroked or filled in the mark colour.
inline std::string note() {
  return "3 1 m 17 1 l 17 14 l 12 19 l 3 19 l h B\n12 19 m 12 14 l 17 14 l S\n"
         "q 1.2 w /Mark cs 5.5 13.5 m 10 13.5 l 5.5 10.5 m 14.5 10.5 l 5.5 7.5 m 14.5 7.5 l "
         "5.5 4.5 m 14.5 4.5 l S Q\n";
}

inline std::string comment() {
  return "10 6 m 16 6 l 17.1 6 18 6.9 18 8 c 18 16 l 18 17.1 17.1 18 16 18 c 4 18 l "
         "2.9 18 2 17.1 2 16 c 2 8 l 2 6.9 2.9 6 4 6 c 5 6 l 3.5 1.5 l h B\n"
         "q 1.2 w /Mark cs 5 14 m 15 14 l 5 10.5 m 12 10.5 l S Q\n";
}

inline std::string key() {
  return "9 9 m 18.5 9 l 18.5 11.5 l 9 11.5 l h 17.5 9 m 17.5 5.5 l 15.5 5.5 l 15.5 9 l h "
         "14 9 m 14 6.5 l 12 6.5 l 12 9 l h B\n" +
         circle(6, 10.25, 4.5) + "B\nq 1 g " + circle(5, 10.25, 1.5) + "B Q\n";
}

inline std::string help() {
  return circle(10, 10, 8.5) + "B\nq 2.2 w 1 J 1 j /Mark cs " +
         "6.8 12.6 m 6.8 16.4 13.2 16.4 13.2 12.6 c 13.2 10.4 10 10.6 10 7.8 c S\n" +
         circle(10, 4.6, 1.3) + "f Q\n";
}

inline std::string paragraph() {
  return "10 18.5 m 3.6 18.5 3.6 10 10 10 c 10 1.5 l 12.6 1.5 l 12.6 16.2 l 14.4 16.2 l 14.4 1.5 l "
         "17 1.5 l 17 18.5 l h B\n";
}

// A return arrow: the line breaks and a new paragraph begins.
inline std::string new_paragraph() {
  return "q 4.2 w 2 J 15.5 16 m 15.5 8 l 7.5 8 l S Q\n2.5 8 m 7.5 12.5 l 7.5 3.5 l h B\n"
         "q 2.4 w 2 J /Fill cs 15.5 16 m 15.5 8 l 6.5 8 l S Q\n";
}

// A caret, where text goes in.
inline std::string insert() { return "2 3 m 10 17.5 l 18 3 l 14.6 3 l 10 11 l 5.4 3 l h B\n"; }

inline std::string drawing(std::string_view name) {
  if (name == "Comment") return comment();
  if (name == "Key") return key();
  if (name == "Help") return help();
  if (name == "Paragraph") return paragraph();
  if (name == "NewParagraph") return new_paragraph();
  if (name == "Insert") return insert();
  return note();
}

// Replaces the placeholders for the mark and fill colours with their operators.
inline std::string with_colours(std::string content, const std::string& fill,
                                const std::string& mark) {
  auto replace = [&](std::string_view placeholder, std::string stroke_and_fill) {
    for (size_t at = content.find(placeholder); at != std::string::npos;
         at = content.find(placeholder, at + stroke_and_fill.size()))
      content.replace(at, placeholder.size(), stroke_and_fill);
  };
  // The fill operator names its stroking twin by its upper case.
  auto stroking = [](std::string op) {
    const size_t space = op.rfind(' ');
    for (size_t i = space + 1; i < op.size(); ++i)
      op[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(op[i])));
    return op;
  };
  replace("/Mark cs", mark + ' ' + stroking(mark));
  replace("/Fill cs", stroking(fill));
  return content;
}

}  // namespace detail

// The icon `name` asks for (Comment, Key, Note, Help, NewParagraph, Paragraph, Insert; Note for
// any other name or none), in the colour given by its gray, RGB or CMYK parts, as large as fits
// centred in `box`. Empty for a box with no area.
inline std::string content(std::string_view name, const Box& box,
                           const std::vector<double>& colour) {
  if (!(box.width > 0) || !(box.height > 0)) return {};
  const double side = std::min(box.width, box.height);
  const double scale = side / 20;
  const double x = box.left + (box.width - side) / 2, y = box.bottom + (box.height - side) / 2;
  const std::string fill = detail::fill(colour);
  const std::string mark = detail::lightness(colour) < 0.45 ? "1 g" : "0.25 g";
  using detail::number;
  return "q " + number(scale) + " 0 0 " + number(scale) + ' ' + number(x) + ' ' + number(y) +
         " cm\n" + fill + " 0.25 G 0.9 w 0 j\n" +
         detail::with_colours(detail::drawing(name), fill, mark) + "Q\n";
}

}  // namespace tessary::note_icon
