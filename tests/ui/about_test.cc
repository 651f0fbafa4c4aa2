// The about window and the open-source notices the build writes.
#include <gtest/gtest.h>
#include <link.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <set>

#include "Localization/L10n.h"
#include "Shell/AboutWindow.h"
#include "Window/Scenes.h"
#include "app/gui_application.h"

namespace {

using tessary::AboutWindow;
using tessary::AppVersion;
using tessary::L;
using tessary::Scenes;
using tessary::ThirdPartyNoticesWindow;

class AboutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    guiApplication();
    Scenes::resetForTests();
    AboutWindow::registerScenes();
  }
  void TearDown() override {
    for (const char* id : {AboutWindow::sceneId, ThirdPartyNoticesWindow::sceneId})
      if (QWidget* window = Scenes::openWindow(id)) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Scenes::resetForTests();
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
  }
};

TEST_F(AboutTest, ShowsTheVersionOfTheBuildAndTheFacts) {
  EXPECT_EQ(AppVersion::shortVersion(), QStringLiteral(TESSARY_TEST_PROJECT_VERSION));
  EXPECT_FALSE(AppVersion::build().isEmpty());
  QWidget* window = Scenes::open(AboutWindow::sceneId);
  ASSERT_NE(window, nullptr);
  auto* version = window->findChild<QLabel*>("versionLine");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), QString::fromUtf8("Version %1 (%2) · Linux")
                                 .arg(TESSARY_TEST_PROJECT_VERSION, AppVersion::build()));
  EXPECT_TRUE(version->textInteractionFlags() & Qt::TextSelectableByMouse);

  // Five facts; only the first draws no line above it. Labels in capitals whatever the
  // language writes, values as translated.
  const auto first = window->findChildren<QWidget*>("specRowFirst");
  const auto others = window->findChildren<QWidget*>("specRow");
  EXPECT_EQ(first.size(), 1);
  EXPECT_EQ(others.size(), 4);
  const auto labels = window->findChildren<QLabel*>("specLabel");
  ASSERT_EQ(labels.size(), 5);
  EXPECT_EQ(labels[0]->text(), L("about.spec.builtWith").toUpper());
  EXPECT_NE(L("about.spec.builtWith"), L("about.spec.builtWith").toUpper());
  EXPECT_EQ(window->findChildren<QLabel*>("specCheck").size(), 3);
  EXPECT_EQ(window->findChildren<QLabel*>("specValue")[1]->text(), L("about.spec.processed.value"));
  // The links row: the four web pages in order, each naming its address.
  QWidget* links = window->findChild<QWidget*>("links");
  ASSERT_NE(links, nullptr);
  const auto buttons = links->findChildren<QAbstractButton*>();
  ASSERT_EQ(buttons.size(), 4);
  const char* titles[] = {"about.link.website", "about.link.privacy", "about.link.terms",
                          "about.link.support"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(buttons[i]->text(), L(titles[i]));
    const QUrl address(buttons[i]->toolTip());
    EXPECT_EQ(address.scheme(), QStringLiteral("https")) << titles[i];
    EXPECT_FALSE(address.host().isEmpty()) << titles[i];
  }

  // In another language the window is made again.
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("fr"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const auto french = window->findChildren<QLabel*>("description");
  ASSERT_EQ(french.size(), 1);
  EXPECT_EQ(french[0]->text(), L("about.description"));
}

TEST_F(AboutTest, TheNoticesButtonOpensTheNoticesAsPlainSelectableText) {
  QWidget* about = Scenes::open(AboutWindow::sceneId);
  auto* button = about->findChild<QAbstractButton*>("noticesButton");
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  QWidget* notices = Scenes::openWindow(ThirdPartyNoticesWindow::sceneId);
  ASSERT_NE(notices, nullptr);
  EXPECT_GE(notices->minimumWidth(), 520);
  auto* text = notices->findChild<QPlainTextEdit*>("noticesText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
  // Whatever characters it holds, all of it is there as plain text.
  QString shown = text->document()->toRawText();
  shown.replace(QChar::ParagraphSeparator, u'\n');
  EXPECT_EQ(shown, ThirdPartyNoticesWindow::loadNotices());
  EXPECT_TRUE(text->toPlainText().contains("PDFium"));
}

TEST_F(AboutTest, NoticesThatCannotBeReadShowTheUnavailableText) {
  const QString unavailable = L("licenses.unavailable");
  EXPECT_NE(unavailable, QStringLiteral("licenses.unavailable"));
  EXPECT_EQ(ThirdPartyNoticesWindow::loadNotices("/no/such/notices.txt"), unavailable);
  const QString broken = QDir::temp().filePath("tessary-broken-notices.txt");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("caf\xC3 \xFF\xFE");
  file.close();
  EXPECT_EQ(ThirdPartyNoticesWindow::loadNotices(broken), unavailable);
  QFile::remove(broken);
}

// Every file the program carries from npm is named with its package, version and licence.
TEST(ThirdPartyNotices, NameEveryCarriedFileWithItsPackageAndLicence) {
  const QString notices = ThirdPartyNoticesWindow::loadNotices();
  ASSERT_GT(notices.size(), 10000);
  QFile list(TESSARY_TEST_THIRD_PARTY_LIST);
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  int files = 0;
  for (const QByteArray& raw : list.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList fields = line.split(QRegularExpression("\\s+"));
    ASSERT_EQ(fields.size(), 5) << line.toStdString();
    EXPECT_TRUE(notices.contains("npm " + fields[0] + "@" + fields[1])) << line.toStdString();
    if (fields[4].contains("LICENSE")) {
      // The licence text itself is in the notices, not just its name.
      QFile licence(QStringLiteral(TESSARY_TEST_THIRD_PARTY_CACHE) + "/" + fields[4]);
      ASSERT_TRUE(licence.open(QIODevice::ReadOnly)) << fields[4].toStdString();
      // The notices end their lines with line feeds alone.
      const QString text = QString::fromUtf8(licence.readAll()).replace("\r\n", "\n").trimmed();
      EXPECT_TRUE(notices.contains(text.left(200))) << fields[4].toStdString();
    } else {
      EXPECT_TRUE(notices.contains("  " + fields[4] + " (" + fields[2] + ")"))
          << fields[4].toStdString();
      ++files;
    }
  }
  EXPECT_GE(files, 10);
  EXPECT_TRUE(notices.contains("Copyright 2014 The PDFium Authors"));
}

// Every system library this program has loaded, the engine and Qt with everything they pull
// in, is named in the notices with its package's copyright.
TEST(ThirdPartyNotices, NameEveryLoadedSystemLibrary) {
  guiApplication();
  const QString notices = ThirdPartyNoticesWindow::loadNotices();
  std::set<QString> loaded;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        const QString path = QString::fromLocal8Bit(info->dlpi_name);
        if (path.startsWith("/usr/") || path.startsWith("/lib"))
          static_cast<std::set<QString>*>(out)->insert(path);
        return 0;
      },
      &loaded);
  ASSERT_GT(loaded.size(), 20u);
  // What only the tests load.
  static const QRegularExpression testOnly(
      QStringLiteral("libQt6Test|libgtest|libgmock|lib[aul]san|libubsan|/tests/"));
  int checked = 0;
  for (const QString& path : loaded) {
    if (path.contains(testOnly)) continue;
    const QString name = QFileInfo(path).fileName();
    EXPECT_TRUE(notices.contains("  " + name + "\n")) << path.toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 20);
  // The packages named by their Debian names, with a version after each.
  for (const char* package :
       {"libqpdf", "zlib1g", "libdeflate", "libturbojpeg", "libssl", "libharfbuzz", "libicu",
        "libfmt", "libqt6core", "libqt6widgets", "libqt6svg", "libqt6texttospeech"}) {
    EXPECT_TRUE(
        notices.contains(QRegularExpression(QStringLiteral("\n%1[^ \n]* [0-9]").arg(package))))
        << package;
  }
}

}  // namespace
