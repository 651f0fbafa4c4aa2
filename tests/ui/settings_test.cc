// The settings window: every control writes its preference at once, the window shows what is
// stored, and a language change rebuilds it in the new language.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Shell/SettingsControls.h"
#include "Shell/SettingsWindow.h"
#include "Shell/ZiveziZidevar.h"
#include "Theme.h"
#include "Tools/ToolChrome.h"
#include "document/model_support.h"

namespace {

using tessary::AppPreferences;
using tessary::L;
using tessary::L10n;
using tessary::SettingsWindow;
using tessary::ZiveziZidevar;

class SettingsTest : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    path = folder.filePath("settings.ini");
    prefs =
        std::make_unique<AppPreferences>(std::make_unique<QSettings>(path, QSettings::IniFormat));
    L10n::shared().follow(*prefs);
    window = std::make_unique<SettingsWindow>(*prefs, updates);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    prefs.reset();
    L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }

  // What the settings file holds now.
  QVariant stored(const char* key) const {
    return QSettings(path, QSettings::IniFormat).value(key);
  }
  QWidget* content() const { return window->findChild<QWidget*>("settingsContent"); }
  template <typename Widget>
  Widget* child(const char* name) const {
    Widget* found = content()->findChild<Widget*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
  }
  // Opens the language menu by a click and chooses the entry with this text.
  void chooseLanguage(const QString& entry) {
    auto* dropdown = content()->findChild<tessary::LanguageDropdown*>();
    ASSERT_NE(dropdown, nullptr);
    click(dropdown);
    QPointer<QMenu> menu = dropdown->menu();
    ASSERT_TRUE(menu && menu->isVisible());
    for (QAction* action : menu->actions()) {
      if (action->text() == entry) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return;
      }
    }
    ADD_FAILURE() << "no entry " << entry.toStdString();
  }
  QStringList checkedMenuEntries() {
    auto* dropdown = content()->findChild<tessary::LanguageDropdown*>();
    click(dropdown);
    QPointer<QMenu> menu = dropdown->menu();
    EXPECT_TRUE(menu && menu->isVisible());
    if (!menu) return {};
    QStringList checked;
    for (QAction* action : menu->actions())
      if (!action->icon().isNull()) checked << action->text();
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return checked;
  }

  QString path;
  std::unique_ptr<AppPreferences> prefs;
  ZiveziZidevar updates;
  std::unique_ptr<SettingsWindow> window;
};

TEST_F(SettingsTest, OutputRowsWriteTheModeAndTheFolderBoxFollows) {
  auto* box = child<QWidget>("folderBox");
  auto* shownPath = child<tessary::HeadElidedLabel>("folderPath");
  EXPECT_FALSE(box->isVisible());
  EXPECT_TRUE(child<tessary::SelectableRow>("alwaysAsk")->isSelected());

  // The fixed folder with none chosen: the box says so, and no panel opens.
  int panels = 0;
  tessary::platform::FilePanels::Script script;
  script.pickFolder = [&](const QString&) {
    ++panels;
    return pickedFolder;
  };
  tessary::platform::FilePanels::setScript(script);
  click(child<QWidget>("fixedFolder"));
  EXPECT_EQ(stored("app.outputMode").toString(), "fixedFolder");
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(shownPath->text(), L("Ninguna carpeta elegida"));
  EXPECT_EQ(panels, 0);

  // Cancelled panel: nothing changes.
  click(child<QWidget>("chooseFolder"));
  EXPECT_EQ(panels, 1);
  EXPECT_TRUE(prefs->outputFolder().isEmpty());

  const QString chosen = folder.filePath("a/very/long/path/to/the/folder/where/results/go/out");
  pickedFolder = chosen;
  click(child<QWidget>("chooseFolder"));
  EXPECT_EQ(stored("app.outputFolder").toString(), chosen);
  EXPECT_EQ(shownPath->text(), chosen);
  // Cut at its start, so that the end of the path stays visible.
  EXPECT_TRUE(shownPath->shownText().endsWith("results/go/out"));
  EXPECT_NE(shownPath->shownText(), chosen);

  // Asking always hides the box and keeps the folder for the next time.
  click(child<QWidget>("alwaysAsk"));
  EXPECT_EQ(stored("app.outputMode").toString(), "alwaysAsk");
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(prefs->outputFolder(), chosen);
  click(child<QWidget>("fixedFolder"));
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(shownPath->text(), chosen);
  // The explanation shows in both modes.
  bool explained = false;
  for (auto* label : content()->findChildren<QLabel*>("note"))
    explained |= label->text().startsWith(L("Las herramientas guardarán aquí sin preguntar. "
                                            "«Guardar como…» sigue dejándote elegir.")
                                              .left(10));
  EXPECT_TRUE(explained);
}

TEST_F(SettingsTest, AppearanceDisplayAndBehaviourControlsWriteTheirPreferences) {
  auto* appearance = child<tessary::SegmentedChoice>("appearance");
  EXPECT_EQ(appearance->selected(), 0);
  // Three equal segments in the order system, light, dark.
  EXPECT_EQ(appearance->segment(0)->text(), L("Sistema"));
  EXPECT_EQ(appearance->segment(2)->text(), L("Oscuro"));
  EXPECT_LE(std::abs(appearance->segment(0)->width() - appearance->segment(2)->width()), 1);
  click(appearance->segment(2));
  EXPECT_EQ(stored("app.appearanceMode").toString(), "dark");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  appearance = child<tessary::SegmentedChoice>("appearance");
  EXPECT_EQ(appearance->selected(), 2);
  click(appearance->segment(1));
  EXPECT_EQ(prefs->appearanceMode(), AppPreferences::AppearanceMode::light);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  using Display = AppPreferences::DisplayMode;
  EXPECT_EQ(prefs->defaultDisplayMode(), Display::singlePageContinuous);
  auto* continuous = child<QCheckBox>("continuous");
  auto* book = child<QCheckBox>("book");
  EXPECT_TRUE(continuous->isChecked());
  EXPECT_FALSE(book->isEnabled());
  click(child<tessary::SegmentedChoice>("pagesShown")->segment(1));
  EXPECT_EQ(stored("app.defaultDisplayMode").toInt(), int(Display::twoUpContinuous));
  EXPECT_TRUE(book->isEnabled());
  click(continuous);
  EXPECT_EQ(prefs->defaultDisplayMode(), Display::twoUp);
  click(book);
  EXPECT_EQ(stored("app.defaultDisplaysAsBook").toBool(), true);
  click(child<tessary::SegmentedChoice>("pagesShown")->segment(0));
  EXPECT_EQ(prefs->defaultDisplayMode(), Display::singlePage);

  auto* openResult = child<QCheckBox>("openResult");
  EXPECT_TRUE(openResult->isChecked());
  click(openResult);
  EXPECT_EQ(stored("app.openResultOnFinish").toBool(), false);
  // Keys work too.
  openResult->setFocus();
  QTest::keyClick(openResult, Qt::Key_Space);
  EXPECT_TRUE(prefs->openResultOnFinish());

  // A new window shows what is stored.
  SettingsWindow again(*prefs, updates);
  EXPECT_EQ(again.findChild<tessary::SegmentedChoice*>("appearance")->selected(), 1);
  EXPECT_FALSE(again.findChild<QCheckBox*>("continuous")->isChecked());
  EXPECT_TRUE(again.findChild<QCheckBox*>("book")->isChecked());
}

TEST_F(SettingsTest, TheWindowFitsTheScreenAndItsLastControlsScrollIntoReach) {
  // The folder box makes the column taller still.
  click(child<QWidget>("fixedFolder"));
  QCoreApplication::processEvents();
  const QRect available = window->screen()->availableGeometry();
  // The column and, below its divider, the row with the Close button.
  const int wanted = content()->sizeHint().height() +
                     window->findChild<QPushButton*>("close")->parentWidget()->sizeHint().height() +
                     1;
  EXPECT_LE(window->height(), available.height());
  EXPECT_EQ(window->height(), std::min(wanted, available.height() - 48));
  // The column keeps its whole width beside a scroll bar.
  EXPECT_GE(content()->width(), content()->sizeHint().width());

  // Tab to the last control brings it into view.
  QWidget* last = child<QWidget>("openResult");
  QApplication::setActiveWindow(window.get());
  child<QWidget>("book")->setFocus(Qt::TabFocusReason);
  auto reached = [&] {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == last || last->isAncestorOf(focus));
  };
  for (int presses = 0; presses < 10 && !reached(); ++presses)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(reached());
  const QRect shown(last->mapTo(window.get(), QPoint(0, 0)), last->size());
  EXPECT_TRUE(window->rect().contains(shown));
}

TEST_F(SettingsTest, ChoosingALanguageStoresItAndRebuildsTheWindowInIt) {
  auto* dropdown = content()->findChild<tessary::LanguageDropdown*>();
  EXPECT_EQ(dropdown->currentName(), L("Sistema"));
  EXPECT_EQ(checkedMenuEntries(), QStringList{L("Sistema")});

  QWidget* before = content();
  chooseLanguage(QString::fromUtf8("Deutsch"));
  EXPECT_EQ(stored("app.languageOverride").toString(), "de");
  EXPECT_NE(content(), before);
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Einstellungen"));
  EXPECT_EQ(content()->findChild<tessary::LanguageDropdown*>()->currentName(), "Deutsch");
  EXPECT_EQ(checkedMenuEntries(), QStringList{"Deutsch"});
  bool german = false;
  for (auto* label : content()->findChildren<QLabel*>())
    german |= label->text() == QString::fromUtf8("Sprache");
  EXPECT_TRUE(german);

  // The entry already checked: nothing written, nothing rebuilt.
  QWidget* german_content = content();
  chooseLanguage("Deutsch");
  EXPECT_EQ(content(), german_content);

  // Arabic lays the window out from right to left; the system entry removes the key.
  chooseLanguage(QString::fromUtf8("العربية"));
  EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
  chooseLanguage(L("Sistema"));
  EXPECT_FALSE(stored("app.languageOverride").isValid());
  EXPECT_EQ(window->layoutDirection(), prefs->effectiveLayoutDirection());
  EXPECT_EQ(content()->findChild<tessary::LanguageDropdown*>()->currentName(), L("Sistema"));
}

// The window made anew in another language keeps the focus on the control it was on.
TEST_F(SettingsTest, ANewLanguageKeepsTheFocusOnTheSameControl) {
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* appearance = content()->findChild<tessary::SegmentedChoice*>("appearance");
  ASSERT_TRUE(appearance);
  appearance->segment(2)->setFocus(Qt::TabFocusReason);
  prefs->setLanguageOverride(QStringLiteral("de"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* again = content()->findChild<tessary::SegmentedChoice*>("appearance");
  ASSERT_TRUE(again);
  EXPECT_NE(again, appearance);
  EXPECT_EQ(QApplication::focusWidget(), again->segment(2));
  prefs->setLanguageOverride(std::nullopt);
}

// Choosing dark by keyboard recolours the window in place: the focus stays on the segment that
// was pressed, so that the next key goes on from there, and no control tells a screen reader
// its name again.
TEST_F(SettingsTest, ChoosingDarkKeepsTheFocusAndTellsNoNameAgain) {
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* appearance = content()->findChild<tessary::SegmentedChoice*>("appearance");
  ASSERT_TRUE(appearance);
  appearance->segment(2)->setFocus(Qt::TabFocusReason);
  static int namesTold = 0;
  namesTold = 0;
  QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged) ++namesTold;
  });
  QTest::keyClick(appearance->segment(2), Qt::Key_Space);
  EXPECT_EQ(prefs->appearanceMode(), AppPreferences::AppearanceMode::dark);
  // What the theme does for the new mode, which the shared preferences hold in the program.
  // (The application's palette reaches widgets only from a running event loop; the window's own
  // palette takes the same way down to them.)
  AppPreferences::shared().setAppearanceMode(AppPreferences::AppearanceMode::dark);
  window->setPalette(
      tessary::Theme::paletteFor({tessary::Appearance::dark, tessary::Contrast::standard}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QAccessible::installUpdateHandler(nullptr);
  EXPECT_EQ(namesTold, 0);
  EXPECT_EQ(content()->findChild<tessary::SegmentedChoice*>("appearance"), appearance);
  EXPECT_EQ(QApplication::focusWidget(), appearance->segment(2));
  EXPECT_EQ(appearance->selected(), 2);
  // The notes take the dark scheme's colour.
  for (QLabel* note : content()->findChildren<QLabel*>("note"))
    EXPECT_EQ(note->palette().color(QPalette::WindowText),
              tessary::TYColor::color(tessary::TYColor::Token::textSubtle));
  AppPreferences::shared().setAppearanceMode(AppPreferences::AppearanceMode::system);
}

// Like the other windows beside the documents, it has a Close button, reached last by Tab.
TEST_F(SettingsTest, TheCloseButtonClosesTheWindow) {
  auto* close = window->findChild<QPushButton*>("close");
  ASSERT_TRUE(close);
  EXPECT_EQ(close->text(), L("Cerrar"));
  EXPECT_TRUE(close->isVisible());
  EXPECT_FALSE(content()->isAncestorOf(close)) << "it stays in view when the column scrolls";
  EXPECT_TRUE(window->rect().contains(QRect(close->mapTo(window.get(), QPoint()), close->size())));
  click(close);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(SettingsTest, AStoredLanguageOutsideTheTableShowsTheSystemEntryWithNothingChecked) {
  prefs->setLanguageOverride(QStringLiteral("xx"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(content()->findChild<tessary::LanguageDropdown*>()->currentName(), L("Sistema"));
  EXPECT_TRUE(checkedMenuEntries().isEmpty());
  EXPECT_EQ(stored("app.languageOverride").toString(), "xx");
}

TEST_F(SettingsTest, TheUpdatesSectionShowsOnlyWhileTheUpdaterIsActive) {
  EXPECT_EQ(content()->findChild<QWidget*>("updatesSection"), nullptr);
  struct Checker : tessary::UpdateChecker {
    void start(std::function<void(bool)> report) override { report(true); }
    bool automaticChecks() const override { return false; }
    void setAutomaticChecks(bool) override {}
    void checkForUpdates() override {}
  };
  updates.start("key", [](const QString&) { return std::make_unique<Checker>(); });
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* section = content()->findChild<QWidget*>("updatesSection");
  ASSERT_NE(section, nullptr);
  EXPECT_TRUE(section->isVisible());
  EXPECT_TRUE(section->findChild<QWidget*>("checkNow")->isEnabled());
}

}  // namespace
