// A second program for the keystore tests: signs or forgets in a process of its own, so that a
// test can see what survives a restart and what happens without a keyring.
//   keyring_helper sign FILE.p12 PASSPHRASE REMEMBER(0|1) IN.pdf OUT.pdf
//   keyring_helper forget FINGERPRINT
// Prints what the user would read; exits with 0, or 2 when the operation failed.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "PdfCoreBridge.h"
#include "Signing/CertificateSigner.h"
#include "Signing/SigningIdentityStore.h"

using namespace tessary;

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void say(const QString& text) { std::printf("%s\n", text.toUtf8().constData()); }

int sign(const QStringList& arguments) {
  const QByteArray pkcs12 = readAll(arguments[0]);
  const SigningIdentity identity = SigningIdentityStore::importPKCS12(pkcs12, arguments[1]).first();
  if (arguments[2] == QLatin1String("1")) {
    try {
      SigningIdentityStore::persist(identity, pkcs12, arguments[1]);
    } catch (const SigningIdentityError& error) {
      say(QStringLiteral("note: ") + error.errorDescription());
    }
  }
  const EngineBytes signedPdf =
      CertificateSigner::sign(EngineBytes::fromByteArray(readAll(arguments[3])), identity);
  QFile out(arguments[4]);
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(signedPdf.view().toByteArray()) != qint64(signedPdf.size()))
    return 2;
  say(identity.id);
  return 0;
}

int forget(const QString& fingerprint) {
  SigningIdentity identity;
  identity.id = fingerprint;
  identity.source = SigningIdentitySource::appKeychain;
  say(SigningIdentityStore::forget(identity) ? QStringLiteral("forgotten")
                                             : QStringLiteral("not owned"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList arguments = application.arguments().mid(1);
  const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();
  try {
    if (command == QLatin1String("sign") && arguments.size() == 5) return sign(arguments);
    if (command == QLatin1String("forget") && arguments.size() == 1) return forget(arguments[0]);
  } catch (const SigningIdentityError& error) {
    say(error.errorDescription());
    return 2;
  } catch (const PdfCoreError& error) {
    say(error.message());
    return 2;
  }
  say(QStringLiteral("usage: keyring_helper sign|forget …"));
  return 64;
}
