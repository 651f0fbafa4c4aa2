// The remove-annotations tool's form: the document's annotations counted by category, read when
// the form is shown and after every change; the choice of the categories to remove (comments,
// marks, stamps, links), how many that choice takes, a warning when links go, the kinds it
// leaves as footnotes, and the button that removes them.
#pragma once

#include <QLabel>
#include <QPointer>
#include <array>

#include "Tools/Forms/ReportPieces.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class RemoveAnnotationsForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  using Counts = PdfCoreBridge::AnnotationCounts;
  enum Category { comments, marks, stamps, links };

  explicit RemoveAnnotationsForm(DocumentModel* doc, QWidget* parent = nullptr);

  // How many annotations the current choice would remove; 0 before the first count.
  int pendingCount() const;
  void count();
  void remove();

  const std::optional<Counts>& counts() const { return reader_->report(); }
  PrimaryActionButton* countButton() const { return countButton_; }
  PrimaryActionButton* removeButton() const { return removeButton_; }
  CheckboxRow* toggle(Category category) const { return toggles_[size_t(category)]; }
  QWidget* noneBox() const { return noneBox_; }
  QWidget* choiceArea() const { return choiceArea_; }
  QWidget* linksWarning() const { return linksWarning_; }
  QLabel* widgetsNote() const { return widgetsNote_; }
  QLabel* otherNote() const { return otherNote_; }

 private:
  void showCounts();
  void refreshControls();

  QPointer<DocumentModel> doc_;
  ReportReader<Counts>* reader_;
  PrimaryActionButton* countButton_;
  QWidget* noneBox_;
  QWidget* choiceArea_;
  std::array<CheckboxRow*, 4> toggles_{};
  QWidget* linksWarning_;
  QLabel* widgetsNote_;
  QLabel* otherNote_;
  QWidget* notes_;
  PrimaryActionButton* removeButton_;
};

}  // namespace tessary
