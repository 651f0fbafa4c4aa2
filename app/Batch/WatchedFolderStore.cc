/*
 * Turns saved folder entries into running watchers and their hand-overs into batch runs. `start`
 * checks preset and bookmark, wires the watcher's handlers and keeps it in `watchers_`; a
 * hand-over goes to `process`, whose finished handler stores digests of the files that succeeded
 * and sends failed names back to the watcher. Two stored values carry this across restarts: the
 * folder list, written by `persist`, and the digests in `contents_`, written by `persistContents`.
 * Whether a folder has an entry in `contents_` decides if its present files count as done, so that
 * entry must exist before a folder's second start.
 */
#include "Batch/WatchedFolderStore.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>

#include "Batch/BatchModel.h"
#include "Batch/BatchPreset.h"
#include "Batch/BatchRunner.h"
#include "Localization/L10n.h"
#include "Platform/Background.h"
#include "Platform/FilePath.h"
#include "Platform/FolderBookmark.h"

namespace tessary {

namespace {

using platform::FolderBookmark;

// Gives 36 characters in upper case, the only length `uuidOf` accepts when the list is read back.
QString uuidText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

std::optional<QUuid> uuidOf(const QJsonValue& value) {
  if (!value.isString()) return std::nullopt;
  const QString text = value.toString();
  // `QUuid::fromString` also reads the form in braces, 38 characters long; the length check
  // refuses it.
  if (text.size() != 36) return std::nullopt;
  const QUuid id = QUuid::fromString(text);
  // `fromString` returns the null id for text it cannot read, so a null result counts as valid
  // only when the text really spells the null id.
  if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000"))
    return std::nullopt;
  return id;
}

// A JSON string with its quotes, escaped as the JSON writer escapes it.
QByteArray jsonString(const QString& text) {
  // The writer takes only whole documents, so the text is wrapped in an array and the two brackets
  // are cut off again: a"b becomes ["a\"b"], and what is left is "a\"b" with its quotes.
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2);
}

// Results must never land in the watched folder itself, where they would count as new files.
QString usableSubfolder(const QString& name) {
  // The checks look at the trimmed name, so " .. " is refused like "..", while an accepted name is
  // returned untrimmed. Refusing every slash keeps the results exactly one level below the watched
  // folder.
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String("..") ||
      trimmed.contains('/'))
    return L("watch.outputFolderDefault");
  return name;
}

}  // namespace

QByteArray WatchedFolderStore::encode(const QList<WatchedFolder>& folders) {
  // Written by hand: the members keep their order, which a JSON object would sort.
  QByteArray out = "[";
  for (qsizetype i = 0; i < folders.size(); ++i) {
    const WatchedFolder& folder = folders[i];
    if (i > 0) out += ',';
    out += "{\"id\":" + jsonString(uuidText(folder.id));
    out += ",\"bookmark\":" + jsonString(QString::fromLatin1(folder.bookmark.toBase64()));
    out += ",\"displayPath\":" + jsonString(folder.displayPath);
    out += ",\"presetID\":" + jsonString(uuidText(folder.presetID));
    // The `QByteArray` around the choice is needed: two plain C strings cannot be joined with +.
    out += ",\"isEnabled\":" + QByteArray(folder.isEnabled ? "true" : "false");
    out += ",\"outputSubfolder\":" + jsonString(folder.outputSubfolder) + '}';
  }
  out += ']';
  return out;
}

std::optional<QList<WatchedFolder>> WatchedFolderStore::decode(const QByteArray& bytes) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  // JSON that parses but is no array, such as an object, is refused like broken text; an empty
  // array is a valid empty list.
  if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
  QList<WatchedFolder> folders;
  for (const QJsonValue& element : document.array()) {
    if (!element.isObject()) return std::nullopt;
    const QJsonObject object = element.toObject();
    const auto id = uuidOf(object.value("id"));
    const auto presetID = uuidOf(object.value("presetID"));
    const QJsonValue bookmark = object.value("bookmark");
    const QJsonValue displayPath = object.value("displayPath");
    const QJsonValue enabled = object.value("isEnabled");
    const QJsonValue subfolder = object.value("outputSubfolder");
    // Members must be present with the right type. A missing one reads as undefined, fails its
    // test here and so rejects the whole list; further members are ignored.
    if (!id || !presetID || !bookmark.isString() || !displayPath.isString() || !enabled.isBool() ||
        !subfolder.isString())
      return std::nullopt;
    // Without the abort option, Base64 decoding skips invalid characters and would return a
    // damaged bookmark as if it were good.
    auto decoded = QByteArray::fromBase64Encoding(bookmark.toString().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    folders.append(
        {*id, *decoded, displayPath.toString(), *presetID, enabled.toBool(), subfolder.toString()});
  }
  return folders;
}

WatchedFolderStore::WatchedFolderStore(std::unique_ptr<QSettings> settings, PresetStore& presets,
                                       QObject* parent)
    : QObject(parent), settings_(std::move(settings)), presets_(presets) {
  // Loading comes before the connection, so a preset change finds the list already filled.
  load();
  connect(&presets_, &PresetStore::presetDidChange, this, &WatchedFolderStore::presetDidChange);
}

// Watchers go first, so no hand-over can begin another run while the runners are waited for.
// `settings_` and `contents_` are still alive here, which a finished handler needs to save its
// digests.
WatchedFolderStore::~WatchedFolderStore() {
  stopAll();
  // A run in progress ends after its current file and remembers what it wrote; otherwise a
  // file whose result was already written would be processed again at the next start. Each
  // runner is waited for here, without an event loop that would run queued events during
  // destruction.
  for (BatchRunner* runner : QSet<BatchRunner*>(runners_)) runner->stopAndWait();
}

WatchedFolderStore& WatchedFolderStore::shared() {
  // Held through a static pointer, so the store is made on the first call and is not destroyed
  // with the static objects at exit.
  static WatchedFolderStore* store = new WatchedFolderStore(
      std::make_unique<QSettings>("Tessary", "Tessary"), PresetStore::shared());
  return *store;
}

// Reads the digests before the list, because the list part returns early when nothing is stored or
// once it has decoded.
void WatchedFolderStore::load() {
  folders_.clear();
  contents_.clear();
  // Names are kept as their bytes, percent-encoded, and contents as hexadecimal digests.
  const QJsonObject known =
      QJsonDocument::fromJson(settings_->value(QLatin1String(contentsKey)).toByteArray()).object();
  for (auto folder = known.begin(); folder != known.end(); ++folder) {
    const QUuid id = QUuid::fromString(folder.key());
    if (id.isNull()) continue;
    // Creates the entry even when the folder has no files stored. `start` tests only for the
    // entry, so an empty one still means the folder was watched before.
    QHash<QString, QByteArray>& digests = contents_[id];
    const QJsonObject files = folder.value().toObject();
    for (auto file = files.begin(); file != files.end(); ++file) {
      digests.insert(
          platform::pathFromNative(QByteArray::fromPercentEncoding(file.key().toLatin1())),
          QByteArray::fromHex(file.value().toString().toLatin1()));
    }
  }
  const QVariant stored = settings_->value(QLatin1String(defaultsKey));
  if (!stored.isValid()) return;
  std::optional<QList<WatchedFolder>> decoded;
  // Only a byte array is decoded. A value of another type, such as a string edited in by hand, is
  // treated as unreadable.
  if (stored.typeId() == QMetaType::QByteArray) decoded = decode(stored.toByteArray());
  if (decoded) {
    folders_ = *decoded;
    return;
  }
  // Unreadable: the list is empty, and its bytes are kept for whoever can read them.
  unreadable_ =
      stored.typeId() == QMetaType::QByteArray ? stored.toByteArray() : stored.toString().toUtf8();
}

// Saves the whole list. An unreadable stored value must be copied aside before `defaultsKey` is
// overwritten, as this write replaces the only other stored copy.
void WatchedFolderStore::persist() {
  if (unreadable_) {
    // Put aside under the first free key, never over an earlier one.
    QString key = QLatin1String(unreadableKey);
    // The first try is the plain key, then the suffixes .2, .3 and so on: with the plain key and
    // .2 taken, the value goes to .3.
    for (int n = 2; settings_->contains(key); ++n) {
      key = QLatin1String(unreadableKey) + '.' + QString::number(n);
    }
    settings_->setValue(key, *unreadable_);
    unreadable_.reset();
  }
  settings_->setValue(QLatin1String(defaultsKey), encode(folders_));
  settings_->sync();
}

// Rewrites the digests of all folders at once. Percent-encoding the native bytes lets a file name
// that is not valid UTF-8 survive as a JSON key; a space, for instance, is stored as %20.
void WatchedFolderStore::persistContents() {
  QJsonObject stored;
  for (const auto& [id, digests] : contents_) {
    QJsonObject files;
    for (auto it = digests.cbegin(); it != digests.cend(); ++it) {
      files.insert(QString::fromLatin1(platform::nativePath(it.key()).toPercentEncoding()),
                   QString::fromLatin1(it.value().toHex()));
    }
    stored.insert(uuidText(id), files);
  }
  settings_->setValue(QLatin1String(contentsKey),
                      QJsonDocument(stored).toJson(QJsonDocument::Compact));
  settings_->sync();
}

// Merges into what is known: names absent from `digests` keep their earlier entry, and a name
// already there gets the newer digest.
void WatchedFolderStore::remember(const QUuid& folderID,
                                  const QHash<QString, QByteArray>& digests) {
  QHash<QString, QByteArray>& known = contents_[folderID];
  for (auto it = digests.cbegin(); it != digests.cend(); ++it) known.insert(it.key(), it.value());
  persistContents();
}

void WatchedFolderStore::report(const QString& text) {
  // Set before the signal, so that a listener reading `lastActivity` sees the new text.
  lastActivity_ = text;
  emit changed();
}

bool WatchedFolderStore::isWatching(const QUuid& folderID) const {
  return watchers_.count(folderID) > 0;
}

FolderWatcher* WatchedFolderStore::watcherOf(const QUuid& folderID) const {
  auto found = watchers_.find(folderID);
  return found == watchers_.end() ? nullptr : found->second.get();
}

// The entry is in the list and saved before `start` runs, because `start` may have to disable it,
// and `setEnabled` finds entries by id in `folders_`. A failed start therefore leaves the folder
// listed.
void WatchedFolderStore::add(const QString& path, const QUuid& presetID) {
  const auto bookmark = FolderBookmark::create(path);
  if (!bookmark) {
    report(L("watch.bookmarkFailed"));
    return;
  }
  WatchedFolder folder;
  folder.bookmark = *bookmark;
  folder.displayPath = platform::displayPath(QDir::cleanPath(QDir(path).absolutePath()));
  folder.presetID = presetID;
  folder.isEnabled = true;
  folder.outputSubfolder = L("watch.outputFolderDefault");
  folders_.append(folder);
  persist();
  emit changed();
  start(folder);
}

// Adding the same path again later makes an entry with a new id, so it counts as watched for the
// first time.
void WatchedFolderStore::remove(const WatchedFolder& folder) {
  stopWatcher(folder.id);
  folders_.removeIf([&](const WatchedFolder& entry) { return entry.id == folder.id; });
  contents_.erase(folder.id);
  persistContents();
  persist();
  emit changed();
}

// Calls `start`, which may call back with `enabled` false when the preset is unusable. That inner
// call takes the stop branch, so the recursion ends there.
void WatchedFolderStore::setEnabled(bool enabled, const WatchedFolder& folder) {
  auto entry = std::find_if(folders_.begin(), folders_.end(),
                            [&](const WatchedFolder& each) { return each.id == folder.id; });
  if (entry == folders_.end()) return;
  entry->isEnabled = enabled;
  // A copy, since listeners to `changed` may alter the list and leave `entry` dangling.
  const WatchedFolder current = *entry;
  persist();
  emit changed();
  if (enabled) {
    start(current);
  } else {
    stopWatcher(current.id);
  }
}

// A watcher's handler holds its own copy of the preset, so new steps take effect only through a
// restart. A run already in progress keeps the old ones.
void WatchedFolderStore::presetDidChange(const QUuid& presetID) {
  // A copy: starting may disable entries.
  const QList<WatchedFolder> snapshot = folders_;
  for (const WatchedFolder& folder : snapshot) {
    if (folder.presetID != presetID) continue;
    stopWatcher(folder.id);
    // Looked up again because `stopWatcher` emits `changed`, and a listener may have removed or
    // disabled the folder meanwhile.
    auto entry = std::find_if(folders_.cbegin(), folders_.cend(),
                              [&](const WatchedFolder& each) { return each.id == folder.id; });
    if (entry != folders_.cend() && entry->isEnabled) start(*entry);
  }
}

void WatchedFolderStore::startAll() {
  // A copy, because `start` can change the list while it is being walked.
  const QList<WatchedFolder> snapshot = folders_;
  for (const WatchedFolder& folder : snapshot) {
    if (folder.isEnabled) start(folder);
  }
}

void WatchedFolderStore::stopAll() {
  const bool any = !watchers_.empty();
  watchers_.clear();
  if (any) emit changed();
}

void WatchedFolderStore::stopWatcher(const QUuid& folderID) {
  auto found = watchers_.find(folderID);
  if (found == watchers_.end()) return;
  // Destroying the watcher stops its thread; nothing it queued is delivered afterwards.
  watchers_.erase(found);
  emit changed();
}

// Does nothing for a folder already watched. Otherwise a watcher is built, given its handlers and
// known files, started, and only then stored; on an early return the local pointer destroys it.
void WatchedFolderStore::start(const WatchedFolder& folder) {
  if (watchers_.count(folder.id)) return;
  const std::optional<BatchPreset> preset = presets_.preset(folder.presetID);
  if (!preset) {
    // An unusable preset switches the folder off for good, until it is enabled again. The report
    // follows, so that its text is the last one shown.
    setEnabled(false, folder);
    report(L("watch.presetMissing"));
    return;
  }
  if (preset->requiresPassword()) {
    setEnabled(false, folder);
    report(L("watch.needsPassword", preset->name));
    return;
  }
  // Unlike the preset cases, this leaves `isEnabled` as it is, so a folder that is absent now is
  // tried again at the next `startAll`.
  const auto permissionLost = [&] { report(L("watch.permissionLost", folder.displayPath)); };
  const auto resolved = FolderBookmark::resolve(folder.bookmark);
  if (!resolved) return permissionLost();
  if (!FolderBookmark::isDirectory(resolved->path) || FolderBookmark::isInTrash(resolved->path))
    return permissionLost();

  if (resolved->stale) {
    // Failing to renew is no reason to stop: the old bookmark stays and the path just resolved is
    // used.
    if (const auto renewed = FolderBookmark::create(resolved->path)) {
      for (WatchedFolder& entry : folders_) {
        if (entry.id != folder.id) continue;
        entry.bookmark = *renewed;
        entry.displayPath = platform::displayPath(resolved->path);
      }
      persist();
      emit changed();
    }
  }

  auto watcher = std::make_unique<FolderWatcher>(resolved->path, timing_);
  if (setup_) setup_(*watcher);
  // Becomes null when the store is destroyed, so a handler that runs late does nothing.
  QPointer<WatchedFolderStore> self(this);
  const BatchPreset capturedPreset = *preset;
  const QString directory = resolved->path;
  const WatchedFolder capturedFolder = folder;
  const QUuid id = folder.id;
  watcher->onNewFiles = [self, capturedPreset, directory,
                         capturedFolder](const QStringList& files) {
    if (self) self->process(files, capturedPreset, directory, capturedFolder);
  };
  watcher->onGone = [self, id] {
    // Not from inside the watcher's own call: the handler destroys it.
    platform::Background::postToMain([self, id] {
      if (self) self->folderGone(id);
    });
  };
  watcher->onBaseline = [self, id](const QHash<QString, QByteArray>& digests) {
    if (self) self->remember(id, digests);
  };
  // Listed before the watcher starts, since its seen keys may only be set until then.
  const auto present = watcher->currentPDFs();
  if (!present) return permissionLost();
  QSet<QString> seen;
  for (auto it = present->cbegin(); it != present->cend(); ++it) seen.insert(it.key());
  watcher->setSeen(seen);
  // The first time a folder is watched, what it holds is taken as done; afterwards whatever
  // arrived or changed while nothing watched it is processed.
  const bool firstWatch = contents_.count(folder.id) == 0;
  // Suppose a.pdf is stored with its digest and b.pdf arrived while the application was closed.
  // Both are seen, but on this start `firstWatch` is false: a.pdf matches and is left alone, b.pdf
  // has no known contents and is handed over.
  watcher->setKnownContents(firstWatch ? QHash<QString, QByteArray>() : contents_[folder.id],
                            firstWatch);
  if (firstWatch) {
    // The bare index creates an empty entry on purpose. If the folder is empty now and x.pdf
    // arrives before the next start, the entry makes `firstWatch` false then, and x.pdf is
    // processed instead of being taken as done.
    contents_[folder.id];
    persistContents();
  }
  // A folder that cannot be opened or watched is not counted as watched.
  if (!watcher->start()) return permissionLost();
  watchers_.emplace(folder.id, std::move(watcher));
  emit changed();
}

// Starting again resolves the bookmark afresh: a renamed folder that can still be found is watched
// under its new path, otherwise the loss is reported. Its digests are kept, so files already done
// are not repeated.
void WatchedFolderStore::folderGone(const QUuid& folderID) {
  stopWatcher(folderID);
  auto entry = std::find_if(folders_.cbegin(), folders_.cend(),
                            [&](const WatchedFolder& each) { return each.id == folderID; });
  if (entry != folders_.cend() && entry->isEnabled) start(*entry);
}

void WatchedFolderStore::process(const QStringList& files, const BatchPreset& preset,
                                 const QString& directory, const WatchedFolder& folder) {
  if (files.isEmpty()) return;
  const QString output = directory + '/' + usableSubfolder(folder.outputSubfolder);
  // A folder that cannot be made fails every file, which the results then say.
  platform::makeFolders(output);
  // The store is the parent, and `runners_` lists the runs in progress for `runningCount` and the
  // destructor.
  auto* runner = new BatchRunner(this);
  runners_.insert(runner);
  const QString displayPath = folder.displayPath;
  const QUuid id = folder.id;
  // The contents as handed over: the watcher may be gone or have newer ones when the run ends.
  QHash<QString, QByteArray> handedOver;
  if (FolderWatcher* watcher = watcherOf(id)) {
    for (const QString& file : files) {
      // Digests are kept by bare file name, the part after the last slash: /in/a.pdf gives a.pdf.
      const QString name = file.section('/', -1);
      if (auto digest = watcher->handedOverContents(name)) handedOver.insert(name, *digest);
    }
  }
  connect(runner, &BatchRunner::finished, this, [this, runner, displayPath, id, handedOver] {
    runners_.remove(runner);
    report(L("watch.processed", runner->succeededCount(), displayPath));
    QStringList failed;
    QHash<QString, QByteArray> done;
    // Looked up anew, as the watcher may have been stopped or replaced during the run; with none
    // there, failed files are not retried now.
    FolderWatcher* watcher = watcherOf(id);
    for (const BatchItemResult& result : runner->results()) {
      const QString name = result.input.section('/', -1);
      // A failed file is not remembered, so its contents still count as not dealt with at the next
      // start.
      if (!result.output) {
        failed.append(name);
      } else if (auto digest = handedOver.constFind(name); digest != handedOver.cend()) {
        done.insert(name, *digest);
      }
    }
    if (!done.isEmpty()) remember(id, done);
    if (!failed.isEmpty()) {
      if (watcher) watcher->retry(failed);
    }
    // The runner is still emitting `finished` here, so it may only be deleted later, from the
    // event loop.
    runner->deleteLater();
  });
  // When `run` returns false, the runner is dropped at once so that it does not count as a run in
  // progress.
  if (!runner->run(files, BatchModel::operation(preset), output)) {
    runners_.remove(runner);
    runner->deleteLater();
  }
}

}  // namespace tessary
