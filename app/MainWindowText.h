#pragma once
// The file list and the conversion run show their texts in the main window,
// so they are translated in the window's context like the window's own.
// Files use it by name (using mainwindow::Text): lupdate follows a
// using-declaration into the context but not a type alias.

#include <QCoreApplication>

namespace mainwindow {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(ConvClientDlg)
};

} // namespace mainwindow
