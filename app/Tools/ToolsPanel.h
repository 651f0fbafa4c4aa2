// The tools panel at the right of a document window: the tools by category, the tool search,
// and the option form of the open tool directly under its row, working on the active document.
//
// The open tool and the folded flag live in the window's ToolsPanelState; the search text and
// the delete confirmation are the panel's own and start afresh each time the panel is shown.
// Forms come from the ToolForms registry (Tools/OptionForm.h); a form exists only while its row
// shows it, and starts afresh for another document. The panel starts no engine work itself.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Document/DocumentModel.h"
#include "Tools/ToolsPanelState.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class QVariantAnimation;

namespace tessary {

class SymbolButton;

class ToolsPanel : public QWidget {
  Q_OBJECT
 public:
  ToolsPanel(DocumentModel* doc, ToolsPanelState* panelState, QWidget* parent = nullptr);
  ~ToolsPanel() override;

  // The active tab changed: forms work on `doc` from now on.
  void setDocument(DocumentModel* doc);
  DocumentModel* document() const { return doc_; }

  // The content of the search field.
  QString toolQuery() const;

  // Shows the confirmation to delete the document's selected pages, once the caller has
  // returned; the pages go when the user agrees. While it is asked, further requests wait.
  void askToDeleteSelectedPages();
  bool showDeleteConfirm() const { return showDeleteConfirm_; }

  // The tools listed now, in their order: the sections' tools, or the search results.
  std::vector<ToolID> listedTools() const;
  bool showsSearchResults() const { return searchMode_; }
  bool showsNoResults() const;
  QAbstractButton* rowButton(ToolID tool) const;
  // The form under the open tool's row; null while none is shown.
  QWidget* openForm() const;
  QLineEdit* searchField() const { return searchField_; }
  QAbstractButton* clearButton() const;
  QAbstractButton* hideButton() const;
  QScrollArea* list() const { return scroll_; }
  // Moves the focus to the listed row `step` rows from `row` (the search field above the first).
  void focusRowBeside(QAbstractButton* row, int step);

  // Whether changes are shown without animation: the desktop asked for no interface effects.
  static bool reduceMotion();
  // The panel's width range beside the pages.
  static constexpr int minimumPanelWidth = 280;
  static constexpr int maximumPanelWidth = 300;

  QSize sizeHint() const override { return {300, 600}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  void changeEvent(QEvent* event) override;

 private:
  class Row;

  QWidget* makeHeader();
  QWidget* makeSearchField();
  void queryChanged();
  void rebuildList(bool modeChanged);
  Row* makeRow(ToolID tool);
  void clearList(bool keepRows);
  void stateChanged();
  void syncForms();
  // Scrolls the row to the top; `focusForm` puts the focus on its form's first control.
  void scrollToRow(ToolID tool, bool focusForm = false);
  void retranslate();
  void presentDeleteConfirmation();
  void keepEdgeClear();
  // Scrolls the list so that `focused`, if it is in the list, is seen whole.
  void keepInView(QWidget* focused);

  QPointer<DocumentModel> doc_;
  QPointer<ToolsPanelState> panelState_;
  std::optional<ToolID> shownTool_;
  bool shown_ = false;
  bool searchMode_ = false;
  bool showDeleteConfirm_ = false;

  QLabel* title_ = nullptr;
  SymbolButton* hide_ = nullptr;
  QLineEdit* searchField_ = nullptr;
  SymbolButton* clear_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  QLabel* noResults_ = nullptr;
  // Rows listed now, by tool; the other widgets of the list are owned by the content.
  std::map<ToolID, Row*> rows_;
  QVariantAnimation* scrolling_ = nullptr;
  // The application's focus changes reach the panel until its own destruction begins.
  QMetaObject::Connection focusWatch_;
  QMetaObject::Connection docDestroyed_;
};

}  // namespace tessary
