#include "references/editors/KeywordsForm.h"

#include "platform/automation/ObjectFactory.h"
#include "platform/forms/Captions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Line.h"
#include "platform/forms/Twips.h"
#include "references/interfaces/IPartTemplateFactory.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "references/template/Library.h"
#include "references/editors/Callback.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace quillo::template_ {

namespace {

const Module kModule("KeywordsForm");

constexpr qint32 kRed = forms::rgb(255, 0, 0);
constexpr qint32 kGrey = forms::rgb(128, 128, 128);
constexpr qint32 kWhite = forms::rgb(255, 255, 255);

}  // namespace

KeywordsForm::KeywordsForm() : FieldEditorForm(QStringLiteral("KeywordsForm"), kModule, kFieldType)
{
    setWindowTitle(QStringLiteral("Enter this reference entry's search keywords"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(forms::tahoma());
    setFixedSize(forms::twipsSize(4560, 5310));

    labels_.insert(0, addLabel(QStringLiteral("Label(0)"), QStringLiteral("Enter the"), 120, 100, 735));
    uniqueLabel_ = addLabel(QStringLiteral("UniqueLabel"), QStringLiteral("unique"), 840, 100, 480);
    labels_.insert(7, addLabel(QStringLiteral("Label(7)"), QStringLiteral(","), 1320, 120, 60));
    searchableLabel_ = addLabel(QStringLiteral("SearchableLabel"), QStringLiteral("searchable"), 1440, 100, 840);
    // Both start in the labels' own colour, the system button-text colour.
    setHighlight(uniqueLabel_, false);
    setHighlight(searchableLabel_, false);
    labels_.insert(
        1, addLabel(QStringLiteral("Label(1)"), QStringLiteral("keywords for this reference."), 2280, 100, 2055));
    // Widened to their captions, the sentence's pieces follow each other.
    forms::keepInRow({labels_.value(0), uniqueLabel_, labels_.value(7), searchableLabel_, labels_.value(1)});
    labels_.insert(2, addLabel(QStringLiteral("Label(2)"), QString(), 120, 360, 4335));
    labels_.insert(3, addLabel(QStringLiteral("Label(3)"), QStringLiteral("Keyword"), 120, 720, 615));

    textBox_ = new QLineEdit(this);
    textBox_->setObjectName(QStringLiteral("TextBox"));
    forms::setGeometryTwips(textBox_, 840, 660, 2175, 315);

    addKeywordButton_ = new QPushButton(QStringLiteral("Add keyword"), this);
    addKeywordButton_->setObjectName(QStringLiteral("AddKeywordButton"));
    forms::setGeometryTwips(addKeywordButton_, 3120, 660, 1335, 315);
    addKeywordButton_->setEnabled(false);
    addKeywordButton_->setDefault(true);

    labels_.insert(4, addLabel(QStringLiteral("Label(4)"), QStringLiteral("Existing keywords"), 120, 1080, 1410));
    // The etched separator beside "Existing keywords"; the form's edge cuts
    // the long pair.
    lines_ = {new forms::Line(this, 1465, 1185, 6000, 1185, kGrey),
              new forms::Line(this, 1465, 1205, 6000, 1205, kWhite), new forms::Line(this, -20, 1185, 70, 1185, kGrey),
              new forms::Line(this, -20, 1205, 70, 1205, kWhite)};
    for (int i = 0; i < lines_.size(); ++i)
        lines_[i]->setObjectName(QStringLiteral("Line1(%1)").arg(i));

    keywordList_ = new QListWidget(this);
    keywordList_->setObjectName(QStringLiteral("KeywordList"));
    keywordList_->setSelectionMode(QAbstractItemView::SingleSelection);
    forms::setGeometryTwips(keywordList_, 120, 1440, 4335, 3180);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    forms::setGeometryTwips(okButton_, 2445, 4800, 960, 360);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    forms::setGeometryTwips(cancelButton_, 3480, 4800, 960, 360);
    setCancelButton(cancelButton_);

    setTabOrder(textBox_, addKeywordButton_);
    setTabOrder(addKeywordButton_, keywordList_);
    setTabOrder(keywordList_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    textBox_->setFocus();

    connect(textBox_, &QLineEdit::textChanged, this, [this] { TextBox_Change(); });
    connect(addKeywordButton_, &QPushButton::clicked, this, [this] { AddKeywordButton_Click(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { OkButton_Click(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

QLabel* KeywordsForm::Label(int index) const { return labels_.value(index); }

forms::Line* KeywordsForm::Line1(int index) const { return lines_.value(index); }

QStringList KeywordsForm::rows() const
{
    QStringList texts;
    for (int i = 0; i < keywordList_->count(); ++i)
        texts << keywordList_->item(i)->text();
    return texts;
}

void KeywordsForm::finishInitialize()
{
    labels_.value(2)->setText(productName() + QStringLiteral(" will add the author and title keywords for you."));
    // A template of the form's own, from an entry object that is not kept.
    auto factory = ObjectFactory::instance().require<reference::IPartTemplateFactory>(
        QString::fromLatin1(reference::kTemplateFactoryProgId), ObjectFactory::Registration(registerQuilloTemplate),
        kModule.name());
    mOutputTemplateKeywords = reference::asPartTemplate<kFieldType>(factory->build(kFieldType, nullptr));
    if (!mOutputTemplateKeywords)
        throw Error::objectNotSet(kModule.name());
}

void KeywordsForm::ParentWidgetChanged(const ObjectPtr&, const ObjectPtr&, const QString& parentText, const QString&)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}}, this, [&] {
        keywordList_->clear();
        mWordSet = std::make_shared<Dictionary>(Dictionary::BinaryCompare);
        if (!mOutputTemplateKeywords)
            throw Error::objectNotSet(kModule.name());
        QString text = parentText;
        mOutputTemplateKeywords->Parse(text);
        const auto words =
            kwstring::instanceFor(context()).parseString(mOutputTemplateKeywords->toString(), QStringLiteral(","), -1);
        if (words.size() == 1 && words.values().first().isEmpty()) {
            // Nothing kept: the text is judged as if it were typed.
            textBox_->setText(parentText);
        } else {
            textBox_->setText(QString());
            for (const QString& word : words)
                AddItem(word);
        }
    });
}

void KeywordsForm::TextBox_Change()
{
    trap(context(), kModule, "TextBox_Change", {}, this, [&] {
        QString str = textBox_->text().toLower();
        if (str.isEmpty()) {
            TextBox_ChangeImpl(false, false, false);
            return;
        }
        if (!mOutputTemplateKeywords)
            throw Error::objectNotSet(kModule.name());
        QString parsed = str;
        mOutputTemplateKeywords->Parse(parsed);
        if (mOutputTemplateKeywords->toString().isEmpty()) {
            TextBox_ChangeImpl(false, false, true);
            return;
        }
        const bool exists = mWordSet && mWordSet->Exists(str);
        TextBox_ChangeImpl(!exists, exists, false);
        HighlightWordInKeywordList(str);
    });
}

void KeywordsForm::TextBox_ChangeImpl(bool enableKeywordButton, bool highlightUnique, bool highlightSearchable)
{
    addKeywordButton_->setEnabled(enableKeywordButton);
    setHighlight(uniqueLabel_, highlightUnique);
    setHighlight(searchableLabel_, highlightSearchable);
}

void KeywordsForm::setHighlight(QLabel* label, bool isHighlighted)
{
    forms::setForeColor(label, isHighlighted ? kRed : forms::syscolor::ButtonText);
}

void KeywordsForm::HighlightWordInKeywordList(const QString& str)
{
    const bool listed = mWordSet && mWordSet->Exists(str);
    for (int i = 0; i < keywordList_->count(); ++i) {
        QListWidgetItem* row = keywordList_->item(i);
        if (listed && row->text() == str) {
            keywordList_->setCurrentItem(row);
            row->setSelected(true);
            return;
        }
        if (!listed && row->isSelected()) {
            row->setSelected(false);
            return;
        }
    }
}

void KeywordsForm::AddItem(const QString& str)
{
    if (!mWordSet)
        mWordSet = std::make_shared<Dictionary>(Dictionary::BinaryCompare);
    if (mWordSet->Exists(str))
        return;
    mWordSet->Add(str, 0);
    // The list keeps code-unit order, the order the keywords template sorts
    // in, so it shows the order the field will take.
    int low = 0, high = keywordList_->count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (QString::compare(keywordList_->item(mid)->text(), str) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    keywordList_->insertItem(low, str);
}

void KeywordsForm::AddKeywordButton_Click()
{
    trap(context(), kModule, "AddKeywordButton_Click", {}, this, [&] {
        const QString str = textBox_->text().toLower();
        AddItem(str);
        textBox_->setText(QString());
        HighlightWordInKeywordList(str);
    });
}

KeywordsForm::FieldText KeywordsForm::okFields()
{
    if (addKeywordButton_->isEnabled())
        AddKeywordButton_Click();
    return rows().join(QStringLiteral(", "));
}

void KeywordsForm::releaseTemplates()
{
    mOutputTemplateKeywords.reset();
    if (mWordSet)
        mWordSet->RemoveAll();
}

void KeywordsForm::dumpModuleVariables(DumpVariables& d) const
{
    dumpCallback(d);
    d(QStringLiteral("mOutputTemplateKeywords"),
      mOutputTemplateKeywords ? QStringLiteral("OutputTemplateKeywords") : QString());
    d(QStringLiteral("mWordSet"), mWordSet);
}

}  // namespace quillo::template_
