// The widgets every tool screen is built from, and the pieces option forms share.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "Icons.h"
#include "Localization/L10n.h"
#include "Platform/Announcer.h"
#include "Platform/Background.h"
#include "Theme.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"
#include "app/gui_application.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

using tessary::ColorToken;
using tessary::DocumentModel;
using tessary::FileDropZone;
using tessary::L10n;
using tessary::PrimaryActionButton;
using tessary::ResultBanner;
using tessary::SelectedFileRow;
using tessary::ToolID;
using tessary::ToolRunState;
using tessary::TYColor;
using tessary::platform::Announcer;

// Every announcement made while it lives.
struct Announcements {
  // The observer captures this, so the object has to stay where it was made. The destructor clears
  // the observer, or a later announcement would append to a list that is gone.
  Announcements() {
    Announcer::setObserver([this](const Announcer::Announcement& a) { heard.append(a); });
  }
  ~Announcements() { Announcer::setObserver({}); }
  QList<Announcer::Announcement> heard;
};

// Makes sure the application object exists before a widget is built, and fixes the language to
// Spanish so that texts don't depend on the machine.
class ChromeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    guiApplication();
    L10n::shared().setLanguageOverride(QStringLiteral("es"));
  }
  // The override lives in a shared object, so it would leak into later tests of the same process.
  void TearDown() override { L10n::shared().setLanguageOverride(std::nullopt); }
};

// Symbols the widgets and the panel draw by name: each must come out as a drawing.
TEST_F(ChromeTest, EverySymbolTheWidgetsDrawHasInk) {
  for (const char* symbol :
       {"sidebar.trailing", "magnifyingglass", "xmark.circle.fill", "chevron.forward",
        "checkmark.circle.fill", "exclamationmark.triangle.fill", "info.circle.fill",
        "arrow.up.doc", "doc.text", "xmark", "cpu"}) {
    const QImage image = tessary::TYIcon::pixmap(symbol, 24, Qt::black).toImage();
    // Counts the pixels that are not fully transparent. A name without a drawing would leave none,
    // and the limit of 20 also rules out a few stray dots.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
    }
    EXPECT_GT(inked, 20) << symbol;
  }
}

TEST_F(ChromeTest, TintedTextTakesTheNewSchemeWhenThePaletteIsReplaced) {
  using tessary::AppPreferences;
  AppPreferences& preferences = AppPreferences::shared();
  // The mode and the palette belong to the whole application and are put back at the end. The
  // checks in between are EXPECTs, which carry on after a failure, so the restoring lines are
  // still reached.
  const auto mode = preferences.appearanceMode();
  const QPalette palette = QApplication::palette();
  preferences.setAppearanceMode(AppPreferences::AppearanceMode::light);
  QWidget window;
  QLabel* label = tessary::makeLabel("texto", QFont(), tessary::ColorToken::textMuted, &window);
  window.show();
  const tessary::ColorScheme light{tessary::Appearance::light, tessary::Contrast::standard};
  const tessary::ColorScheme dark{tessary::Appearance::dark, tessary::Contrast::standard};
  EXPECT_EQ(label->palette().color(QPalette::WindowText),
            tessary::TYColor::resolve(tessary::ColorToken::textMuted, light));

  preferences.setAppearanceMode(AppPreferences::AppearanceMode::dark);
  // The mode is switched before the palette is replaced, so a label that looks its colour up again
  // on the palette change finds the dark scheme. processEvents lets anything posted by the change
  // arrive before the checks.
  QApplication::setPalette(tessary::Theme::paletteFor(dark));
  QCoreApplication::processEvents();
  EXPECT_EQ(label->palette().color(QPalette::WindowText),
            tessary::TYColor::resolve(tessary::ColorToken::textMuted, dark));
  // The rest of its palette is the new one too.
  EXPECT_EQ(label->palette().color(QPalette::Window),
            tessary::Theme::paletteFor(dark).color(QPalette::Window));

  preferences.setAppearanceMode(mode);
  QApplication::setPalette(palette);
}

TEST_F(ChromeTest, PrimaryButtonReactsOnlyWhenAllowedAndFadesOnlyForTheCaller) {
  struct Case {
    bool disabled;
    ToolRunState state;
    bool spinner;
    const char* title;
    qreal opacity;
    bool reacts;
  };
  // Three rules are crossed here. The fade to 0.4 follows the caller's flag alone, the spinner and
  // the title follow the run's state, and a press counts when the caller allows it and no run is
  // under way. So the second row is fully opaque yet doesn't react, and a finished run, good or
  // bad, can be started again.
  const Case cases[] = {
      {false, ToolRunState::idle(), false, "Girar", 1.0, true},
      {false, ToolRunState::processing(), true, "Girando…", 1.0, false},
      {true, ToolRunState::processing(), true, "Girando…", 0.4, false},
      {true, ToolRunState::idle(), false, "Girar", 0.4, false},
      {false, ToolRunState::success("hecho"), false, "Girar", 1.0, true},
      {false, ToolRunState::failure("mal"), false, "Girar", 1.0, true},
  };
  for (const Case& c : cases) {
    QWidget window;
    auto* button = new PrimaryActionButton("Girar", QString::fromUtf8("Girando…"), &window);
    button->resize(240, 44);
    window.show();
    int runs = 0;
    // Counts runs from both the mouse and the keyboard.
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++runs; });
    button->setDisabledByCaller(c.disabled);
    button->setState(c.state);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // Enter presses it as a click does, under the same conditions.
    QTest::keyClick(button, Qt::Key_Return);
    const std::string where = std::string(c.title) + (c.disabled ? " disabled" : "");
    EXPECT_EQ(button->isShowingSpinner(), c.spinner) << where;
    EXPECT_EQ(button->shownTitle(), QString::fromUtf8(c.title)) << where;
    EXPECT_EQ(button->fillOpacity(), c.opacity) << where;
    // Two means that the click and the Return key both got through, zero that neither did. One
    // would mean that they follow different conditions.
    EXPECT_EQ(runs, c.reacts ? 2 : 0) << where;
  }
}

TEST_F(ChromeTest, ADisabledPrimaryButtonInTheDarkSchemeIsGreyNotAFadedGreen) {
  using Mode = tessary::AppPreferences::AppearanceMode;
  tessary::AppPreferences& preferences = tessary::AppPreferences::shared();
  // Whether any pixel of the picture is (nearly) `colour`.
  auto shows = [](const QImage& picture, const QColor& colour) {
    // The differences of the three channels are added up and must stay below 24. For a colour of
    // (100, 100, 100), a pixel of (107, 107, 107) differs by 21 and matches, while (108, 108, 108)
    // differs by 24 and does not. The tolerance is needed because glyph edges are blended with the
    // fill.
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QColor pixel = picture.pixelColor(x, y);
        if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                std::abs(pixel.blue() - colour.blue()) <
            24)
          return true;
      }
    return false;
  };
  struct Case {
    Mode mode;
    bool disabled;
    ColorToken title;
  };
  // Only the dark, disabled button changes its title colour; in the light scheme the title keeps
  // primaryForeground even when disabled.
  const Case cases[] = {
      {Mode::dark, false, ColorToken::primaryForeground},
      {Mode::dark, true, ColorToken::textSubtle},
      {Mode::light, false, ColorToken::primaryForeground},
      {Mode::light, true, ColorToken::primaryForeground},
  };
  for (const Case& c : cases) {
    preferences.setAppearanceMode(c.mode);
    QWidget window;
    auto* button = new PrimaryActionButton("Girar", QString::fromUtf8("Girando…"), &window);
    button->resize(240, 44);
    window.show();
    button->setDisabledByCaller(c.disabled);
    const QImage picture = button->grab().toImage();
    const std::string where =
        std::string(c.mode == Mode::dark ? "dark" : "light") + (c.disabled ? " disabled" : "");
    EXPECT_TRUE(shows(picture, TYColor::color(c.title))) << where;
    if (c.mode == Mode::dark && c.disabled) {
      EXPECT_FALSE(shows(picture, TYColor::color(ColorToken::primaryForeground))) << where;
      // No green at all, faded or not: the fill is the neutral surface.
      QColor faded = TYColor::color(ColorToken::primaryInk);
      const QColor behind = TYColor::color(ColorToken::pageBackground);
      faded = QColor::fromRgbF(0.4 * faded.redF() + 0.6 * behind.redF(),
                               0.4 * faded.greenF() + 0.6 * behind.greenF(),
                               0.4 * faded.blueF() + 0.6 * behind.blueF());
      EXPECT_FALSE(shows(picture, faded)) << where;
      EXPECT_FALSE(shows(picture, TYColor::color(ColorToken::primaryInk))) << where;
      EXPECT_TRUE(shows(picture, TYColor::color(ColorToken::surface2))) << where;
    }
  }
  preferences.setAppearanceMode(Mode::light);
}

TEST_F(ChromeTest, PrivacyBadgeKeepsOneLineWhereItFitsAndWrapsWhereItDoesNot) {
  for (const char* language : {"es", "de", "ar"}) {
    tessary::L10n::shared().setLanguageOverride(QString::fromLatin1(language));
    // The widest column must hold the statement on one line in each language. The narrower two may
    // wrap it, but must not cut it or let the badge grow past the column.
    for (const int width : {600, 250, 200}) {
      const std::string where = std::string(language) + " " + std::to_string(width);
      QWidget column;
      // The test sets the direction itself, so the Arabic badge is measured in a right-to-left
      // column.
      column.setLayoutDirection(QString::fromLatin1(language) == "ar" ? Qt::RightToLeft
                                                                      : Qt::LeftToRight);
      auto* layout = new QVBoxLayout(&column);
      layout->setContentsMargins(0, 0, 0, 0);
      auto* badge = new tessary::PrivacyBadge;
      // With an alignment the layout gives the badge its own preferred width instead of stretching
      // it over the column.
      layout->addWidget(badge, 0, Qt::AlignLeading);
      layout->addStretch(1);
      column.resize(width, 300);
      column.show();
      // Posted layout requests are delivered now, so the sizes read below are the settled ones.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      auto* statement = badge->findChild<QLabel*>();
      ASSERT_TRUE(statement);
      const QFontMetrics metrics(statement->font());
      // Integer division drops what is left over: a height of 34 with a line spacing of 16 counts
      // as 2 lines.
      const int lines = statement->height() / metrics.lineSpacing();
      EXPECT_LE(badge->width(), width) << where;
      // Never cut: the whole statement is there, on one line when there is room for it.
      EXPECT_GE(statement->height(), statement->heightForWidth(statement->width())) << where;
      if (width == 600) {
        EXPECT_EQ(lines, 1) << where;
      }
      // The lines together must offer at least the width of the unwrapped text. A statement 380
      // pixels long in a label 200 wide needs two lines, since 200 is too little and 400 is
      // enough.
      EXPECT_GE(statement->width() * lines, metrics.horizontalAdvance(statement->text())) << where;
    }
  }
  tessary::L10n::shared().setLanguageOverride(std::nullopt);
}

// A long label wraps within the form's width instead of widening the form past the panel.
TEST_F(ChromeTest, CheckboxLabelWrapsWhereTheRowIsNarrowerThanIt) {
  const QString label = QStringLiteral("Auch die Auflösung von Fotos verringern, bitte");
  for (const int width : {600, 180}) {
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new tessary::CheckboxRow(label);
    layout->addWidget(box);
    layout->addStretch(1);
    column.resize(width, 300);
    column.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QFontMetrics metrics(box->font());
    // The minimum must stay within 180 at both widths. A minimum as wide as the unwrapped label
    // would push the form past a narrow panel.
    EXPECT_LE(column.minimumSizeHint().width(), 180);
    EXPECT_LE(box->width(), width);
    // Four pixels of the height are not text. With a font height of 17, a box of 21 gives 1 line
    // and a box of 38 gives 2.
    const int lines = (box->height() - 4) / metrics.height();
    // Checks both directions at once: the label wraps at 180 and stays on one line at 600.
    EXPECT_EQ(lines > 1, width == 180) << width;
    EXPECT_GE(box->height(), box->heightForWidth(box->width())) << "every line has its room";
  }
}

TEST_F(ChromeTest, PrimaryButtonGetsTheFocusBackWhenItsRunEndsUnlessTheUserMovedIt) {
  for (bool userMoves : {false, true}) {
    SCOPED_TRACE(userMoves ? "the user moved the focus" : "the focus was left alone");
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* field = new QLineEdit;
    auto* button = new PrimaryActionButton("Girar", QString::fromUtf8("Girando…"));
    auto* after = new QLineEdit;  // where Qt hands the focus on to
    column->addWidget(field);
    column->addWidget(button);
    column->addWidget(after);
    window.show();
    window.activateWindow();
    // A widget reports focus only while its window is active, so the focus checks have to wait for
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());

    // The button can't keep the focus during a run, and the focus goes elsewhere without the user
    // asking. The button has to tell that move from one the user makes, because it may take the
    // focus back only after the first kind.
    button->setState(ToolRunState::processing());
    EXPECT_FALSE(button->hasFocus());
    // The user's own choice, made while the run is still going, must survive its end.
    if (userMoves) field->setFocus();
    button->setState(ToolRunState::success("hecho"));
    EXPECT_EQ(button->hasFocus(), !userMoves) << "a key press after the run lands on the button";
    EXPECT_EQ(field->hasFocus(), userMoves);
  }
}

TEST_F(ChromeTest, AStepperButtonAtItsEndKeepsTheFocusInTheStepper) {
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  // The range is 0 to 2 and the value starts at 1, so a single press reaches either end.
  auto* stepper =
      new tessary::Stepper(0, 2, 1, 1, [](int value) { return QString::number(value); });
  auto* run = new PrimaryActionButton("Girar", QString::fromUtf8("Girando…"));
  column->addWidget(stepper);
  column->addWidget(run);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  int runs = 0;
  // Shows whether a key press slipped out of the stepper to the button that follows it.
  QObject::connect(run, &QAbstractButton::clicked, [&] { ++runs; });

  stepper->plusButton()->setFocus();
  // Keys go to whichever widget has the focus, as a user's would, so a misplaced focus shows up in
  // the values below. This press takes 1 to 2, the upper end, where plus has no more to do and
  // hands the focus to minus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(stepper->value(), 2);
  EXPECT_TRUE(stepper->minusButton()->hasFocus());
  // Space again steps back down rather than pressing the run button after the stepper.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(stepper->value(), 1);
  // Had the focus moved on to the next widget in the column, the second Space would have started a
  // run.
  EXPECT_EQ(runs, 0);
  // The arrow keys step from a button as from the stepper, and leave the focus where it is.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(stepper->value(), 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  // Right took 1 to 2, and two presses of Down bring it through 1 to 0, the lower end.
  EXPECT_EQ(stepper->value(), 0);
  // At 0 it is minus that has reached its end. Either button may hold the focus, as long as it has
  // not left the stepper.
  EXPECT_TRUE(stepper->minusButton()->hasFocus() || stepper->plusButton()->hasFocus());
}

TEST_F(ChromeTest, PrimaryButtonGrowsWithTheDesktopTextSize) {
  const QFont usual = QApplication::font();
  QFont ten = usual;
  ten.setPointSizeF(10);
  QApplication::setFont(ten);
  // A button takes its sizes from the application font in force when it is built. This one is made
  // at 10 points and the next at 15, so each must be constructed right after its setFont call.
  PrimaryActionButton normal("a", "b");
  QFont fifteen = usual;
  fifteen.setPointSizeF(15);
  QApplication::setFont(fifteen);
  PrimaryActionButton large("a", "b");
  // Put back before the checks, so the usual font returns even if one fails. The buttons keep the
  // sizes they were built with.
  QApplication::setFont(usual);
  EXPECT_DOUBLE_EQ(normal.fontSize(), 14);
  EXPECT_EQ(normal.minHeight(), 44);
  // Text and height grow by the same factor as the font: 15 / 10 = 1.5, so 14 becomes 21 and 44
  // becomes 66.
  EXPECT_DOUBLE_EQ(large.fontSize(), 21);
  EXPECT_EQ(large.minHeight(), 66);
  EXPECT_GE(large.sizeHint().height(), 66);
}

TEST_F(ChromeTest, ResultBannerShowsEachOutcomeAndAnnouncesOnlyChanges) {
  // Listens before the banner exists, so an announcement made by its constructor would be caught
  // too.
  Announcements announcements;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // Made holding a result: that result is not news.
  auto* banner = new ResultBanner(ToolRunState::success("antes"), &window);
  layout->addWidget(banner);
  window.show();
  EXPECT_TRUE(banner->isVisible());
  EXPECT_TRUE(announcements.heard.isEmpty());

  struct Step {
    ToolRunState state;
    bool visible;
    const char* symbol;
    int priority;  // 0: nothing announced
  };
  // Processing and idle hide the banner and say nothing. A failure is announced at priority 90, a
  // success at 50. The run between the two equal successes is what makes the second one news.
  const Step steps[] = {
      {ToolRunState::processing(), false, nullptr, 0},
      {ToolRunState::failure("No se pudo"), true, "exclamationmark.triangle.fill", 90},
      {ToolRunState::idle(), false, nullptr, 0},
      {ToolRunState::success(QString::fromUtf8("Rotación aplicada.")), true,
       "checkmark.circle.fill", 50},
      // The same text again after a run: announced again.
      {ToolRunState::processing(), false, nullptr, 0},
      {ToolRunState::success(QString::fromUtf8("Rotación aplicada.")), true,
       "checkmark.circle.fill", 50},
  };
  // Counts the announcements due so far. The failure and the two successes bring it to 3 by the
  // end of the loop.
  int expected = 0;
  for (const Step& step : steps) {
    banner->setState(step.state);
    EXPECT_EQ(banner->isVisible(), step.visible) << step.state.text().toStdString();
    if (step.visible) {
      EXPECT_EQ(banner->symbolView()->symbol(), QString::fromLatin1(step.symbol));
      EXPECT_EQ(banner->textLabel()->text(), step.state.text());
    }
    if (step.priority) {
      ++expected;
      // An ASSERT, because last() must not be called on an empty list.
      ASSERT_EQ(announcements.heard.size(), expected);
      EXPECT_EQ(announcements.heard.last().text, step.state.text());
      EXPECT_EQ(announcements.heard.last().priority, step.priority);
    }
    // Checked after silent steps as well, so an announcement too many is caught at the step that
    // made it.
    EXPECT_EQ(announcements.heard.size(), expected);
  }
  // The same state twice is no change.
  banner->setState(steps[5].state);
  // steps[5] is the state the loop ended with, so setting it again leaves the count at 3.
  EXPECT_EQ(announcements.heard.size(), expected);

  // A success without text: the icon alone, and nothing to say.
  banner->setState(ToolRunState::success({}));
  EXPECT_TRUE(banner->isVisible());
  EXPECT_TRUE(banner->symbolView()->isVisible());
  EXPECT_FALSE(banner->textLabel()->isVisible());
  EXPECT_EQ(announcements.heard.size(), expected);
  EXPECT_EQ(banner->sizeHint().height() > 0, true);
}

// A form makes its banner before its layout: the status the document holds then (a save, an
// earlier run) shows once the banner has its place, and a later run's outcome shows as well.
TEST_F(ChromeTest, ABannerMadeBeforeItsFormShowsTheDocumentsStatus) {
  Announcements announcements;
  DocumentModel doc;
  // Set before the banner is made, so the banner has to read the status when it starts to follow,
  // not just wait for a change.
  doc.setStatusMessage(ToolRunState::success("Guardado"));
  auto* banner = new ResultBanner;
  // The banner has no parent yet, and a parentless widget that shows itself becomes a window of
  // its own. Its visibility therefore has to wait until it sits in the form.
  banner->follow(&doc);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(banner);
  window.show();
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->textLabel()->text(), QStringLiteral("Guardado"));
  // The status was there before the banner followed the document, so it is shown but not
  // announced.
  EXPECT_TRUE(announcements.heard.isEmpty());

  auto* idleFirst = new ResultBanner;
  idleFirst->follow(&doc);
  // The status changes after the second banner began to follow but before it has a place. Once
  // placed, it must go by the idle state and not by the success it saw first.
  doc.setStatusMessage(ToolRunState::idle());
  layout->addWidget(idleFirst);
  EXPECT_FALSE(idleFirst->isVisible());
  // Both banners follow the same document, so one change of status has to bring up both, including
  // the one that was hidden.
  doc.setStatusMessage(ToolRunState::failure("No se pudo"));
  EXPECT_TRUE(idleFirst->isVisible());
  EXPECT_TRUE(banner->isVisible());
}

TEST_F(ChromeTest, AnnouncementsGoToTheKeyWindowElseTheApplication) {
  Announcements announcements;
  // An empty text is dropped before it reaches the observer, even when marked as urgent.
  Announcer::announce("", true);
  EXPECT_TRUE(announcements.heard.isEmpty());
  // No window is active at this point, so the application object is the target. The false flag
  // gives priority 50; true, used further down, gives 90.
  Announcer::announce("sin ventana", false);
  ASSERT_EQ(announcements.heard.size(), 1);
  EXPECT_EQ(announcements.heard[0].target, qApp);
  EXPECT_EQ(announcements.heard[0].priority, 50);

  QWidget window;
  window.show();
  // Makes the window the active one directly, without waiting for the window system.
  QApplication::setActiveWindow(&window);
  Announcer::announce("con ventana", true);
  ASSERT_EQ(announcements.heard.size(), 2);
  EXPECT_EQ(announcements.heard[1].target, &window);
  EXPECT_EQ(announcements.heard[1].priority, 90);
  // Screen readers hear it as the name of an element of that window.
  auto* element = window.findChild<QWidget*>("tessary-announcer");
  // An ASSERT, because the element is dereferenced next. It is found by object name among the
  // window's children.
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->accessibleName(), "con ventana");
}

// Runs in English, since the tests compare literal English texts, and uses the model fixture's
// write and folder for real files on disk.
class FileWidgetsTest : public doctest::EnglishModelTest {
 protected:
};

TEST_F(FileWidgetsTest, FileRowShowsPositionSizeAndRemoveAndSurvivesAVanishedFile) {
  // Exactly 2500 bytes, so that the size shown can be worked out below.
  const QString path = write("a very long name of a report that will not fit on one line.pdf",
                             std::string(2500, 'x'));
  int removed = 0;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // The two rows cover both ends of the options: one has a position and a remove action, the other
  // has neither and must leave out the badge and the button.
  auto* full = new SelectedFileRow(
      path, 0, [&] { ++removed; }, &window);
  auto* bare = new SelectedFileRow(path, std::nullopt, {}, &window);
  layout->addWidget(full);
  layout->addWidget(bare);
  window.resize(260, 120);
  window.show();

  auto* badge = full->findChild<QWidget*>("positionBadge");
  ASSERT_NE(badge, nullptr);
  // Positions are counted from 0 in code and from 1 on screen, so 0 reads as "1".
  EXPECT_EQ(badge->accessibleName(), "1");
  EXPECT_EQ(bare->findChild<QWidget*>("positionBadge"), nullptr);
  EXPECT_EQ(bare->removeButton(), nullptr);
  EXPECT_EQ(SelectedFileRow::humanSize(path),
            QLocale(QLocale::English).formattedDataSize(2500, 1, QLocale::DataSizeSIFormat));
  // SI units divide by 1000, so 2500 bytes are 2.5 kB with one decimal. The literal also fixes the
  // wording, which the comparison with QLocale alone would not.
  EXPECT_EQ(SelectedFileRow::humanSize(path), "2.5 kB");

  ASSERT_NE(full->removeButton(), nullptr);
  const QString name = QFileInfo(path).fileName();
  // The file's name is part of the button's accessible name, so a screen reader can tell the
  // remove buttons of several rows apart.
  EXPECT_EQ(full->removeButton()->accessibleName(), tessary::L("file.removeNamed", name));
  EXPECT_TRUE(full->removeButton()->accessibleName().contains(name));
  QTest::mouseClick(full->removeButton(), Qt::LeftButton);
  EXPECT_EQ(removed, 1);
  // One line: the long name is shortened, not wrapped.
  auto* nameText = full->findChild<QWidget*>("fileName");
  ASSERT_NE(nameText, nullptr);
  // Exactly one line of the font, although the window is just 260 wide.
  EXPECT_EQ(nameText->height(), nameText->fontMetrics().height());

  QFile::remove(path);
  // A file that is gone counts as 0 bytes instead of being an error.
  EXPECT_EQ(SelectedFileRow::humanSize(path),
            QLocale(QLocale::English).formattedDataSize(0, 1, QLocale::DataSizeSIFormat));
  full->repaint();  // reads the size again, and copes
}

TEST_F(FileWidgetsTest, DropZoneRunsItsActionOncePerClickAnywhereAndTakesNoDrops) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* zone = new FileDropZone("Choose a PDF", "or click", "Browse", &window);
  layout->addWidget(zone);
  window.resize(400, 320);
  window.show();
  int clicks = 0;
  QObject::connect(zone, &QAbstractButton::clicked, [&] { ++clicks; });
  EXPECT_FALSE(zone->acceptDrops());
  EXPECT_GE(zone->height(), 180 + 48);
  // A point near the corner, away from the texts, must work as well as the pill does.
  QTest::mouseClick(zone, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
  // The pill is drawn inside the one button: a click on it is the same click.
  QLabel* pill = nullptr;
  // The pill has no accessor, so it is picked out by its text among the zone's labels.
  for (QLabel* label : zone->findChildren<QLabel*>()) {
    if (label->text() == "Browse") pill = label;
  }
  ASSERT_NE(pill, nullptr);
  // The click is sent to the zone itself, so the pill's centre is first converted to the zone's
  // coordinates.
  QTest::mouseClick(zone, Qt::LeftButton, {}, pill->mapTo(zone, pill->rect().center()));
  EXPECT_EQ(clicks, 2);
}

// A right-to-left window reads the zone's texts right to left, also one that begins in Latin.
TEST_F(FileWidgetsTest, DropZoneTextsReadInTheWindowsDirection) {
  QWidget window;
  window.setLayoutDirection(Qt::RightToLeft);
  // Starts with Latin letters on purpose: a text's direction is taken from its first strongly
  // directional character, so left alone this one would read left to right.
  const QString subtitle = QStringLiteral("PNG أو JPEG");
  auto* zone =
      new FileDropZone(QStringLiteral("اختر صورة"), subtitle, QStringLiteral("اختر"), &window);
  QStringList texts;
  for (QLabel* label : zone->findChildren<QLabel*>()) {
    if (label->text().contains(QStringLiteral("PNG"))) {
      EXPECT_TRUE(label->text().isRightToLeft());
      // U+200F, the right-to-left mark, is invisible but sets the direction. With it removed the
      // label must equal the subtitle, so the mark is all that was added. text() returns a copy,
      // so the label itself is not changed.
      EXPECT_EQ(label->text().remove(QChar(0x200F)), subtitle);
      texts << label->text();
    }
  }
  // Makes sure the loop really met the subtitle, and just once; without a match its checks would
  // pass unseen.
  EXPECT_EQ(texts.size(), 1);
  EXPECT_EQ(zone->accessibleDescription(), subtitle) << "screen readers get the text as it is";
}

TEST_F(FileWidgetsTest, ScopeNoteFollowsTheSelection) {
  DocumentModel doc;
  open(doc, write("doc.pdf", fixture::pages_pdf(4)));
  // The note is never told to refresh: the checks below hold only if it follows the document's
  // selection by itself.
  tessary::SelectionScopeNote note(&doc);
  EXPECT_EQ(note.text(), tessary::L("Se aplicará a todas las páginas."));
  EXPECT_EQ(note.text(), "Applies to all pages.");
  doc.setSelection({2});
  // Page indexes start at 0, so {2} is the third page. One page takes the singular text and three
  // take the plural.
  EXPECT_EQ(note.text(), "Applies to 1 selected page.");
  doc.setSelection({0, 1, 3});
  EXPECT_EQ(note.text(), "Applies to 3 selected pages.");
  // An empty selection means the whole document, not no pages.
  doc.setSelection({});
  EXPECT_EQ(note.text(), "Applies to all pages.");
}

TEST_F(FileWidgetsTest, FilesAreReadInTheBackgroundInOrderAndUnreadableOnesAreNamed) {
  const QString first = write("one.bin", "first");
  const QString third = write("three.bin", "third");
  // Never written, so it can't be opened. The folder passed along with it exists but is no file,
  // which covers a second way to fail.
  const QString missing = folder.filePath("gone.bin");
  std::optional<tessary::FilesRead> result;
  bool onMain = false;
  // The callback writes to locals by reference, so the work has to be drained before the test
  // ends.
  tessary::readFilesInBackground({first, missing, folder.path(), third}, [&](auto files) {
    onMain = QThread::currentThread() == qApp->thread();
    result = std::move(files);
  });
  EXPECT_FALSE(result);  // returns at once
  // Waits for the background read and for its callback, which until now must not have run.
  tessary::platform::Background::drainForTests();
  ASSERT_TRUE(result);
  EXPECT_TRUE(onMain);
  // The failed paths leave no gap: the readable files move up and keep the order in which they
  // were asked for.
  ASSERT_EQ(result->files.size(), 2);
  EXPECT_EQ(result->files[0].path, first);
  EXPECT_EQ(result->files[0].data, "first");
  EXPECT_EQ(result->files[1].path, third);
  EXPECT_EQ(result->files[1].data, "third");
  // Unreadable paths are listed in the order of the request too, the missing file before the
  // folder.
  EXPECT_EQ(result->unreadable, QStringList({missing, folder.path()}));

  std::optional<tessary::FilesRead> none;
  // With nothing to read the callback still comes, and still not before the call returns, so a
  // caller needs no special case.
  tessary::readFilesInBackground({}, [&](auto files) { none = std::move(files); });
  EXPECT_FALSE(none);
  tessary::platform::Background::drainForTests();
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->files.isEmpty());
  EXPECT_TRUE(none->unreadable.isEmpty());
}

TEST_F(ChromeTest, FormPiecesKeepTheirShape) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* field = new tessary::InlineLabeledField("llx", "50", &window);
  auto* wide = new tessary::InlineLabeledField("a much longer label", "", &window);
  auto* shortBox = new tessary::ToolWarningBox("Nota.", false, &window);
  auto* longBox = new tessary::ToolWarningBox(
      QString("Una advertencia larga que no cabe en una sola línea del panel. ").repeated(4), true,
      &window);
  for (QWidget* widget : std::initializer_list<QWidget*>{field, wide, shortBox, longBox})
    layout->addWidget(widget);
  layout->addStretch(1);
  window.resize(280, 400);
  window.show();

  // The label's width is 28 whatever its text, so fields placed under one another line up.
  EXPECT_EQ(field->label()->width(), 28);
  EXPECT_EQ(wide->label()->width(), 28);
  EXPECT_EQ(field->field()->accessibleName(), "llx");
  QSignalSpy changes(field, &tessary::InlineLabeledField::textChanged);
  // With the old "50" selected, the first key replaces it. The text goes from "50" to "7" to "75",
  // which makes the two changes counted below.
  field->field()->selectAll();
  QTest::keyClicks(field->field(), "75");
  EXPECT_EQ(field->text(), "75");
  EXPECT_EQ(changes.count(), 2);

  // Both boxes span the width; the long one wraps and grows.
  EXPECT_EQ(shortBox->width(), longBox->width());
  // The sentence is repeated four times, enough at this width to need several lines, so a box that
  // failed to grow would be caught.
  EXPECT_GT(longBox->height(), 2 * shortBox->height());
  EXPECT_TRUE(longBox->isSevere());
  // The box is as tall as its text plus 20 pixels, so no line of the text is cut off.
  EXPECT_EQ(longBox->textLabel()->height() + 20, longBox->height());

  // The frame's caption is the tool's subtitle, as the tool's header shows it.
  tessary::ToolOptionsContainer frame(ToolID::compress, new QWidget);
  tessary::ToolHeader header(ToolID::compress);
  // Both texts are compared with each other and then with the localized string, so the two widgets
  // can't drift apart unnoticed.
  EXPECT_EQ(frame.caption()->text(), header.subtitleLabel()->text());
  EXPECT_EQ(frame.caption()->text(), tessary::L("tool.compress.subtitle"));
  EXPECT_EQ(header.titleLabel()->text(), tessary::L("tool.compress.title"));
}

}  // namespace
