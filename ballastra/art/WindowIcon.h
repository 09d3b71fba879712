#pragma once

#include <QIcon>

// The program's window icon, 32 x 32 and 48 x 48, so that every place that shows it
// (title bar, task bar, task switcher) gets a sharp picture. Needs a QGuiApplication.
QIcon BallastraWindowIcon();
