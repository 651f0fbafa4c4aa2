// The Noto faces carried in the program for scripts the desktop may have no font for (Arabic,
// Hebrew, Chinese, Japanese, Korean), registered with Qt once, so that interface texts and free
// text in those scripts are drawn with real letters rather than boxes.
#pragma once

namespace tessary::platform {

// Needs the graphical application; safe to call more than once and from any thread.
void registerScriptFonts();

}  // namespace tessary::platform
