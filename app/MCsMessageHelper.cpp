/*
 * Builds the modal error and note boxes; both block in exec() and return nothing, so a caller
 * waits for the user but cannot learn which button was pressed.
 */
#include "MCsMessageHelper.h"

#include <QMessageBox>

void MCsMessageHelper::error(const QString &reason, const QString &details, QWidget *parent)
{
    QMessageBox box(parent);
    box.setFixedWidth(300);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(tr("Error!") + QString(53, QLatin1Char(' ')));
    box.setText(tr("An Error has been detected. "));
    box.setInformativeText(tr("Reason : ") + reason);
    // Detailed text adds a button that unfolds it, so empty details are left unset.
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void MCsMessageHelper::note(const QString &text, QWidget *parent)
{
    QMessageBox box(parent);
    box.setFixedWidth(450);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(tr("Note!") + QString(65, QLatin1Char(' ')));
    box.setText(tr("Please note: "));
    box.setInformativeText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}
