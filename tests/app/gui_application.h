// The one graphical application of the test program, off screen, made when first needed. It is
// a widget application, so that views can be made too.
#pragma once

#include <QApplication>

QApplication& guiApplication();
