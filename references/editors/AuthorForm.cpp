#include "references/editors/AuthorForm.h"

#include "common/runtime/LanguageExtensions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "references/editors/Callback.h"
#include "references/template/Library.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace quillo::template_ {

namespace {

const Module kModule("AuthorForm");

const QString kFirstAuthorTag = QStringLiteral("Author1");
const QString kLastAuthorTag = QStringLiteral("Author7");
const QString kPseudonameTag = QStringLiteral("Pseudoname");
// What OK writes for a pseudonym whose person is not named, and what the
// template reads back for it.
const QString kUnnamedPseudonym = QStringLiteral("pseud.");
// TextBox(7), the pseudonym box.
constexpr int kPseudonameBox = 7;

// The seven author rows: label caption, label top and width, box left and top.
struct AuthorRow {
    const char* caption;
    int labelTop;
    int labelWidth;
    int boxLeft;
    int boxTop;
    const char* tooltip;
};
constexpr AuthorRow kAuthorRows[NameBoxes::kCount] = {
    {"1st Author", 210, 765, 1080, 120, "The main author of the work (can be a pseudoname)"},
    {"2nd Author", 1815, 810, 1060, 1725, "The second author of the work"},
    {"3rd Author", 2295, 780, 1060, 2205, "The third author of the work"},
    {"4th Author", 2775, 780, 1060, 2685, "The fourth author of the work"},
    {"5th Author", 3248, 780, 1060, 3165, "The fifth author of the work"},
    {"6th Author", 3735, 780, 1060, 3645, "The sixth author of the work"},
    {"Last Author", 4215, 900, 1060, 4125, "The seventh author of the work"},
};

// The author type options in Frame2: caption, tag, top, width, tooltip.
struct TypeOption {
    const char* caption;
    const char* tag;
    int top;
    int width;
    const char* tooltip;
};
constexpr TypeOption kTypeOptions[] = {
    {"Normal author", "NormalOption", 0, 1440, "Default option"},
    {"Name supplied for anonymous author", "AnonymousOption", 360, 3045,
     "Work is anonymous, but a name is supplied for the author"},
    {"Pseudoname for", "PseudoOption", 720, 1530, "Author is a pseduoname, but the real name is supplied (if known)"},
};

// The anthology checks by role index (0 compilers, 1 editors, 2 translators):
// caption, tag and top in Frame1, where editors stand first.
struct AnthologyCheck {
    const char* caption;
    const char* tag;
    int top;
};
constexpr AnthologyCheck kAnthologyChecks[reference::MAX_ANTHOLOGY] = {
    {"Authors are compilers", "CompilerCheck", 643},
    {"Authors are editors", "EditorCheck", 290},
    {"Authors are translators", "TranslatorCheck", 998},
};

}  // namespace

AuthorForm::AuthorForm() : TemplateFieldEditor(QStringLiteral("AuthorForm"), kModule, kFieldType)
{
    setupEditorWindow(QStringLiteral("Enter Author Information"), 4185, 6945);

    for (int i = 0; i < NameBoxes::kCount; ++i) {
        const AuthorRow& row = kAuthorRows[i];
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label(%1)").arg(i));
        forms::setCaption(l, QString::fromLatin1(row.caption));
        forms::setGeometryTwips(l, 105, row.labelTop, row.labelWidth, 195);
        label_.add(i, l);
        QLineEdit* box = forms::textBox(this);
        box->setObjectName(QStringLiteral("TextBox(%1)").arg(i));
        forms::setTag(box, QStringLiteral("Author%1").arg(i + 1));
        forms::setGeometryTwips(box, row.boxLeft, row.boxTop, 3000, 360);
        box->setToolTip(QString::fromLatin1(row.tooltip));
        textBox_.add(i, box);
        names_.add(i, box, l);
        // Only the first author is open on a new form.
        l->setEnabled(i == 0);
        box->setEnabled(i == 0);
    }

    // The author type and the pseudonym box in a borderless frame.
    frame2_ = new QFrame(this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setFrameShape(QFrame::NoFrame);
    forms::setGeometryTwips(frame2_, 220, 525, 3840, 1080);
    for (int i = 0; i < int(std::size(kTypeOptions)); ++i) {
        const TypeOption& o = kTypeOptions[i];
        auto* option = new QRadioButton(QString::fromLatin1(o.caption), frame2_);
        option->setObjectName(QStringLiteral("OptionButton(%1)").arg(i));
        forms::setTag(option, QString::fromLatin1(o.tag));
        forms::setGeometryTwips(option, -20, o.top, o.width, 360);
        forms::fitCaption(option);
        option->setToolTip(QString::fromLatin1(o.tooltip));
        optionButton_.add(i, option);
    }
    optionButton_(0)->setChecked(true);
    QLineEdit* pseudoname = forms::textBox(frame2_);
    pseudoname->setObjectName(QStringLiteral("TextBox(7)"));
    forms::setTag(pseudoname, kPseudonameTag);
    forms::setGeometryTwips(pseudoname, 1540, 720, 2290, 360);
    pseudoname->setToolTip(QStringLiteral("Real name of the author (if known)"));
    textBox_.add(kPseudonameBox, pseudoname);

    moreThanSeven_ = new QCheckBox(QStringLiteral("There are more than 7 authors"), this);
    moreThanSeven_->setObjectName(QStringLiteral("MoreThanSeven"));
    forms::setGeometryTwips(moreThanSeven_, 120, 4635, 2655, 255);
    moreThanSeven_->setEnabled(false);

    frame1_ = new QGroupBox(QStringLiteral("Anthology options"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    forms::setGeometryTwips(frame1_, 100, 4965, 3960, 1380);
    for (int i = 0; i < reference::MAX_ANTHOLOGY; ++i) {
        const AnthologyCheck& c = kAnthologyChecks[i];
        auto* check = new QCheckBox(QString::fromLatin1(c.caption), frame1_);
        check->setObjectName(QStringLiteral("CheckBox(%1)").arg(i));
        forms::setTag(check, QString::fromLatin1(c.tag));
        forms::setGeometryTwips(check, 120, c.top, 2175, 255);
        checkBox_.add(i, check);
    }

    addOkCancel(commandButton_, 2020, 3100, 6480);

    QList<QWidget*> order{textBox_(0), optionButton_(0), optionButton_(1), optionButton_(2), pseudoname};
    for (int i = 1; i < NameBoxes::kCount; ++i)
        order << textBox_(i);
    order << moreThanSeven_ << checkBox_(reference::AnthologyEditor) << checkBox_(reference::AnthologyCompiler)
          << checkBox_(reference::AnthologyTranslator) << commandButton_(0) << commandButton_(1);
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    textBox_(0)->setFocus();

    textBox_.onChange([this](int index) { TextBox_Change(index); });
    textBox_.onGotFocus([this](int index) { TextBox_GotFocus(index); });
    textBox_.onLostFocus([this](int index) { TextBox_LostFocus(index); });
}

void AuthorForm::finishInitialize()
{
    for (qint16 k = 0; k < qint16(mSecondaryAuthors.size()); ++k) {
        mSecondaryAuthors[size_t(k)] = qint16(k + 1);
        mAuthorLabels[size_t(k)] = qint16(k + 1);
    }
}

QLineEdit* AuthorForm::Author1() { return textBox_(0); }

QLineEdit* AuthorForm::SecondaryAuthors(int k)
{
    return trap(context(), kModule, "SecondaryAuthors[Get]", {{"k", k}}, this,
                [&] { return textBox_(mSecondaryAuthors.at(size_t(k))); });
}

QLabel* AuthorForm::AuthorLabels(int k)
{
    return trap(context(), kModule, "AuthorLabels[Get]", {{"k", k}}, this,
                [&] { return label_(mAuthorLabels.at(size_t(k))); });
}

QRadioButton* AuthorForm::NormalOption() { return optionButton_(0); }

QRadioButton* AuthorForm::AnonymousOption() { return optionButton_(1); }

QRadioButton* AuthorForm::PseudoOption() { return optionButton_(2); }

QLineEdit* AuthorForm::Pseudoname() { return textBox_(kPseudonameBox); }

void AuthorForm::ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr&,
                                     const QString& parentText, const QString&)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}}, this, [&] {
        mDefaultOutputTemplate = templateOf(DefaultOutputTemplate);
        const std::shared_ptr<reference::IAuthorTemplate> t = mDefaultOutputTemplate;
        // Parse leaves the residue in its text: the field's own text stays as it came.
        QString text = parentText;
        t->Parse(text);
        forms::setValue(moreThanSeven_, t->MoreThanSevenAuthors());
        for (qint16 i = 0; i < reference::MAX_ANTHOLOGY; ++i)
            forms::setValue(checkBox_(i), t->Anthologies(i));

        // Boxes 2 to 7 first, each box after the last name emptied: a name
        // the user deleted from the field must not come back on OK.
        const StringArray a = t->authors();
        QString first;
        if (!isEmptyArrayString(context(), a))
            first = a(a.lBound());
        names_.fillBelowFirst(a);
        names_.keepUnshown(t->allAuthors());

        const qint16 authorType = t->AuthorType();
        QRadioButton* option = NormalOption();
        QString trueName;
        if (authorType == reference::kAnonymousAuthorSupplied) {
            option = AnonymousOption();
        } else if (authorType == reference::kPseudonym) {
            option = PseudoOption();
            if (t->Pseudoname() != kUnnamedPseudonym)
                trueName = t->Pseudoname();
        }
        forms::setValue(option, true);
        // The pseudonym box holds only a true name this load gives.
        forms::setText(Pseudoname(), trueName);
        // Leaving the pseudonym box empty comes back to what this load chose.
        mOptionBeforePseudoname = option;
        // Box 1 last: its change rule sees the boxes below filled.
        forms::setText(Author1(), firstAuthorText(first, authorType));
        rememberShownField(parentText);
    });
}

QString AuthorForm::firstAuthorText(const QString& first, qint16 authorType)
{
    return trap(context(), kModule, "firstAuthorText", {{"first", first}, {"authorType", authorType}}, this,
                [&]() -> QString {
                    QString name = first;
                    if (authorType == reference::kAnonymousAuthorSupplied) {
                        // The template writes "[" + name + "?]": the bare name. A
                        // short element loses only the brackets that stand there.
                        if (name.startsWith(QLatin1Char('[')))
                            name.remove(0, 1);
                        if (name.endsWith(QLatin1String("?]")))
                            name.chop(2);
                        else if (name.endsWith(QLatin1Char(']')))
                            name.chop(1);
                    } else if (authorType == reference::kPseudonym) {
                        // "Twain, Mark [Samuel Clemens]" shows "Twain, Mark".
                        kwstring::instanceFor(context()).removeAfter(name, QStringLiteral("["), true);
                    }
                    return name;
                });
}

void AuthorForm::TextBox_Change(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_Change", {{"Index", index}}, this, [&] {
        QLineEdit* box = textBox_(index);
        const QString boxTag = forms::tag(box);
        if (boxTag == kPseudonameTag)
            return;
        if (boxTag == kLastAuthorTag) {
            moreThanSeven_->setEnabled(!box->text().isEmpty());
            return;
        }
        EnableNextAuthor(index, !box->text().isEmpty());
    });
}

void AuthorForm::EnableNextAuthor(int index, bool enable)
{
    trap(context(), kModule, "EnableNextAuthor", {{"Index", index}, {"enable", enable}}, this, [&] {
        switch (names_.enableNext(index, enable)) {
        case NameBoxes::Outcome::NextEmpty:
            break;  // the check keeps its state
        case NameBoxes::Outcome::AllFilled:
            moreThanSeven_->setEnabled(true);
            break;
        case NameBoxes::Outcome::StoppedAtEmpty:
        case NameBoxes::Outcome::Closed:
            moreThanSeven_->setEnabled(false);
            break;
        }
    });
}

void AuthorForm::TextBox_GotFocus(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_GotFocus", {{"Index", index}}, this, [&] {
        if (forms::tag(textBox_(index)) != kPseudonameTag)
            return;
        mOptionBeforePseudoname = NormalOption();
        for (int i = 0; i < int(std::size(kTypeOptions)); ++i)
            if (optionButton_(i)->isChecked())
                mOptionBeforePseudoname = optionButton_(i);
        forms::setValue(PseudoOption(), true);
    });
}

void AuthorForm::TextBox_LostFocus(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_LostFocus", {{"Index", index}}, this, [&] {
        QLineEdit* box = textBox_(index);
        const QString boxTag = forms::tag(box);
        // Leaving a box the user did not touch changes nothing of the field.
        const bool asShown = isAsShown(box);
        const auto keep = qScopeGuard([&] {
            if (asShown)
                keepAsShown(box);
        });
        if (boxTag == kFirstAuthorTag) {
            if (!mDefaultOutputTemplate)
                throw Error::objectNotSet(kModule.name());
            // The template's own rendering of what was typed, every name of it.
            QString text = box->text();
            mDefaultOutputTemplate->Parse(text);
            forms::setText(box, mDefaultOutputTemplate->toString(false, false));
        } else {
            CommonUIFunctions::PreprocessTextField(context(), box);
        }
        // An empty pseudonym box gives back the option the user had chosen
        // before entering it.
        if (boxTag == kPseudonameTag && box->text().isEmpty())
            forms::setValue(mOptionBeforePseudoname ? mOptionBeforePseudoname : NormalOption(), true);
    });
}

AuthorForm::FieldText AuthorForm::okFields()
{
    const auto t = fieldTemplate();
    if (PseudoOption()->isChecked()) {
        const QString trueName = Pseudoname()->text();
        t->setPseudoname(trueName.isEmpty() ? kUnnamedPseudonym : trueName);
        t->setAuthorType(reference::kPseudonym);
    } else if (AnonymousOption()->isChecked()) {
        t->setAuthorType(reference::kAnonymousAuthorSupplied);
    } else {
        t->setAuthorType(reference::kNormalAuthor);
    }
    // The template takes the names up to the first empty box, and those
    // of a longer list no box shows.
    t->setAllAuthors(names_.names());
    t->setMoreThanSevenAuthors(moreThanSeven_->isEnabled() && moreThanSeven_->isChecked());
    // After the names: assigning them clears the role flags.
    for (qint16 i = 0; i < reference::MAX_ANTHOLOGY; ++i)
        t->setAnthologies(i, checkBox_(i)->isChecked());
    // Nothing changed: the field keeps the text it held.
    return unchangedField().value_or(t->toString(false));
}

void AuthorForm::dumpModuleVariables(DumpVariables& d) const
{
    dumpCallbackAndTemplate(d, QStringLiteral("OutputTemplateAuthor"));
    d(QStringLiteral("mSecondaryAuthors"),
      Array<qint16>::fromList(QList<qint16>(mSecondaryAuthors.begin(), mSecondaryAuthors.end())));
    d(QStringLiteral("mAuthorLabels"),
      Array<qint16>::fromList(QList<qint16>(mAuthorLabels.begin(), mAuthorLabels.end())));
}

}  // namespace quillo::template_
