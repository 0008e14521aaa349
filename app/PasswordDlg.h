#pragma once
// Asks for the open password of an encrypted PDF.

#include <QDialog>
#include <QString>

class QLineEdit;

class PasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDlg(QWidget *parent = nullptr);
    QString password() const { return m_password; }

private slots:
    void onOk();

private:
    QLineEdit *m_linePassword;
    QString m_password;
};
