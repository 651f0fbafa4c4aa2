/*
 * Turns PDF bytes into plain facts a test can compare, and runs the document model with dialogs
 * and file panels answered by script instead of by a user. Contents are read through
 * fixture::open, while the page count comes from PdfCoreBridge. SetUp installs handlers that
 * capture the fixture object and read its members when called, so TearDown drains background work
 * before it removes them. main points the configuration and data folders at a temporary directory
 * before any test runs.
 */
#include "model_support.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <qpdf/QPDF.hh>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/Background.h"
#include "app/gui_application.h"
#include "support/pdf_builder.h"

namespace doctest {

using tessary::AppPreferences;
using tessary::L10n;
using tessary::PdfCoreBridge;
namespace platform = tessary::platform;

EngineBytes bytesOf(const std::string& pdf) {
  return EngineBytes::fromByteArray(QByteArray(pdf.data(), qsizetype(pdf.size())));
}

std::string stringOf(const EngineBytes& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

int pageCountOf(const EngineBytes& bytes) { return PdfCoreBridge::pageCount(bytes); }

// Takes what stands between the first '(' and the next ')' in the page's text, so "(page 3) Tj"
// gives "page 3". Without a '(' the whole text comes back, which shows up in the failed
// comparison. `index` counts from 0.
std::string pageLabelOf(const EngineBytes& bytes, int index, const char* password) {
  auto document = fixture::open(stringOf(bytes), password);
  const std::string text = fixture::page_text(*document, index);
  const size_t open = text.find('(');
  const size_t close = text.find(')', open);
  return open == std::string::npos ? text : text.substr(open + 1, close - open - 1);
}

int annotationCountOf(const EngineBytes& bytes, int page, const char* password) {
  auto document = fixture::open(stringOf(bytes), password);
  QPDFObjectHandle pageObject = document->getAllPages().at(size_t(page));
  QPDFObjectHandle annots = pageObject.getKey("/Annots");
  return annots.isArray() ? annots.getArrayNItems() : 0;
}

// The value is returned as the page's own dictionary holds it, with no reduction to 0-359, so a
// caller comparing turns takes it modulo 360. A missing or non-integer /Rotate counts as 0.
int rotationOf(const EngineBytes& bytes, int page) {
  auto document = fixture::open(stringOf(bytes));
  QPDFObjectHandle pageObject = document->getAllPages().at(size_t(page));
  QPDFObjectHandle rotate = pageObject.getKey("/Rotate");
  return rotate.isInteger() ? rotate.getIntValueAsInt() : 0;
}

void settle() { platform::Background::drainForTests(); }

void ModelTest::SetUp() {
  guiApplication();
  ASSERT_TRUE(folder.isValid());
  AppPreferences& preferences = AppPreferences::shared();
  preferences.setOutputMode(AppPreferences::OutputMode::alwaysAsk);
  preferences.setOpenResultOnFinish(false);
  preferences.setDefaultDisplayMode(AppPreferences::DisplayMode::singlePageContinuous);
  preferences.setDefaultDisplaysAsBook(false);
  // Button 1 with no text is the default reply. The script below looks up `answer` at each alert,
  // so a test may replace it at any time after SetUp.
  answer = [](const platform::Alert&) { return platform::AlertAnswer{1, {}}; };
  platform::Alerts::setScript([this](const platform::Alert& alert) {
    alerts.append(alert);
    return answer(alert);
  });
  platform::FilePanels::Script panels;
  panels.pickFiles = [this](const QList<platform::ContentType>&, bool) { return pickedFiles; };
  panels.pickFolder = [this](const QString&) { return pickedFolder; };
  panels.savePath = [this](const QString& name, const QList<platform::ContentType>&) {
    savePanels.append(name);
    // An unset std::function would throw when called, so a test that gives no saveAnswer gets a
    // cancelled panel.
    return saveAnswer ? saveAnswer(name) : std::nullopt;
  };
  platform::FilePanels::setScript(panels);
}

void ModelTest::TearDown() {
  // Results still on their way may raise alerts, so they must arrive while the scripts and the
  // fixture members they use are in place.
  settle();
  platform::Alerts::setScript({});
  platform::FilePanels::setScript(std::nullopt);
}

void EnglishModelTest::SetUp() {
  ModelTest::SetUp();
  L10n::shared().setLanguageOverride(QStringLiteral("en"));
}

void EnglishModelTest::TearDown() {
  L10n::shared().setLanguageOverride(std::nullopt);
  ModelTest::TearDown();
}

QString ModelTest::write(const QString& name, const std::string& contents) {
  const QString path = folder.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(contents.data(), qint64(contents.size()));
  // QFile closes as it goes out of scope, so the contents are flushed before the caller opens the
  // returned path.
  return path;
}

QByteArray ModelTest::read(const QString& path) const {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QString ModelTest::writeEncrypted(const QString& name, int pages) {
  return write(name, fixture::encrypt(fixture::pages_pdf(pages), "user", "owner"));
}

void ModelTest::answerPasswords(QStringList passwords) {
  // The lambda owns its copy of the list and is mutable so that takeFirst can shorten it. Alerts
  // without a secure field use up no password.
  answer = [passwords](const platform::Alert& alert) mutable {
    if (!alert.field || !alert.field->secure || passwords.isEmpty()) {
      return platform::AlertAnswer{1, {}};
    }
    return platform::AlertAnswer{0, passwords.takeFirst()};
  };
}

void ModelTest::open(DocumentModel& model, const QString& path) {
  model.openFile(path);
  // A fatal assertion in a helper returns from the helper alone; the calling test goes on with its
  // next line.
  ASSERT_TRUE(model.pdfDocument()) << path.toStdString();
}

}  // namespace doctest

int main(int argc, char** argv) {
  // Preferences of this run only, and the PDFium the tests are built against.
  static QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
  // The last argument, 0, keeps a value already set in the environment.
  setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
