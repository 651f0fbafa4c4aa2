/*
 * Keeps one process-wide opener and passes window identifiers to it.
 */
#include "Tools/WindowRequests.h"

namespace tessary {

namespace {

// Built on the first call, so static initialisation order does not matter.
std::function<void(const QString&)>& opener() {
  static std::function<void(const QString&)> shared;
  return shared;
}

}  // namespace

void WindowRequests::setOpener(std::function<void(const QString& id)> open) {
  opener() = std::move(open);
}

bool WindowRequests::open(const QString& id) {
  if (!opener()) return false;
  opener()(id);
  return true;
}

}  // namespace tessary
