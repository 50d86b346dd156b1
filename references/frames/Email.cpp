#include "references/frames/Email.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UpDown.h"
#include "references/frames/DepWidgetToggler.h"
#include "references/frames/FrameLayout.h"
#include "references/frames/FrameSettings.h"
#include "references/frames/Library.h"
#include "references/frames/SpinCheck.h"
#include "references/interfaces/IFormatterSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quillo::frames {

namespace {

const Module kEmailModule("Email");

constexpr int kEmailWidthTwips = 9270;
constexpr int kEmailHeightTwips = 3540;

// The message number: a step up from nothing gives 1, a step down that
// lands on 0 empties the box; the check accepts 0 and more.
constexpr qint32 kMessageSpinUpFloor = 1;
constexpr qint32 kMessageSpinDownFloor = 0;
constexpr qint32 kMessageCheckFloor = 0;

// The recipient group (group 1 of the tables).
constexpr int kInRecipient = 1;

// The text boxes in tab order; the array has no members 8 to 13.
const TextBoxRow kEmailBoxes[] = {
    {0, "EmailAuthor,emailAuthor", "The author of the message", 780, 0, 3735, 315},
    {2, "EmailSubject", "The title of the work (not used by all formats)", 5160, 0, 4065, 315},
    {1, "EmailDate,date", "The date of when the message was sent or posted", 780, 450, 3735, 315},
    {3, "EmailRecipient,key",
     "The recipient of the message, whether it be a person, newsgroup, mailing list or online forum", 1660, 240, 4680,
     315, kInRecipient},
    {4, "EmailListOnline,online", "URL of the mailing list's archive, if it is available", 2820, 673, 3520, 315,
     kInRecipient},
    {6, "EmailMessageNumber", "Message number in a newsgroup posting", 7900, 673, 440, 315, kInRecipient},
    {5, "EmailAccessDate,accessDate", "Date that you accessed the archive (e.g. January 3, 2004)", 2820, 1090, 3520,
     315, kInRecipient},
    {7, "EmailNotes,notes", "Store notes with this reference entry", 780, 2895, 3735, 315},
    {14, "v4_keywords", "Not searchable by design", 8880, 2880, 255, 315},
};

const LabelRow kEmailLabels[] = {
    {"Label67", "Author", 0, 60, 495, 195},
    {"EmailSubjectLabel", "Title", 4680, 60, 420, 195},
    {"Label1", "Date", 0, 510, 345, 195},
    {"EmailMessageNumberLabel", "Message number", 6600, 733, 1215, 195, kInRecipient},
    {"EmailAccessDateLabel", "Access Date", 1665, 1150, 885, 195, kInRecipient},
    {"Label2", "Notes", 0, 2955, 420, 195},
    {"Label3",
     "Emails are not stored in My RevizeRodeziro or RevizeRodeziro by design.  They remain private to this document.",
     0, 3330, 7935, 255},
};

// The order of the synchronised controls in the controls collection, which
// fixes the order a stored e-mail reference keeps its values in.
// 'T' a text box, 'K' a check box, 'O' an option, 'L' a list.
const std::pair<char, int> kEmailStoredOrder[] = {
    {'T', 14}, {'K', 1}, {'T', 7}, {'T', 1}, {'T', 2}, {'T', 0}, {'L', 0},
    {'K', 0},  {'O', 1}, {'O', 0}, {'T', 6}, {'T', 5}, {'T', 4}, {'T', 3},
};

}  // namespace

Email::Email() : EntryFrame("Email", ReferenceKind::Email, kEmailWidthTwips, kEmailHeightTwips)
{
    recipientFrame_ = layoutGroup(this, "RecipientFrame", QStringLiteral("Recipient Type"), 0, 900, 9225, 1880);
    const QList<QLabel*> labels = layoutLabels(kEmailLabels, {this, recipientFrame_});
    findChild<QLabel*>(QStringLiteral("Label67"))
        ->setToolTip(QStringLiteral("The author of the message, usually the \"From\" field"));

    options_.insert(0, layoutOption(recipientFrame_, QStringLiteral("EmailRecipientOption"),
                                    QStringLiteral("Email recipient"), 100, 240, 1380, 360));
    options_.insert(1, layoutOption(recipientFrame_, QStringLiteral("EmailPersonalCommunicationOption"),
                                    QStringLiteral("Personal communication to the author"), 100, 1450, 3105, 360));
    layoutTextBoxes(kEmailBoxes, {this, recipientFrame_}, boxes_);
    checkBoxes_.insert(0, layoutCheckBox(recipientFrame_, QStringLiteral("EmailListArchived"),
                                         QStringLiteral("Archived at"), QString(), 340, 650, 1305, 360));
    checkBoxes_.insert(1,
                       layoutCheckBox(this, QStringLiteral("IncludeInFootnotesEmail"),
                                      QStringLiteral("Include notes in footnotes"), QString(), 4665, 2872, 4065, 360));
    lists_.insert(
        0, layoutList(recipientFrame_, QStringLiteral("EmailListOnlineProtocol"), QString(), 1665, 673, 1080, 315));
    auto* spin = new forms::UpDown(recipientFrame_);
    forms::setTag(spin, QStringLiteral("EmailMessageNumberSpin"));
    forms::setGeometryTwips(spin, 8385, 673, 240, 315);
    spins_.insert(0, spin);

    // The state at start.
    options_.value(0)->setChecked(true);
    lists_.value(0)->setEnabled(false);
    findChild<QLabel*>(QStringLiteral("EmailMessageNumberLabel"))->setEnabled(false);
    findChild<QLabel*>(QStringLiteral("EmailAccessDateLabel"))->setEnabled(false);
    boxes_.value(14)->setVisible(false);

    // Tab order of the controls that take the focus.
    const QList<QWidget*> tabOrder{boxes_[0],      boxes_[2],   boxes_[1], options_[0],    boxes_[3],
                                   checkBoxes_[0], lists_[0],   boxes_[4], boxes_[6],      spin,
                                   boxes_[5],      options_[1], boxes_[7], checkBoxes_[1], boxes_[14]};
    setTabChain(tabOrder);

    addStoredControls(kEmailStoredOrder, boxes_,
                      {{'K', widgetsOf(checkBoxes_)}, {'O', widgetsOf(options_)}, {'L', widgetsOf(lists_)}});
    addControl(recipientFrame_);
    addControl(spin);
    for (QLabel* l : labels)
        addControl(l);
    // The recipient group takes drops itself, for every field inside it.
    addDropSurface(recipientFrame_, "RecipientFrame_OLEDragDrop");
    finishLayout();

    onEachGotFocus(boxes_, [this](qint16 index) { recipientGotFocus("TextBox_GotFocus", index, boxes_.value(index)); });
    onEachChange(boxes_, [this](qint16 index) { TextBox_Change(index); });
    onEachLostFocus(boxes_, [this](qint16 index) { TextBox_LostFocus(index); });
    onEachGotFocus(checkBoxes_,
                   [this](qint16 index) { recipientGotFocus("CheckBox_GotFocus", index, checkBoxes_.value(index)); });
    onEachClick(checkBoxes_, [this](qint16 index) { CheckBox_Click(index); });
    onEachClick(options_, [this](qint16 index) { OptionButton_Click(index); });
    onEachGotFocus(lists_,
                   [this](qint16 index) { recipientGotFocus("ComboBox_GotFocus", index, lists_.value(index)); });
    onEachClick(lists_, [this](qint16 index) { ComboBox_Click(index); });
    forms::onGotFocus(spin, unlessReleasing([this, spin] { recipientGotFocus("UpDown_GotFocus", 0, spin); }));
    connect(spin, &forms::UpDown::upClick, this, unlessReleasing([this] { UpDown_UpClick(0); }));
    connect(spin, &forms::UpDown::downClick, this, unlessReleasing([this] { UpDown_DownClick(0); }));
}

Email::~Email() { releaseControls(); }

void Email::Initialize(QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex)
{
    Frame f(context(), kEmailModule, "Initialize", {{"settings", settings}, {"keyIndex", keyIndex}}, this);
    f.run([&] { initEmailControls(); });
    f.run([&] { fillSettings(kindNumber(kind()), settings, ReferenceFormDisplayIndex, keyIndex); });
}

void Email::InitializeDependentWidgetToggler(DepWidgetToggler& dependentWidgetToggler, Dictionary& keyToOverallIndex)
{
    Frame f(context(), kEmailModule, "InitializeDependentWidgetToggler", {}, this);
    // The archive's fields need "Archived at".
    f.run([&] {
        dependentWidgetToggler.Add(keyToOverallIndex, QStringLiteral("EmailListArchived=True"),
                                   QStringLiteral("EmailListOnlineProtocol,EmailListOnline,EmailMessageNumberLabel,"
                                                  "EmailMessageNumber,EmailMessageNumberSpin,EmailAccessDateLabel,"
                                                  "EmailAccessDate"),
                                   true);
    });
}

void Email::initializeFormatDependentWidgetToggler(
    const std::shared_ptr<reference::IFormatterSettings>& formatterSettings, DepWidgetToggler& dependentWidgetToggler,
    Dictionary& keyToOverallIndex)
{
    Frame f(context(), kEmailModule, "initializeFormatDependentWidgetToggler",
            {{"formatterSettings", formatterSettings}}, this);
    const auto settings = [&]() -> reference::IFormatterSettings& { return settingsOrFail(formatterSettings); };
    const auto always = [&](bool enable, const char* key, const char* widgets) {
        dependentWidgetToggler.addBooleanToggler(keyToOverallIndex, enable, QString::fromLatin1(key),
                                                 QString::fromLatin1(widgets));
    };
    // Each registration with the read of its switch is one step.
    f.run([&] { always(settings().enableSubject(), "EmailSubject", "EmailSubject,EmailSubjectLabel"); });
    f.run([&] { always(settings().enablePersonalCommunication(), "EmailPersonalCommunicationOption", ""); });
    f.run([&] {
        always(settings().enableMessageNumber(), "EmailListArchived",
               "EmailMessageNumberLabel,EmailMessageNumber,EmailMessageNumberSpin");
    });
    f.run([&] { always(settings().enableAccessDate(), "EmailListArchived", "EmailAccessDateLabel,EmailAccessDate"); });
    f.run([&] { always(settings().enableArchive(), "EmailListArchived", "EmailListOnlineProtocol,EmailListOnline"); });
    // Two settings made at once, not through the rules.
    f.run([&] { EmailListArchived()->setEnabled(settings().enableArchive()); });
    f.run([&] {
        forms::setCaption(control("EmailSubjectLabel"),
                          settings().useEmailAddress() ? QStringLiteral("Email") : QStringLiteral("Title"));
        fitCaption(control("EmailSubjectLabel"));
    });
}

void Email::synchronizationPass(bool starting) { synchronizing_ = starting; }

void Email::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mEmailRecipientControls"), Variant(Array<qint32>::fromList(mEmailRecipientControls)));
}

void Email::initEmailControls()
{
    Frame f(context(), kEmailModule, "initEmailControls", {}, this);
    qint32 i = 0;
    qint32 j = 0;
    f.locals({{"i", i}, {"j", j}});
    f.run([&] {
        QComboBox* protocols = ComboBox(0);
        if (protocols->count() == 0)
            for (const char* item : {"ftp://", "http://", "news://"})
                forms::addItem(protocols, QString::fromLatin1(item));
    });
    // Rebuilt each time from the collection: every control directly in the
    // recipient group but the personal-communication option.
    mEmailRecipientControls.clear();
    f.run([&] {
        const qint32 group = forms::identityOf(recipientFrame_);
        ControlCollection& controls = getControls();
        for (i = 0; i < controls.Count(); ++i) {
            QWidget* c = controls.Item(i);
            if (forms::identityOf(forms::controlContainer(c)) == group &&
                modelKey(c) != QLatin1String("EmailPersonalCommunicationOption")) {
                mEmailRecipientControls.append(forms::identityOf(c));
                ++j;
            }
        }
    });
}

QCheckBox* Email::EmailListArchived()
{
    return trap(context(), kEmailModule, "EmailListArchived[Get]", {}, this, [&] { return CheckBox(0); });
}

QLineEdit* Email::EmailMessageNumber()
{
    return trap(context(), kEmailModule, "EmailMessageNumber[Get]", {}, this, [&] { return TextBox(6); });
}

void Email::setEmailRecipientOption(bool value)
{
    Frame f(context(), kEmailModule, "EmailRecipientOption[Let]", {{"value", value}}, this);
    qint16 i = 0;
    f.locals({{"i", i}});
    f.run([&] {
        for (i = 0; i < qint16(options_.size()); ++i) {
            QRadioButton* option = OptionButton(i);
            if (modelKey(option) == QLatin1String("EmailRecipientOption")) {
                forms::setValue(option, value);
                return;
            }
        }
    });
}

bool Email::EmailRecipientGotFocus(QWidget* obj)
{
    const QString objName = obj ? obj->objectName() : QString();
    Frame f(context(), kEmailModule, "EmailRecipientGotFocus", {{"obj", objName}}, this);
    qint32 theObjPtr = 0;
    qint32 i = 0;
    f.locals({{"theObjPtr", theObjPtr}, {"i", i}, {"obj", objName}});
    bool found = false;
    f.run([&] {
        theObjPtr = forms::identityOf(obj);
        for (i = 0; i < mEmailRecipientControls.size() && !found; ++i)
            found = mEmailRecipientControls.at(i) == theObjPtr;
    });
    return found;
}

void Email::recipientGotFocus(const char* handler, qint16 Index, QWidget* control)
{
    Frame f(context(), kEmailModule, handler, {{"Index", Index}}, this);
    f.run([&] {
        if (EmailRecipientGotFocus(control))
            setEmailRecipientOption(true);
    });
}

void Email::TextBox_Change(qint16 Index)
{
    Frame f(context(), kEmailModule, "TextBox_Change", {{"Index", Index}}, this);
    QString str;
    f.locals({{"str", str}, {"oldSpinValue", oldSpinValue_}});
    bool forward = true;
    f.run([&] { str = modelKey(TextBox(Index)); });
    if (str == QLatin1String("EmailMessageNumber")) {
        // The option first, so that even a refused entry selects it.
        f.run([&] { setEmailRecipientOption(true); });
        f.run([&] {
            QLineEdit* box = TextBox(Index);
            if (synchronizing_) {
                // A number the container writes for a record stands as
                // loaded; it is remembered when the check would take it.
                oldSpinValue_ = spinNumberPassing(box->text(), kMessageCheckFloor).value_or(QString());
            } else {
                // A refused text is replaced at once; that second change
                // forwards the restored number.
                forward = CommonFormProcessingFunctions::validateSpinChange(context(), box, oldSpinValue_,
                                                                            kMessageCheckFloor);
            }
        });
    }
    if (forward)
        f.run([&] { container().widgetChangeHandler(TextBox(Index)); });
}

void Email::CheckBox_Click(qint16 Index)
{
    Frame f(context(), kEmailModule, "CheckBox_Click", {{"Index", Index}}, this);
    f.run([&] {
        if (modelKey(CheckBox(Index)) == QLatin1String("EmailListArchived"))
            setEmailRecipientOption(true);
    });
    f.run([&] { container().widgetChangeHandler(CheckBox(Index)); });
}

void Email::ComboBox_Click(qint16 Index)
{
    Frame f(context(), kEmailModule, "ComboBox_Click", {{"Index", Index}}, this);
    f.run([&] { container().widgetChangeHandler(ComboBox(Index)); });
}

void Email::UpDown_UpClick(qint16 Index)
{
    Frame f(context(), kEmailModule, "UpDown_UpClick", {{"Index", Index}}, this);
    f.run([&] { CommonFormProcessingFunctions::processSpinUp(context(), EmailMessageNumber(), kMessageSpinUpFloor); });
}

void Email::UpDown_DownClick(qint16 Index)
{
    Frame f(context(), kEmailModule, "UpDown_DownClick", {{"Index", Index}}, this);
    f.run([&] {
        CommonFormProcessingFunctions::processSpinDown(context(), EmailMessageNumber(), kMessageSpinDownFloor, false);
    });
}

}  // namespace quillo::frames
