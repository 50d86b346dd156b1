#include "references/editors/NewspaperTitleForm.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "platform/automation/VbText.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "references/editors/Callback.h"
#include "references/template/Library.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillo::template_ {

namespace {

const Module kModule("NewspaperTitleForm");

// The tags of the form's controls.
const QString kOutputTag = QStringLiteral("Output");
const QString kCityTag = QStringLiteral("City");
const QString kStateTag = QStringLiteral("State");
const QString kPaperNameTag = QStringLiteral("PaperName");
const QString kStateOptionTag = QStringLiteral("StateOption");
const QString kForeignOptionTag = QStringLiteral("ForeignOption");

const QString kOpenBracket = QStringLiteral("(");
const QString kCloseBracket = QStringLiteral(")");
const QString kBlank = QStringLiteral(" ");

// A first word of at most this many characters ("New", "Le") is the first
// half of a two-word city when the title has three words or more.
constexpr qsizetype kShortCityWord = 3;

}  // namespace

NewspaperTitleForm::NewspaperTitleForm() : FieldEditorForm(QStringLiteral("NewspaperTitleForm"), kModule, kFieldType)
{
    setupEditorWindow(QStringLiteral("Enter Newspaper Title Information"), 5910, 2850);

    auto label = [](QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                    int height) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(name);
        forms::setGeometryTwips(l, left, top, width, height);
        forms::fitCaption(l);
        return l;
    };
    auto textBox = [this](QWidget* parent, int index, const QString& tag, int left, int top, int width,
                          const QString& tooltip) {
        QLineEdit* box = forms::textBox(parent);
        box->setObjectName(QStringLiteral("TextBox(%1)").arg(index));
        forms::setTag(box, tag);
        forms::setGeometryTwips(box, left, top, width, 360);
        box->setToolTip(tooltip);
        textBox_.add(index, box);
        return box;
    };
    auto option = [this](int index, const QString& caption, const QString& tag, int left, int width) {
        auto* o = new QRadioButton(caption, newspaperFrame_);
        o->setObjectName(QStringLiteral("OptionButton(%1)").arg(index));
        forms::setTag(o, tag);
        forms::setGeometryTwips(o, left, 720, width, 375);
        forms::fitCaption(o);
        optionButton_.add(index, o);
        return o;
    };

    // The frame's controls are placed relative to the frame; a caption the
    // font draws wider than its designed box widens its control.
    newspaperFrame_ = new QGroupBox(QStringLiteral("Newspaper Information"), this);
    newspaperFrame_->setObjectName(QStringLiteral("NewspaperFrame"));
    forms::setGeometryTwips(newspaperFrame_, 100, 45, 5715, 1725);
    cityLabel_ = label(newspaperFrame_, QStringLiteral("CityLabel"), QStringLiteral("City"), 105, 323, 480, 195);
    textBox(newspaperFrame_, 1, kCityTag, 1665, 240, 3880,
            QStringLiteral("Used when city is not in the newspaper title and the newpaper is not well-known "));
    option(0, QStringLiteral("State / Province"), kStateOptionTag, 90, 1545);
    textBox(newspaperFrame_, 2, kStateTag, 1665, 720, 2130,
            QStringLiteral("Used when city is not widely known, or has the same name of a better-known city"));
    option(1, QStringLiteral("Foreign Newspaper"), kForeignOptionTag, 3880, 1700);
    label5_ = label(newspaperFrame_, QStringLiteral("Label5"), QStringLiteral("Name of Paper"), 105, 1260, 1080, 240);
    textBox(newspaperFrame_, 3, kPaperNameTag, 1665, 1200, 3880, QStringLiteral("e.g.) Times, Daily Journal"));

    label3_ = label(this, QStringLiteral("Label3"), QStringLiteral("Preview"), 105, 1935, 720, 240);
    textBox(this, 0, kOutputTag, 940, 1875, 4875,
            QStringLiteral("Note, the initial \"the\" in an English language newspaper is omitted"));
    addOkCancel(commandButton_, 3735, 4860, 2385);

    // A new form is in the state form.
    optionButton_(0)->setChecked(true);

    // Reading order: the frame row by row, the preview, OK, Cancel; the
    // City box holds the focus.
    QWidget* order[] = {textBox_(1), optionButton_(0), textBox_(2),       optionButton_(1),
                        textBox_(3), textBox_(0),      commandButton_(0), commandButton_(1)};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    textBox_(1)->setFocus();

    textBox_.onChange([this](int index) { TextBox_Change(index); });
    textBox_.onGotFocus([this](int index) { TextBox_GotFocus(index); });
    textBox_.onLostFocus([this](int index) { TextBox_LostFocus(index); });
    optionButton_.onClick([this](int index) { OptionButton_Click(index); });
}

// ---- The controls by their roles --------------------------------------------

QRadioButton* NewspaperTitleForm::StateOption()
{
    return trap(context(), kModule, "StateOption[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), optionButton_(0), kStateOptionTag);
    });
}

QRadioButton* NewspaperTitleForm::ForeignOption()
{
    return trap(context(), kModule, "ForeignOption[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), optionButton_(1), kForeignOptionTag);
    });
}

QLineEdit* NewspaperTitleForm::City()
{
    return trap(context(), kModule, "City[Get]", {}, this,
                [&] { return CommonFormProcessingFunctions::getWidgetWithTag(context(), textBox_(1), kCityTag); });
}

QLineEdit* NewspaperTitleForm::State()
{
    return trap(context(), kModule, "State[Get]", {}, this,
                [&] { return CommonFormProcessingFunctions::getWidgetWithTag(context(), textBox_(2), kStateTag); });
}

QLineEdit* NewspaperTitleForm::PaperName()
{
    return trap(context(), kModule, "PaperName[Get]", {}, this,
                [&] { return CommonFormProcessingFunctions::getWidgetWithTag(context(), textBox_(3), kPaperNameTag); });
}

QLineEdit* NewspaperTitleForm::Output()
{
    return trap(context(), kModule, "Output[Get]", {}, this,
                [&] { return CommonFormProcessingFunctions::getWidgetWithTag(context(), textBox_(0), kOutputTag); });
}

// ---- The host's side ----------------------------------------------------------

void NewspaperTitleForm::ParentWidgetChanged(const ObjectPtr&, const ObjectPtr&, const QString& parentText,
                                             const QString&)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}}, this, [&] {
        // A guard left by an interrupted reading must not block the new text.
        mSuppressChanging = false;
        forms::setText(Output(), parentText);
    });
}

// ---- Handlers -------------------------------------------------------------------

// The preview as it stands, even where a rebuild would differ.
NewspaperTitleForm::FieldText NewspaperTitleForm::okFields() { return Output()->text(); }

void NewspaperTitleForm::TextBox_Change(int index)
{
    trap(context(), kModule, "TextBox_Change", {{"Index", index}}, this, [&] {
        if (forms::tag(textBox_(index)) == kOutputTag)
            Output_Change();
        else
            updateOutputField();
    });
}

void NewspaperTitleForm::TextBox_GotFocus(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_GotFocus", {{"Index", index}}, this, [&] {
        // Entering the State box chooses the state form (its Click runs when
        // it was not chosen).
        if (forms::tag(textBox_(index)) == kStateTag)
            forms::setValue(StateOption(), true);
    });
}

void NewspaperTitleForm::TextBox_LostFocus(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_LostFocus", {{"Index", index}}, this,
         [&] { CommonUIFunctions::PreprocessTextField(context(), textBox_(index)); });
}

void NewspaperTitleForm::OptionButton_Click(int index)
{
    trap(context(), kModule, "OptionButton_Click", {{"Index", index}}, this, [&] {
        ToggleStateOptionWidgets();
        updateOutputField();
    });
}

void NewspaperTitleForm::silenceChanges()
{
    // Nothing reads or builds from here on; unloading is never refused.
    mSuppressChanging = true;
}

// ---- Reading the preview ----------------------------------------------------------

void NewspaperTitleForm::Output_Change()
{
    trap(context(), kModule, "Output_Change", {}, this, [&] {
        if (mSuppressChanging)
            return;
        mSuppressChanging = true;
        const QString text = Output()->text();
        kwstring::Main2& strings = kwstring::instanceFor(context());
        if (strings.endsWith(text, kCloseBracket)) {
            parseForeignPaper(text);
        } else {
            forms::setValue(StateOption(), true);
            qint32 openAt = 1;
            qint32 closeAt = 1;
            if (strings.hasString(text, kOpenBracket, openAt))
                parseHasOpenBracket(text);
            else if (strings.hasString(text, kCloseBracket, closeAt))
                parseHasCloseBracket(text);
            else
                parseHasNoBracket(text);
        }
        // The preview keeps the text as typed; the parts show its reading.
        mSuppressChanging = false;
    });
}

void NewspaperTitleForm::parseForeignPaper(const QString& text)
{
    trap(context(), kModule, "parseForeignPaper", {{"text", text}}, this, [&] {
        kwstring::Main2& strings = kwstring::instanceFor(context());
        const QString rest = strings.removePostfix(text, kCloseBracket);
        forms::setValue(ForeignOption(), true);
        forms::setText(State(), QString());
        const auto parts = strings.parseString(rest, kOpenBracket, 2);
        forms::setText(PaperName(), parts(0));
        forms::setText(City(), parts(1));
    });
}

void NewspaperTitleForm::parseHasOpenBracket(const QString& text)
{
    trap(context(), kModule, "parseHasOpenBracket", {{"text", text}}, this, [&] {
        kwstring::Main2& strings = kwstring::instanceFor(context());
        qint32 position = 1;
        if (!strings.hasString(text, kCloseBracket, position)) {
            // A state form still being typed: no paper name yet.
            forms::setText(PaperName(), QString());
            if (strings.endsWith(text, kOpenBracket)) {
                forms::setText(City(), vb::RTrim(text.chopped(1)));
                forms::setText(State(), QString());
            } else if (strings.startsWith(text, kOpenBracket)) {
                forms::setText(City(), QString());
                forms::setText(State(), vb::LTrim(text.mid(1)));
            } else {
                const auto parts = strings.parseString(text, kOpenBracket, 2);
                forms::setText(City(), parts(0));
                forms::setText(State(), parts(1));
            }
            return;
        }
        const auto halves = strings.parseString(text, kCloseBracket, 2);
        forms::setText(PaperName(), halves(1));
        const QString head = halves(0);
        if (strings.endsWith(head, kOpenBracket)) {
            forms::setText(City(), strings.removePostfix(head, kOpenBracket));
            forms::setText(State(), QString());
        } else if (strings.startsWith(head, kOpenBracket)) {
            forms::setText(City(), QString());
            forms::setText(State(), strings.removePrefix(head, kOpenBracket));
        } else {
            const auto parts = strings.parseString(head, kOpenBracket, 2);
            forms::setText(City(), parts(0));
            forms::setText(State(), parts(1));
        }
    });
}

void NewspaperTitleForm::parseHasCloseBracket(const QString& text)
{
    trap(context(), kModule, "parseHasCloseBracket", {{"text", text}}, this, [&] {
        kwstring::Main2& strings = kwstring::instanceFor(context());
        forms::setText(City(), QString());
        const auto pieces = strings.parseString(text, kCloseBracket, -1);
        if (pieces.size() == 1 && strings.startsWith(text, kCloseBracket)) {
            // Nothing before the bracket: all of the rest is the paper.
            forms::setText(State(), QString());
            forms::setText(PaperName(), strings.removePrefix(text, kCloseBracket));
        } else if (pieces.size() == 1) {
            // Only blanks on one side of the bracket ("Minn.) " while the
            // user types): the state before it, the paper after it.
            const qsizetype bracket = text.indexOf(kCloseBracket);
            forms::setText(State(), vb::Trim(text.first(bracket)));
            forms::setText(PaperName(), vb::Trim(text.sliced(bracket + 1)));
        } else {
            const auto halves = strings.parseString(text, kCloseBracket, 2);
            forms::setText(State(), halves(0));
            forms::setText(PaperName(), halves(1));
        }
    });
}

void NewspaperTitleForm::parseHasNoBracket(const QString& text)
{
    trap(context(), kModule, "parseHasNoBracket", {{"text", text}}, this, [&] {
        forms::setText(State(), QString());
        const QStringList words = kwstring::instanceFor(context()).parseString(text, kBlank, -1).values();
        if (words.size() == 1) {
            // One word, an empty text or blanks only: all of it, untrimmed.
            forms::setText(City(), QString());
            forms::setText(PaperName(), text);
            return;
        }
        const qsizetype cityWords = words.size() > 2 && words.first().size() <= kShortCityWord ? 2 : 1;
        forms::setText(City(), words.first(cityWords).join(kBlank));
        forms::setText(PaperName(), words.sliced(cityWords).join(kBlank));
    });
}

// ---- Building the preview -----------------------------------------------------------

void NewspaperTitleForm::updateOutputField()
{
    trap(context(), kModule, "updateOutputField", {}, this, [&] {
        if (mSuppressChanging)
            return;
        mSuppressChanging = true;
        const QString city = City()->text();
        const QString state = State()->text();
        const QString paper = PaperName()->text();
        QString preview;
        if (ForeignOption()->isChecked()) {
            // Paper (City); the State box is not used.
            const QString firstSeparator = !city.isEmpty() && !paper.isEmpty() ? kBlank : QString();
            const QString cityPhrase = city.isEmpty() ? QString() : kOpenBracket + city + kCloseBracket;
            preview = paper + firstSeparator + cityPhrase;
        } else {
            // City (State) Paper.
            const QString firstSeparator = city.isEmpty() || (state.isEmpty() && paper.isEmpty()) ? QString() : kBlank;
            QString statePhrase;
            QString secondSeparator;
            if (!state.isEmpty()) {
                statePhrase = kOpenBracket + state + kCloseBracket;
                secondSeparator = paper.isEmpty() ? QString() : kBlank;
            }
            preview = city + firstSeparator + statePhrase + secondSeparator + paper;
        }
        forms::setText(Output(), preview);
        mSuppressChanging = false;
    });
}

void NewspaperTitleForm::ToggleStateOptionWidgets()
{
    trap(context(), kModule, "ToggleStateOptionWidgets", {}, this,
         [&] { CommonFormProcessingFunctions::ToggleWidgetFont(context(), State(), StateOption()->isChecked()); });
}

void NewspaperTitleForm::dumpModuleVariables(DumpVariables& d) const
{
    dumpCallback(d);
    d(QStringLiteral("mSuppressChanging"), mSuppressChanging);
}

}  // namespace quillo::template_
