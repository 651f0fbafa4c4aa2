// Batch steps and presets in their stored form, their suffixes, and the store that keeps them
// in the settings across restarts without ever losing an entry it could not read.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>

#include "Batch/BatchPreset.h"
#include "Batch/BatchTool.h"
#include "Localization/L10n.h"
#include "document/model_support.h"

namespace doctest {
namespace {

using tessary::BatchPreset;
using tessary::BatchStep;
using tessary::BatchTool;
using tessary::BatchTools;
using tessary::L;
using tessary::PresetStore;

// Wrapping the text in an array lets a bare value such as a string be parsed as well, which
// QJsonDocument may refuse at the top level. Text that does not parse fails the test and yields an
// undefined value.
QJsonValue json(const char* text) {
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray("[") + text + QByteArray("]"), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
  return document.array().at(0);
}

// The steps have the default options of their tool, and the preset has an identifier of its own
// even if its name is used twice.
BatchPreset presetOf(const QString& name, std::initializer_list<BatchTool> tools) {
  BatchPreset preset;
  preset.name = name;
  for (BatchTool tool : tools) preset.steps.append(BatchStep(tool));
  return preset;
}

class BatchPresetTest : public ModelTest {
 protected:
  // Texts and suffixes depend on the language of a shared object, so it is fixed for the test and
  // released again in TearDown, before the base class cleans up.
  void SetUp() override {
    ModelTest::SetUp();
    tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
  }
  void TearDown() override {
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }
  QString settingsPath() const { return folder.filePath("settings.conf"); }
  // Each call opens the same file through a new object, so a store built on it stands for one
  // after a restart.
  std::unique_ptr<QSettings> settings() const {
    return std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat);
  }
  // Goes around the store, so a test can plant values that the store itself would not write. The
  // temporary settings object saves them when it is destroyed at the end of the statement.
  void storeRaw(const QByteArray& value) const {
    settings()->setValue(PresetStore::defaultsKey, value);
  }
  QByteArray stored() const { return settings()->value(PresetStore::defaultsKey).toByteArray(); }
};

TEST_F(BatchPresetTest, ToolsKeepTheirOrderAndRawValuesCaseSensitively) {
  ASSERT_EQ(BatchTools::all().size(), 11);
  EXPECT_EQ(BatchTools::all().first(), BatchTool::compress);
  EXPECT_EQ(BatchTools::all().last(), BatchTool::scalePages);
  for (BatchTool tool : BatchTools::all()) {
    EXPECT_EQ(BatchTools::fromRawValue(BatchTools::rawValue(tool)), tool);
    // A title equal to its key would mean that the key has no text.
    EXPECT_NE(BatchTools::title(tool), QString::fromLatin1(BatchTools::titleKey(tool)));
  }
  // The stored value does not follow from the enumerator's name. Saved presets contain it, so
  // changing it would make them unreadable; the obvious guess is refused below.
  EXPECT_EQ(BatchTools::rawValue(BatchTool::stripMetadata), "pdf-info");
  EXPECT_FALSE(BatchTools::fromRawValue("Rotate"));
  EXPECT_FALSE(BatchTools::fromRawValue("strip-metadata"));
}

TEST_F(BatchPresetTest, AStepReadsWithDefaultsForWhatIsMissingOrNull) {
  // A null counts as missing, and the unknown key "future" is ignored.
  const std::optional<BatchStep> step = BatchStep::fromJson(
      json(R"({"tool":"rotate","pageSize":null,"watermarkText":null,"future":1})"));
  ASSERT_TRUE(step);
  BatchStep expected(BatchTool::rotate);
  // Without an id in the object each reading makes a new one, so it is copied over before the two
  // steps are compared.
  expected.id = step->id;
  EXPECT_EQ(*step, expected);
  EXPECT_EQ(step->watermarkText, L("watermark.defaultText"));
  EXPECT_TRUE(step->keepAttachments && step->removeComments && step->removeMarks &&
              step->flattenForms && step->flattenAnnotations);
  EXPECT_FALSE(step->removeStamps || step->removeLinks || step->stretch);
  // Each reading of an object without identifier is a step of its own.
  EXPECT_NE(BatchStep::fromJson(json(R"({"tool":"rotate"})"))->id, step->id);
  const auto withId =
      BatchStep::fromJson(json(R"({"tool":"n-up","id":"0b2e7c6a-1d8f-4f3e-9c1a-2b3c4d5e6f70"})"));
  ASSERT_TRUE(withId);
  EXPECT_EQ(withId->id.toString(QUuid::WithoutBraces), "0b2e7c6a-1d8f-4f3e-9c1a-2b3c4d5e6f70");
  EXPECT_EQ(withId->nUpLayout, 2u);
}

TEST_F(BatchPresetTest, AStepWithAWrongValueCannotBeRead) {
  // Defaults are for missing or null options only; a present value of the wrong kind rejects the
  // whole step. 4294967296 is 2 to the power of 32 and would turn into 0 if cut to 32 bits.
  for (const char* text : {
           R"({})",
           R"({"tool":null})",
           R"({"tool":"Rotate"})",
           R"({"tool":"rotate","rotationAngle":4294967296})",
           R"({"tool":"rotate","rotationAngle":1.5})",
           R"({"tool":"n-up","nUpLayout":-1})",
           R"({"tool":"sanitize","keepAttachments":"yes"})",
           R"({"tool":"watermark","watermarkText":3})",
           R"({"tool":"compress","id":"not-a-uuid"})",
           R"("compress")",
       }) {
    EXPECT_FALSE(BatchStep::fromJson(json(text))) << text;
  }
}

TEST_F(BatchPresetTest, AStepIsWrittenWithEveryOptionButThePassword) {
  BatchStep step(BatchTool::protect);
  step.password = "secret";
  step.rotationAngle = -90;
  step.nUpLayout = 9;
  step.pageSize = "A4";
  step.removeLinks = true;
  const QJsonObject object = step.toJson();
  // A new option changes this count, so adding one to the stored form has to be done here as well.
  EXPECT_EQ(object.size(), 14);
  EXPECT_FALSE(object.contains("password"));
  // The identifier is written in upper case and without braces, while reading also takes lower
  // case.
  EXPECT_EQ(object.value("id").toString(), step.id.toString(QUuid::WithoutBraces).toUpper());
  const std::optional<BatchStep> back = BatchStep::fromJson(object);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->password.isEmpty());
  // The password takes part in the comparison, so the steps are equal only after it has been
  // cleared.
  EXPECT_NE(*back, step);
  step.password.clear();
  EXPECT_EQ(*back, step);
  EXPECT_EQ(qHash(*back), qHash(step));
}

TEST_F(BatchPresetTest, ASuffixIsTheOneStepsOwnElseTheSlugOfTheName) {
  struct Case {
    QString name;
    QString suffix;
  };
  // A slug is in lower case without accents, each run of other characters becomes one hyphen, and
  // none stays at the ends: "  --Mi  Preset--  " gives mi-preset. Full-width letters become plain
  // ones. If nothing is left, as with the Chinese characters, the general suffix is used.
  for (const Case& c : {
           Case{"Informe: Año 2024!", "-informe-ano-2024"},
           Case{"  --Mi  Preset--  ", "-mi-preset"},
           Case{QString::fromUtf8("ＡＢＣ　１２"), "-abc-12"},
           Case{QString::fromUtf8("請求書"), L("suffix.processed")},
           Case{"", L("suffix.processed")},
       }) {
    EXPECT_EQ(presetOf(c.name, {BatchTool::compress, BatchTool::rotate}).suffix(), c.suffix)
        << c.name.toStdString();
  }
  // With a single step the tool's own suffix wins over the name, and with no steps the suffix is
  // empty whatever the name.
  EXPECT_EQ(presetOf("Informe", {BatchTool::rotate}).suffix(), L("suffix.rotated"));
  EXPECT_EQ(presetOf("Informe", {}).suffix(), "");
  EXPECT_EQ(BatchPreset::slug(QString::fromUtf8("Crème brûlée — été")), "creme-brulee-ete");
}

TEST_F(BatchPresetTest, APresetReadsItsStepsOrTheSingleToolForm) {
  // In this form the options of the only step lie beside the name instead of in a list.
  const auto single =
      BatchPreset::fromJson(json(R"({"name":"A","tool":"rotate","rotationAngle":180})"));
  ASSERT_TRUE(single);
  EXPECT_EQ(single->name, "A");
  ASSERT_EQ(single->steps.size(), 1);
  EXPECT_EQ(single->steps[0].tool, BatchTool::rotate);
  EXPECT_EQ(single->steps[0].rotationAngle, 180);
  EXPECT_EQ(single->steps[0].watermarkText, L("watermark.defaultText"));
  // An empty chain falls back to the single-tool form, which needs its tool.
  EXPECT_FALSE(BatchPreset::fromJson(json(R"({"name":"A","steps":[]})")));
  // One step that cannot be read rejects the whole preset; a shortened chain would do something
  // else than what was saved.
  EXPECT_FALSE(
      BatchPreset::fromJson(json(R"({"name":"A","steps":[{"tool":"rotate"},{"tool":"x"}]})")));
  EXPECT_FALSE(BatchPreset::fromJson(json(R"({"name":7,"tool":"rotate"})")));

  BatchPreset preset = presetOf("B", {BatchTool::compress, BatchTool::protect, BatchTool::protect});
  // Returns a copy with the same identifiers in which only the protect steps carry the password.
  // The original stays without one, and the comparison with its stored form at the end depends on
  // that.
  const BatchPreset protectedCopy = preset.withPassword("pw");
  EXPECT_EQ(protectedCopy.id, preset.id);
  EXPECT_EQ(protectedCopy.steps[0].password, "");
  EXPECT_EQ(protectedCopy.steps[1].password, "pw");
  EXPECT_EQ(protectedCopy.steps[2].password, "pw");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(protectedCopy.steps[i].id, preset.steps[i].id);
  EXPECT_EQ(BatchPreset::fromJson(preset.toJson()), preset);
}

TEST_F(BatchPresetTest, SavedPresetsSurviveARestartWithoutTheirPassword) {
  BatchPreset preset =
      presetOf("Contratos", {BatchTool::watermark, BatchTool::pageNumbers, BatchTool::protect});
  preset.steps[0].watermarkText = "CONFIDENCIAL";
  const QUuid id = preset.id;
  {
    // The store owns its settings object and both end with this block, so the next store knows
    // only what was saved.
    PresetStore store(settings());
    QSignalSpy told(&store, &PresetStore::presetDidChange);
    store.save(preset.withPassword("hunter2-secret"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0][0].value<QUuid>(), id);
  }
  PresetStore restarted(settings());
  ASSERT_EQ(restarted.presets().size(), 1);
  const std::optional<BatchPreset> back = restarted.preset(id);
  ASSERT_TRUE(back);
  // Equal to the preset without its password, although the copy that was saved had one.
  EXPECT_EQ(*back, preset);
  EXPECT_TRUE(back->requiresPassword());
  QFile file(settingsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray contents = file.readAll();
  EXPECT_TRUE(contents.contains("CONFIDENCIAL"));
  // The raw bytes of the file are searched, so a password stored as plain text would be found
  // under any key.
  EXPECT_FALSE(contents.contains("hunter2-secret"));
}

TEST_F(BatchPresetTest, SavingReplacesInPlaceOrAppendsAndRemovingTellsTheWatchers) {
  PresetStore store(settings());
  BatchPreset a = presetOf("A", {BatchTool::compress});
  const BatchPreset b = presetOf("B", {BatchTool::rotate});
  store.save(a);
  store.save(b);
  a.name = "A renamed";
  // The renamed preset keeps its identifier, and that is what is matched: it replaces the entry at
  // index 0, and B stays second.
  store.save(a);
  ASSERT_EQ(store.presets().size(), 2);
  EXPECT_EQ(store.presets()[0].name, "A renamed");
  EXPECT_EQ(store.presets()[1].name, "B");

  QSignalSpy told(&store, &PresetStore::presetDidChange);
  store.remove(a);
  store.remove(a);  // no longer there: still written and told
  ASSERT_EQ(told.size(), 2);
  EXPECT_EQ(told[1][0].value<QUuid>(), a.id);
  EXPECT_FALSE(store.preset(a.id));
  // Read through a second settings object while the first store still exists, so the removal must
  // have reached the settings already.
  EXPECT_EQ(PresetStore(settings()).presets(), QList<BatchPreset>{b});
}

TEST_F(BatchPresetTest, AvailableNamesAreNumberedCaseSensitively) {
  PresetStore store(settings());
  // A name of nothing but white space counts as empty and gets the default name.
  EXPECT_EQ(store.availableName("   "), L("preset.untitled"));
  store.save(presetOf(L("preset.untitled"), {}));
  EXPECT_EQ(store.availableName(" \n"), L("preset.untitled") + " 2");
  store.save(presetOf("Informe", {}));
  store.save(presetOf("Informe 2", {}));
  // The blanks around the name are dropped, and as "Informe" and "Informe 2" are taken, 3 is the
  // next number.
  EXPECT_EQ(store.availableName(" Informe "), "Informe 3");
  EXPECT_EQ(store.availableName("informe"), "informe");
  // The same name in another Unicode form is the same name.
  store.save(presetOf(QString::fromUtf8("Ca\xC3\xB1"), {}));
  // The saved name has the letter as one character, this one as an n with a combining tilde. They
  // are compared as equal, but the result keeps the form that was passed in.
  EXPECT_EQ(store.availableName(QString::fromUtf8("Can\xCC\x83")),
            QString::fromUtf8("Can\xCC\x83 2"));
  // With every number up to 99 taken the search gives up and returns the plain name. Names may
  // therefore repeat, and only the identifier tells presets apart.
  for (int n = 3; n <= 99; ++n) store.save(presetOf("Informe " + QString::number(n), {}));
  EXPECT_EQ(store.availableName("Informe"), "Informe");
}

TEST_F(BatchPresetTest, EntriesThatCannotBeReadAreSkippedAndKeptThroughTheNextSave) {
  const QByteArray first = QJsonDocument(presetOf("First", {BatchTool::compress}).toJson())
                               .toJson(QJsonDocument::Compact);
  // An entry whose tool is not known here. It must come through a save with all its fields,
  // including "language", which no step here reads.
  const QByteArray damaged = R"({"name":"Later","steps":[{"tool":"ocr","language":"es"}]})";
  const QByteArray third = R"({"name":"Third","tool":"rotate"})";
  storeRaw("[" + first + "," + damaged + "," + third + "]");

  PresetStore store(settings());
  ASSERT_EQ(store.presets().size(), 2);
  EXPECT_EQ(store.presets()[0].name, "First");
  EXPECT_EQ(store.presets()[1].name, "Third");
  store.save(presetOf("New", {BatchTool::sanitize}));

  const QJsonArray written = QJsonDocument::fromJson(stored()).array();
  // Three presets that can be read and the damaged entry, which went back unchanged.
  ASSERT_EQ(written.size(), 4);
  EXPECT_TRUE(written.contains(QJsonDocument::fromJson(damaged).object()));
  EXPECT_EQ(PresetStore(settings()).presets().size(), 3);
}

TEST_F(BatchPresetTest, AStoredValueThatIsNoListIsPutAsideBeforeItIsReplaced) {
  // Valid JSON, but an object where a list is expected; the second value is not JSON at all.
  const QByteArray object = R"({"name":"A","tool":"rotate"})";
  const QByteArray garbage = "\x89garbage";
  storeRaw(object);
  {
    PresetStore store(settings());
    EXPECT_TRUE(store.presets().isEmpty());
    // The save has to copy the old value to the other key first, otherwise the new list would
    // overwrite the only copy.
    store.save(presetOf("A", {BatchTool::compress}));
  }
  EXPECT_EQ(settings()->value(PresetStore::unreadableKey).toByteArray(), object);
  EXPECT_EQ(QJsonDocument::fromJson(stored()).array().size(), 1);

  // A later damaged value is put aside too, never over the first one.
  storeRaw(garbage);
  PresetStore store(settings());
  EXPECT_TRUE(store.presets().isEmpty());
  store.save(presetOf("B", {BatchTool::compress}));
  EXPECT_EQ(settings()->value(PresetStore::unreadableKey).toByteArray(), object);
  // The first place is taken, so the second value goes under the same key with ".2" added and the
  // earlier one survives.
  EXPECT_EQ(settings()->value(QString(PresetStore::unreadableKey) + ".2").toByteArray(), garbage);
}

}  // namespace
}  // namespace doctest
