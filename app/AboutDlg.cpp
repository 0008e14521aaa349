/*
 * Builds the about box entirely in its constructor: a logo beside a column of labels, with an OK
 * button below that closes the dialog as accepted. The language number passed in picks the
 * addresses of the two links, while the visible texts come through QCoreApplication::translate
 * from whichever translators are installed at that moment. The widgets are children of the dialog
 * and are deleted with it.
 */
#include "AboutDlg.h"

#include "Languages.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Texts are translated in the context "aboutdlg", the name of the form.
namespace {

// Both parts are escaped, so a quote or an ampersand in an address cannot break the markup. The
// two-argument arg() fills both places in one pass: a "%2" inside the address is not replaced
// again.
QString link(const QString &address, const QString &text)
{
    return QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline;\">%2</a>")
        .arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

QLabel *linkLabel(const QString &html, QWidget *parent)
{
    auto *label = new QLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    // The label opens a clicked link itself; otherwise it would just emit linkActivated, which
    // nothing here handles.
    label->setOpenExternalLinks(true);
    return label;
}

} // namespace

AboutDlg::AboutDlg(int language, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutdlg"));
    // Clears this one hint and keeps the other flags of the dialog.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QCoreApplication::translate("aboutdlg", "About us"));

    auto *logo = new QLabel(this);
    // QIcon picks the @2x picture on a high-resolution screen.
    logo->setPixmap(QIcon(QStringLiteral(":/res/logo.png")).pixmap(QSize(64, 64), devicePixelRatioF()));
    logo->setAlignment(Qt::AlignTop);

    auto *product = new QLabel(QStringLiteral("Orvane PDF Vellix"), this);
    QFont productFont = product->font();
    productFont.setPointSize(productFont.pointSize() + 4);
    productFont.setBold(true);
    product->setFont(productFont);

    auto *version = new QLabel(QCoreApplication::translate("aboutdlg", "Version: ") + lang::editionVersion(lang::editionIdentifier()), this);
    auto *notice = new QLabel(QCoreApplication::translate("aboutdlg", "Copyright (C) %1 Calvoro. All rights reserved.")
                                  .arg(QDate::currentDate().year()),
                              this);
    auto *home = linkLabel(QCoreApplication::translate("aboutdlg", "Home Page:") + QLatin1Char(' ')
                               + link(lang::homePage(language), lang::homePage(language)),
                           this);
    auto *support = linkLabel(QCoreApplication::translate("aboutdlg", "Support Center:") + QLatin1Char(' ')
                                  + link(lang::contactPage(language), QCoreApplication::translate("aboutdlg", "Contact Us")),
                              this);

    auto *ok = new QPushButton(QCoreApplication::translate("aboutdlg", "OK"), this);
    ok->setProperty("type", QStringLiteral("small"));
    ok->setMinimumSize(98, 30);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *text = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{product, version, notice, home, support})
        text->addWidget(w);
    auto *body = new QHBoxLayout;
    body->addWidget(logo);
    body->addSpacing(12);
    // Stretch 1 gives spare width to the texts, so the logo keeps its place at the left.
    body->addLayout(text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
}
