// The protect and unlock tools' forms: masked fields that start nothing on Return, a user
// password that must be typed the same twice, the owner password as optional, what the engine
// refuses shown in the banner, and their rows of the tool table.
#include <gtest/gtest.h>

#include <QTest>

#include "Localization/L10n.h"
#include "Tools/Forms/PasswordForms.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace doctest {
namespace {

using tessary::L;
using tessary::PasswordField;
using tessary::ProtectForm;
using tessary::ToolID;
using tessary::UnlockForm;

// A null widget ends this helper alone: ASSERT_TRUE returns from the function it stands in, so the
// calling test records the failure and runs on.
void click(QWidget* widget) {
  ASSERT_TRUE(widget);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Goes through real key events rather than setText, so the form reacts as it does to a user.
// Selecting all and pressing Backspace empties the field first; an empty text then types nothing
// and leaves it empty.
void retype(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

class PasswordFormTest : public EnglishModelTest {
 protected:
  // Owned by the fixture, so it is built before the forms a test makes on the stack and outlives
  // them; they keep working on the pointer they were given.
  DocumentModel doc;
};

TEST_F(PasswordFormTest, EveryFieldIsMaskedAndNamedAndNoButtonWorksWithoutADocument) {
  ProtectForm protect(&doc);
  UnlockForm unlock(&doc);
  // An empty field must not look typed in: no placeholder of dots; the one without a caption
  // above it says what to type.
  const struct {
    PasswordField* field;
    QString name;
    // The {} in the first three rows is a null QString, which compares equal to the empty string a
    // field without a placeholder returns.
    QString placeholder;
  } fields[] = {{protect.userField(), L("Contraseña de usuario (obligatoria)"), {}},
                {protect.repeatField(), L("protect.repeatUserPassword"), {}},
                {protect.ownerField(), L("Contraseña de propietario (opcional)"),
                 L("igual que la de usuario")},
                {unlock.passwordField(), L("unlock.currentPassword"), L("unlock.currentPassword")}};
  for (const auto& each : fields) {
    SCOPED_TRACE(each.name.toStdString());
    EXPECT_EQ(each.field->echoMode(), QLineEdit::Password);
    EXPECT_EQ(each.field->accessibleName(), each.name);
    EXPECT_TRUE(each.field->text().isEmpty());
    EXPECT_EQ(each.field->placeholderText(), each.placeholder);
  }

  // Both forms get input that would otherwise be complete, a matching pair and a current password,
  // so the missing document is the one thing left that can keep the buttons disabled.
  protect.show();
  unlock.show();
  retype(protect.userField(), QStringLiteral("pw"));
  retype(protect.repeatField(), QStringLiteral("pw"));
  retype(unlock.passwordField(), QStringLiteral("pw"));
  EXPECT_TRUE(protect.runButton()->isDisabledByCaller()) << "no document";
  EXPECT_TRUE(unlock.runButton()->isDisabledByCaller()) << "no document";
}

TEST_F(PasswordFormTest, ProtectRunsOnlyOnAUserPasswordTypedTheSameTwice) {
  open(doc, write("doc.pdf", fixture::pages_pdf(2)));
  ProtectForm form(&doc);
  form.show();
  EXPECT_TRUE(form.runButton()->isDisabledByCaller()) << "no user password";
  EXPECT_TRUE(form.mismatchWarning()->isHidden());

  retype(form.userField(), QStringLiteral("secret"));
  EXPECT_TRUE(form.runButton()->isDisabledByCaller()) << "not repeated yet";
  EXPECT_TRUE(form.mismatchWarning()->isHidden()) << "nothing to compare yet";
  // Differs from the first field in the case of its last letter alone, so a comparison that
  // ignored case would let it through.
  retype(form.repeatField(), QStringLiteral("secreT"));
  EXPECT_TRUE(form.runButton()->isDisabledByCaller());
  EXPECT_FALSE(form.mismatchWarning()->isHidden());
  click(form.runButton());
  // A run finishes later than the click that starts it. Without this wait, canUndo() could be
  // false merely because the result had not arrived yet.
  settle();
  EXPECT_FALSE(doc.canUndo()) << "a mismatch protects nothing";

  retype(form.repeatField(), QStringLiteral("secret"));
  EXPECT_FALSE(form.runButton()->isDisabledByCaller());
  EXPECT_TRUE(form.mismatchWarning()->isHidden());
  // Changing the first one afterwards breaks the agreement again.
  retype(form.userField(), QStringLiteral("secret2"));
  EXPECT_TRUE(form.runButton()->isDisabledByCaller());
  EXPECT_FALSE(form.mismatchWarning()->isHidden());
}

// Two blanks are a real password here. Trimming them anywhere between field and engine would leave
// an empty one, so the test follows them from the fields to the bytes and to the password the
// model holds.
TEST_F(PasswordFormTest, ProtectPassesBlanksUnchangedAndKeepsTheDocumentReadable) {
  open(doc, write("doc.pdf", fixture::pages_pdf(2)));
  ProtectForm form(&doc);
  form.show();
  const QString blanks = QStringLiteral("  ");
  retype(form.userField(), blanks);
  retype(form.repeatField(), blanks);
  // The optional tells "none given" from a value, so the engine is not handed an empty string as
  // if somebody had chosen it.
  EXPECT_EQ(form.ownerPassword(), std::nullopt) << "an empty owner field is no owner password";
  // Return in any field starts nothing: only the button does.
  for (QLineEdit* field : {form.userField(), form.repeatField(), form.ownerField()})
    QTest::keyClick(field, Qt::Key_Return);
  settle();
  EXPECT_FALSE(doc.canUndo());
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::idle);

  click(form.runButton());
  settle();
  ASSERT_EQ(doc.statusMessage(), ToolRunState::success(L("PDF protegido con contraseña.")));
  EXPECT_TRUE(alerts.isEmpty()) << "the protected result opens without a prompt";
  // Pages are counted from zero here while the fixture's text counts from one: page(1) reads "page
  // 2".
  EXPECT_TRUE(doc.pdfDocument()->page(1)->string().contains(QStringLiteral("page 2")));
  EXPECT_EQ(pageLabelOf(*doc.pdfData(), 0, "  "), "page 1") << "the blanks are the password";
  EXPECT_EQ(DocumentModelTestAccess::openPassword(doc), blanks);
  EXPECT_EQ(form.userField()->text(), blanks) << "the fields keep what was typed";
  EXPECT_EQ(form.userField()->echoMode(), QLineEdit::Password);
}

TEST_F(PasswordFormTest, ProtectingAProtectedDocumentThatCannotBeUnlockedShowsTheRefusal) {
  answerPasswords({QStringLiteral("user")});
  open(doc, writeEncrypted(QStringLiteral("locked.pdf"), 1));
  // Replaced after opening and before the click, because the run consults it when it finds the
  // document already protected.
  doc.confirmRemoveProtection = [] { return false; };  // keep the protection
  ProtectForm form(&doc);
  form.show();
  retype(form.userField(), QStringLiteral("new"));
  retype(form.repeatField(), QStringLiteral("new"));
  click(form.runButton());
  settle();
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::failure);
  EXPECT_FALSE(doc.canUndo());
  // A refusal leaves the typed password in place, so the user can try again without entering it
  // anew.
  EXPECT_EQ(form.userField()->text(), "new");
}

TEST_F(PasswordFormTest, UnlockTakesEitherPasswordAndShowsWhatTheEngineRefuses) {
  struct Case {
    const char* typed;
    bool encrypted;
    std::optional<QString> failure;  // none: unlocked
  };
  const Case cases[] = {
      {"wrong", true, L("engine.error.wrongPassword")},
      {"user", true, std::nullopt},
      {"owner", true, std::nullopt},
      {"user", false, L("unlock.notProtected")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.encrypted ? " on a protected file" : " on a plain one"));
    // A fresh model for each case: undo history or a banner left by the case before would
    // otherwise satisfy or spoil the checks below.
    DocumentModel model;
    // This answers the prompt on opening, which is separate from what the form is given later. The
    // "wrong" case therefore starts from a document that is already open and still has to be
    // refused.
    answerPasswords({QStringLiteral("user")});
    open(model, c.encrypted ? writeEncrypted(QStringLiteral("locked.pdf"), 1)
                            : write(QStringLiteral("plain.pdf"), fixture::pages_pdf(1)));
    UnlockForm form(&model);
    form.show();
    EXPECT_TRUE(form.runButton()->isDisabledByCaller()) << "no password typed";
    retype(form.passwordField(), QString::fromLatin1(c.typed));
    QTest::keyClick(form.passwordField(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(model.canUndo()) << "Return starts nothing";
    click(form.runButton());
    settle();
    if (c.failure) {
      EXPECT_EQ(model.statusMessage(), ToolRunState::failure(*c.failure));
      EXPECT_FALSE(model.canUndo()) << "the document is unchanged";
    } else {
      EXPECT_EQ(model.statusMessage(), ToolRunState::success(L("PDF desbloqueado.")));
      // Called without a password argument, unlike the check after protecting, so bytes that were
      // still encrypted could not give the label.
      EXPECT_EQ(pageLabelOf(*model.pdfData(), 0), "page 1") << "opens with no password";
    }
  }
}

// ---- the table's rows ----

std::vector<ToolRunCase> passwordRuns() {
  // The rows are built when the tests are registered, before any fixture is set up. Each L() call
  // sits inside a lambda, so the texts are looked up while the test runs and in the language it
  // has set.
  std::vector<ToolRunCase> rows;
  rows.push_back(
      {.name = "protect",
       .tool = ToolID::protect,
       .prepare =
           [](ToolRun& run) {
             // Fields are found by the same texts the first test expects as their accessible
             // names; renaming a field means changing both places.
             run.type(run.find<QLineEdit>(L("Contraseña de usuario (obligatoria)")),
                      QStringLiteral("open sesame"));
             run.type(run.find<QLineEdit>(L("protect.repeatUserPassword")),
                      QStringLiteral("open sesame"));
             run.type(run.find<QLineEdit>(L("Contraseña de propietario (opcional)")),
                      QStringLiteral("keeper"));
           },
       .check =
           [](const QString& path, ToolRun&) {
             // qpdf exits with 0 here when the file can't be opened without a password, so zero is
             // the proof of protection.
             EXPECT_EQ(
                 runOutside(QStringLiteral("qpdf"),
                            {QStringLiteral("--requires-password"), QStringLiteral("%1")}, path)
                     .exitCode,
                 0);
             // The owner password opens it too; another one does not.
             const auto checkWith = [&](const char* password) {
               return runOutside(QStringLiteral("qpdf"),
                                 {QStringLiteral("--check"),
                                  QStringLiteral("--password=") + QLatin1String(password),
                                  QStringLiteral("%1")},
                                 path)
                   .exitCode;
             };
             EXPECT_EQ(checkWith("keeper"), 0);
             // "open" is the first word of "open sesame". If the password were cut at the blank on
             // its way to the engine, this check would succeed and the test fail.
             EXPECT_NE(checkWith("open"), 0);
           },
       .password = QStringLiteral("open sesame")});
  rows.push_back(
      {.name = "unlock",
       .tool = ToolID::unlock,
       .document =
           [](ToolRunTest& test) {
             // The opening and, after undo, the protected bytes ask for it.
             test.answerPasswords({QStringLiteral("user"), QStringLiteral("user")});
             // The document is opened with the user password, while the form below is given the
             // owner one, so the run shows that the two need not be the same.
             return fixture::encrypt(fixture::pages_pdf(3), "user", "owner");
           },
       .prepare =
           [](ToolRun& run) {
             run.type(run.find<QLineEdit>(L("unlock.currentPassword")), QStringLiteral("owner"));
           },
       .check =
           [](const QString& path, ToolRun&) {
             // For this option qpdf answers through its exit code: 0 means encrypted and 2 means
             // not encrypted, so 2 is the success here and not an error.
             EXPECT_EQ(runOutside(QStringLiteral("qpdf"),
                                  {QStringLiteral("--is-encrypted"), QStringLiteral("%1")}, path)
                           .exitCode,
                       2);
             // The "-" sends the text to standard output. No password is passed, and the text
             // looked for is on the last of the three pages, so the whole result has to be
             // readable.
             const QString text = runOutside(QStringLiteral("pdftotext"),
                                             {QStringLiteral("%1"), QStringLiteral("-")}, path)
                                      .output;
             EXPECT_TRUE(text.contains(QStringLiteral("page 3")));
           }});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Passwords, ToolRunTest, ::testing::ValuesIn(passwordRuns()), toolRunName);

}  // namespace
}  // namespace doctest
