#include "references/editors/TitleForm.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"
#include "references/editors/Callback.h"
#include "references/template/Library.h"
#include "services/string/KwString.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace quillo::template_ {

namespace {

const Module kModule("TitleForm");

constexpr qint32 kHighlightRed = forms::rgb(255, 0, 0);
constexpr qint32 kHighlightBlack = forms::rgb(0, 0, 0);
const QString kTranslationType = QStringLiteral("English translation");

kwstring::Main2& titleStrings() { return kwstring::instanceFor(context()); }

// The point handed to the box, as the dump names its fields ("pt.X", "pt.Y").
struct POINTAPI {
    qint32 X = 0;
    qint32 Y = 0;
};

void rirReport(DumpVariables& d, const QString& prefix, const POINTAPI& pt, qint32 indent)
{
    rirReportField(d, prefix, "X", pt.X, indent);
    rirReportField(d, prefix, "Y", pt.Y, indent);
}

// A position in twips as whole pixels: rounded to the nearest whole number
// (a half to the even neighbour), then divided by the whole twips per
// pixel, dropping the fraction.
qint32 twipsToWholePixels(double twips) { return qint32(std::nearbyint(twips)) / forms::kTwipsPerPixel; }

}  // namespace

TitleForm::TitleForm() : TemplateFieldEditor(QStringLiteral("TitleForm"), kModule, kFieldType)
{
    setupEditorWindow(QStringLiteral("Enter Title Information"), 5775, 5775);

    auto label = [this](const QString& name, const QString& text, int left, int top, int width, int height) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        forms::setGeometryTwips(l, left, top, width, height);
        return l;
    };
    auto indexed = [&](forms::ControlArray<QLabel>& array, int index, const QString& text, int left, int top, int width,
                       int height = 195) {
        QLabel* l = label(QStringLiteral("%1(%2)").arg(array.name()).arg(index), text, left, top, width, height);
        array.add(index, l);
        return l;
    };
    auto box = [this](int index, int left, int top, int width) {
        auto* b = new forms::RichTextBox(this);
        b->setObjectName(QStringLiteral("RichTextBox(%1)").arg(index));
        b->setOneLine(true);
        forms::setGeometryTwips(b, left, top, width, 315);
        richTextBox_.add(index, b);
        return b;
    };

    indexed(labels_, 0, QStringLiteral("Title"), 120, 165, 300);
    box(0, 915, 120, 4740);
    indexed(labels_, 1, QStringLiteral("Subtitle"), 120, 525, 540);
    box(1, 915, 480, 4740);
    indexed(labels_, 2, QStringLiteral("Refers to"), 120, 900, 675);
    bracketCombo_ = new QComboBox(this);
    bracketCombo_->setObjectName(QStringLiteral("BracketCombo"));
    bracketCombo_->setEditable(false);
    forms::setGeometryTwips(bracketCombo_, 930, 840, 1935, 315);
    box(2, 2910, 840, 2745);

    // The etched rule under the boxes.
    line1_.add(0, new forms::Line(this, 100, 1320, 5620, 1320, forms::rgb(128, 128, 128)));
    line1_.add(1, new forms::Line(this, 100, 1340, 5620, 1340, forms::rgb(255, 255, 255)));
    line1_(0)->setObjectName(QStringLiteral("Line1(0)"));
    line1_(1)->setObjectName(QStringLiteral("Line1(1)"));

    indexed(titleLabel_, 0, QStringLiteral("Capitalization"), 120, 1440, 1815, 375)->setFont(forms::verdana(12, true));
    indexed(titleLabel_, 1, QStringLiteral("Step 1) Identify the proper nouns"), 120, 1800, 3735, 375)
        ->setFont(forms::verdana(9.75, true));

    // The instruction sentence, with the three word kinds standing in it.
    indexed(labels_, 4, QStringLiteral("Double-click a word to capitalize it as a "), 130, 2160, 2805);
    indexed(highlightLabel_, 0, QStringLiteral("proper noun"), 2960, 2160, 885);
    indexed(labels_, 5, QStringLiteral(", or to uncapitalize it as a "), 3795, 2160, 1845);
    indexed(highlightLabel_, 1, QStringLiteral("normal word"), 120, 2400, 885);
    indexed(labels_, 6, QStringLiteral("in a sentence. Note that the"), 1050, 2400, 2040);
    indexed(highlightLabel_, 2, QStringLiteral("first word"), 3150, 2400, 690);
    indexed(labels_, 7, QStringLiteral("of your title, subtitle"), 3915, 2400, 1470);
    indexed(labels_, 3, QStringLiteral("and translation must always be capitalized."), 120, 2640, 3090);
    for (int i = 0; i < 3; ++i)
        forms::setForeColor(highlightLabel_(i), kHighlightRed);
    // At the forms' font the pieces of a line run wider than designed: each
    // follows the one before it with the blank between their words.
    forms::keepInRow({labels_(4), highlightLabel_(0), labels_(5)});
    forms::keepInRow({highlightLabel_(1), labels_(6), highlightLabel_(2), labels_(7)});

    indexed(titleLabel_, 2, QStringLiteral("Step 2) Let QuilloPaper do the rest"), 120, 3000, 4575, 375)
        ->setFont(forms::verdana(9.75, true));
    indexed(labels_, 9,
            QStringLiteral("QuilloPaper has corrected your title according to the following rule. Click OK when you "
                           "are satisfied with your title."),
            120, 3360, 5595, 435)
        ->setWordWrap(true);
    ruleLabel_ = label(QStringLiteral("RuleLabel"), QString(), 120, 3840, 5535, 975);
    ruleLabel_->setWordWrap(true);
    correctedTitle_ = label(QStringLiteral("CorrectedTitle"), QString(), 120, 4905, 4695, 195);

    for (forms::ControlArray<QLabel>* array : {&labels_, &titleLabel_, &highlightLabel_})
        for (int index : array->indexes())
            if (!(*array)(index)->wordWrap())
                forms::fitCaption((*array)(index));

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    forms::setGeometryTwips(okButton_, 1867, 5280, 960, 375);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    forms::setGeometryTwips(cancelButton_, 2947, 5280, 960, 375);
    setCancelButton(cancelButton_);

    // Reading order: the three boxes with the list before the translation,
    // then OK and Cancel; the title box holds the focus.
    QWidget* order[] = {richTextBox_(0), richTextBox_(1), bracketCombo_, richTextBox_(2), okButton_, cancelButton_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    richTextBox_(0)->setFocus();

    forms::onClick(bracketCombo_, [this] { BracketCombo_Click(); });
    forms::onClick(okButton_, [this] { OkButton_Click(); });
    forms::onClick(cancelButton_, [this] { CancelButton_Click(); });
    richTextBox_.onChange([this](int index) { RichTextBox_Change(index); });
    richTextBox_.onLostFocus([this](int index) { RichTextBox_LostFocus(index); });
    richTextBox_.on(&forms::RichTextBox::DblClick, [this](int index) { RichTextBox_DblClick(index); });
    for (int i = 0; i < 3; ++i)
        forms::onMouseMove(richTextBox_(i), [this, i](int button, int shift, int x, int y) {
            RichTextBox_MouseMove(i, button, shift, x, y);
        });
    forms::onMouseMove(this, [this](int button, int shift, int x, int y) { Form_MouseMove(button, shift, x, y); });
}

void TitleForm::finishInitialize()
{
    QFont underlined = correctedTitle_->font();
    underlined.setUnderline(true);
    correctedTitle_->setFont(underlined);
    titleLabel_(2)->setText(QStringLiteral("Step 2) Let ") + productName() + QStringLiteral(" do the rest"));
    forms::fitCaption(titleLabel_(2));
    labels_(9)->setText(productName() + QStringLiteral(" has corrected your title according to the following "
                                                       "rule. Click OK when you are satisfied with your title."));
    setHighlight(-1, false);
}

void TitleForm::ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                                    const QString& parentText, const QString&)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}}, this, [&] {
        auto defaultTemplate = templateOf(DefaultOutputTemplate);
        auto model = templateOf(modelOutputTemplate);
        ruleLabel_->setText(model->BookAndArticleRule());
        mDefaultOutputTemplate = defaultTemplate;
        mModelOutputTemplate = model;
        // Parse rewrites its text: the field's own text stays as it came.
        QString text = parentText;
        defaultTemplate->Parse(text);
        mSuppressChanging = true;
        forms::setText(richTextBox_(0), defaultTemplate->title());
        forms::setText(richTextBox_(1), defaultTemplate->subTitle());
        initBracketComboList(*defaultTemplate, model->supportBookTypes());
        mSuppressChanging = false;
        RichTextBox_Change(0);
    });
}

void TitleForm::initBracketComboList(reference::ITitleTemplate& DefaultOutputTemplate, bool supportBookTypes)
{
    trap(context(), kModule, "initBracketComboList", {{"supportBookTypes", supportBookTypes}}, this, [&] {
        const QStringList types = DefaultOutputTemplate.SupportedTitleTypes(supportBookTypes);
        forms::RichTextBox* translation = richTextBox_(2);
        if (types.size() == 1) {
            bracketCombo_->setHidden(true);
            forms::setText(translation, DefaultOutputTemplate.translation());
            // The box widens to the subtitle box's left edge; its right edge stays.
            const int right = forms::leftTwips(translation) + forms::widthTwips(translation);
            const int left = forms::leftTwips(richTextBox_(1));
            forms::setGeometryTwips(translation, left, forms::topTwips(translation), right - left,
                                    forms::heightTwips(translation));
            return;
        }
        if (bracketCombo_->count() == 0)
            for (const QString& type : types)
                forms::addItem(bracketCombo_, type);
        // A type the kept items lack (they come from the first filling) is
        // added, so that the form shows what the template holds.
        const QString type = DefaultOutputTemplate.TitleType();
        int index = bracketCombo_->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            forms::addItem(bracketCombo_, type);
            index = bracketCombo_->count() - 1;
        }
        // Selecting runs the Refers-to rule; an item selected already runs
        // no Click, so the rule runs here.
        if (forms::listIndex(bracketCombo_) == index)
            BracketCombo_Click();
        else
            forms::setListIndex(bracketCombo_, index);
        forms::setText(translation, bracketCombo_->currentText() == kTranslationType
                                        ? DefaultOutputTemplate.translation()
                                        : QString());
    });
}

void TitleForm::BracketCombo_Click()
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "BracketCombo_Click", {}, this, [&] {
        richTextBox_(2)->setVisible(bracketCombo_->currentText() == kTranslationType);
        updateCorrectedTitle();
    });
}

void TitleForm::updateCorrectedTitle()
{
    trap(context(), kModule, "updateCorrectedTitle", {}, this, [&] {
        const std::shared_ptr<reference::ITitleTemplate> model = mModelOutputTemplate;
        if (!model)
            throw Error::objectNotSet(kModule.name());
        writeFields(*model);
        correctedTitle_->setText(model->toString());
    });
}

void TitleForm::writeFields(reference::ITitleTemplate& t)
{
    t.setTitle(richTextBox_(0)->Text());
    t.setSubTitle(richTextBox_(1)->Text());
    if (richTextBox_(2)->Visible())
        t.setTranslation(richTextBox_(2)->Text());
    else
        t.setTitleType(bracketCombo_->currentText());
}

void TitleForm::RichTextBox_Change(int Index)
{
    if (mSuppressChanging || !handlersActive() || !mModelOutputTemplate)
        return;
    trap(context(), kModule, "RichTextBox_Change", {{"Index", Index}}, this, [&] {
        forms::RichTextBox* box = richTextBox_(Index);
        const QString text = box->Text();
        if (text.contains(QLatin1String("\r\n"))) {
            // A line break and its blank are one character each: the caret
            // stays where the user left it.
            const int start = box->SelStart();
            const int length = box->SelLength();
            mSuppressChanging = true;
            forms::setText(box, QString(text).replace(QLatin1String("\r\n"), QLatin1String(" ")));
            box->setSelStart(start);
            box->setSelLength(length);
            mSuppressChanging = false;
        }
        if (Index == 0) {
            mSuppressChanging = true;
            const bool enable = !richTextBox_(0)->Text().isEmpty();
            labels_(1)->setEnabled(enable);
            richTextBox_(1)->setEnabled(enable);
            mSuppressChanging = false;
        }
        updateCorrectedTitle();
    });
}

void TitleForm::RichTextBox_LostFocus(int Index)
{
    if (!handlersActive() || !mModelOutputTemplate)
        return;
    trap(context(), kModule, "RichTextBox_LostFocus", {{"Index", Index}}, this, [&] {
        forms::RichTextBox* box = richTextBox_(Index);
        CommonUIFunctions::PreprocessTextField(context(), box);
        QString text = box->Text();
        forms::setText(box, capitalize(text, true));
    });
}

QString TitleForm::capitalize(QString& str, bool doCapitalization)
{
    return trap(context(), kModule, "capitalize", {{"str", str}, {"doCapitalization", doCapitalization}}, this, [&] {
        if (!mModelOutputTemplate)
            throw Error::objectNotSet(kModule.name());
        return mModelOutputTemplate->capitalize(str, doCapitalization);
    });
}

qint16 TitleForm::categorizeWord(forms::RichTextBox* box, double X, double Y, int& strIndex)
{
    POINTAPI pt;
    int Pos = 0;
    Frame f(context(), kModule, "categorizeWord", {{"X", X}, {"Y", Y}, {"strIndex", strIndex}}, this);
    f.locals({{"pt", pt}, {"Pos", Pos}});
    qint16 result = NoWord;
    f.run([&] {
        if (!box)
            throw Error::objectNotSet(kModule.name());
        pt.X = twipsToWholePixels(X);
        pt.Y = twipsToWholePixels(Y);
        Pos = box->charFromPos(QPoint(pt.X, pt.Y));
        result = categorizeAt(box->Text(), Pos, strIndex);
    });
    return result;
}

qint16 TitleForm::categorizeAt(const QString& str, int Pos, int& strIndex)
{
    // Steps of categorizeWord, run inside its frame.
    if (Pos <= 0 || isBlank(str, Pos) || str.size() == Pos)
        return NoWord;
    strIndex = getIndex(str, Pos);
    const QStringList words = str.split(QLatin1Char(' '));
    if (!CommonTestingFunctions::isCapitalized(words.at(strIndex)))
        return NormalWord;
    return isFirstWord(words, strIndex) ? FirstWord : ProperNoun;
}

int TitleForm::getIndex(const QString& str, int Pos)
{
    return trap(context(), kModule, "getIndex", {{"str", str}, {"Pos", Pos}}, nullptr,
                [&] { return int(QStringView(str).left(Pos).count(QLatin1Char(' '))); });
}

bool TitleForm::isBlank(const QString& str, int Pos)
{
    return trap(context(), kModule, "isBlank", {{"str", str}, {"Pos", Pos}}, nullptr,
                [&] { return Pos < 1 || Pos > str.size() || str.at(Pos - 1) == QLatin1Char(' '); });
}

bool TitleForm::isFirstWord(const QStringList& words, int Index)
{
    return trap(context(), kModule, "isFirstWord", {{"words", words}, {"Index", Index}}, this, [&] {
        if (Index == 0)
            return true;
        return titleStrings().endsWith(words.at(Index - 1), QStringLiteral(":")) || startsWithABracket(words.at(Index));
    });
}

bool TitleForm::startsWithABracket(const QString& str)
{
    return trap(context(), kModule, "startsWithABracket", {{"str", str}}, this, [&] {
        return titleStrings().startsWith(str, QStringLiteral("(")) ||
               titleStrings().startsWith(str, QStringLiteral("["));
    });
}

void TitleForm::setHighlight(int Index, bool doHighlight)
{
    trap(context(), kModule, "highlight[Let]", {{"Index", Index}, {"doHighlight", doHighlight}}, this, [&] {
        if (Index == NoWord) {
            Index = 0;
            doHighlight = false;
        }
        for (int i = 0; i < 3; ++i)
            highlightImpl(i, i == Index && doHighlight);
    });
}

void TitleForm::highlightImpl(int Index, bool doHighlight)
{
    trap(context(), kModule, "highlightImpl[Let]", {{"Index", Index}, {"doHighlight", doHighlight}}, this,
         [&] { forms::setForeColor(highlightLabel_(Index), doHighlight ? kHighlightRed : kHighlightBlack); });
}

void TitleForm::RichTextBox_MouseMove(int Index, int Button, int Shift, double X, double Y)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "RichTextBox_MouseMove",
         {{"Index", Index}, {"Button", Button}, {"Shift", Shift}, {"X", X}, {"Y", Y}}, this, [&] {
             mX = float(X);
             mY = float(Y);
             int scratch = 0;
             setHighlight(categorizeWord(richTextBox_(Index), X, Y, scratch), true);
         });
}

void TitleForm::Form_MouseMove(int Button, int Shift, double X, double Y)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "Form_MouseMove", {{"Button", Button}, {"Shift", Shift}, {"X", X}, {"Y", Y}}, this,
         [&] { setHighlight(-1, false); });
}

void TitleForm::RichTextBox_DblClick(int Index)
{
    if (!handlersActive() || !mModelOutputTemplate)
        return;
    int strIndex = 0;
    QStringList words;
    Frame f(context(), kModule, "RichTextBox_DblClick", {{"Index", Index}}, this);
    f.locals({{"strIndex", strIndex}, {"words", words}});
    f.run([&] {
        forms::RichTextBox* box = richTextBox_(Index);
        if (box->Text().isEmpty())
            return;
        const qint16 category = categorizeWord(box, mX, mY, strIndex);
        if (category == NoWord || category == FirstWord)
            return;
        words = box->Text().split(QLatin1Char(' '));
        capitalize(words[strIndex], category == NormalWord);
        const int start = box->SelStart();
        const int length = box->SelLength();
        forms::setText(box, words.join(QLatin1Char(' ')));
        box->setSelStart(start);
        box->setSelLength(length);
        updateCorrectedTitle();
    });
}

void TitleForm::releaseTemplates()
{
    TemplateFieldEditor::releaseTemplates();
    mModelOutputTemplate.reset();
}

void TitleForm::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mSuppressChanging"), mSuppressChanging);
    d(QStringLiteral("mX"), mX);
    d(QStringLiteral("mY"), mY);
    dumpCallback(d);
    d(QStringLiteral("mDefaultOutputTemplate"), mDefaultOutputTemplate);
    d(QStringLiteral("mModelOutputTemplate"), mModelOutputTemplate);
}

}  // namespace quillo::template_
