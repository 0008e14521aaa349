#pragma once
// The file list and the conversion run show their texts in the main window,
// so they are translated in the window's context like the window's own.

#include <QCoreApplication>

struct MainWindowText {
    Q_DECLARE_TR_FUNCTIONS(ConvClientDlg)
};
