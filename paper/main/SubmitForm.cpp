#include "paper/main/SubmitForm.h"

#include "addin/ProductInfo.h"
#include "common/errortrap/IErrorReport.h"
#include "common/errortrap/rirProtector.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/ui/LoadedForms.h"
#include "helpers/word/CommonConstants.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "paper/main/Callback.h"
#include "paper/params/PaperParams.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/automation/RequiredAs.h"
#include "services/http/IHttp.h"
#include "services/properties/Properties.h"
#include "services/tooltip/Tooltip.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace quillo::paper {

namespace props = CommonPropertyFunctions;
namespace wordx = CommonWordInteractionFunctions;

namespace {

const Module kModule("SubmitForGradingOrEditingForm");

// The dialog is laid out in twips (platform/forms/Twips.h converts).
using forms::twipsRect;

// The design, in twips: the form's inner size, the heading row, and the
// etched rule of the heading (grey at its y, white below), which runs on
// from behind the document's name to past the right edge.
constexpr int kFormWidth = 5490, kFormHeight = 3510;
constexpr int kHeadingLeft = 130, kNameLeft = 1890, kHeadingTop = 45;
constexpr int kRuleY = 135, kRuleEnd = 5520, kRuleDesignStart = 3000;
constexpr int kLeftRuleStart = -15, kLeftRuleEnd = 75;
constexpr int kTwipsPerPoint = 20;
constexpr int kMargin = 120;
constexpr int kServiceCount = 5;
constexpr int kOptionPitch = 360;
constexpr int kStatusRightGap = 30;
// The smallest the status line's font becomes for a note wider than the line.
constexpr int kSmallestStatusPixels = 9;

// A label whose caption is wider in the fonts at hand than its designed box
// takes the width the caption needs (the designs leave room to its right).
void fitToCaption(QLabel* label)
{
    if (label->sizeHint().width() > label->width())
        label->resize(label->sizeHint().width(), label->height());
}

const char* const kServiceTexts[] = {"Grading estimate", "1 day editing turnaround", "2 day editing turnaround",
                                     "3 day editing turnaround", "Basic editing"};
const QString kOther = QStringLiteral("Other...");

std::shared_ptr<IErrorReport> errorReport()
{
    return requiredAs<IErrorReport>(ObjectFactory::instance().create(QString::fromLatin1(kErrorReportProgId)),
                                    CastErrors::alike(CastError::CannotCreate));
}

}  // namespace

SubmitForGradingOrEditingForm::SubmitForGradingOrEditingForm()
{
    setWindowTitle(QStringLiteral("Submit Paper for Grading or Editing"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedSize(forms::twipsSize(kFormWidth, kFormHeight));
    setFont(forms::tahoma());

    // The heading: an etched rule, the caption, the document's name in bold
    // and the rule again behind the name.
    auto* leftRule = forms::etchedRule(this, kLeftRuleStart, kLeftRuleEnd, kRuleY);
    leftRule->setObjectName(QStringLiteral("Line1"));
    mHeading = new QLabel(QStringLiteral("QuilloEditing services for"), this);
    mHeading->setObjectName(QStringLiteral("Label"));
    mHeading->move(forms::twipsPoint(kHeadingLeft, kHeadingTop));
    mHeading->adjustSize();
    mDocumentName = new QLabel(QStringLiteral("Document1"), this);
    mDocumentName->setObjectName(QStringLiteral("DocumentName"));
    QFont bold = font();
    bold.setBold(true);
    mDocumentName->setFont(bold);
    mDocumentLine = forms::etchedRule(this, kRuleDesignStart, kRuleEnd, kRuleY);
    mDocumentLine->setObjectName(QStringLiteral("DocumentLine"));
    placeDocumentName();
    mStatus = new QLabel(this);
    mStatus->setObjectName(QStringLiteral("StatusLabel"));
    // The designed line runs 45 twips past the form's right edge; it stops
    // just short of it instead, so that the frame cuts no note.
    mStatus->setGeometry(twipsRect(kMargin, 315, kFormWidth - kMargin - kStatusRightGap, 255));
    mStatus->setTextFormat(Qt::RichText);
    mStatus->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    const int tops[] = {600, 960, 1320, 1680, 2040};
    const int widths[] = {2295, 2415, 2535, 2535, 2415};
    for (int i = 0; i < kServiceCount; ++i) {
        mServices[i] = new QRadioButton(this);
        mServices[i]->setObjectName(QStringLiteral("ServicesOption"));
        // The designed boxes (375 twips) overlap the next row by 15: each
        // option keeps to its own row.
        mServices[i]->setGeometry(twipsRect(kMargin, tops[i], widths[i], kOptionPitch));
    }
    auto* styleLabel = new QLabel(QStringLiteral("Style"), this);
    styleLabel->setGeometry(twipsRect(120, 2580, 360, 195));
    fitToCaption(styleLabel);
    mStyleCombo = new QComboBox(this);
    mStyleCombo->setGeometry(twipsRect(600, 2520, 1980, 315));
    auto* englishLabel = new QLabel(QStringLiteral("English"), this);
    englishLabel->setGeometry(twipsRect(2760, 2580, 600, 195));
    fitToCaption(englishLabel);
    mEnglishCombo = new QComboBox(this);
    mEnglishCombo->setGeometry(twipsRect(3360, 2520, 2055, 315));
    mMoreInfo = new QPushButton(QStringLiteral("&More Info"), this);
    mMoreInfo->setGeometry(twipsRect(1178, 3000, 975, 375));
    mMoreInfo->setDefault(true);
    mBuy = new QPushButton(QStringLiteral("&Buy"), this);
    mBuy->setGeometry(twipsRect(2258, 3000, 975, 375));
    mClose = new QPushButton(QStringLiteral("&Close"), this);
    mClose->setGeometry(twipsRect(3338, 3000, 975, 375));

    for (int i = 0; i < kServiceCount; ++i)
        forms::onMouseMove(mServices[i], [this, i](int, int, int, int) { ServicesOption_MouseMove(i); });
    forms::onMouseMove(this, [this](int, int, int x, int y) { Form_MouseMove(x, y); });
    connect(mBuy, &QPushButton::clicked, this, [this] { BuyButton_Click(); });
    connect(mMoreInfo, &QPushButton::clicked, this, [this] { MoreInfoButton_Click(); });
    connect(mClose, &QPushButton::clicked, this, [this] { close(); });
    connect(mStyleCombo, &QComboBox::currentIndexChanged, this, [this] {
        HandleComboClick(mStyleCombo, QStringLiteral("Enter the style of of your paper"),
                         QStringLiteral("QuilloEditing supports any style of paper"));
    });
    connect(mEnglishCombo, &QComboBox::currentIndexChanged, this, [this] {
        HandleComboClick(mEnglishCombo, QStringLiteral("Enter the type of English for your paper"),
                         QStringLiteral("QuilloEditing supports any type of English"));
    });
}

SubmitForGradingOrEditingForm::~SubmitForGradingOrEditingForm() = default;

// ---- Prices -----------------------------------------------------------------------

qint16 SubmitForGradingOrEditingForm::pages(qint32 wordCount)
{
    qint32 result = wordCount / 300;
    if (wordCount % 300 != 0 || wordCount == 0)
        ++result;
    return qint16(qMin<qint32>(result, 32767));
}

QString SubmitForGradingOrEditingForm::price(qint16 pages, qint16 turnaround)
{
    float amount = 10;
    if (turnaround != 0) {
        // 10 a page up to 10 pages, 8 up to 20, 4 up to 70, 2 up to 150 and
        // 1 a page beyond.
        const qint32 p = qMax<qint32>(pages, 1);
        float base = 10.0f * float(qMin(p, 10));
        if (p > 10)
            base += 8.0f * float(qMin(p, 20) - 10);
        if (p > 20)
            base += 4.0f * float(qMin(p, 70) - 20);
        if (p > 70)
            base += 2.0f * float(qMin(p, 150) - 70);
        if (p > 150)
            base += 1.0f * float(p - 150);
        switch (turnaround) {
        case 1:
            amount = base * 1.5f;
            break;
        case 2:
            amount = base * 1.25f;
            break;
        case 4:
            amount = base * 0.6f;
            break;
        default:
            amount = base;
            break;
        }
    }
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(double(amount), 'f', 2);
}

QString SubmitForGradingOrEditingForm::shortenedCaption(const QString& caption)
{
    return caption.size() >= 64 ? caption.left(60) + QStringLiteral("...") : caption;
}

// ---- Opening ------------------------------------------------------------------------

void SubmitForGradingOrEditingForm::run(const QString& productName, const std::shared_ptr<Callback>& callback,
                                        const PicturePtr& topleftFormIcon)
{
    if (!prepare(productName, callback, topleftFormIcon))
        return;
    Frame f(context(), kModule, "run", {{"productName", productName}});
    f.run([&] { CommonWordWindowFunctions::centerForm(context(), this); });
    // Loaded for as long as the dialog shows: every way out ends the showing.
    loadedForms(context()).load(this, QStringLiteral("SubmitForGradingOrEditingForm"));
    host::execDialog(*this, QStringLiteral("Submit Paper for Grading or Editing"));
    loadedForms(context()).unload(this);
}

bool SubmitForGradingOrEditingForm::prepare(const QString& productName, const std::shared_ptr<Callback>& callback,
                                            const PicturePtr& topleftFormIcon)
{
    Frame f(context(), kModule, "run", {{"productName", productName}});
    bool ready = false;
    f.run([&] {
        if (wordx::Documents(context())->Count() == 0)
            return;
        if (topleftFormIcon)
            CommonUIFunctions::SetFormIcon(context(), this, topleftFormIcon);
        mCallback = callback;
        const addin::ProductInfoPtr info = callback ? callback->ServiceSettings() : nullptr;
        mProductName = info ? info->productName() : productName;
        mSupportURL = WebURL(CommonConstants::kSupportPage);
        mIsInternal = isInternal();
        mBuy->setEnabled(true);
        mInBuy = false;
        SetInitialStyleComboOptions();
        SetInitialEnglishComboOptions();
        SetInitialStatusCaption(productName);
        SetDocumentNameCaption();
        mServices[0]->setChecked(true);
        SetCaption(0, QStringLiteral("1 day Grade estimate $10"));
        mWordCount = wordx::ActiveDocument(context())->Content()->ComputeStatistics(0);
        mPages = pages(mWordCount);
        for (qint16 i = 1; i <= 3; ++i)
            SetCaption(i, QString::number(i) + QStringLiteral(" day Deluxe editing $") + price(mPages, i));
        SetCaption(4, QStringLiteral("1 day Basic editing $") + price(mPages, 4));
        ready = true;
    });
    return ready;
}

// The document's name in the heading, with the etched rule running on from
// 1 point behind it (the label's left plus its width plus 1, in points,
// rounded to a whole point) to past the right edge.
void SubmitForGradingOrEditingForm::SetDocumentNameCaption()
{
    Frame f(context(), kModule, "SetDocumentNameCaption");
    f.run([&] {
        mDocumentName->setText(wordx::ActiveDocument(context())->Name());
        placeDocumentName();
    });
}

// The name stands at its designed place, or one space behind the heading
// where the heading's caption is wider than designed in the fonts at hand;
// the rule follows the name.
void SubmitForGradingOrEditingForm::placeDocumentName()
{
    const int space = mHeading->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const int behindHeading = mHeading->x() + mHeading->width() + space;
    mDocumentName->move(std::max(forms::twipsToPixels(kNameLeft), behindHeading), forms::twipsToPixels(kHeadingTop));
    mDocumentName->adjustSize();
    const double rightPoints =
        double(forms::leftTwips(mDocumentName) + forms::widthTwips(mDocumentName)) / kTwipsPerPoint;
    const int start = int(std::lround(rightPoints + 1)) * kTwipsPerPoint;
    forms::placeEtchedRule(mDocumentLine, start, kRuleEnd, kRuleY);
}

void SubmitForGradingOrEditingForm::SetCaption(qint16 i, const QString& caption)
{
    mServices[i]->setText(shortenedCaption(caption));
}

void SubmitForGradingOrEditingForm::SetInitialStyleComboOptions()
{
    const QString current = props::formatType(context());
    const QSignalBlocker block(mStyleCombo);
    mStyleCombo->clear();
    mStyleCombo->addItems(props::formatDisplayNames(context()));
    mStyleCombo->setCurrentIndex(mStyleCombo->findText(current));
    mStyleCombo->addItem(kOther);
}

void SubmitForGradingOrEditingForm::SetInitialEnglishComboOptions()
{
    int language = 0;
    resumeNext([&] { language = wordx::Selection(context())->LanguageID(); });
    QString chosen = QStringLiteral("American");
    if (language == 3081)
        chosen = QStringLiteral("Australian");
    else if (language == 4105)
        chosen = QStringLiteral("Canadian");
    else if (language == 2057)
        chosen = QStringLiteral("UK");
    const QSignalBlocker block(mEnglishCombo);
    mEnglishCombo->clear();
    mEnglishCombo->addItems({QStringLiteral("Australian"), QStringLiteral("American"), QStringLiteral("Canadian"),
                             QStringLiteral("UK"), kOther});
    mEnglishCombo->setCurrentIndex(mEnglishCombo->findText(chosen));
}

void SubmitForGradingOrEditingForm::SetInitialStatusCaption(const QString& productName)
{
    const word::DocumentPtr doc = wordx::ActiveDocument(context());
    if (doc->Saved() && !doc->ReadOnly()) {
        setStatus(QString());
        return;
    }
    bool isNew = doc->Path().isEmpty();
    resumeNext([&] { isNew = errorReport()->isNewDocument(doc->Name()); });
    setStatus(QStringLiteral("Note: ") + productName +
              (isNew ? QStringLiteral(" will prompt you to save your paper when you click &Buy")
                     : QStringLiteral(" will save your paper when you click &Buy")));
}

// The service address as the settings give it, with its own scheme.
QString SubmitForGradingOrEditingForm::WebURL(const QString& fileName) const
{
    const addin::ProductInfoPtr info = mCallback ? mCallback->ServiceSettings() : nullptr;
    QString site = info ? info->WebsiteAddress(true, QString()) : QString();
    if (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + QStringLiteral("/") + fileName;
}

bool SubmitForGradingOrEditingForm::isInternal() const
{
    if (mSupportURL.contains(QStringLiteral("staging/")))
        return true;
    const QString internalServer = props::PropertyValue(context(), QStringLiteral("InternalTestServer"));
    return !internalServer.isEmpty() && mSupportURL.contains(internalServer);
}

// ---- What the dialog shows -------------------------------------------------------------

QString SubmitForGradingOrEditingForm::serviceCaption(int code) const { return mServices[code]->text(); }
QString SubmitForGradingOrEditingForm::statusText() const { return mStatusText; }
QStringList SubmitForGradingOrEditingForm::styleItems() const
{
    QStringList out;
    for (int i = 0; i < mStyleCombo->count(); ++i)
        out << mStyleCombo->itemText(i);
    return out;
}
QStringList SubmitForGradingOrEditingForm::englishItems() const
{
    QStringList out;
    for (int i = 0; i < mEnglishCombo->count(); ++i)
        out << mEnglishCombo->itemText(i);
    return out;
}
QString SubmitForGradingOrEditingForm::styleText() const { return mStyleCombo->currentText(); }
QString SubmitForGradingOrEditingForm::englishText() const { return mEnglishCombo->currentText(); }
void SubmitForGradingOrEditingForm::selectService(int code) { mServices[code]->setChecked(true); }
bool SubmitForGradingOrEditingForm::buyEnabled() const { return mBuy->isEnabled(); }

int SubmitForGradingOrEditingForm::SelectedServicesOption() const
{
    for (int i = 0; i < kServiceCount; ++i)
        if (mServices[i]->isChecked())
            return i;
    return 0;
}

QString SubmitForGradingOrEditingForm::priceString(qint16 turnaround) const
{
    return mDocumentName->text() + QStringLiteral(" has ") + QString::number(mWordCount) + QStringLiteral(" words = ") +
           QString::number(mPages) + (mPages == 1 ? QStringLiteral(" page") : QStringLiteral(" pages")) +
           QStringLiteral(" = $") + price(mPages, turnaround);
}

QString SubmitForGradingOrEditingForm::tooltipText(int code) const
{
    if (code == 0)
        return QStringLiteral("Professor Marlow will grade up to the first 20 pages of your paper as<br />if you "
                              "submitted it to one of his classes.<br />Flat fee of $10 per paper, 2 day turnaround.");
    if (code == 4)
        return QStringLiteral("Professor Marlow will edit your paper <b>only for mechanics</b><br />(ie: spelling, "
                              "grammar, punctuation, and capitalization).<br /><b>24 hour</b> turnaround, not "
                              "including Sundays.<br />") +
               priceString(4);
    const QString turn[] = {QString(), QStringLiteral("<b>24 hours</b> (not including Sundays).<br />"),
                            QStringLiteral("<b>48 hours</b>.<br />"), QStringLiteral("<b>72 hours</b>.<br />")};
    return QStringLiteral("Professor Marlow will edit your paper for mechanics, style, and some content<br />using "
                          "Word's Track Changes feature and email it back to you within ") +
           turn[code] + priceString(qint16(code));
}

QString SubmitForGradingOrEditingForm::requestedService(const QString& name, bool outputEverything) const
{
    QString text = QString::fromLatin1(kServiceTexts[SelectedServicesOption()]) + QStringLiteral(", ") +
                   QString::number(mPages) + QStringLiteral(" page request");
    if (outputEverything)
        text += QStringLiteral(" for ") + name + QStringLiteral(". Style = ") + mStyleCombo->currentText() +
                QStringLiteral(" English = ") + mEnglishCombo->currentText();
    if (mIsInternal)
        text += QStringLiteral(" - BETA");
    return text;
}

void SubmitForGradingOrEditingForm::HandleComboClick(QComboBox* combo, const QString& instructions,
                                                     const QString& title)
{
    if (combo->currentText() != kOther)
        return;
    QString answer;
    resumeNext([&] {
        QInputDialog box(this);
        box.setWindowTitle(title);
        box.setLabelText(instructions);
        if (host::execDialog(box, title) == QDialog::Accepted)
            answer = box.textValue();
    });
    const QSignalBlocker block(combo);
    if (!answer.isEmpty()) {
        combo->insertItem(combo->count() - 1, answer);
        combo->setCurrentIndex(combo->count() - 2);
    } else {
        combo->setCurrentIndex(1);
    }
}

// The status line shows its text as a label draws its caption ("&Buy" with
// the B underlined). A note wider than the line in the face at hand (wider
// than the design's) is drawn a pixel smaller at a time so that it stays
// whole.
void SubmitForGradingOrEditingForm::setStatus(const QString& text)
{
    mStatusText = text;
    mStatus->setText(forms::accessKeyMarkup(text));
    QFont face = font();
    mStatus->setFont(face);
    while (mStatus->sizeHint().width() > mStatus->width() && face.pixelSize() > kSmallestStatusPixels) {
        face.setPixelSize(face.pixelSize() - 1);
        mStatus->setFont(face);
    }
}

// ---- The shared tooltip -------------------------------------------------------------------

void SubmitForGradingOrEditingForm::ServicesOption_MouseMove(int index)
{
    Frame f(context(), kModule, "ServicesOption_MouseMove", {{"Index", index}});
    f.run([&] {
        if (auto tip = props::tooltip(context()))
            tip->Show(forms::handleOf(this), tooltipText(index));
    });
}

void SubmitForGradingOrEditingForm::Form_MouseMove(int x, int y)
{
    Frame f(context(), kModule, "Form_MouseMove", {{"X", x}, {"Y", y}});
    f.run([&] {
        // Moves over an option reach the form too (Qt passes on what a
        // control does not take): only the bare surface, where a rule
        // counts as bare, hides the tip.
        QWidget* under = childAt(forms::twipsToPixels(x), forms::twipsToPixels(y));
        if (under && !(qobject_cast<QFrame*>(under) && !qobject_cast<QLabel*>(under)))
            return;
        if (auto tip = props::tooltip(context()))
            tip->Hide();
    });
}

// ---- Ordering ----------------------------------------------------------------------------

void SubmitForGradingOrEditingForm::BuyButton_Click()
{
    mInBuy = true;
    setStatus(QString());
    bool saved = false;
    resumeNext([&] {
        QString name = wordx::ActiveDocument(context())->Name();
        saved = errorReport()->SaveDocument(name);
    });
    if (!saved) {
        setStatus(QStringLiteral("Your paper was not submitted because it was not saved."));
        mInBuy = false;
        return;
    }
    const QString thePrice = price(mPages, qint16(SelectedServicesOption()));
    bool numeric = false;
    QLocale::system().toDouble(thePrice, &numeric);
    if (!numeric) {
        setStatus(thePrice);
        mInBuy = false;
        return;
    }
    mInBuy = false;
    mBuy->setEnabled(false);
    setStatus(QStringLiteral("Submitting paper. This may take a minute or two..."));
    const QString copy = copyToTempDir();
    if (copy.isEmpty()) {
        // Nothing that could be sent: say so and let the user try again.
        setStatus(QStringLiteral("Your paper was not submitted because it could not be copied for upload."));
        mBuy->setEnabled(true);
        return;
    }
    UploadFile(copy);
}

// Saves the paper once more and copies its file into a temporary folder of
// this dialog's own; the copy's path, or empty when either step failed.
QString SubmitForGradingOrEditingForm::copyToTempDir()
{
    QString target;
    resumeNext([&] {
        const word::DocumentPtr doc = wordx::ActiveDocument(context());
        doc->Save();
        mTempDir = std::make_unique<QTemporaryDir>();
        if (!mTempDir->isValid())
            return;
        const QString path = mTempDir->filePath(QFileInfo(doc->FullName()).fileName());
        QFile::remove(path);
        if (QFile::copy(doc->FullName(), path))
            target = path;
    });
    return target;
}

void SubmitForGradingOrEditingForm::UploadFile(const QString& fileName)
{
    Frame f(context(), kModule, "UploadFile", {{"fileName", fileName}});
    f.run([&] {
        const auto store = props::properties(context());
        const QString name = store->GlobalUserValue(QStringLiteral("Author"));
        const QString email = store->GlobalUserValue(QStringLiteral("email"));
        QString reply = errorReport()->Post(name, email, requestedService(name, true), QString(), fileName, true);
        if (reply == QStringLiteral("ok")) {
            setStatus(QStringLiteral("Paper submitted. We will email you an update shortly. Click Close."));
            return;
        }
        if (reply.isEmpty())
            reply = QStringLiteral("Internet connection is down");
        setStatus(mProductName + QStringLiteral(" could not submit your paper"));
        const QString crlf = QStringLiteral("\r\n");
        host::msgBox(
            mProductName + QStringLiteral(" could not submit your paper for the following reason:") + crlf + reply +
                crlf + QStringLiteral("We are redirecting you to a webpage where you can manually submit your paper.") +
                crlf +
                QStringLiteral("Please resolve the Internet connection issue, and then refresh the webpage to "
                               "manually submit your paper."),
            host::vbOKOnly, QStringLiteral("QuilloPaper"));
        Browse(mSupportURL, name, email, requestedService(name, false));
        unload();
    });
}

void SubmitForGradingOrEditingForm::Browse(const QString& url, const QString& name, const QString& email,
                                           const QString& moduleName)
{
    QString address = url + QStringLiteral("?") +
                      QStringList{QStringLiteral("name=") + name,
                                  QStringLiteral("emailAddress=") + email,
                                  QStringLiteral("moduleName=") + moduleName,
                                  QStringLiteral("style=") + mStyleCombo->currentText(),
                                  QStringLiteral("english=") + mEnglishCombo->currentText(),
                                  QStringLiteral("editing=1")}
                          .join(QLatin1Char('&'));
    auto http = std::dynamic_pointer_cast<http::IHttp>(ObjectFactory::instance().create(QStringLiteral("HTTP.Main2")));
    if (http)
        http->Browse(address);
}

void SubmitForGradingOrEditingForm::MoreInfoButton_Click()
{
    Frame f(context(), kModule, "MoreInfoButton_Click");
    f.run([&] {
        QString page = WebURL(QStringLiteral("editing.cfm#") +
                              (SelectedServicesOption() == 0 ? QStringLiteral("grading") : QStringLiteral("editing")));
        auto http = std::dynamic_pointer_cast<http::IHttp>(props::http(context()));
        if (!http)
            http =
                std::dynamic_pointer_cast<http::IHttp>(ObjectFactory::instance().create(QStringLiteral("HTTP.Main2")));
        if (http)
            http->Browse(page);
    });
}

// ---- Closing -------------------------------------------------------------------------------

void SubmitForGradingOrEditingForm::closeEvent(QCloseEvent* event)
{
    if (mInBuy) {
        event->ignore();
        return;
    }
    mCallback.reset();
    QDialog::closeEvent(event);
}

void SubmitForGradingOrEditingForm::reject()
{
    if (mInBuy)
        return;
    mCallback.reset();
    QDialog::reject();
}

void SubmitForGradingOrEditingForm::unload()
{
    if (mInBuy)
        return;
    mCallback.reset();
    hide();
    if (isModal() && result() == 0)
        QDialog::done(QDialog::Rejected);
}

}  // namespace quillo::paper
