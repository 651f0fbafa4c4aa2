// What other programs (the file manager's menu above all) ask of the application for files the
// user selected, over the session bus: compress, merge, open, extract text and PDF to images.
// Only the PDFs among the files are kept. Results are written under names that replace nothing
// (unless the user picks a file in a save panel), shown in the file manager, and problems are
// reported in alerts. No document window is touched except to open files; nothing is kept from
// one request to the next.
//
// Main thread only.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "Platform/EngineBytes.h"
#include "Platform/FilePanels.h"
#include "Services/ServiceOutput.h"

namespace tessary {

// The two alerts of the service requests; each brings the application to the front first and
// is shown once the call that raised it has returned. The text also goes to the standard error,
// which is the journal when the bus started the program without a terminal.
struct ServiceFeedback {
  static void notice(const QString& title, const QString& message);
  static void failure(const QString& title, const QString& message);

 private:
  static void show(int style, const QString& title, const QString& message);
  static void showWaiting();
};

class ServiceProvider : public QObject {
  Q_OBJECT
 public:
  static ServiceProvider& shared();

  // The bus object and interface the requests arrive on.
  static constexpr const char* objectPath = "/io/tessary/Tessary/Services";
  static constexpr const char* interfaceName = "io.tessary.Tessary.Services";
  // Puts the provider on `bus` at `objectPath`; false when the path is taken.
  static bool exportOn(QDBusConnection bus);

  // Each takes the selected files as file addresses ("file:///…"). When none of them is a PDF,
  // nothing starts and the text for the caller comes back; otherwise nothing comes back and
  // the work goes on after the call has returned (open excepted, which is done at once).
  std::optional<QString> compressPDF(const QStringList& uris);
  std::optional<QString> mergePDFs(const QStringList& uris);
  std::optional<QString> openInApp(const QStringList& uris);
  std::optional<QString> extractText(const QStringList& uris);
  std::optional<QString> pdfToImages(const QStringList& uris);

  // The local files among `uris` whose extension is "pdf" in any case, in order.
  static QStringList pdfPaths(const QStringList& uris);

  // Requests whose work has not ended yet (summary alerts included).
  int runningCount() const { return running_; }

  // What a file's work produced.
  struct Outcome {
    enum class Kind { written, unchanged };
    Kind kind = Kind::written;
    QString path;  // written: the file, or the folder of page images
  };

 signals:
  void runningChanged();

 private:
  ServiceProvider() = default;
  friend struct ServiceFeedback;

  struct Run;
  // A file's work: given the path, its bytes and the run's folder, it calls `done` once with
  // what it produced (nothing: nothing to report) or with the text of its failure.
  using Done = std::function<void(std::optional<Outcome> outcome, std::optional<QString> error)>;
  using Work =
      std::function<void(const QString& path, const EngineBytes& bytes,
                         const std::optional<ServiceOutput::OutputFolder>& folder, Done done)>;
  void runEach(const QStringList& pdfs, const QString& title,
               const std::optional<QString>& unchangedMessage, bool alwaysFolder, Work work);
  void next(std::shared_ptr<Run> run);
  void finish(const std::shared_ptr<Run>& run);
  void began();
  void ended();

  int running_ = 0;
};

}  // namespace tessary
