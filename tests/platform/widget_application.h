// The one widget application of the test program, off screen, made when first needed.
#pragma once

#include <QApplication>

QApplication& widgetApplication();
