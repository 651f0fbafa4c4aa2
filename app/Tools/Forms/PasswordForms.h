// The protect and unlock tools' forms. Passwords live only in their masked fields and in the
// one run that uses them: never stored, logged or shown.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <optional>

#include "Tools/FormPieces.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

// A masked field that keeps Return to itself: only the form's button starts a run.
class PasswordField : public QLineEdit {
  Q_OBJECT
 public:
  PasswordField(const QString& placeholder, const QString& accessibleName,
                QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class ProtectForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  explicit ProtectForm(DocumentModel* doc, QWidget* parent = nullptr);
  void run();

  // A user password, typed the same twice.
  bool passwordsAgree() const;
  // The owner password the run receives: none when the field is empty.
  std::optional<QString> ownerPassword() const;

  PasswordField* userField() const { return user_; }
  PasswordField* repeatField() const { return repeat_; }
  PasswordField* ownerField() const { return owner_; }
  WarningLine* mismatchWarning() const { return mismatch_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  void refresh();

  QPointer<DocumentModel> doc_;
  PasswordField* user_;
  PasswordField* repeat_;
  WarningLine* mismatch_;
  PasswordField* owner_;
  PrimaryActionButton* runButton_;
};

class UnlockForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  explicit UnlockForm(DocumentModel* doc, QWidget* parent = nullptr);
  void run();

  PasswordField* passwordField() const { return password_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  QPointer<DocumentModel> doc_;
  PasswordField* password_;
  PrimaryActionButton* runButton_;
};

}  // namespace tessary
