// The pieces of the home page: texts painted in palette colours, the cards of tools, windows and
// recent files, and the grid that gives them as many columns as the width holds.
//
// Everything is painted with the palette's tokens at paint time, so an appearance change only
// needs a repaint; icons are drawn again whenever their tint or pixel density changes.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QLayout>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include "DesignSystem.h"
#include "Tools/ToolCatalogue.h"
#include "Window/RecentThumbnails.h"

namespace tessary {

// `text` broken into at most `maxLines` lines of `width` (0: as many as it needs); the last line
// shortened with an ellipsis when text is left over.
QStringList wrappedLines(const QString& text, const QFont& font, qreal width, int maxLines);

// A tinted symbol, remade only when its tint, size or pixel density changes.
class TintedSymbol {
 public:
  explicit TintedSymbol(QString symbol = {}) : symbol_(std::move(symbol)) {}
  void setSymbol(const QString& symbol);
  const QString& symbol() const { return symbol_; }
  const QPixmap& pixmap(int size, const QColor& tint, qreal devicePixelRatio);

 private:
  QString symbol_;
  QPixmap pixmap_;
  QColor tint_;
  int size_ = 0;
  qreal ratio_ = 0;
};

// A text in one font and palette colour, leading-aligned, wrapped onto at most `maxLines` lines
// (0: as many as it needs; 1 with elision in `elide`).
class HomeText : public QWidget {
  Q_OBJECT
 public:
  HomeText(const QString& text, const QFont& font, TYColor::Token color, int maxLines = 0,
           QWidget* parent = nullptr);
  void setText(const QString& text);
  const QString& text() const { return text_; }
  void setElideMode(Qt::TextElideMode mode) { elide_ = mode; }
  void setColor(TYColor::Token color);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
  QFont font_;
  TYColor::Token color_;
  int maxLines_;
  Qt::TextElideMode elide_ = Qt::ElideRight;
};

// A button drawn as a card: a rounded surface with a hairline border, a ring while it has the
// keyboard focus, a stronger border under the pointer; faded while disabled.
class HomeCardButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit HomeCardButton(QWidget* parent = nullptr);

 protected:
  // Paints the card's content into `content`, the card less its padding, mirrored as needed.
  virtual void paintContent(QPainter& painter, const QRect& content) = 0;
  virtual int padding() const = 0;
  void paintEvent(QPaintEvent*) override;
  bool event(QEvent* event) override;
  // Horizontal position `x` of a box `width` wide, measured from the content's leading edge.
  QRect leading(const QRect& content, int x, int y, int width, int height) const;
  Qt::Alignment leadingAlignment() const;
};

// A card with a title and a subtitle, both looked up by key: named after its title for screen
// readers, described and tipped by its subtitle, as tall as its width lets the texts be.
class TitledCard : public HomeCardButton {
  Q_OBJECT
 public:
  TitledCard(const char* titleKey, const char* subtitleKey, QWidget* parent = nullptr);
  void retranslate();
  bool hasHeightForWidth() const override { return true; }

 protected:
  int padding() const override { return 14; }
  const char* titleKey_;
  const char* subtitleKey_;
};

// A tool: its icon tile in the category's colour, title and a two-line subtitle.
class ToolCard : public TitledCard {
  Q_OBJECT
 public:
  explicit ToolCard(ToolID tool, QWidget* parent = nullptr);
  ToolID tool() const { return tool_; }

  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintContent(QPainter& painter, const QRect& content) override;

 private:
  ToolID tool_;
  TintedSymbol symbol_;
};

// One of the application's other windows: a round icon, a title and a two-line subtitle.
class WindowCard : public TitledCard {
  Q_OBJECT
 public:
  WindowCard(const char* titleKey, const char* subtitleKey, const char* symbol, QString sceneId,
             QWidget* parent = nullptr);
  const QString& sceneId() const { return sceneId_; }

  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintContent(QPainter& painter, const QRect& content) override;

 private:
  int textWidth(int width) const;
  QString sceneId_;
  TintedSymbol symbol_;
};

// A recently used file: its first page (the document symbol until the picture comes, or when
// there is none), its name and its folder. The picture is asked for when the card is first
// shown, a turn later, so that a home page a document replaces at once asks for nothing; a card
// hidden or gone before its picture comes cancels the request, and one shown again asks anew.
class RecentCard : public HomeCardButton {
  Q_OBJECT
 public:
  static constexpr int thumbnailPoints = 38;

  explicit RecentCard(QString path, QWidget* parent = nullptr);
  ~RecentCard() override;
  const QString& path() const { return path_; }
  void retranslate();
  const QImage& thumbnail() const { return thumbnail_; }
  bool thumbnailRequested() const { return requested_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintContent(QPainter& painter, const QRect& content) override;
  int padding() const override { return 12; }
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void requestThumbnail();

  QString path_;
  QImage thumbnail_;
  bool requested_ = false;
  bool delivered_ = false;
  bool askQueued_ = false;
  RecentThumbnails::Cancel cancel_;
  TintedSymbol symbol_{QStringLiteral("doc.fill")};
};

// Cards in as many equal columns as fit, each at least `minColumnWidth` wide with `spacing`
// between them, and rows as tall as their tallest card. Leading-aligned in either direction.
// With `fill`, fewer cards than would fit share the whole width.
class ColumnGridLayout : public QLayout {
  Q_OBJECT
 public:
  ColumnGridLayout(int minColumnWidth, int spacing, QWidget* parent = nullptr, bool fill = false);
  ~ColumnGridLayout() override;

  // The number of columns a width gives.
  int columnsFor(int width) const;

  void addItem(QLayoutItem* item) override;
  int count() const override { return int(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  int arrange(const QRect& rect, bool apply) const;
  QList<QLayoutItem*> items_;
  int minColumnWidth_;
  int gap_;
  bool fill_;
};

}  // namespace tessary
