// The one graphical application of the test program, off screen, made when first needed; a
// widget application, so that views can be tested too.
#pragma once

#include <QApplication>

QApplication& guiApplication();
