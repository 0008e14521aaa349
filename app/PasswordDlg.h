#pragma once
// Asks for the open password of an encrypted PDF.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

class PasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDlg(QWidget *parent = nullptr);
    QString password() const { return m_password; }
    // Replaces the prompt, for example to name the file or to say that the
    // previous password was wrong.
    void setDescription(const QString &text);

private slots:
    void onOk();

private:
    QLabel *m_description;
    QLineEdit *m_linePassword;
    QString m_password;
};
