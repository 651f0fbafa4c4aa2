// The one graphical application of the test program, off screen, made when first needed;
// widgets may be made under it.
#pragma once

#include <QApplication>

QApplication& guiApplication();
