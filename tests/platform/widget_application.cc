#include "widget_application.h"

#include "../app/gui_application.h"

// One application per program: the shared one is a widget application already.
QApplication& widgetApplication() { return guiApplication(); }
