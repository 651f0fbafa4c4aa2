/*
 * Carries out the requests on PDF files that reach the application over the session bus. A bus
 * slot passes its addresses to the provider, which keeps the PDFs and hands back an error text
 * when none is left; longer work goes on from the event loop after the reply. Compressing,
 * extracting text and making images share one chain that takes the files one after another and
 * ends in a summary, while merging needs its inputs together and has its own path. Runs and
 * waiting alerts raise and lower the same running count, and those calls must stay in pairs.
 */
#include "Shell/ServiceProvider.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>
#include <memory>
#include <variant>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/Alerts.h"
#include "Platform/Background.h"
#include "Platform/Desktop.h"
#include "Platform/FileContents.h"
#include "Platform/FilePath.h"
#include "Shell/OpenRouter.h"
#include "Shell/ShortcutActions.h"

namespace tessary {

namespace {

using platform::ContentType;

// A computation's value, or the text of what it threw.
template <typename T>
struct Attempt {
  // Empty exactly when the computation threw; `error` is then the text to show.
  std::optional<T> value;
  QString error;
};

// Runs `compute` and turns what it throws into text, so that a failure in background work comes
// back to the main thread as a plain value. The two specific types are caught ahead of
// std::exception so that their own descriptions are used rather than what().
template <typename T, typename F>
Attempt<T> attempt(F&& compute) {
  try {
    return {compute(), {}};
  } catch (const PdfCoreError& error) {
    return {std::nullopt, error.description()};
  } catch (const WriteError& error) {
    return {std::nullopt, error.failure().describe()};
  } catch (const std::exception& error) {
    return {std::nullopt, QString::fromLocal8Bit(error.what())};
  }
}

QString fileNameOf(const QString& path) {
  return platform::displayPath(QFileInfo(path).fileName());
}
// "Report.final.PDF" -> "Report.final".
QString stemOf(const QString& path) { return QFileInfo(path).completeBaseName(); }
QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// The file's bytes, or why they could not be read.
std::variant<EngineBytes, QString> readWhole(const QString& path) {
  int error = 0;
  std::optional<QByteArray> data = platform::readWholeFile(path, &error);
  if (!data) return fileErrorReason(error);
  return EngineBytes::fromByteArray(std::move(*data));
}

// A result's name after its input's base: the base shortened when the name, numbered or not,
// would not fit.
QString derivedName(const QString& path, const QString& tail) {
  // The tail is handed to fitBaseName so that its length is counted, then added whole: only the
  // base gives way. With the tail ".txt", "Report.final.PDF" becomes "Report.final.txt" when that
  // fits.
  return ServiceOutput::fitBaseName(stemOf(path), tail, ServiceOutput::kNumberRoom) + tail;
}

// Keeps a message on one line of the error stream: "a.pdf: x", a line break and "b.pdf: y" come
// out as "a.pdf: x | b.pdf: y".
void say(const QString& title, const QString& message) {
  actions::printLine(stderr, QStringLiteral("Tessary: ") + title + QStringLiteral(": ") +
                                 QString(message).replace('\n', QStringLiteral(" | ")));
}

// Alerts waiting to be shown, in the order they were raised.
QList<platform::Alert>& waitingAlerts() {
  // Shared by show() and showWaiting() without a lock, which holds because both run on the main
  // thread.
  static QList<platform::Alert> alerts;
  return alerts;
}

}  // namespace

// An alert is shown from the event loop, never inside the call that raised it: a bus request
// that ends in one has had its reply by then. Alerts come one at a time, and each keeps the
// program running until it is answered.
void ServiceFeedback::show(int style, const QString& title, const QString& message) {
  say(title, message);
  platform::Alert alert;
  alert.style = platform::Alert::Style(style);
  alert.message = title;
  alert.informativeText = message;
  alert.buttons = {L("Aceptar")};
  // Paired with the ended() that showWaiting() calls once this alert is answered. A run that
  // raises an alert before its own ended() therefore hands over without the count touching zero:
  // 1, then 2, then 1.
  ServiceProvider::shared().began();
  waitingAlerts().append(std::move(alert));
  // Only the alert that finds the list empty posts a call. An alert stays in the list while it is
  // on screen, so one raised meanwhile makes the size 2 and is picked up by the loop already at
  // work.
  if (waitingAlerts().size() == 1) platform::Background::postToMain([] { showWaiting(); });
}

void ServiceFeedback::showWaiting() {
  // Answering one alert runs the event loop, where the next may already be waiting.
  static bool showing = false;
  // The list is briefly empty between removeFirst() and the next turn of the loop. An alert raised
  // there, by a listener of runningChanged, posts a second call, which may arrive inside the event
  // loop of the next alert and has to leave at once.
  if (showing) return;
  showing = true;
  while (!waitingAlerts().isEmpty()) {
    platform::Desktop::activateApplication();
    platform::Alerts::run(waitingAlerts().first());
    // Removed after the answer, not before: the entry is what stops show() from posting again
    // while the alert is up.
    waitingAlerts().removeFirst();
    ServiceProvider::shared().ended();
  }
  showing = false;
}

namespace {

// Writes a result: into the run's folder under a free name; else into the fixed output folder
// under a free name, or where a save panel (opened in `near`) says, replacing safely there. The
// path written, or nothing (cancelled, or the failure already reported).
std::optional<QString> saveResult(const EngineBytes& bytes, const QString& name, ContentType type,
                                  const QString& near,
                                  const std::optional<ServiceOutput::OutputFolder>& folder) {
  // With a run folder no question is put to the user. The path returned is the one writeNew
  // reports, which can differ from folder and name when that name was taken.
  if (folder) {
    const WriteOutcome outcome = ServiceOutput::writeNew(folder->path, name, bytes);
    if (outcome.ok()) return outcome.path;
    // The hook may be unset, and calling an empty std::function would throw. The failure is
    // reported here, so the empty result that follows must not be counted as a failure again.
    if (ServiceOutput::reportWriteFailure)
      ServiceOutput::reportWriteFailure(folder->path + '/' + name, *outcome.failure);
    return std::nullopt;
  }
  ServiceOutput::Interaction interaction = ServiceOutput::defaultInteraction(type);
  // Replaces the default question so that the panel opens in the input's folder with the
  // application in front. `type` and `near` are captured by value, so the function does not depend
  // on this call's references.
  interaction.askSavePath = [type, near](const QString& suggested, bool fixedFolderUnavailable) {
    platform::Desktop::activateApplication();
    return platform::FilePanels::savePath(
        suggested, {type}, near, fixedFolderUnavailable ? L("save.fixedFolderUnavailable") : "");
  };
  return ServiceOutput::writeToolResult(bytes, name, false, AppPreferences::shared(), interaction);
}

// What a save gave, as a file's outcome: nothing when it was cancelled or failed (and said so).
std::optional<ServiceProvider::Outcome> savedOutcome(const std::optional<QString>& written) {
  if (!written) return std::nullopt;
  return ServiceProvider::Outcome{ServiceProvider::Outcome::Kind::written, *written};
}

// The bus side: one method per request, answering with an error when the request holds no PDF.
class ServicesAdaptor : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "io.tessary.Tessary.Services")

 public:
  using QObject::QObject;

 public slots:
  // The slot names are the bus methods themselves, since exportOn() publishes the slots; the
  // command-line client sends these same five names. Renaming a slot or changing its argument
  // changes the bus interface.
  void compressPDF(const QStringList& uris) { answer(ServiceProvider::shared().compressPDF(uris)); }
  void mergePDFs(const QStringList& uris) { answer(ServiceProvider::shared().mergePDFs(uris)); }
  void openInApp(const QStringList& uris) { answer(ServiceProvider::shared().openInApp(uris)); }
  void extractText(const QStringList& uris) { answer(ServiceProvider::shared().extractText(uris)); }
  void pdfToImages(const QStringList& uris) { answer(ServiceProvider::shared().pdfToImages(uris)); }

 private:
  void answer(const std::optional<QString>& error) {
    // Has to run inside the slot, where QDBusContext still knows the message being answered. The
    // client compares this error name to print the text as it stands. Without an error, Qt sends
    // the ordinary empty reply when the slot returns.
    if (error) sendErrorReply(QStringLiteral("io.tessary.Tessary.Error.NoPdf"), *error);
  }
};

}  // namespace

void ServiceFeedback::notice(const QString& title, const QString& message) {
  show(int(platform::Alert::Style::informational), title, message);
}

void ServiceFeedback::failure(const QString& title, const QString& message) {
  show(int(platform::Alert::Style::warning), title, message);
}

// Created on first use and not deleted, so it has no place in the order in which statics are
// destroyed at exit.
ServiceProvider& ServiceProvider::shared() {
  static ServiceProvider* provider = new ServiceProvider;
  return *provider;
}

bool ServiceProvider::exportOn(QDBusConnection bus) {
  // A child of the shared provider, so it lives as long as the provider does. When registration
  // fails it is deleted by hand, or it would stay behind as an unused child.
  auto* adaptor = new ServicesAdaptor(&shared());
  if (bus.registerObject(QString::fromLatin1(objectPath), adaptor, QDBusConnection::ExportAllSlots))
    return true;
  delete adaptor;
  return false;
}

// Drops what does not qualify without a word; the callers react only when nothing is left. Order
// and duplicates are kept, so one file given twice counts as two for a merge. Whether a file
// exists is not checked here: that shows as a read failure later.
QStringList ServiceProvider::pdfPaths(const QStringList& uris) {
  QStringList paths;
  for (const QString& uri : uris) {
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile()) continue;
    const QString path = platform::pathFromUrl(url);
    // Only absolute paths: a relative one would be read against this process's folder.
    if (!QDir::isAbsolutePath(path)) continue;
    // Only the last extension counts: "scan.PDF" is kept, "scan.pdf.txt" is not.
    if (QFileInfo(path).suffix().toLower() != QLatin1String("pdf")) continue;
    paths << QDir::cleanPath(path);
  }
  return paths;
}

// One run of the per-file work: its files, its folder and what came of each, in order.
struct ServiceProvider::Run {
  QStringList pdfs;
  // The next file to start, not the one being worked on; it equals the number of files once the
  // last has been started.
  qsizetype nextIndex = 0;
  QString title;
  // Set for a request whose work can find nothing to improve; without it, unchanged files are not
  // mentioned.
  std::optional<QString> unchangedMessage;
  // Chosen once, before the first file. Empty for a single file, unless the request needs a folder
  // in any case.
  std::optional<ServiceOutput::OutputFolder> folder;
  Work work;
  QStringList written;
  QStringList unchanged;
  // File name and reason, in the order in which the files were processed.
  QList<std::pair<QString, QString>> failures;
};

// Each call needs exactly one ended(). The signal follows the change, so a listener that reads
// runningCount() sees the new value.
void ServiceProvider::began() {
  ++running_;
  emit runningChanged();
}

void ServiceProvider::ended() {
  --running_;
  emit runningChanged();
}

void ServiceProvider::runEach(const QStringList& pdfs, const QString& title,
                              const std::optional<QString>& unchangedMessage, bool alwaysFolder,
                              Work work) {
  // Shared by the callbacks in turn: the run stays alive as long as one of them is pending and
  // goes away after the last.
  auto run = std::make_shared<Run>();
  run->pdfs = pdfs;
  run->title = title;
  run->unchangedMessage = unchangedMessage;
  run->work = std::move(work);
  // Counted before posting, so that the request shows as running from the moment its caller is
  // answered.
  began();
  // The caller is answered first; the run goes on from the event loop.
  platform::Background::postToMain([this, run, alwaysFolder] {
    if (run->pdfs.size() > 1 || alwaysFolder) {
      platform::Desktop::activateApplication();
      run->folder = ServiceOutput::resolveOutputFolder();
      // Without a folder the run stops before its first file and without a summary, but the count
      // still has to come down.
      if (!run->folder) {
        ended();
        return;
      }
    }
    next(run);
  });
}

// Starts one file and returns. The chain goes on when that file's work calls `done`, so at most
// one file's work is under way in a run.
void ServiceProvider::next(std::shared_ptr<Run> run) {
  if (run->nextIndex >= run->pdfs.size()) {
    finish(run);
    return;
  }
  // The index moves on before the read begins, so a file that fails is not tried again. With three
  // files the calls take 0, 1 and 2, and the fourth goes to finish().
  const QString path = run->pdfs[run->nextIndex++];
  platform::Background::run(
      this, [path] { return readWhole(path); },
      [this, run, path](std::variant<EngineBytes, QString> read) {
        if (auto* error = std::get_if<QString>(&read)) {
          run->failures.append({fileNameOf(path), *error});
          next(run);
          return;
        }
        // The work must call `done` exactly once: a second call would start another file
        // alongside, and no call would leave the run open with ended() never reached.
        run->work(path, std::get<EngineBytes>(read), run->folder,
                  [this, run, path](std::optional<Outcome> outcome, std::optional<QString> error) {
                    // An error wins over an outcome. With neither, the save was cancelled or has
                    // already reported its failure, so nothing is recorded and the next file
                    // starts.
                    if (error) {
                      run->failures.append({fileNameOf(path), *error});
                    } else if (outcome && outcome->kind == Outcome::Kind::written) {
                      run->written.append(outcome->path);
                    } else if (outcome) {
                      run->unchanged.append(fileNameOf(path));
                    }
                    next(run);
                  });
      });
}

// Sums up the whole run. A mixed run can show its results and raise both alerts, the notice ahead
// of the failure.
void ServiceProvider::finish(const std::shared_ptr<Run>& run) {
  const bool several = run->pdfs.size() > 1;
  // Results are shown, never opened.
  if (!run->written.isEmpty()) platform::Desktop::showItems(run->written);
  if (run->unchangedMessage && !run->unchanged.isEmpty()) {
    ServiceFeedback::notice(run->title, several ? *run->unchangedMessage + QStringLiteral("\n\n") +
                                                      run->unchanged.join('\n')
                                                : *run->unchangedMessage);
  }
  if (!run->failures.isEmpty()) {
    QString message;
    if (several) {
      QStringList lines;
      for (const auto& [name, text] : run->failures) lines << name + QStringLiteral(": ") + text;
      message = lines.join('\n');
    } else {
      // A run of one file has at most one failure, so the first is the whole list.
      const auto& [name, text] = run->failures.first();
      message = L("file.failed", name, text);
    }
    ServiceFeedback::failure(L("service.error.title"), message);
  }
  // Comes last, after the alerts have been counted: with two of them the count goes from 1 to 3
  // and then to 2, and reaches zero only when both are answered, if nothing else is running.
  ended();
}

std::optional<QString> ServiceProvider::compressPDF(const QStringList& uris) {
  const QStringList pdfs = pdfPaths(uris);
  if (pdfs.isEmpty()) return L("service.noPdf");
  runEach(pdfs, L("service.compress.doneTitle"), L("doc.compress.alreadyOptimal"), false,
          [this](const QString& path, const EngineBytes& bytes,
                 const std::optional<ServiceOutput::OutputFolder>& folder, Done done) {
            // The references passed in belong to the caller of the work, so path, bytes and folder
            // are copied into the functions that run later.
            platform::Background::run(
                this,
                [bytes] {
                  return attempt<EngineBytes>([&] { return PdfCoreBridge::compress(bytes); });
                },
                [path, bytes, folder, done](Attempt<EngineBytes> result) {
                  if (!result.value) return done(std::nullopt, result.error);
                  // Output identical to the input means there was nothing to gain: no copy is
                  // written, and the file goes into the notice instead.
                  if (*result.value == bytes)
                    return done(Outcome{Outcome::Kind::unchanged, {}}, {});
                  done(savedOutcome(saveResult(*result.value,
                                               derivedName(path, L("service.suffix.compressed") +
                                                                     QStringLiteral(".pdf")),
                                               ContentType::pdf, folderOf(path), folder)),
                       {});
                });
          });
  return std::nullopt;
}

std::optional<QString> ServiceProvider::extractText(const QStringList& uris) {
  const QStringList pdfs = pdfPaths(uris);
  if (pdfs.isEmpty()) return L("service.noPdf");
  runEach(
      pdfs, L("service.extractText.doneTitle"), std::nullopt, false,
      [this](const QString& path, const EngineBytes& bytes,
             const std::optional<ServiceOutput::OutputFolder>& folder, Done done) {
        platform::Background::run(
            this,
            [bytes] {
              // The text becomes UTF-8 bytes inside the attempt, so the result goes through the
              // same saving as a PDF.
              return attempt<EngineBytes>([&] {
                return EngineBytes::fromByteArray(PdfCoreBridge::extractText(bytes).toUtf8());
              });
            },
            [path, folder, done](Attempt<EngineBytes> result) {
              if (!result.value) return done(std::nullopt, result.error);
              done(savedOutcome(saveResult(*result.value, derivedName(path, QStringLiteral(".txt")),
                                           ContentType::plainText, folderOf(path), folder)),
                   {});
            });
      });
  return std::nullopt;
}

std::optional<QString> ServiceProvider::pdfToImages(const QStringList& uris) {
  const QStringList pdfs = pdfPaths(uris);
  if (pdfs.isEmpty()) return L("service.noPdf");
  runEach(pdfs, L("service.pdfToImages.doneTitle"), std::nullopt, true,
          [this](const QString& path, const EngineBytes& bytes,
                 const std::optional<ServiceOutput::OutputFolder>& folder, Done done) {
            // runEach was asked for a folder in any case and does not start without one; this
            // guards the dereference below.
            if (!folder) return done(std::nullopt, {});
            const QString parent = folder->path;
            // No extension, because the name is that of the folder that receives the page images.
            const QString baseName = derivedName(path, L("service.suffix.images"));
            // Writing happens in the background too, unlike compressed files and text, whose
            // saving may have to open a panel and so waits for the main thread.
            platform::Background::run(
                this,
                [bytes, parent, baseName] {
                  return attempt<QString>([&] {
                    return ServiceOutput::writePagesAsPNG(bytes, parent, baseName, 150.0f);
                  });
                },
                [done](Attempt<QString> result) {
                  if (!result.value) return done(std::nullopt, result.error);
                  done(Outcome{Outcome::Kind::written, *result.value}, {});
                });
          });
  return std::nullopt;
}

std::optional<QString> ServiceProvider::mergePDFs(const QStringList& uris) {
  const QStringList pdfs = pdfPaths(uris);
  if (pdfs.isEmpty()) return L("service.noPdf");
  const QString title = L("service.merge.doneTitle");
  // The request did hold a PDF, so the bus caller gets a normal reply and the user an alert.
  // began() has not run yet, so there is nothing to end.
  if (pdfs.size() < 2) {
    ServiceFeedback::failure(title, L("service.needTwo"));
    return std::nullopt;
  }
  const QString near = folderOf(pdfs.first());
  began();
  // The inputs are read and merged off the main thread, so that large files never hold the
  // windows up; an input that cannot be read stops the merge before it starts.
  struct Merged {
    QStringList unreadable;
    Attempt<EngineBytes> result;
  };
  platform::Background::run(
      this,
      [pdfs] {
        Merged merged;
        QList<EngineBytes> documents;
        // Goes on after a failed read so that the alert can name all the unreadable files
        // together. The documents keep the order of the selection, which is the order handed to
        // the merge.
        for (const QString& path : pdfs) {
          std::variant<EngineBytes, QString> read = readWhole(path);
          if (auto* bytes = std::get_if<EngineBytes>(&read)) {
            documents.append(std::move(*bytes));
          } else {
            merged.unreadable << L("file.failed", fileNameOf(path), std::get<QString>(read));
          }
        }
        if (merged.unreadable.isEmpty())
          merged.result = attempt<EngineBytes>([&] { return PdfCoreBridge::merge(documents); });
        return merged;
      },
      [this, title, near](Merged merged) {
        // Tested first: when a file was unreadable the merge did not run, and `result` holds
        // neither a value nor an error text.
        if (!merged.unreadable.isEmpty()) {
          ServiceFeedback::failure(title,
                                   L("service.merge.unreadable", merged.unreadable.join(", ")));
        } else if (!merged.result.value) {
          ServiceFeedback::failure(title, merged.result.error);
        } else if (std::optional<QString> written =
                       saveResult(*merged.result.value, L("service.merge.filename"),
                                  ContentType::pdf, near, {})) {
          // Reached only with a written file. A cancelled panel or a failure already reported
          // falls through silently to ended().
          platform::Desktop::showItems({*written});
        }
        ended();
      });
  return std::nullopt;
}

// Does not touch the running count, as no work of its own is left once it returns.
std::optional<QString> ServiceProvider::openInApp(const QStringList& uris) {
  const QStringList pdfs = pdfPaths(uris);
  if (pdfs.isEmpty()) return L("service.noPdf");
  // To the last active window; with none, they wait for the new window the router opens.
  OpenRouter::shared().open(pdfs);
  platform::Desktop::activateApplication();
  return std::nullopt;
}

}  // namespace tessary

#include "ServiceProvider.moc"
