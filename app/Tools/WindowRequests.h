// The application's other windows as tool forms reach them: by identifier
// ("tessary-image-convert"). How a window opens belongs to the shell, which says so at start-up;
// the forms sit below it and only ask.
//
// Main thread only.
#pragma once

#include <QString>
#include <functional>

namespace tessary {

class WindowRequests {
 public:
  // Replaces the opener; an empty one makes requests do nothing.
  static void setOpener(std::function<void(const QString& id)> opener);
  // Opens the window, or brings the open one of a single-instance window forward. False when
  // there is no opener.
  static bool open(const QString& id);
};

}  // namespace tessary
