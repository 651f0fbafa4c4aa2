// The certificate signing window: one PDF signed with a certificate, taken from a PKCS#12 file
// (with its passphrase) or from the identities the keyring and the user's certificate database
// hold, with an optional reason and location. The signature is invisible and carries no time
// stamp; the signed copy is written as a new file through the output writer.
//
// The window owns its state; its content is made again when the language changes, from that
// state. Main thread only: reading the keyring, forgetting and signing run in the background, so
// that an unlock prompt or a slow key never holds the window.
#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "Document/DocumentModel.h"
#include "Signing/SigningIdentity.h"

class QComboBox;
class QPushButton;
class QLineEdit;

namespace tessary {

class CheckboxRow;
class FileDropZone;
class FormTextButton;
class PasswordField;
class PrimaryActionButton;
class ResultBanner;
class SegmentedChoice;
class SelectedFileRow;

class CertificateSignWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* sceneId = "tessary-certificate-sign";
  static constexpr int defaultWidth = 900;
  static constexpr int defaultHeight = 700;
  // Declares the window by its identifier: one at a time, 900 by 700.
  static void registerScene();

  // Where the identity comes from, in the order of the segments.
  enum class IdentitySource { file, keychain };

  // Starting values; the application starts with none.
  struct Preload {
    std::optional<QString> pdfPath;
    std::optional<QString> p12Path;
    QString passphrase;
    QString reason;
    QString location;
  };

  explicit CertificateSignWindow(std::optional<Preload> preload = std::nullopt,
                                 QWidget* parent = nullptr);
  ~CertificateSignWindow() override;

  void pickPdf();
  void removePdf();
  void pickP12();
  void setSource(IdentitySource source);
  // Reads the identities again, in the background; the list and the count follow when it ends.
  void scanKeychain();
  // Chooses the identity with this fingerprint; none: the "no identity" entry.
  void selectIdentity(const std::optional<QString>& id);
  // Asks to forget the selected identity of this application's own; forgets it when confirmed.
  void forgetSelected();
  // Signs with the values of this moment.
  void run();

  // The sign button's rule.
  bool canSign() const;
  // The chosen identity of the last scan, when it is still in the list.
  const SigningIdentity* selectedIdentity() const;
  bool isScanning() const { return scanning_; }

  // What the window asks of the keyring through the identity store: by default the store
  // itself; tests give their own, to make a keyring that refuses.
  struct StoreCalls {
    std::function<QList<SigningIdentity>()> availableIdentities;
    std::function<bool(const SigningIdentity&)> forget;
    std::function<void(const SigningIdentity&, const QByteArray& pkcs12, const QString& passphrase)>
        persist;
  };
  static void setStoreCalls(std::optional<StoreCalls> calls);

  // "Subject — Issuer", or the subject alone.
  static QString identityLabel(const SigningIdentity& identity);
  // The PDF's name without its last extension, the signed suffix and ".pdf".
  static QString outputName(const QString& pdfPath);

  const std::optional<QString>& pdfPath() const { return pdfPath_; }
  const std::optional<QString>& p12Path() const { return p12Path_; }
  IdentitySource source() const { return source_; }
  const QString& passphrase() const { return passphrase_; }
  bool rememberIdentity() const { return remember_; }
  const QList<SigningIdentity>& keychainIdentities() const { return identities_; }
  const std::optional<QString>& selectedIdentityID() const { return selectedID_; }
  bool didScanKeychain() const { return didScan_; }
  const QString& reason() const { return reason_; }
  const QString& location() const { return location_; }
  const ToolRunState& state() const { return state_; }
  const std::optional<QString>& signedWith() const { return signedWith_; }

  // The pieces, for tests; they are made again when the language changes.
  FileDropZone* dropZone() const;
  SelectedFileRow* fileRow() const;
  SegmentedChoice* sourceChoice() const;
  FormTextButton* pickP12Button() const;
  QLabel* p12NameLabel() const;
  PasswordField* passphraseField() const;
  CheckboxRow* rememberToggle() const;
  FormTextButton* scanButton() const;
  QLabel* foundCountLabel() const;
  QComboBox* identityPicker() const;
  QLabel* expiredWarning() const;
  FormTextButton* forgetButton() const;
  QLabel* noIdentitiesLabel() const;
  QLineEdit* reasonField() const;
  QLineEdit* locationField() const;
  PrimaryActionButton* signButton() const;
  ResultBanner* banner() const;
  QLabel* signedWithLabel() const;
  QPushButton* closeButton() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  // Escape closes the window, as its Close button does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Content;
  struct Signed;
  void rebuild();
  void refresh();
  void setState(const ToolRunState& state);
  // A PDF and an identity are chosen (and the passphrase typed, for a file).
  bool inputsComplete() const;
  void finishRun(Signed out, bool keyboardOnButton);
  void forget(const SigningIdentity& identity);

  std::optional<QString> pdfPath_;
  IdentitySource source_ = IdentitySource::file;
  std::optional<QString> p12Path_;
  QString passphrase_;
  bool remember_ = false;
  QList<SigningIdentity> identities_;
  std::optional<QString> selectedID_;
  bool didScan_ = false;
  bool scanning_ = false;
  bool forgetting_ = false;
  bool rescanWanted_ = false;
  QString reason_;
  QString location_;
  ToolRunState state_ = ToolRunState::idle();
  std::optional<QString> signedWith_;
  // A run has started and not yet come back: a second one would discard the first one's keys.
  bool running_ = false;
  QPointer<Content> content_;
};

}  // namespace tessary
