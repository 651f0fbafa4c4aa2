// What the windows that are made anew on a language change share: swapping their one piece of
// content, and the scroll area that holds it.
//
// Main thread only.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace tessary {

class SelectedFileRow;

// Puts `content` in place of the window's present content (the window's layout holds one
// item). The old content may be mid-signal (one of its controls set the change off), so it goes
// once control has returned to the event loop; the new one shows at once, so that the window is
// never seen empty.
void replaceWindowContent(QWidget* window, QWidget* content);

// Where the focused control sits under `root` (its index among its parent's child widgets at
// each level down), so that the same control can be found in content made anew; nothing when
// the focus is elsewhere.
std::optional<std::vector<int>> focusPath(QWidget* root);
QWidget* followPath(QWidget* root, const std::vector<int>& path);

// `content` in a scroll area without a frame that scrolls it vertically only and lets the
// window's background through: a small window scrolls rather than squeezing its controls.
QScrollArea* verticalScroller(QWidget* content);

// Puts the controls Tab reaches in `pieces` (and inside them), in their order, just before
// `next`: pieces made after `next` would otherwise be reached after it and all that follows.
void placeBeforeInTabOrder(const QList<QWidget*>& pieces, QWidget* next);

// Makes `window` one of the program's own windows beside the documents: Escape and Ctrl+W close
// it, as they close a dialog or a tab, and assistive technology hears a window, not a pane.
void makeStandaloneWindow(QWidget* window);

// The row of a window's one chosen file. `show` puts the row of `path` at `index` of `column`
// (made anew when the file changed), its remove button next after `pickButton` in the Tab
// order; with no path it takes the row away.
struct ChosenFileRow {
  void show(const std::optional<QString>& path, QVBoxLayout* column, int index, QWidget* pickButton,
            std::function<void()> onRemove);

  QPointer<SelectedFileRow> row;
  QString path;
};

}  // namespace tessary
