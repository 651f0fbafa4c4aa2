#include "signing_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "support/pdf_builder.h"

namespace signtest {

int runStatus(const QString& program, const QStringList& arguments, QByteArray* output,
              const QStringList& environment) {
  QProcess process;
  if (!environment.isEmpty()) {
    QProcessEnvironment changed = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : environment)
      changed.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(changed);
  }
  process.start(program, arguments);
  if (!process.waitForStarted(10000)) return -1;
  process.closeWriteChannel();
  process.waitForFinished(60000);
  if (output) *output = process.readAllStandardOutput();
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForStarted(10000)) << program.toStdString();
  if (!input.isEmpty()) process.write(input);
  process.closeWriteChannel();
  process.waitForFinished(60000);
  EXPECT_EQ(process.exitCode(), 0)
      << program.toStdString() << " " << arguments.join(' ').left(300).toStdString() << "\n"
      << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

void makeCertificate(const QString& folder, const QString& name, KeyKind kind,
                     const QString& subject, const QString& issuer, int padding, bool authority) {
  const QString key = folder + "/" + name + ".key";
  const QString certificate = folder + "/" + name + ".crt";
  switch (kind) {
    case KeyKind::rsa:
      run("openssl",
          {"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", key});
      break;
    case KeyKind::ec:
      run("openssl",
          {"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", key});
      break;
    case KeyKind::ed25519:
      run("openssl", {"genpkey", "-algorithm", "ED25519", "-out", key});
      break;
  }
  QStringList extensions;
  if (authority)
    extensions << "-addext"
               << "basicConstraints=critical,CA:TRUE";
  if (padding > 0)
    extensions << "-addext"
               << "nsComment=" + QString(padding, QLatin1Char('x'));
  if (issuer.isEmpty()) {
    run("openssl", QStringList{"req", "-utf8", "-new", "-x509", "-key", key, "-subj", subject,
                               "-days", "30", "-out", certificate}
                       << extensions);
    return;
  }
  const QString request = folder + "/" + name + ".csr";
  run("openssl",
      QStringList{"req", "-utf8", "-new", "-key", key, "-subj", subject, "-out", request});
  // The extensions go on the issued certificate through a small configuration of their own.
  const QString config = folder + "/" + name + ".ext";
  QFile file(config);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  if (authority)
    file.write("basicConstraints=critical,CA:TRUE\n");
  else
    file.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,nonRepudiation\n");
  if (padding > 0) file.write("nsComment=" + QByteArray(padding, 'x') + "\n");
  file.close();
  run("openssl", {"x509", "-req", "-in", request, "-CA", folder + "/" + issuer + ".crt", "-CAkey",
                  folder + "/" + issuer + ".key", "-CAcreateserial", "-days", "30", "-extfile",
                  config, "-out", certificate});
}

QByteArray makePkcs12(const QString& folder, const QString& name, const QString& passphrase,
                      Encryption encryption, const QStringList& chain) {
  const QString out = folder + "/" + name + ".p12";
  QStringList arguments{"pkcs12",   "-export",
                        "-inkey",   folder + "/" + name + ".key",
                        "-in",      folder + "/" + name + ".crt",
                        "-out",     out,
                        "-passout", "pass:" + passphrase};
  if (!chain.isEmpty()) {
    const QString bundle = folder + "/" + name + ".chain.pem";
    QFile file(bundle);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QString& member : chain) file.write(readFile(folder + "/" + member + ".crt"));
    file.close();
    arguments << "-certfile" << bundle;
  }
  if (encryption == Encryption::legacyRc2) arguments << "-legacy";
  if (encryption == Encryption::tripleDes)
    arguments << "-certpbe"
              << "PBE-SHA1-3DES"
              << "-keypbe"
              << "PBE-SHA1-3DES"
              << "-macalg"
              << "sha1";
  run("openssl", arguments);
  return readFile(out);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

EngineBytes bytesOf(const std::string& bytes) {
  return EngineBytes::fromByteArray(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

std::string stringOf(const EngineBytes& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

EngineBytes onePagePdf() { return bytesOf(fixture::pages_pdf(1)); }

std::vector<std::string> pdfsig(const EngineBytes& pdf) {
  QTemporaryDir folder;
  const QString path = folder.filePath("signed.pdf");
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pdf.view().toByteArray());
  file.close();
  QByteArray output;
  runStatus("pdfsig", {"-nocert", path}, &output);
  const std::string text = output.toStdString();
  std::vector<std::string> signatures;
  for (size_t at = text.find("Signature #"); at != std::string::npos;) {
    const size_t next = text.find("Signature #", at + 1);
    signatures.push_back(text.substr(at, next == std::string::npos ? next : next - at));
    at = next;
  }
  return signatures;
}

// pdfsig exits with 0 even when the digest does not match: its words are what count.
bool valid(const std::string& report) {
  return report.find("Signature Validation: Signature is Valid.") != std::string::npos;
}

SignatureValue lastSignature(const EngineBytes& pdf) {
  std::shared_ptr<QPDF> document = fixture::open(stringOf(pdf));
  QPDFObjectHandle fields = document->getRoot().getKey("/AcroForm").getKey("/Fields");
  return {document, fields.getArrayItem(fields.getArrayNItems() - 1).getKey("/V")};
}

}  // namespace signtest
