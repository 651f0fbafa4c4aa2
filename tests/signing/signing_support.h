// Identities made with the openssl command, documents to sign, and the outside judges of a
// signed file: pdfsig for validity and qpdf for the signature dictionary.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <qpdf/QPDF.hh>
#include <string>
#include <vector>

#include "Platform/EngineBytes.h"

namespace signtest {

using tessary::EngineBytes;

// Runs a program; its standard output, or a test failure when it does not exit with 0.
QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {});
// Runs a program and hands back its exit code and standard output.
int runStatus(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
              const QStringList& environment = {});

enum class KeyKind { rsa, ec, ed25519 };
enum class Encryption { modern, legacyRc2, tripleDes };

// A certificate and its key in `folder` under `name` (.crt, .key), self-signed unless an
// issuer name is given; `padding` adds that many bytes of comment to the certificate.
void makeCertificate(const QString& folder, const QString& name, KeyKind kind,
                     const QString& subject, const QString& issuer = {}, int padding = 0,
                     bool authority = false);
// The PKCS#12 file of `name` (with the certificates `chain` in it), as bytes.
QByteArray makePkcs12(const QString& folder, const QString& name, const QString& passphrase,
                      Encryption encryption = Encryption::modern, const QStringList& chain = {});
QByteArray readFile(const QString& path);

EngineBytes onePagePdf();
EngineBytes bytesOf(const std::string& bytes);
std::string stringOf(const EngineBytes& bytes);

// pdfsig's report of each signature in the file.
std::vector<std::string> pdfsig(const EngineBytes& pdf);
bool valid(const std::string& report);

// The last signature value dictionary of a signed file.
struct SignatureValue {
  std::shared_ptr<QPDF> document;
  QPDFObjectHandle value;
};
SignatureValue lastSignature(const EngineBytes& pdf);

}  // namespace signtest
