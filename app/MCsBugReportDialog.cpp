/*
 * Shows the saved state of a crashed run and sends it with the user's description on request.
 * offerPendingCrashReport() opens the dialog modally and removes the report files once it closes.
 * OnSaveToFile() writes the user's text into the report folder, packs the files and starts the
 * uploader, whose finished signal reaches notifyUploadState(); that closes the dialog after a
 * success and leaves it open otherwise. An empty server address turns sending off.
 */
#include "MCsBugReportDialog.h"

#include "CrashHandler.h"
#include "CrashReportArchive.h"
#include "CrashReportFiles.h"
#include "MCsFileUploader.h"
#include "MCsMessageHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The texts of the form are translated in the context of the form class,
// declared so that lupdate files them there too.
struct FormText {
    Q_DECLARE_TR_FUNCTIONS(MCsExceptionDlgClass)
};

// The field value the server expects as the upload's description.
const char kUploadDescription[] = "OrvaneLab";

} // namespace

MCsBugReportDialog::MCsBugReportDialog(const diagnostics::CrashHandler &crashHandler, QWidget *parent)
    : QDialog(parent)
    , m_parent(parent)
    , m_reportFolder(crashHandler.reportFolder())
    , m_archivePath(crashHandler.archivePath())
    , m_logPath(crashHandler.logPath())
    , m_serverAddress(diagnostics::MCsFileUploader::buildServerAddress())
    , m_serverPath(diagnostics::MCsFileUploader::buildServerPath())
{
    // buildForm() creates the button and the note that updateSendButton() changes, so it has to
    // run first.
    buildForm();
    updateSendButton();
}

void MCsBugReportDialog::buildForm()
{
    setWindowTitle(FormText::tr("Bug Message"));
    auto *layout = new QVBoxLayout(this);

    auto *pictures = new QHBoxLayout;
    auto *logo = new QLabel(this);
    // QIcon picks the @2x picture on a high-resolution screen.
    logo->setPixmap(QIcon(QStringLiteral(":/res/logo.png")).pixmap(QSize(64, 64), devicePixelRatioF()));
    pictures->addWidget(logo);
    // Texts passed to plain tr() belong to this dialog's translation context, those passed to
    // FormText::tr() to another one; exchanging the two calls loses the translation.
    m_noteMessage = new QLabel(tr("%1 has been recovered from an Internal Program Error!").arg(QStringLiteral("PDFVellix")), this);
    m_noteMessage->setObjectName(QStringLiteral("notemessage"));
    pictures->addWidget(m_noteMessage, 1);
    layout->addLayout(pictures);

    layout->addWidget(new QLabel(FormText::tr("Pay attention to that Bug message below:"), this));
    m_bugTextEdit = new QPlainTextEdit(this);
    m_bugTextEdit->setObjectName(QStringLiteral("m_bugTextEdit"));
    m_bugTextEdit->setReadOnly(true);
    layout->addWidget(m_bugTextEdit, 2);

    auto *ask = new QLabel(FormText::tr("Please briefly describe how the crash occurred, and then send it to us. "
                                        "We will respond as soon as possible."),
                           this);
    ask->setWordWrap(true);
    layout->addWidget(ask);
    m_userdesTextEdit = new QPlainTextEdit(this);
    m_userdesTextEdit->setObjectName(QStringLiteral("m_userdesTextEdit"));
    layout->addWidget(m_userdesTextEdit, 1);

    m_noServerNote = new QLabel(tr("This build has no crash report server, so the report cannot be sent."), this);
    m_noServerNote->setObjectName(QStringLiteral("noServerNote"));
    m_noServerNote->setWordWrap(true);
    layout->addWidget(m_noServerNote);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_saveButton = new QPushButton(FormText::tr("Send the report"), this);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    auto *cancelButton = new QPushButton(FormText::tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(m_saveButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    connect(m_saveButton, &QPushButton::clicked, this, &MCsBugReportDialog::OnSaveToFile);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 520);
}

void MCsBugReportDialog::loadState(bool load)
{
    if (!load)
        return;
    QFile state(QDir(m_reportFolder).filePath(QLatin1String(diagnostics::kProgramStateFileName)));
    // A state file that cannot be opened leaves the text empty, and the dialog can still be used
    // to send the rest.
    m_stateText = state.open(QIODevice::ReadOnly) ? QString::fromUtf8(state.readAll()) : QString();
    m_bugTextEdit->setPlainText(m_stateText);
}

void MCsBugReportDialog::setReportServer(const QString &baseAddress, const QString &path, const QString &password)
{
    m_serverAddress = baseAddress;
    m_serverPath = path;
    m_password = password;
    // The flag, not the text, records that a password was given, so even an empty one is handed to
    // the uploader. Without this call the uploader's own setting stays in force.
    m_passwordSet = true;
    updateSendButton();
}

bool MCsBugReportDialog::sendingEnabled() const
{
    return !m_serverAddress.isEmpty();
}

void MCsBugReportDialog::updateSendButton()
{
    m_saveButton->setEnabled(sendingEnabled());
    m_noServerNote->setVisible(!sendingEnabled());
}

void MCsBugReportDialog::OnSaveToFile()
{
    // The slot is public and can be called without the button, so the disabled button alone does
    // not prevent a send.
    if (!sendingEnabled())
        return;
    // The range 0 to 0 turns the bar into a busy indicator, since no upload percentage is passed
    // to it. The zero minimum duration removes the dialog's usual delay before it appears.
    QProgressDialog progress(tr("Uploading...\t\t\t"), tr("Abort"), 0, 0, this);
    progress.setMinimumDuration(0);

    // The application knows no e-mail address or name of its user.
    const QString email;
    const QDir folder(m_reportFolder);
    // Has to run before the archive is written, so that the text now in the box is what gets
    // packed; another try after a failure writes it anew.
    diagnostics::writeUserFiles(m_reportFolder, m_userdesTextEdit->toPlainText(), email, QString());
    QStringList files;
    for (const char *name : {diagnostics::kUserInfoFileName, diagnostics::kProgramStateFileName,
                             diagnostics::kUserDescriptionFileName})
        files << folder.filePath(QLatin1String(name));
    // The log and the dump are optional and join the archive just when they exist, while the three
    // files above are listed without a test.
    if (QFileInfo::exists(m_logPath))
        files << m_logPath;
    if (QFileInfo::exists(folder.filePath(QLatin1String(diagnostics::kDumpFileName))))
        files << folder.filePath(QLatin1String(diagnostics::kDumpFileName));
    if (!diagnostics::writeReportArchive(m_archivePath, files)) {
        // Reported like a failed upload, so the dialog stays open with the user's text and the
        // send can be tried again.
        notifyUploadState(true, false, tr("Error: can't open file %1").arg(m_archivePath));
        return;
    }

    diagnostics::MCsFileUploader uploader(m_serverAddress, m_serverPath);
    if (m_passwordSet)
        uploader.setPassword(m_password);
    // Slots run in the order they were connected, so the progress window closes before
    // notifyUploadState() opens a message box with its own event loop.
    connect(&uploader, &diagnostics::MCsFileUploader::finished, &progress, &QWidget::close);
    connect(&uploader, &diagnostics::MCsFileUploader::finished, this, &MCsBugReportDialog::notifyUploadState);
    connect(&progress, &QProgressDialog::canceled, &uploader, &diagnostics::MCsFileUploader::abort);
    uploader.upload(m_archivePath, email, QLatin1String(kUploadDescription));
    // A failure before the request (no archive) has been reported already.
    if (uploader.isRunning())
        progress.exec();
}

void MCsBugReportDialog::notifyUploadState(bool error, bool aborted, const QString &text)
{
    // An error takes precedence over an abort. An abort shows a fixed message and drops the text
    // passed in.
    if (error) {
        MCsMessageHelper::error(text, QString(), m_parent);
    } else if (aborted) {
        MCsMessageHelper::error(tr("User Break!"), QString(), m_parent);
    } else {
        MCsMessageHelper::note(tr("Report state successfully!"), m_parent);
        accept();
    }
}

bool offerPendingCrashReport(const diagnostics::CrashHandler &crashHandler)
{
    if (!crashHandler.reportPending())
        return false;
    {
        // The inner scope destroys the dialog before its files are removed. A failed upload leaves
        // the dialog open, so the user can retry until closing it; after that the report is gone.
        MCsBugReportDialog dialog(crashHandler);
        dialog.loadState(true);
        dialog.exec();
    }
    crashHandler.removeReportFiles();
    return true;
}
