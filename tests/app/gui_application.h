// The one graphical application of the test program, off screen, made when first needed.
#pragma once

#include <QGuiApplication>

QGuiApplication& guiApplication();
