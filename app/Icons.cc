/*
 * Turns a symbol name into a tinted picture. lookUp() maps the name to a drawing cut from the
 * embedded SVG sprite, svgFor() wraps that in a small SVG document carrying the colour, and
 * render() paints it into a pixmap. Icons keep the drawing and tint in an engine that renders
 * afresh for each request, so no finished bitmap is stretched from one size to another. The name
 * table and the parsed sprite are built on first use and only read afterwards.
 */
#include "Icons.h"

#include <QHash>
#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>
#include <map>

#include "tessary/embed_file.h"

// The first argument is the prefix of the _begin and _end symbols that drawings() reads.
TESSARY_EMBED_FILE(tessary_icon_sprite, TESSARY_ICON_SPRITE);

namespace tessary {

namespace {

// The interface's symbol names and the drawings of the icon set that stand for them.
const std::map<QString, QString>& symbolTable() {
  // Keys are written without ".fill", which lookUp() removes first. Several names may share a
  // drawing: "doc.on.doc" and "square.on.square" both give "copy". A value with no matching symbol
  // in the sprite behaves like an unknown name.
  static const std::map<QString, QString> table{
      {"align.center", "text-align-center"},
      {"align.left", "text-align-start"},
      {"align.right", "text-align-end"},
      {"arrow.down", "arrow-down"},
      {"arrow.down.right.and.arrow.up.left", "minimize-2"},
      {"arrow.left.and.right", "arrow-left-right"},
      {"arrow.up", "arrow-up"},
      {"arrow.up.arrow.down", "arrow-up-down"},
      {"arrow.up.doc", "file-up"},
      {"arrow.up.left.and.arrow.down.right", "maximize-2"},
      {"arrow.uturn.backward", "undo-2"},
      {"arrow.uturn.forward", "redo-2"},
      {"book", "book-open"},
      {"bookmark", "bookmark"},
      {"character.textbox", "text-cursor-input"},
      {"checkmark", "check"},
      {"checkmark.circle", "circle-check"},
      {"checkmark.seal", "badge-check"},
      {"checkmark.shield", "shield-check"},
      {"chevron.down", "chevron-down"},
      {"chevron.forward", "chevron-right"},
      {"chevron.backward", "chevron-left"},
      {"chevron.up", "chevron-up"},
      {"chevron.up.chevron.down", "chevrons-up-down"},
      {"clock.badge.exclamationmark", "clock-alert"},
      {"cpu", "cpu"},
      {"crop", "crop"},
      {"doc", "file"},
      {"doc.badge.arrow.up", "file-up"},
      {"doc.on.doc", "copy"},
      {"doc.text", "file-text"},
      {"drop", "droplet"},
      {"exclamationmark.triangle", "triangle-alert"},
      {"folder", "folder"},
      {"folder.badge.gearshape", "folder-cog"},
      {"gearshape", "settings"},
      {"highlighter", "highlighter"},
      {"house", "house"},
      {"info.circle", "info"},
      {"list.bullet.indent", "list-indent-increase"},
      {"lock.open", "lock-open"},
      {"lock.shield", "lock"},
      {"magnifyingglass", "search"},
      {"merge", "merge"},
      {"minus", "minus"},
      {"minus.magnifyingglass", "zoom-out"},
      {"note.text", "sticky-note"},
      {"number", "hash"},
      {"paperclip", "paperclip"},
      {"photo.on.rectangle", "image-plus"},
      {"photo.on.rectangle.angled", "image"},
      {"photo.stack", "images"},
      {"plus", "plus"},
      {"plus.circle", "circle-plus"},
      {"plus.magnifyingglass", "zoom-in"},
      {"printer", "printer"},
      {"rotate.right", "rotate-cw"},
      {"scalemass", "weight"},
      {"scribble.variable", "pencil"},
      {"sidebar.leading", "panel-left"},
      {"sidebar.trailing", "panel-right"},
      {"signature", "signature"},
      {"slider.horizontal.3", "sliders-horizontal"},
      {"square.and.arrow.down", "download"},
      {"square.grid.2x2", "layout-grid"},
      {"square.on.square", "copy"},
      {"square.split.2x1", "columns-2"},
      {"square.stack.3d.down.right", "layers-2"},
      {"square.stack.3d.up", "layers"},
      {"strikethrough", "strikethrough"},
      {"text.alignleft", "text-align-start"},
      {"text.badge.minus", "file-minus"},
      {"text.viewfinder", "scan-text"},
      {"trash", "trash-2"},
      {"underline", "underline"},
      {"xmark", "x"},
      {"xmark.circle", "circle-x"},
  };
  return table;
}

// The drawings of the icon set, by their own names: the inside of each <symbol> of the sprite.
const QHash<QString, QByteArray>& drawings() {
  // The lambda runs once, on the first call, and C++ makes other threads wait until it has
  // finished.
  static const QHash<QString, QByteArray> parsed = [] {
    QHash<QString, QByteArray> result;
    // Wraps the embedded bytes without copying them; they last as long as the program.
    const QByteArray sprite = QByteArray::fromRawData(
        reinterpret_cast<const char*>(tessary_icon_sprite_begin),
        static_cast<qsizetype>(tessary_icon_sprite_end - tessary_icon_sprite_begin));
    // The lazy group stops at the nearest closing tag; a greedy one would swallow all symbols up
    // to the last. The dot option lets a drawing span several lines. The id must be the first
    // attribute, in lower-case letters, digits and hyphens, or the symbol is skipped.
    static const QRegularExpression symbol(
        QStringLiteral("<symbol id=\"([a-z0-9-]+)\"[^>]*>(.*?)</symbol>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromUtf8(sprite);
    // Should an id occur twice, the later drawing replaces the earlier.
    for (const auto& match : symbol.globalMatch(text))
      result.insert(match.captured(1), match.captured(2).toUtf8());
    // Old names of the set are symbols that only refer to the new one; a drawing made on its
    // own has nothing to refer to, so take the drawing itself.
    static const QRegularExpression alias(
        QStringLiteral(R"re(^\s*<use href="#([a-z0-9-]+)"\s*/>\s*$)re"));
    // Only values are replaced here, never keys added, so the iterator stays valid. An alias whose
    // target is not in the sprite keeps its own text.
    for (auto it = result.begin(); it != result.end(); ++it) {
      const auto match = alias.match(QString::fromUtf8(it.value()));
      if (match.hasMatch() && result.contains(match.captured(1)))
        it.value() = result.value(match.captured(1));
    }
    return result;
  }();
  return parsed;
}

// An empty drawing means that there is no such icon; callers test for that instead of a separate
// flag.
struct Named {
  QByteArray drawing;
  bool filled = false;
};

// "doc.fill" loses its last five characters, becomes "doc" with filled set, and finds the drawing
// "file". Since the suffix goes before the search, a table key ending in ".fill" could never be
// found.
Named lookUp(const QString& symbol) {
  QString base = symbol;
  bool filled = false;
  if (base.endsWith(QLatin1String(".fill"))) {
    base.chop(5);
    filled = true;
  }
  const auto found = symbolTable().find(base);
  if (found == symbolTable().end()) return {};
  return {drawings().value(found->second), filled};
}

// The colour is written as #rrggbb without its alpha, which render() applies afterwards. Stroke
// and fill sit on the root element, so shapes inherit them unless they set their own. Filled icons
// get a faint interior through fill-opacity, while their lines stay solid.
QByteArray svgFor(const Named& named, const QColor& tint) {
  const QByteArray colour = tint.name(QColor::HexRgb).toLatin1();
  QByteArray svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
      "viewBox=\"0 0 24 24\" stroke-width=\"2\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\" stroke=\"" +
      colour + "\" ";
  if (named.filled) {
    svg += "fill=\"" + colour + "\" fill-opacity=\"" + QByteArray("0.28") + "\">";
  } else {
    svg += "fill=\"none\">";
  }
  svg += named.drawing;
  svg += "</svg>";
  return svg;
}

QPixmap render(const Named& named, QSize size, const QColor& tint, qreal ratio) {
  // Works in physical pixels: 16 at a ratio of 1.5 gives 24. The minimum of 1 keeps a zero size
  // from producing a null pixmap, which cannot be painted on.
  const QSize pixels(std::max(1, int(std::lround(size.width() * ratio))),
                     std::max(1, int(std::lround(size.height() * ratio))));
  QPixmap pixmap(pixels);
  // A new pixmap's contents are undefined until filled.
  pixmap.fill(Qt::transparent);
  if (named.drawing.isEmpty()) return pixmap;
  QSvgRenderer renderer(svgFor(named, tint));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Square drawings stay square in a rectangle that is not.
  const int side = std::min(pixels.width(), pixels.height());
  // For 40 by 24 pixels the side is 24, and the drawing starts at x = (40 - 24) / 2 = 8, y = 0.
  renderer.render(
      &painter, QRectF((pixels.width() - side) / 2.0, (pixels.height() - side) / 2.0, side, side));
  // Painting must end before the pixmap is drawn into another or replaced below.
  painter.end();
  if (tint.alpha() < 255) {
    // Translucency for the drawing as a whole, so that crossing lines do not add up.
    QPixmap faded(pixels);
    faded.fill(Qt::transparent);
    QPainter fading(&faded);
    fading.setOpacity(tint.alphaF());
    fading.drawPixmap(0, 0, pixmap);
    fading.end();
    pixmap = faded;
  }
  // Set last, because the steps above count in physical pixels; set earlier, it would make the
  // painters scale their coordinates.
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

// Holds its own copy of drawing and tint and caches no pixmaps. The on/off state is ignored: a
// turned-on look comes from asking for the ".fill" name.
class TintedIconEngine : public QIconEngine {
 public:
  TintedIconEngine(Named named, QColor tint) : named_(std::move(named)), tint_(tint) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // The rectangle is in logical units, so the device's ratio is needed to render enough pixels
    // for it. A painter without a device counts as 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, render(named_, rect.size(), colourFor(mode), ratio));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    return render(named_, size, colourFor(mode), 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    return render(named_, size, colourFor(mode), scale);
  }

  // The caller owns the copy.
  QIconEngine* clone() const override { return new TintedIconEngine(named_, tint_); }
  QString key() const override { return QStringLiteral("tessary-tinted"); }

 private:
  // Only the disabled mode fades. The factor multiplies the tint's own alpha, so 0.5 becomes 0.19,
  // and an alpha below full sends render() through its fading step.
  QColor colourFor(QIcon::Mode mode) const {
    if (mode != QIcon::Disabled) return tint_;
    QColor faded = tint_;
    faded.setAlphaF(tint_.alphaF() * 0.38);
    return faded;
  }

  Named named_;
  QColor tint_;
};

}  // namespace

// Asks for the drawing and not just the table entry, so a listed name whose symbol the sprite
// lacks also gives false.
bool TYIcon::has(const QString& symbol) { return !lookUp(symbol).drawing.isEmpty(); }

QIcon TYIcon::icon(const QString& symbol, const QColor& tint) {
  Named named = lookUp(symbol);
  if (named.drawing.isEmpty()) return {};
  // QIcon takes ownership of the engine.
  return QIcon(new TintedIconEngine(std::move(named), tint));
}

// Unlike icon(), an unknown name still gives a pixmap, wholly transparent. A size of 16 at a ratio
// of 2 is drawn with 32 pixels a side.
QPixmap TYIcon::pixmap(const QString& symbol, int size, const QColor& tint,
                       qreal devicePixelRatio) {
  return render(lookUp(symbol), QSize(size, size), tint, devicePixelRatio);
}

}  // namespace tessary
