#include "Batch/FolderWatcher.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/DirectoryEvents.h"
#include "Platform/FilePath.h"

namespace tessary {

namespace {

using Clock = std::chrono::steady_clock;

bool isPdfName(const QString& name) { return name.toLower().endsWith(QLatin1String(".pdf")); }

// The last modification in nanoseconds; -1 when unreadable.
qint64 modifiedNs(const QByteArray& nativePath) {
  struct stat info {};
  if (::stat(nativePath.constData(), &info) != 0) return -1;
  return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

bool pathExists(const QByteArray& nativePath) {
  struct stat info {};
  return ::lstat(nativePath.constData(), &info) == 0;
}

QString nameOf(const QString& path) { return path.section('/', -1); }

// Known contents are a digest followed by the file's stamp ("|size|modified|inode") when read,
// so that a file unchanged since then need not be read again at the start.
constexpr qsizetype kDigestBytes = 32;

QByteArray stampOf(const QByteArray& nativePath) {
  struct stat info {};
  if (::stat(nativePath.constData(), &info) != 0) return {};
  return '|' + QByteArray::number(qlonglong(info.st_size)) + '|' +
         QByteArray::number(qlonglong(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec) +
         '|' + QByteArray::number(qulonglong(info.st_ino));
}

// The digest and stamp of a file's contents now; nothing when it cannot be read.
std::optional<QByteArray> contentsOf(const QString& path) {
  const QByteArray stamp = stampOf(platform::nativePath(path));
  const auto digest = FolderWatcher::digest(path);
  if (!digest || stamp.isEmpty()) return std::nullopt;
  return *digest + stamp;
}

bool sameContents(const QByteArray& a, const QByteArray& b) {
  return a.size() >= kDigestBytes && a.left(kDigestBytes) == b.left(kDigestBytes);
}

// The name part of a file key.
QString nameOfKey(const QString& key) {
  return key.left(key.lastIndexOf('|', key.lastIndexOf('|') - 1));
}

}  // namespace

struct FolderWatcher::Core {
  QString directory;
  Timing timing;
  FolderWatcher* owner = nullptr;  // lives until the thread has been joined
  std::optional<platform::FolderIdentity> identity;
  std::unique_ptr<platform::DirectoryEvents> events;
  std::thread thread;
  std::atomic<bool> stopping{false};
  std::atomic<bool> watching{false};

  // The thread's state; the lock is held while it is touched, never across a pause or a wait.
  mutable std::mutex stateLock;
  QSet<QString> seen;
  // When each seen file was last written: a file with a seen key written since is another file
  // (a new one that got a deleted file's name, size and inode, or one rewritten in place).
  QHash<QString, qint64> seenWritten;
  // Per name, the digest of the contents handed over or found at the start.
  QHash<QString, QByteArray> contents;
  bool unknownAreDone = true;
  QHash<QString, int> retries;
  QHash<QString, int> unstableScans;
  std::optional<Clock::time_point> rescanAt;
  QStringList pendingRetries;
  std::vector<std::function<void()>> idleWaiters;
  bool ended = false;  // the thread will do nothing more
  // Fixed by `start`.
  std::function<std::optional<qint64>(const QByteArray&)> readSize;
  bool reportScans = false;

  std::optional<QHash<QString, QString>> currentPDFs() const;
  void run();
  void loop();
  void checkStartingContents();
  void scan();
  void scanOnce();
  void scheduleRescan();
  bool takeRetries();
  void answerIdle(size_t count);
  void forgetName(const QString& name);
  void reportGone();
  void deliver(const QStringList& ready);
};

std::optional<QHash<QString, QString>> FolderWatcher::Core::currentPDFs() const {
  const QByteArray native = platform::nativePath(directory);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(native.constData()), ::closedir);
  if (!dir) return std::nullopt;
  QHash<QString, QString> result;
  while (const dirent* entry = ::readdir(dir.get())) {
    const QString name = platform::pathFromNative(entry->d_name);
    if (!isPdfName(name)) continue;
    const QString path = directory + '/' + name;
    if (auto key = FolderWatcher::key(path)) result.insert(*key, path);
  }
  return result;
}

void FolderWatcher::Core::forgetName(const QString& name) {
  const QString prefix = name + '|';
  for (auto it = seen.begin(); it != seen.end();) {
    if (it->startsWith(prefix)) {
      seenWritten.remove(*it);
      it = seen.erase(it);
    } else {
      ++it;
    }
  }
}

void FolderWatcher::Core::scheduleRescan() {
  if (rescanAt) return;
  rescanAt = Clock::now() + std::chrono::milliseconds(timing.rescanMs);
}

// Whether there were any.
bool FolderWatcher::Core::takeRetries() {
  std::lock_guard lock(stateLock);
  if (pendingRetries.isEmpty()) return false;
  for (const QString& name : std::as_const(pendingRetries)) {
    const int tries = retries.value(name, 0);
    if (tries + 1 > timing.retryLimit) continue;
    retries.insert(name, tries + 1);
    forgetName(name);
    // Handed over again although its contents are those that failed.
    contents.remove(name);
    unstableScans.remove(name);
  }
  pendingRetries.clear();
  scheduleRescan();
  return true;
}

// Answers the first `count` waiters, which asked before the watcher last found nothing to do.
void FolderWatcher::Core::answerIdle(size_t count) {
  std::vector<std::function<void()>> answered;
  {
    std::lock_guard lock(stateLock);
    count = std::min(count, idleWaiters.size());
    answered.assign(std::make_move_iterator(idleWaiters.begin()),
                    std::make_move_iterator(idleWaiters.begin() + qsizetype(count)));
    idleWaiters.erase(idleWaiters.begin(), idleWaiters.begin() + qsizetype(count));
  }
  for (auto& done : answered) {
    QMetaObject::invokeMethod(
        owner, [done = std::move(done)] { done(); }, Qt::QueuedConnection);
  }
}

void FolderWatcher::Core::reportGone() {
  watching = false;
  QMetaObject::invokeMethod(
      owner,
      [owner = QPointer<FolderWatcher>(owner)] {
        if (owner && owner->onGone) owner->onGone();
      },
      Qt::QueuedConnection);
}

void FolderWatcher::Core::deliver(const QStringList& ready) {
  QMetaObject::invokeMethod(
      owner,
      [owner = QPointer<FolderWatcher>(owner), ready] {
        if (owner && owner->onNewFiles) owner->onNewFiles(ready);
      },
      Qt::QueuedConnection);
}

void FolderWatcher::Core::scan() {
  scanOnce();
  if (!reportScans || stopping) return;
  QMetaObject::invokeMethod(
      owner,
      [owner = QPointer<FolderWatcher>(owner)] {
        if (owner && owner->onScanFinished) owner->onScanFinished();
      },
      Qt::QueuedConnection);
}

void FolderWatcher::Core::scanOnce() {
  // The path is checked every time: when it names another folder now, this one has gone.
  if (platform::FolderBookmark::identityOf(directory) != identity) {
    reportGone();
    return;
  }
  const auto listing = currentPDFs();
  // A folder that cannot be listed for a moment forgets nothing, or every file would look new.
  if (!listing) return;

  struct Candidate {
    QString path;
    QByteArray native;
    qint64 previous = -1;
    int readingsLeft;
    enum class State { polling, stable, unstable } state = State::polling;
  };
  std::vector<Candidate> candidates;
  {
    std::lock_guard lock(stateLock);
    // A deleted file is forgotten, so that a new one that happens to get its name, size and
    // inode is not taken for it.
    for (auto it = seen.begin(); it != seen.end();) {
      if (listing->contains(*it)) {
        ++it;
      } else {
        seenWritten.remove(*it);
        it = seen.erase(it);
      }
    }
    for (auto it = listing->cbegin(); it != listing->cend(); ++it) {
      const QByteArray native = platform::nativePath(it.value());
      if (seen.contains(it.key())) {
        const qint64 written = modifiedNs(native);
        auto known = seenWritten.find(it.key());
        if (known == seenWritten.end()) {
          seenWritten.insert(it.key(), written);
          continue;
        }
        if (*known == written) continue;
        seen.remove(it.key());
        seenWritten.erase(known);
      }
      candidates.push_back({it.value(), native, -1, timing.readings});
    }
  }
  if (candidates.empty()) return;

  // Every candidate is read once per round and the rounds are `pollMs` apart, so each file gets
  // its readings at that spacing while the whole scan waits only once per round.
  for (bool polling = true; polling;) {
    polling = false;
    for (Candidate& candidate : candidates) {
      if (candidate.state != Candidate::State::polling) continue;
      const auto size = readSize(candidate.native);
      if (!size) {
        candidate.state = Candidate::State::unstable;
      } else if (*size > 0 && *size == candidate.previous) {
        candidate.state = Candidate::State::stable;
      } else {
        candidate.previous = *size;
        if (--candidate.readingsLeft <= 0) {
          candidate.state = Candidate::State::unstable;
        } else {
          polling = true;
        }
      }
    }
    if (polling) {
      // The whole interval, though a retry may wake the pause: closer readings could agree on
      // a file that is still being written.
      const auto until = Clock::now() + std::chrono::milliseconds(timing.pollMs);
      for (auto now = Clock::now(); now < until && !stopping; now = Clock::now()) {
        events->pause(int(std::chrono::ceil<std::chrono::milliseconds>(until - now).count()));
      }
      if (stopping) return;
    }
  }

  // Read outside the lock: the contents decide whether a stable file changed at all.
  QHash<QString, QByteArray> digests;
  for (const Candidate& candidate : candidates) {
    if (candidate.state != Candidate::State::stable) continue;
    if (auto contents = contentsOf(candidate.path)) digests.insert(candidate.path, *contents);
  }

  QStringList ready;
  bool rescan = false;
  {
    std::lock_guard lock(stateLock);
    for (const Candidate& candidate : candidates) {
      const QString name = nameOf(candidate.path);
      if (candidate.state == Candidate::State::stable) {
        // It may have grown since the listing.
        const auto key = FolderWatcher::key(candidate.path);
        if (!key || seen.contains(*key) || !digests.contains(candidate.path)) continue;
        seen.insert(*key);
        seenWritten.insert(*key, modifiedNs(candidate.native));
        unstableScans.remove(name);
        const QByteArray& digest = digests[candidate.path];
        if (sameContents(contents.value(name), digest)) {
          contents.insert(name, digest);  // touched or rewritten, not changed
          continue;
        }
        contents.insert(name, digest);
        ready.append(candidate.path);
        continue;
      }
      if (!pathExists(candidate.native)) continue;
      const int count = unstableScans.value(name, 0) + 1;
      unstableScans.insert(name, count);
      const auto size = readSize(candidate.native);
      if ((size && *size != 0) || count < timing.emptyScanLimit) rescan = true;
    }
    if (rescan) scheduleRescan();
  }
  if (!ready.isEmpty()) deliver(ready);
}

// The contents of the files present at the start are compared with those known: a file that
// changed meanwhile (or is unknown, unless unknown ones count as dealt with) is handed over.
void FolderWatcher::Core::checkStartingContents() {
  QSet<QString> starting;
  QHash<QString, QByteArray> known;
  {
    std::lock_guard lock(stateLock);
    starting = seen;
    known = contents;
  }
  QHash<QString, QByteArray> baseline;
  QSet<QString> changed;
  for (const QString& key : std::as_const(starting)) {
    if (stopping) return;
    const QString name = nameOfKey(key);
    const QString path = directory + '/' + name;
    const auto found = known.constFind(name);
    // Not read again when nothing about it changed since its contents were read.
    if (found != known.cend() && found->mid(kDigestBytes) == stampOf(platform::nativePath(path)))
      continue;
    const auto digest = contentsOf(path);
    if (!digest) continue;
    if (found == known.cend()) {
      if (unknownAreDone) {
        baseline.insert(name, *digest);
      } else {
        changed.insert(key);
      }
    } else if (!sameContents(*found, *digest)) {
      changed.insert(key);
    } else {
      baseline.insert(name, *digest);  // the same contents, read anew: not read next time
    }
  }
  {
    std::lock_guard lock(stateLock);
    for (auto it = baseline.cbegin(); it != baseline.cend(); ++it)
      contents.insert(it.key(), it.value());
    for (const QString& key : std::as_const(changed)) seen.remove(key);
  }
  if (!baseline.isEmpty()) {
    QMetaObject::invokeMethod(
        owner,
        [owner = QPointer<FolderWatcher>(owner), baseline] {
          if (owner && owner->onBaseline) owner->onBaseline(baseline);
        },
        Qt::QueuedConnection);
  }
  if (!changed.isEmpty()) scan();
}

void FolderWatcher::Core::run() {
  loop();
  {
    std::lock_guard lock(stateLock);
    ended = true;
  }
  answerIdle(std::numeric_limits<size_t>::max());
}

void FolderWatcher::Core::loop() {
  checkStartingContents();
  while (!stopping && watching) {
    int timeout = -1;
    // Waiters that asked before this look for events; answered when it finds none.
    size_t idleAsked = 0;
    {
      std::lock_guard lock(stateLock);
      if (rescanAt) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(*rescanAt - Clock::now());
        timeout = int(std::max<qint64>(0, left.count()));
      } else if (pendingRetries.isEmpty()) {
        idleAsked = idleWaiters.size();
      }
    }
    const platform::DirectoryEvents::Events happened = events->wait(idleAsked > 0 ? 0 : timeout);
    if (stopping) return;
    const bool retried = takeRetries();
    if (happened.gone) {
      reportGone();
      return;
    }
    bool due = false;
    {
      std::lock_guard lock(stateLock);
      if (rescanAt && Clock::now() >= *rescanAt) {
        rescanAt.reset();
        due = true;
      }
    }
    if (due || happened.changed) {
      scan();
    } else if (idleAsked > 0 && !retried) {
      answerIdle(idleAsked);
    }
    if (!watching) return;
  }
}

FolderWatcher::FolderWatcher(QString directory, Timing timing, QObject* parent)
    : QObject(parent), directory_(std::move(directory)), core_(std::make_shared<Core>()) {
  core_->directory = directory_;
  core_->timing = timing;
  core_->owner = this;
}

FolderWatcher::~FolderWatcher() { stop(); }

void FolderWatcher::setSeen(const QSet<QString>& keys) {
  std::lock_guard lock(core_->stateLock);
  core_->seen = keys;
}

std::optional<QHash<QString, QString>> FolderWatcher::currentPDFs() const {
  return core_->currentPDFs();
}

void FolderWatcher::setKnownContents(const QHash<QString, QByteArray>& digests,
                                     bool unknownAreDone) {
  std::lock_guard lock(core_->stateLock);
  core_->contents = digests;
  core_->unknownAreDone = unknownAreDone;
}

std::optional<QByteArray> FolderWatcher::handedOverContents(const QString& name) const {
  std::lock_guard lock(core_->stateLock);
  const auto found = core_->contents.constFind(name);
  if (found == core_->contents.cend()) return std::nullopt;
  return *found;
}

std::optional<QByteArray> FolderWatcher::digest(const QString& path) {
  const int fd = ::open(platform::nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    hash.addData(QByteArrayView(chunk, got));
  }
  return hash.result();
}

std::optional<QString> FolderWatcher::key(const QString& path) {
  struct stat info {};
  if (::stat(platform::nativePath(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
    return std::nullopt;
  return QStringLiteral("%1|%2|%3")
      .arg(nameOf(path))
      .arg(qlonglong(info.st_size))
      .arg(qulonglong(info.st_ino));
}

bool FolderWatcher::start() {
  stop();
  core_->stopping = false;
  core_->identity = platform::FolderBookmark::identityOf(directory_);
  // A folder that cannot be listed is not watched: its files could never be seen.
  if (!core_->identity || !core_->currentPDFs()) return false;
  core_->events = std::make_unique<platform::DirectoryEvents>(directory_);
  if (!core_->events->isOpen()) {
    core_->events.reset();
    return false;
  }
  core_->readSize = readSize ? readSize : &fileSize;
  core_->reportScans = bool(onScanFinished);
  {
    std::lock_guard lock(core_->stateLock);
    core_->ended = false;
  }
  core_->watching = true;
  core_->thread = std::thread([core = core_.get()] { core->run(); });
  return true;
}

bool FolderWatcher::isWatching() const { return core_->watching; }

void FolderWatcher::stop() {
  core_->stopping = true;
  if (core_->thread.joinable()) {
    if (core_->events) core_->events->wake();
    core_->thread.join();
  }
  core_->watching = false;
  core_->events.reset();
}

void FolderWatcher::whenIdle(std::function<void()> done) {
  {
    std::lock_guard lock(core_->stateLock);
    if (!core_->ended) {
      core_->idleWaiters.push_back(std::move(done));
      done = nullptr;
    }
  }
  if (done) {
    QMetaObject::invokeMethod(this, std::move(done), Qt::QueuedConnection);
    return;
  }
  if (core_->events) core_->events->wake();
}

std::optional<qint64> FolderWatcher::fileSize(const QByteArray& nativePath) {
  struct stat info {};
  if (::stat(nativePath.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return qint64(info.st_size);
}

void FolderWatcher::retry(const QStringList& names) {
  {
    std::lock_guard lock(core_->stateLock);
    core_->pendingRetries.append(names);
  }
  if (core_->events && core_->watching) core_->events->wake();
}

QSet<QString> FolderWatcher::seenForTests() const {
  std::lock_guard lock(core_->stateLock);
  return core_->seen;
}

}  // namespace tessary
