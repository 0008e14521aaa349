/*
 * Builds a small dialog in code, a prompt above a masked line edit with Ok and Cancel. The typed
 * text reaches password() only through onOk, so after Cancel it still returns the last accepted
 * text, or an empty string if there was none.
 */
#include "PasswordDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PasswordDlg::PasswordDlg(QWidget *parent)
    : QDialog(parent)
    , m_description(new QLabel(tr("Please enter your password for the PDF file."), this))
    , m_linePassword(new QLineEdit(this))
{
    setWindowTitle(tr("Pdf Converter"));
    m_description->setObjectName(QStringLiteral("_description"));
    m_description->setWordWrap(true);
    m_linePassword->setObjectName(QStringLiteral("linePassword"));
    m_linePassword->setEchoMode(QLineEdit::Password);
    auto *btnOk = new QPushButton(tr("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Return pressed in the line edit triggers this button.
    btnOk->setDefault(true);
    auto *btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_description);
    layout->addWidget(m_linePassword);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &PasswordDlg::onOk);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PasswordDlg::onOk()
{
    // Copied before the dialog closes and without trimming, since spaces can be part of a
    // password.
    m_password = m_linePassword->text();
    accept();
}

void PasswordDlg::setDescription(const QString &text)
{
    m_description->setText(text);
}
