#include "errors/ErrorHandlerForm.h"

#include "errors/FailuresAsked.h"
#include "errors/Library.h"
#include "errors/Prompts.h"
#include "errors/Settings.h"
#include "errors/Submission.h"
#include "errors/SystemInfo.h"
#include "errors/WordAccess.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>

namespace quillo::errors {

using namespace quillo::forms;

namespace {

// Design sizes, in twips.
constexpr int kPanelWidth = 6075;
constexpr int kPanelHeight = 3405;
constexpr int kMargin = 230;

const QString kAllSaved = QStringLiteral("All documents saved");

// Label texts come with CR LF line breaks; a label breaks lines at LF.
QString labelText(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

QLabel* makeLabel(QWidget* parent, const QString& text, int l, int t, int w, int h, bool useTahoma, bool wrap)
{
    auto* label = new QLabel(text, parent);
    if (useTahoma)
        label->setFont(tahoma());
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometryTwips(label, l, t, w, h);
    // The form's font can draw a one-line caption wider than its design box.
    if (!wrap)
        forms::fitCaption(label);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, int l, int t, int w, int h, bool useTahoma)
{
    auto* button = new QPushButton(parent);
    if (useTahoma)
        button->setFont(tahoma());
    button->setAutoDefault(false);
    setGeometryTwips(button, l, t, w, h);
    setCaption(button, caption);
    return button;
}

// A line of the etched rules: a strip of one colour, one or two pixels high.
QWidget* makeLine(QWidget* parent, QColor colour, int x1, int y, int x2, int widthPixels)
{
    auto* line = new QWidget(parent);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setGeometry(QRect(twipsPoint(x1, y), QSize(twipsToPixels(x2 - x1) + 1, widthPixels)));
    return line;
}

std::shared_ptr<IErrorReport> newReporterFromFactory()
{
    return ObjectFactory::instance().createAs<IErrorReport>(QString::fromLatin1(kErrorReportProgId));
}

}  // namespace

ErrorHandlerForm::ErrorHandlerForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      mReporterFactory(newReporterFromFactory)
{
    setObjectName(QStringLiteral("ErrorHandlerForm"));
    setModal(true);
    setFont(tahoma());  // also for the controls whose font the design leaves open
    resize(twipsSize(6420, 5595));

    lblErrorString = makeLabel(this, {}, 660, 120, 885, 195, false, false);
    lblErrorString->setAttribute(Qt::WA_TranslucentBackground);

    lblStep2.add(0, makeLabel(this, QStringLiteral("Your name:"), 660, 600, 825, 195, true, false));
    lblStep2.add(1, makeLabel(this, QStringLiteral("Your email address:"), 660, 975, 1410, 195, true, false));
    lblStep2.add(2, makeLabel(this, QStringLiteral("Email subject line:"), 660, 1350, 1275, 195, true, false));
    lblStep2.add(3, makeLabel(this, QStringLiteral("What you were doing when this error happened:"), 660, 1680, 1275,
                              675, true, true));
    const int fieldTops[] = {555, 930, 1320};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(this);
        box->setFont(tahoma());
        setGeometryTwips(box, 2160, fieldTops[i], 3615, 285);
        txtStep2.add(i, box);
    }
    auto* description = new QPlainTextEdit(this);
    description->setFont(tahoma());
    description->setTabChangesFocus(true);
    setGeometryTwips(description, 2160, 1680, 3615, 1485);
    txtStep2.add(3, description);

    picButtons = new QWidget(this);
    setGeometryTwips(picButtons, 120, 1920, kPanelWidth, kPanelHeight);

    lblReport = makeLabel(picButtons, {}, 240, 180, 5565, 885, true, true);
    lblReport->setAttribute(Qt::WA_TranslucentBackground);
    Label1 = makeLabel(picButtons, QStringLiteral("Unsaved documents:"), 240, 1320, 1575, 255, false, false);
    cmbSave = new QComboBox(picButtons);
    cmbSave->setFont(tahoma());
    cmbSave->setEditable(false);
    setGeometryTwips(cmbSave, 240, 1560, 1935, 315);
    btnSave = makeButton(picButtons, QStringLiteral("S&ave"), 2220, 1560, 675, 315, false);
    cmdSendMail = makeButton(picButtons, QStringLiteral("&Report Error"), 3120, 1560, 1275, 315, true);
    cmdSendReport = makeButton(picButtons, QStringLiteral("&Send Report"), 4560, 1560, 1215, 315, true);
    lblFinalInstructions =
        makeLabel(picButtons, QStringLiteral("Report sent. Choose an option below"), 3120, 1875, 2685, 400, true, true);
    lblFinalInstructions->hide();

    const std::pair<int, const char*> actions[] = {
        {3, "R&estart Word"}, {4, "&Retry"}, {5, "&Ignore"}, {6, "Always i&gnore this error"}};
    const int actionLefts[] = {270, 1700, 3130, 4560};
    for (int i = 0; i < 4; ++i)
        cmdAction.add(actions[i].first, makeButton(picButtons, QString::fromLatin1(actions[i].second), actionLefts[i],
                                                   2460, 1200, 435, true));

    const QColor grey(0x80, 0x80, 0x80);
    Line1.add(1, makeLine(picButtons, grey, 240, 90, 5804, 1));
    Line1.add(0, makeLine(picButtons, Qt::white, 255, 105, 5804, 2));
    Line1.add(2, makeLine(picButtons, grey, 240, 2310, 5804, 1));
    Line1.add(3, makeLine(picButtons, Qt::white, 255, 2325, 5804, 2));

    cmdAction.onClick([this](int index) { cmdAction_Click(index); });
    forms::onClick(cmdSendMail, [this] { cmdSendMail_Click(); });
    forms::onClick(cmdSendReport, [this] { cmdSendReport_Click(); });
    forms::onClick(btnSave, [this] { btnSave_Click(); });
}

ErrorHandlerForm::~ErrorHandlerForm() = default;

QString ErrorHandlerForm::fieldText(int index) const
{
    QWidget* field = txtStep2(index);
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    return static_cast<QPlainTextEdit*>(field)->toPlainText();
}

void ErrorHandlerForm::setFieldText(int index, const QString& text)
{
    QWidget* field = txtStep2(index);
    if (auto* line = qobject_cast<QLineEdit*>(field))
        forms::setText(line, text);
    else
        forms::setText(static_cast<QPlainTextEdit*>(field), text);
}

void ErrorHandlerForm::focusField(int index) { txtStep2(index)->setFocus(Qt::OtherFocusReason); }

short ErrorHandlerForm::ShowErrorDialog(short initialAnswer, const QString& errorMessage, bool reportMode)
{
    mReporter.reset();
    try {
        mReporter = mReporterFactory ? mReporterFactory() : nullptr;
    } catch (...) {
        mReporter.reset();
    }
    mAnswer = initialAnswer;
    mReportMode = reportMode;
    if (!mLoaded)
        Form_Load();
    if (!mReportMode) {
        lblErrorString->setText(labelText(errorMessage));
        noteFailureAsked();
    }
    prepare();
    mEnding = false;
    exec();
    return mAnswer;
}

void ErrorHandlerForm::Form_Load()
{
    mLoaded = true;
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    cmdSendMail->show();
    cmdSendMail->setDefault(true);

    // A new loading starts with the design's contents.
    for (int i = 0; i <= 3; ++i)
        setFieldText(i, {});
    lblFinalInstructions->setText(QStringLiteral("Report sent. Choose an option below"));
    lblFinalInstructions->hide();
    cmdSendReport->setEnabled(true);

    forms::clear(cmbSave);
    QStringList names;
    try {
        if (auto word = CommonWordInteractionFunctions::Application())
            names = word->documentNames();
    } catch (...) {
        // The error report has no report of its own failures: without Word's
        // document names the list is empty and the form offers none to save.
    }
    std::sort(names.begin(), names.end());  // ascending character-code order
    for (const QString& name : names)
        forms::addItem(cmbSave, name);
    if (names.isEmpty()) {
        showAllSaved();
    } else {
        cmbSave->setEnabled(true);
        btnSave->setEnabled(true);
        forms::setListIndex(cmbSave, 0);
    }
}

void ErrorHandlerForm::showAllSaved()
{
    forms::addItem(cmbSave, kAllSaved);
    forms::setListIndex(cmbSave, cmbSave->count() - 1);
    cmbSave->setEnabled(false);
    btnSave->setEnabled(false);
}

void ErrorHandlerForm::prepare()
{
    for (int i = 0; i <= 3; ++i) {
        lblStep2(i)->setVisible(mReportMode);
        txtStep2(i)->setVisible(mReportMode);
    }
    cmdSendReport->setVisible(mReportMode);

    if (!mReportMode) {
        lblReport->setText(QStringLiteral(
            "We are very sorry for this inconvenience and we would like to provide a fix for this error. "
            "You may help us a great deal by reporting this error. "
            "If you allow this, please press the Report Error button. "
            "You'll get to preview the report before sending it. Thank you for your time."));
        setCaption(cmdSendMail, QStringLiteral("&Report Error"));
        prompts().beep();
    } else if (mReportFile.isEmpty()) {
        lblErrorString->setText(QStringLiteral("We were unable to generate the error report.\n"
                                               "Nevertheless, please fill in all fields and click Send Report.\n"
                                               "We will troubleshoot your error report and contact you by email."));
        cmdSendMail->hide();
    } else {
        const QString author = readSetting(SettingsRoot::CurrentUser, QStringLiteral("Author"));
        setFieldText(0, author);
        setFieldText(2, QStringLiteral("QuilloPaper-generated error report for ") + author);
        lblErrorString->setText(QStringLiteral("Please fill in all fields and click Send Report.\n"
                                               "We will troubleshoot your error report and contact you by email."));
        lblReport->setText({});
        setCaption(cmdSendMail, QStringLiteral("&Preview Report"));
        cmdSendMail->setDefault(false);
    }

    // The message label sizes itself to its text; a long message widens the
    // window, a short one leaves it at the panel's width.
    lblErrorString->adjustSize();
    int width = leftTwips(lblErrorString) + widthTwips(lblErrorString) + kMargin;
    width = std::max(width, kPanelWidth);
    const int panelTop = mReportMode ? topTwips(txtStep2(3)) + heightTwips(txtStep2(3))
                                     : topTwips(lblErrorString) + heightTwips(lblErrorString);
    moveTwips(picButtons, (width - kPanelWidth) / 2, panelTop);
    const int height = panelTop + kPanelHeight + kMargin;
    setFixedSize(twipsSize(width, height));

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - this->width()) / 2, area.y() + (area.height() - this->height()) / 2);
    }

    // Only question mode stays above every other window.
    setWindowFlag(Qt::WindowStaysOnTopHint, !mReportMode);
}

void ErrorHandlerForm::Form_Activate()
{
    if (!mReportMode)
        return;
    for (int i = 0; i <= 3; ++i) {
        if (fieldText(i).isEmpty()) {
            focusField(i);
            return;
        }
    }
    focusField(3);
}

void ErrorHandlerForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

bool ErrorHandlerForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void ErrorHandlerForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (mEnding)
        return;
    // The close box and Alt+F4 come from the user, who declines to report;
    // the system ending the window unloads it with the answer it holds.
    if (event->spontaneous())
        decline();
    else
        unloadForm();
}

void ErrorHandlerForm::reject()
{
    if (!mEnding)
        decline();
}

void ErrorHandlerForm::decline()
{
    mAnswer = kDeclinedAnswer;
    unloadForm();
}

void ErrorHandlerForm::unloadForm()
{
    if (mAnswer == 0)
        mAnswer = rirRetry;
    mLoaded = false;
    mEnding = true;
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    done(mAnswer);
}

void ErrorHandlerForm::cmdAction_Click(int index)
{
    mAnswer = short(index);
    unloadForm();
}

void ErrorHandlerForm::cmdSendMail_Click()
{
    if (!mReportMode) {
        mAnswer = rirDoDumpVariable;
        mEnding = true;
        hide();
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        return;
    }
    QString target = mReportFile;
    if (IsWindows2000OrLower())
        target = QFileInfo(mReportFile).absolutePath();
    try {
        prompts().openUrl(QUrl::fromLocalFile(target));
    } catch (...) {
        // The error report has no report of its own failures: a folder that
        // does not open leaves the form open for its other choices.
    }
}

bool ErrorHandlerForm::checkFields()
{
    struct Check {
        int field;
        bool ok;
        const char* message;
    };
    const Check checks[] = {
        {0, !fieldText(0).isEmpty(), "Please enter your name."},
        {1, isValidEmail(fieldText(1)), "Please enter a valid email address."},
        {2, !fieldText(2).isEmpty(), "Please enter a valid subject line for your emailed error report."},
        {3, !fieldText(3).isEmpty(), "Please give us step by step instructions on how we can reproduce your error."},
    };
    for (const Check& check : checks) {
        if (!check.ok) {
            focusField(check.field);
            prompts().message(QString::fromLatin1(check.message), QString::fromLatin1(kApplicationTitle));
            return false;
        }
    }
    return true;
}

bool ErrorHandlerForm::isValidEmail(const QString& address)
{
    const int at = address.indexOf(QLatin1Char('@'));
    if (address.isEmpty() || at < 0 || at == address.size() - 1)
        return false;
    const int dot = address.indexOf(QLatin1Char('.'), at + 1);
    if (dot < 0 || dot == at + 1 || dot == address.size() - 1)
        return false;
    return true;
}

void ErrorHandlerForm::cmdSendReport_Click()
{
    if (!checkFields())
        return;
    cmdSendReport->setEnabled(false);
    lblFinalInstructions->setText(QStringLiteral("Sending report..."));
    lblFinalInstructions->show();

    QString reply;
    try {
        if (mReporter)
            reply = mReporter->Post(fieldText(0), fieldText(1), fieldText(2), fieldText(3), mReportFile, false);
    } catch (...) {
        reply.clear();
    }

    lblFinalInstructions->setText(replyStatus(reply));
    cmdSendReport->setEnabled(canSendAgain(reply));

    if (classifyReply(reply) == ReplyKind::NewVersion) {
        if (prompts().askYesNo(newVersionText(reply), newVersionTitle())) {
            browse(downloadAddress());
        }
    }
}

void ErrorHandlerForm::btnSave_Click()
{
    QString documentName = cmbSave->currentText();
    bool isNew = false;
    try {
        isNew = mReporter && mReporter->isNewDocument(documentName);
    } catch (...) {
        isNew = false;  // the save below reports what went wrong
    }
    if (isNew) {
        mSavedLeft = x();
        move(twipsToPixels(-10000), y());
    }
    bool saved = false;
    try {
        if (mReporter) {
            saved = mReporter->SaveDocument(documentName);
        } else {
            CommonWordInteractionFunctions::GuaranteedVisibleMsgBox(QStringLiteral("Object required"),
                                                                    QStringLiteral("Could not save document"));
        }
    } catch (const Error& e) {
        CommonWordInteractionFunctions::GuaranteedVisibleMsgBox(e.description(),
                                                                QStringLiteral("Could not save document"));
    }
    if (saved) {
        const int removed = forms::listIndex(cmbSave);
        forms::removeItem(cmbSave, removed);
        if (cmbSave->count() > 0)
            forms::setListIndex(cmbSave, std::min(removed, cmbSave->count() - 1));
        else
            showAllSaved();
    }
    if (isNew)
        move(mSavedLeft, y());
}

}  // namespace quillo::errors
