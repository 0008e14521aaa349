#pragma once
// The two message boxes of the crash report window.

#include <QCoreApplication>
#include <QString>

class QWidget;

class MCsMessageHelper {
    Q_DECLARE_TR_FUNCTIONS(MCsMessageHelper)
public:
    // "An Error has been detected." with "Reason : " and the reason; the
    // details, when given, as detailed text. Ok and Cancel, Ok default.
    static void error(const QString &reason, const QString &details, QWidget *parent);
    // "Please note: " with the text, and Ok.
    static void note(const QString &text, QWidget *parent);
};
