// What the document model's sources share: completions, the texts of failures and whole-file
// reads.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Document/DocumentModel.h"
#include "Platform/EngineBytes.h"

namespace tessary::document {

inline void tell(const DocumentModel::Completion& completion, bool outcome) {
  if (completion) completion(outcome);
}

// A failure whose text is already meant for the user (a file that cannot be read, an export
// the engine left incomplete).
class UserFacingError : public std::runtime_error {
 public:
  explicit UserFacingError(const QString& description)
      : std::runtime_error(description.toStdString()), description_(description) {}
  const QString& description() const { return description_; }

 private:
  QString description_;
};

// What `work` gives, or the exception it threw: a result that can cross to the main thread.
// `Outcome` is a std::variant of the result and std::exception_ptr.
template <typename Outcome, typename Work>
Outcome catching(Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (...) {
    return std::current_exception();
  }
}

// The text shown for a failure: the engine error's kind, or the error's own description.
QString describe(const std::exception_ptr& error);

// The whole file, read once; throws UserFacingError with the system's reason.
EngineBytes readWholeFile(const QString& path);

// A PDF from outside the document (a file to append, an overlay) with the name it is shown by.
struct OutsidePdf {
  QString name;
  EngineBytes bytes;
};

// Runs `work`, an engine call over the open document and `outside` PDFs. The engine refuses an
// encrypted input without saying which: when an outside file needs a password, the failure names
// it, so that the open document's own protection is not offered for removal in its place.
EngineBytes namingLockedOutsideFiles(const QList<OutsidePdf>& outside,
                                     const std::function<EngineBytes()>& work);

// Two deletions as one from the document the first started from: `first` are its pages
// (1-based, ascending), `then` the pages (1-based, ascending) deleted from what it left.
QList<uint32_t> joinDeletions(const QList<uint32_t>& first, const QList<uint32_t>& then);

}  // namespace tessary::document
