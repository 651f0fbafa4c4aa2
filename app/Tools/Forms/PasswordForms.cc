#include "Tools/Forms/PasswordForms.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "Localization/L10n.h"

namespace tessary {

PasswordField::PasswordField(const QString& placeholder, const QString& accessibleName,
                             QWidget* parent)
    : QLineEdit(parent) {
  setEchoMode(QLineEdit::Password);
  setPlaceholderText(placeholder);
  setAccessibleName(accessibleName);
  setInputMethodHints(inputMethodHints() | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
}

void PasswordField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// ---- protect ---------------------------------------------------------------------------------

ProtectForm::ProtectForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::protect, new QWidget, parent), doc_(doc) {
  const QString userLabel = L("Contraseña de usuario (obligatoria)");
  const QString repeatLabel = L("protect.repeatUserPassword");
  const QString ownerLabel = L("Contraseña de propietario (opcional)");
  // No placeholder: a row of dots would look like a password already typed. The captions above
  // say what goes in.
  user_ = new PasswordField({}, userLabel);
  // Typed twice: a slip in a masked field would lock the user out of the saved file.
  repeat_ = new PasswordField({}, repeatLabel);
  mismatch_ = new WarningLine(L("protect.passwordsDiffer"));
  owner_ = new PasswordField(L("igual que la de usuario"), ownerLabel);
  runButton_ =
      makeRunButton(L("Proteger PDF"), L("Cifrando…"), doc, [this] { return !passwordsAgree(); });
  auto* banner = new ResultBanner;
  banner->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(
      formColumn({formColumn({makeCaption(userLabel), user_}, 4),
                  formColumn({makeCaption(repeatLabel), repeat_, mismatch_}, 4),
                  formColumn({makeCaption(ownerLabel), owner_}, 4), runButton_, banner}));

  for (QLineEdit* field : {user_, repeat_})
    connect(field, &QLineEdit::textChanged, this, &ProtectForm::refresh);
  connect(runButton_, &QAbstractButton::clicked, this, &ProtectForm::run);
  refresh();
}

bool ProtectForm::passwordsAgree() const {
  return !user_->text().isEmpty() && repeat_->text() == user_->text();
}

std::optional<QString> ProtectForm::ownerPassword() const {
  if (owner_->text().isEmpty()) return std::nullopt;
  return owner_->text();
}

void ProtectForm::refresh() {
  // Said only once the repetition is typed: while it is empty there is nothing to compare.
  mismatch_->setVisible(!repeat_->text().isEmpty() && repeat_->text() != user_->text());
  refreshRunButton(runButton_);
}

void ProtectForm::run() {
  // As typed, blanks included: a password is never trimmed.
  if (!doc_ || !doc_->pdfDocument() || !passwordsAgree()) return;
  doc_->runProtect(user_->text(), ownerPassword());
}

// ---- unlock ----------------------------------------------------------------------------------

UnlockForm::UnlockForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::unlock, new QWidget, parent), doc_(doc) {
  // It has no caption above it: the placeholder says what to type, and dots would look typed.
  password_ = new PasswordField(L("unlock.currentPassword"), L("unlock.currentPassword"));
  runButton_ = makeRunButton(L("Desbloquear PDF"), L("Descifrando…"), doc,
                             [this] { return password_->text().isEmpty(); });
  auto* banner = new ResultBanner;
  banner->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({password_, runButton_, banner}));

  connect(password_, &QLineEdit::textChanged, this, [this] { refreshRunButton(runButton_); });
  connect(runButton_, &QAbstractButton::clicked, this, &UnlockForm::run);
}

void UnlockForm::run() {
  if (!doc_ || !doc_->pdfDocument() || password_->text().isEmpty()) return;
  doc_->runUnlock(password_->text());
}

}  // namespace tessary
