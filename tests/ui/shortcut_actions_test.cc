// The window-less actions: their names and angles, and the command run as another program runs
// it, its result judged by outside readers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <limits>

#include "Localization/L10n.h"
#include "Services/ServiceOutput.h"
#include "Shell/ShortcutActions.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace doctest {
namespace {

using namespace tessary::actions;

// Covers the two pure helpers directly, without starting the command.
TEST(ShortcutActions, NamesLoseOnlyTheLastExtensionAndAnglesAreMultiplesOfNinety) {
  struct Name {
    const char* input;
    const char* output;
  };
  // Only ".pdf" goes from "Report.final.pdf", so ".final" stays. The leading dot of ".hidden"
  // starts a name, not an extension, and an upper-case extension comes back in lower case.
  for (const Name& c : {Name{"Report.final.pdf", "Report.final-x.pdf"}, Name{"scan", "scan-x.pdf"},
                        Name{"SCAN.PDF", "SCAN-x.pdf"}, Name{".hidden", ".hidden-x.pdf"}})
    EXPECT_EQ(outputName(QString::fromUtf8(c.input), QStringLiteral("-x")), c.output) << c.input;

  struct Angle {
    qlonglong degrees;
    std::optional<int32_t> angle;
  };
  // Whole turns drop out and the sign stays: 450 - 360 = 90, and -630 + 360 = -270. The largest
  // qlonglong is no multiple of 90 and does not fit the int32_t result, so it must give no angle
  // rather than a truncated one.
  for (const Angle& c : {Angle{90, 90}, Angle{450, 90}, Angle{-90, -90}, Angle{360, 0},
                         Angle{-720, 0}, Angle{-630, -270}, Angle{0, 0}, Angle{45, std::nullopt},
                         Angle{std::numeric_limits<qlonglong>::max(), std::nullopt}})
    EXPECT_EQ(rotationAngle(c.degrees), c.angle) << c.degrees;
}

// Runs the built program as a child process and hands back its exit code and text. The child
// shares no state with the test, so its language travels through a settings file under the test's
// own folder.
class ActionCommandTest : public EnglishModelTest {
 protected:
  // The command run with the language of a private settings file, as another program runs it.
  Outside command(const QStringList& arguments, const QString& language = "en") {
    const QString home = folder.filePath(QStringLiteral("home"));
    QDir().mkpath(home + "/.config/Tessary");
    QFile settings(home + "/.config/Tessary/Tessary.conf");
    // Truncating lets one test call the command several times in different languages, each call
    // replacing the last setting.
    EXPECT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("[General]\napp.languageOverride=" + language.toUtf8() + "\n");
    // Closed before the process starts, so the line is on disk when the child reads it.
    settings.close();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    // Set along with HOME because an inherited XDG_CONFIG_HOME would take precedence and lead the
    // child to the real user's settings.
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    // With both displays and the platform choice removed, the command has to work without a window
    // system, even when the tests themselves run on a desktop.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSARY_TEST_CLIENT), arguments);
    Outside outside;
    // Also taken when the program cannot be started; the result then goes back unfilled.
    if (!process.waitForFinished(60000)) return outside;
    outside.exitCode = process.exitCode();
    // Both streams are joined with nothing between them, so a stray warning on standard error
    // breaks the exact comparisons in the tests below.
    outside.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed() +
                     QString::fromUtf8(process.readAllStandardError()).trimmed();
    return outside;
  }
};

TEST_F(ActionCommandTest, EachActionWritesANewPdfBesideItsOthersWithoutADisplay) {
  // Letter size: the stamp at 48 points fits the page.
  const std::string letter = fixture::one_page_pdf("/MediaBox [0 0 612 792]");
  const QString input = write(QStringLiteral("Report.final.pdf"), letter);
  const QString out = folder.filePath(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkpath(out));
  struct Case {
    QStringList arguments;
    // Kept as a key and looked up at the comparison, in English like the child's default language.
    const char* suffixKey;
  };
  for (const Case& c :
       {Case{{"action", "compress", input, "--output", out}, "service.suffix.compressed"},
        Case{{"action", "strip-metadata", input, "--output", out}, "suffix.noMetadata"},
        Case{{"action", "rotate", input, "--degrees", "-90", "--output", out}, "suffix.rotated"},
        Case{{"action", "watermark", input, "--output", out}, "suffix.watermark"}}) {
    SCOPED_TRACE(c.arguments[1].toStdString());
    const Outside run = command(c.arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // On success the whole output is the path of the new file, which is why it can be handed
    // straight to qpdf.
    EXPECT_EQ(run.output, QDir(out).filePath("Report.final" + tessary::L(c.suffixKey) + ".pdf"));
    EXPECT_EQ(runOutside("qpdf", {"--check", "%1"}, run.output).exitCode, 0);
  }
  const QString rotated =
      QDir(out).filePath("Report.final" + tessary::L("suffix.rotated") + ".pdf");
  // Page rotation is read back as a positive angle: -90 + 360 = 270.
  EXPECT_EQ(rotationOf(bytesOf(read(rotated).toStdString()), 0), 270) << "-90 turns as 270";
  const QString stamped =
      QDir(out).filePath("Report.final" + tessary::L("suffix.watermark") + ".pdf");
  // In drawing order, blanks dropped: the turned letters come out one by one.
  QString drawn = runOutside("pdftotext", {"-raw", "%1", "-"}, stamped).output;
  // Extraction may put breaks between the turned letters, so white space is removed here and from
  // the expected text alike.
  drawn.remove(QRegularExpression(QStringLiteral("\\s")));
  EXPECT_TRUE(drawn.contains(QString(tessary::L("watermark.defaultText")).remove(' ')));
  // Again: a second file beside the first, none replaced.
  const Outside again = command({"action", "compress", input, "--output", out});
  ASSERT_EQ(again.exitCode, 0);
  // The loop's first case already took the plain compressed name, so this run must choose another.
  EXPECT_NE(again.output,
            QDir(out).filePath("Report.final" + tessary::L("service.suffix.compressed") + ".pdf"));
  EXPECT_EQ(read(input), QByteArray::fromStdString(letter)) << "input untouched";
}

TEST_F(ActionCommandTest, FailuresSayWhyInTheInterfaceLanguageAndEndNonZero) {
  const QString pdf = write(QStringLiteral("doc.pdf"), fixture::pages_pdf(1));
  const QString text = write(QStringLiteral("notes.txt"), "not a document");
  const QString out = folder.filePath(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkpath(out));
  // Switches only the test's own language, to build the expected text; the child gets "de" through
  // its settings file. It goes back to English at once because later lookups expect it.
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("de"));
  const QString angleText = tessary::L("Los grados tienen que ser múltiplo de 90.");
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));

  // Two things are wrong here, the file and the angle; getting the angle's message shows which is
  // checked first.
  const Outside angle =
      command({"action", "rotate", folder.filePath("missing.pdf"), "--degrees", "45"}, "de");
  EXPECT_NE(angle.exitCode, 0);
  EXPECT_EQ(angle.output, angleText) << "refused before the file is read";
  const Outside notPdf = command({"action", "compress", text, "--output", out});
  EXPECT_NE(notPdf.exitCode, 0);
  EXPECT_FALSE(notPdf.output.isEmpty());
  const Outside missing = command({"action", "compress", folder.filePath("gone.pdf")});
  EXPECT_NE(missing.exitCode, 0);
  // With the file missing, the message names its full path and the system's reason for ENOENT.
  EXPECT_EQ(missing.output, tessary::L("file.readFailed", folder.filePath("gone.pdf"),
                                       tessary::fileErrorReason(ENOENT)));
  // A folder that cannot be written: the output's whole path and the reason, in the interface
  // language.
  const QString nowhere = folder.filePath(QStringLiteral("no-such-folder"));
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("ar"));
  // The suffix inside the path is translated as well, so the whole text must be built while Arabic
  // is set.
  const QString unwritable = tessary::L(
      "file.writeFailed", nowhere + "/doc" + tessary::L("service.suffix.compressed") + ".pdf",
      tessary::fileErrorReason(ENOENT));
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
  // The input is a good PDF, so the failure can only come from the output folder.
  const Outside noFolder = command({"action", "compress", pdf, "--output", nowhere}, "ar");
  EXPECT_NE(noFolder.exitCode, 0);
  EXPECT_EQ(noFolder.output, unwritable);
  EXPECT_NE(command({"action", "shred", pdf}).exitCode, 0);
  // Of the failing runs, only the one on the text file was pointed at this folder, and it must
  // leave nothing there.
  EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty()) << "no partial output";
}

}  // namespace
}  // namespace doctest
