// Who goes first to PDFium. Its one lock serves whoever asks, and a page PDFium reads for the
// first time can hold it for a tenth of a second. So work the user is waiting for (the visible
// pages of a view, a document being opened on screen) marks itself while it lasts, and work
// nobody looks at yet (the pictures of recent files, the rail's thumbnails, page sizes read
// behind, history opened ahead) lets it pass before each hold of the lock.
#pragma once

namespace tessary::platform {

class PdfiumPriority {
 public:
  // Held, on any thread, while work the user waits for needs PDFium.
  class Urgent {
   public:
    Urgent();
    ~Urgent();
    Urgent(const Urgent&) = delete;
    Urgent& operator=(const Urgent&) = delete;
  };

  // Waits until no urgent work is pending. At most a second, so that nothing is held up for good
  // behind a view that keeps drawing; on the main thread, which never waits, it returns at once.
  static void yield();

  static int urgentCount();
};

}  // namespace tessary::platform
