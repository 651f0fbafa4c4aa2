/*
 * Opens alert dialogs and checks what they show and which answer comes back. The tests that need
 * the screen hand a callback to whenModalOpens and then call Alerts::run; the callback reads the
 * open dialog into locals and ends it with a key, a click or a close, and the expectations follow
 * once run has returned. An answer names its button by its place in Alert::buttons, or is -1 when
 * the window was closed without one. The script and the layout direction outlive a single alert,
 * so the fixture resets them.
 */
#include "Platform/Alerts.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/gui_application.h"
#include "modal.h"

using tessary::platform::Alert;
using tessary::platform::AlertAnswer;
using tessary::platform::AlertField;
using tessary::platform::Alerts;

namespace {

Alert unsavedChanges() {
  Alert alert;
  alert.style = Alert::Style::warning;
  alert.message = "Do you want to keep the changes to “contract.pdf”?";
  alert.informativeText = "Your changes are lost if you don't save them.";
  // Positions here are the answers the tests expect: Save is 0, Save As… 1, Don't Save 2 and
  // Cancel 3. Moving one changes what ctrlDButton and the expected numbers mean.
  alert.buttons = {"Save", "Save As…", "Don't Save", "Cancel"};
  alert.ctrlDButton = 2;
  return alert;
}

Alert passwordPrompt() {
  Alert alert;
  alert.message = "This document is protected";
  alert.informativeText = "Type its password to open it.";
  alert.buttons = {"Unlock", "Cancel"};
  // In order: whether typing is masked, the field's size, its placeholder, its initial text and
  // whether the text is centred.
  alert.field = AlertField{true, {240, 24}, "Password", "", false};
  return alert;
}

// The alert's buttons from leading to trailing edge, by their place on screen.
QList<QPushButton*> buttonsOnScreen(QWidget* dialog) {
  // findChildren follows the object tree, not the layout, so the buttons are sorted by global x.
  // The positions mean something only once the dialog is laid out, so call this while it is open.
  QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
  std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
    return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
  });
  return buttons;
}

// Compares the raw text, in which a literal ampersand is doubled. Gives null when nothing matches,
// and most callers use the result unchecked, so the title must be exact.
QPushButton* buttonTitled(QWidget* dialog, const QString& title) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == title) return button;
  }
  return nullptr;
}

class AlertsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    guiApplication();
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }
  void TearDown() override {
    // A script may capture a test's locals by reference, so it must not outlive the test. Clearing
    // it also brings the screen back for the next one.
    Alerts::setScript(nullptr);
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }
};

TEST_F(AlertsTest, AScriptAnswersInPlaceOfTheScreen) {
  EXPECT_FALSE(Alerts::hasScript());
  QString seen;
  Alerts::setScript([&](const Alert& alert) {
    seen = alert.message;
    // The spaces around the text show that run passes a script's answer on untrimmed.
    return AlertAnswer{0, "  typed  "};
  });
  EXPECT_TRUE(Alerts::hasScript());
  AlertAnswer answer = Alerts::run(passwordPrompt());
  EXPECT_EQ(seen, "This document is protected");
  EXPECT_EQ(answer.button, 0);
  EXPECT_EQ(answer.text, "  typed  ");
}

TEST_F(AlertsTest, KeysAndClicksChooseTheirButtons) {
  struct Case {
    const char* name;
    // With -1 Escape takes the last button, here 3 for Cancel; 1 makes it take Save As… instead.
    int escapeButton;
    std::function<void(QDialog*)> act;
    int expected;
  };
  const Case cases[] = {
      {"Return chooses the first", -1, [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); }, 0},
      {"Escape chooses the last", -1, [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, 3},
      {"Escape chooses the one asked", 1, [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); },
       1},
      // A shortcut reaches only the active window, as a real key does; the window may be up a
      // moment before the system has made it active.
      {"Ctrl+D chooses its button", -1,
       [](QDialog* d) {
         // If the window never becomes active, closing it lets run return -1, so the case fails
         // against 2 instead of waiting forever.
         if (QTest::qWaitForWindowActive(d))
           QTest::keyClick(d, Qt::Key_D, Qt::ControlModifier);
         else
           d->close();
       },
       2},
      {"a click chooses that button", -1,
       [](QDialog* d) { QTest::mouseClick(buttonTitled(d, "Save As…"), Qt::LeftButton); }, 1},
      {"closing the window chooses none", -1, [](QDialog* d) { d->close(); }, -1},
  };
  for (const Case& c : cases) {
    Alert alert = unsavedChanges();
    alert.escapeButton = c.escapeButton;
    // Must come before run, which does not return until the dialog has been answered.
    whenModalOpens<QDialog>(c.act);
    EXPECT_EQ(Alerts::run(alert).button, c.expected) << c.name;
  }
}

// A question that destroys on its first button: neither Return nor Space destroys.
TEST_F(AlertsTest, ADestructiveQuestionMakesCancelTheDefaultAndGivesItTheFocus) {
  Alert alert;
  alert.style = Alert::Style::warning;
  alert.message = "Delete the selected pages?";
  alert.buttons = {"Delete", "Cancel"};
  alert.defaultButton = 1;
  // Return presses the default button while Space presses the focused one, so it takes both keys
  // to show that Cancel holds both roles.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    bool cancelIsDefault = false;
    whenModalOpens<QDialog>([&](QDialog* dialog) {
      cancelIsDefault = buttonTitled(dialog, "Cancel")->isDefault() &&
                        !buttonTitled(dialog, "Delete")->isDefault();
      // Sent to whatever has the focus: were that Delete, Space would answer 0 and the test would
      // fail.
      QTest::keyClick(dialog->focusWidget(), key);
    });
    EXPECT_EQ(Alerts::run(alert).button, 1) << key;
    EXPECT_TRUE(cancelIsDefault);
  }
}

TEST_F(AlertsTest, TheFieldTakesTheTypingAndGivesItBackAsTyped) {
  Alert alert = passwordPrompt();
  bool masked = false, focused = false;
  QString placeholder;
  whenModalOpens<QDialog>([&](QDialog* dialog) {
    auto* field = dialog->findChild<QLineEdit*>();
    masked = field->echoMode() == QLineEdit::Password;
    placeholder = field->placeholderText();
    focused = dialog->focusWidget() == field;
    // Typed into the focused widget rather than the field found above, so the text arrives only if
    // the field had the focus from the start.
    QTest::keyClicks(dialog->focusWidget(), " s3cret ");
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
  });
  AlertAnswer answer = Alerts::run(alert);
  EXPECT_TRUE(masked);
  EXPECT_TRUE(focused);
  EXPECT_EQ(placeholder, "Password");
  EXPECT_EQ(answer.button, 0);
  EXPECT_EQ(answer.text, " s3cret ");

  // A go-to-page field: plain, centred, holding its initial text, which typing replaces.
  alert.field = AlertField{false, {80, 24}, "", "12", true};
  Qt::Alignment alignment;
  int width = 0;
  QString name;
  whenModalOpens<QDialog>([&](QDialog* dialog) {
    auto* field = dialog->findChild<QLineEdit*>();
    alignment = field->alignment();
    width = field->width();
    // A screen reader hears the question as the field's name.
    name = QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
    // The initial "12" must be selected when the dialog opens: the result is then "7", not "127"
    // or "712".
    QTest::keyClicks(dialog->focusWidget(), "7");
    // Escape takes the last button, Cancel at 1, and the typed text still comes back with it.
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  answer = Alerts::run(alert);
  EXPECT_TRUE(alignment & Qt::AlignHCenter);
  EXPECT_EQ(width, 80);
  EXPECT_EQ(name, alert.message);
  EXPECT_EQ(answer.button, 1);
  EXPECT_EQ(answer.text, "7");
}

TEST_F(AlertsTest, OutsideTextIsShownAsItIs) {
  Alert alert = unsavedChanges();
  alert.message = "<b>Q&A</b> <img src=x>.pdf";
  alert.buttons = {"Save & Close", "Cancel"};
  QStringList labels;
  bool ampersandShown = false;
  whenModalOpens<QDialog>([&](QDialog* dialog) {
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      // The icon is a QLabel too; its pixmap tells it from the texts.
      if (label->pixmap().isNull()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        // Alerts may put zero-width spaces into a text as places to break. text() returns a copy,
        // so removing them leaves the label as it was.
        labels.append(label->text().remove(QChar(0x200B)));
      }
    }
    // Qt reads a single ampersand as marking a shortcut letter and draws a doubled one as "&".
    ampersandShown = buttonTitled(dialog, "Save && Close") != nullptr;
    dialog->close();
  });
  Alerts::run(alert);
  EXPECT_TRUE(labels.contains("<b>Q&A</b> <img src=x>.pdf"));
  // Shown with its ampersand rather than as a shortcut letter.
  EXPECT_TRUE(ampersandShown);
}

TEST_F(AlertsTest, TheDefaultButtonEndsTheRowAndTheRowMirrorsRightToLeft) {
  for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    // Set before run, so that the dialog is laid out in this direction from the start.
    QApplication::setLayoutDirection(direction);
    QStringList order;
    bool firstIsDefault = false;
    int iconX = 0, textX = 0;
    whenModalOpens<QDialog>([&](QDialog* dialog) {
      for (QPushButton* button : buttonsOnScreen(dialog)) order.append(button->text());
      firstIsDefault = buttonTitled(dialog, "Save")->isDefault();
      for (QLabel* label : dialog->findChildren<QLabel*>()) {
        (label->pixmap().isNull() ? textX : iconX) = label->mapToGlobal(QPoint()).x();
      }
      dialog->close();
    });
    Alerts::run(unsavedChanges());
    EXPECT_TRUE(firstIsDefault);
    if (direction == Qt::LeftToRight) {
      EXPECT_EQ(order, QStringList({"Cancel", "Don't Save", "Save As…", "Save"}));
      EXPECT_LT(iconX, textX);  // the warning sign leads
    } else {
      EXPECT_EQ(order, QStringList({"Save", "Save As…", "Don't Save", "Cancel"}));
      EXPECT_GT(iconX, textX);
    }
  }
}

TEST_F(AlertsTest, LongTextsWrapWithinAModestWidth) {
  Alert alert = unsavedChanges();
  alert.message =
      "Möchten Sie die Änderungen an dem Dokument „Jahresabschlussprüfungsbericht 2025.pdf“ "
      "speichern, bevor es geschlossen wird?";
  alert.informativeText =
      "Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern. Nicht gespeicherte "
      "Anmerkungen, Formularfelder und Seitenänderungen können nicht wiederhergestellt werden.";
  alert.buttons = {"Speichern", "Speichern unter …", "Nicht speichern", "Abbrechen"};
  QSize size;
  int messageLines = 0;
  whenModalOpens<QDialog>([&](QDialog* dialog) {
    size = dialog->size();
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->text().remove(QChar(0x200B)) == alert.message) {
        // Whole lines that fit the label's height: 36 pixels at a spacing of 17 give 2. It stays 0
        // if no label matches, which fails the check below.
        messageLines = label->height() / label->fontMetrics().lineSpacing();
      }
    }
    dialog->close();
  });
  Alerts::run(alert);
  EXPECT_GE(messageLines, 2);
  EXPECT_LT(size.width(), 760);

  // A file name longer than the line still fits, broken where it can be.
  alert.message =
      "Do you want to save the changes to "
      "“Quarterly_Financial_Statement_Consolidated_Subsidiaries_FY2025_final_v3.pdf”?";
  int widest = 0, lineWidth = 0;
  QString shown;
  whenModalOpens<QDialog>([&](QDialog* dialog) {
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->text().remove(QChar(0x200B)) != alert.message) continue;
      shown = label->text().remove(QChar(0x200B));
      lineWidth = label->contentsRect().width();
      const QString text = label->text();
      // Splits wherever the line may break, at white space or a zero-width space. No piece can be
      // divided further, so the text fits if the widest piece does.
      for (const QString& piece : text.split(QRegularExpression("[\\s\\x{200B}]"))) {
        widest = std::max(widest, QFontMetrics(label->font()).horizontalAdvance(piece));
      }
    }
    dialog->close();
  });
  Alerts::run(alert);
  EXPECT_EQ(shown, alert.message);
  // Without a matching label both widths would be 0 and the next check would pass without
  // measuring anything.
  EXPECT_GT(lineWidth, 0);
  EXPECT_LE(widest, lineWidth);
}

// Chinese and Japanese are written without spaces but may break between their own letters or
// phrases: no break is added to them, least of all inside a phrase the interface keeps whole
// (its letters joined by U+2060), which would leave "監視フォ" at a line's end.
TEST_F(AlertsTest, TextsWithoutSpacesKeepTheirOwnBreaks) {
  // Puts U+2060 between the letters but not before the first, so phrases set side by side can
  // still break where they meet.
  const auto joined = [](const QString& phrase) {
    QString text;
    for (QChar c : phrase) text += (text.isEmpty() ? QString() : QString(QChar(0x2060))) + c;
    return text;
  };
  QString japanese;
  for (const char* phrase : {"現在の", "ステップを", "この", "名前で", "保存し、", "再利用したり",
                             "監視フォルダで", "使ったり", "できます。"})
    japanese += joined(QString::fromUtf8(phrase));
  const QString chinese = QString::fromUtf8(
      "当前步骤将以此名称保存，以便再次使用或在监视文件夹中使用它们，之后仍可随时修改。");
  for (const QString& message : {japanese, chinese}) {
    Alert alert = unsavedChanges();
    alert.message = message;
    QString shown;
    whenModalOpens<QDialog>([&](QDialog* dialog) {
      // The label is found with zero-width spaces removed but its text is kept with them, so an
      // added break makes the comparison below fail.
      for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->text().remove(QChar(0x200B)) == message) shown = label->text();
      dialog->close();
    });
    Alerts::run(alert);
    EXPECT_EQ(shown, message) << message.toStdString();
  }
}

}  // namespace
