// Every tool's form as the panel shows it: each control it offers is reached by Tab and has a
// name for screen readers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "Localization/L10n.h"
#include "Tools/Forms/Forms.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolsPanel.h"
#include "Tools/ToolsPanelState.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::ToolID;

class FormsKeyboardTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::registerToolForms();
  }
  void TearDown() override {
    for (ToolID tool : tessary::allTools()) tessary::ToolForms::unregisterForm(tool);
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }
};

bool isControl(QWidget* widget) {
  return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
         qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSlider*>(widget);
}

TEST_F(FormsKeyboardTest, EveryControlOfEveryFormIsReachedByTabAndNamed) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("doc.pdf"), fixture::pages_pdf(3)));
  // A selected page, so that the split form's buttons are on offer too.
  doc.setSelection({1});
  for (const char* language : {"en", "de", "ar"}) {
    tessary::L10n::shared().setLanguageOverride(QString::fromLatin1(language));
    for (ToolID tool : tessary::allTools()) {
      // Image conversion is found by search only, and opens a window of its own.
      if (!tessary::ToolForms::hasForm(tool) || tool == ToolID::imageConvert) continue;
      SCOPED_TRACE(std::string(language) + " " + tessary::rawValue(tool).toStdString());
      tessary::ToolsPanelState state;
      tessary::ToolsPanel panel(&doc, &state);
      panel.resize(320, 900);
      panel.show();
      panel.activateWindow();
      QApplication::setActiveWindow(&panel);
      state.openTool(tool);
      QCoreApplication::processEvents();
      QWidget* form = panel.openForm();
      ASSERT_TRUE(form);
      ASSERT_FALSE(qobject_cast<tessary::ToolFormUnavailable*>(form));
      settle();
      QCoreApplication::processEvents();

      QList<QWidget*> controls;
      for (QWidget* widget : form->findChildren<QWidget*>())
        if (isControl(widget) && widget->isVisibleTo(form) && widget->isEnabled())
          controls << widget;
      ASSERT_FALSE(controls.isEmpty() && tool != ToolID::reorder) << "a form without controls";
      // The name a screen reader gets: the accessible name, else what the control shows.
      for (QWidget* control : controls) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_TRUE(accessible);
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
            << control->metaObject()->className();
      }
      // Walk the whole focus chain from the form's first control: every control comes by.
      if (controls.isEmpty()) continue;
      QSet<QWidget*> reached;
      QWidget* start = form->nextInFocusChain();
      QWidget* at = start;
      for (int step = 0; step < 2000; ++step) {
        if ((at->focusPolicy() & Qt::TabFocus) && at->isVisible() && at->isEnabled())
          reached.insert(at);
        at = at->nextInFocusChain();
        if (at == start) break;
      }
      for (QWidget* control : controls)
        EXPECT_TRUE(reached.contains(control))
            << control->metaObject()->className() << " " << control->accessibleName().toStdString()
            << " is not reached by Tab";
    }
  }
}

}  // namespace
}  // namespace doctest
