#pragma once
// The about box: product name, version (from the edition identifier), the
// ownership notice and links to the maker's home and contact pages.

#include <QDialog>

class AboutDlg : public QDialog {
    Q_OBJECT
public:
    AboutDlg(int language, QWidget *parent = nullptr);
};
