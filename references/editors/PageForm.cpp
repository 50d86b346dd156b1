#include "references/editors/PageForm.h"

#include <QPointer>

#include "helpers/ui/CommonUIFunctions.h"
#include "platform/forms/Captions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "references/editors/Callback.h"
#include "references/template/Library.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillo::template_ {

namespace {

const Module kModule("PageForm");

// The gap between the locator box and "Note", in pixels.
constexpr int kNoteGapPixels = 8;
// "Note"'s design box, in twips: the locator box reaches its right edge when
// the style has no notes, whatever width the caption takes at the font.
constexpr int kNoteLabelLeft = 2640;
constexpr int kNoteLabelWidth = 345;

// The options by kind: caption, column left and row top in the frame, width.
struct LocatorOption {
    const char* caption;
    int left;
    int top;
    int width;
};
constexpr LocatorOption kOptions[] = {
    {"Page", 120, 240, 810},    {"Chapter", 120, 600, 1050},  {"Paragraph", 120, 960, 1050}, {"Line", 120, 1320, 1050},
    {"Folio", 1320, 240, 1050}, {"Section", 1320, 600, 1050}, {"Book", 1320, 960, 1050},     {"Part", 1320, 1320, 1050},
    {"Figure", 2400, 240, 930}, {"Table", 2400, 600, 930},    {"Map", 2400, 960, 930},       {"Plate", 2400, 1320, 930},
};
static_assert(std::size(kOptions) == reference::MAX_PAGE_TYPE + 1);

}  // namespace

PageForm::PageForm() : TemplateFieldEditor(QStringLiteral("PageForm"), kModule, kFieldType)
{
    setupEditorWindow(QStringLiteral("Locator Information"), 3735, 3135);

    pageLabel_ = addLabel(QStringLiteral("PageLabel"), QStringLiteral("Locator"), 120, 180, 660);
    page_ = forms::textBox(this);
    page_->setObjectName(QStringLiteral("Page"));
    forms::setGeometryTwips(page_, 840, 120, 1680, 315);
    noteLabel_ = addLabel(QStringLiteral("NoteLabel"), QStringLiteral("Note"), kNoteLabelLeft, 180, kNoteLabelWidth);
    note_ = forms::textBox(this);
    note_->setObjectName(QStringLiteral("Note"));
    forms::setGeometryTwips(note_, 3120, 120, 480, 315);
    note_->installEventFilter(this);

    locatorTypeFrame_ = new QGroupBox(QStringLiteral("Locator Type"), this);
    locatorTypeFrame_->setObjectName(QStringLiteral("LocatorTypeFrame"));
    forms::setGeometryTwips(locatorTypeFrame_, 120, 480, 3495, 1725);
    for (int i = 0; i <= reference::MAX_PAGE_TYPE; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(kOptions[i].caption), locatorTypeFrame_);
        o->setObjectName(QStringLiteral("OptionButton(%1)").arg(i));
        forms::setTag(o, QStringLiteral("PublisherOption"));
        forms::setGeometryTwips(o, kOptions[i].left, kOptions[i].top, kOptions[i].width, 360);
        forms::fitCaption(o);
        optionButton_.add(i, o);
    }
    optionButton_(reference::PAGE_NORMAL)->setChecked(true);

    // "Output:" and the preview are drawn in the stand-in of MS Sans Serif.
    label1_ = addLabel(QStringLiteral("Label1"), QStringLiteral("Output:"), 120, 2310, 540);
    outputLabel_ = addLabel(QStringLiteral("OutputLabel"), QString(), 720, 2310, 2865);
    label1_->setFont(forms::tahoma());
    outputLabel_->setFont(forms::tahoma());
    addOkCancel(commandButton_, 1545, 2625, 2640);

    // Reading order: the top row, the options column by column, OK, Cancel.
    QList<QWidget*> order{page_, note_};
    for (int i = 0; i <= reference::MAX_PAGE_TYPE; ++i)
        order << optionButton_(i);
    order << commandButton_(0) << commandButton_(1);
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    page_->setFocus();

    optionButton_.onClick([this](int index) { OptionButton_Click(index); });
    forms::onChange(page_, [this] { Page_Change(); });
    forms::onLostFocus(page_, [this] { Page_LostFocus(); });
    forms::onChange(note_, [this] { Note_Change(); });
    forms::onMouseMove(note_, [this](int, int, int, int) { Note_MouseMove(); });
}

QString PageForm::noteTooltip()
{
    return QStringLiteral("Identifies a footnote to quote. eg) 201nn16-17 = pg 201, footnotes 16-17. See Turabian "
                          "17.1.7, pg 176 for more details.");
}

void PageForm::ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                                   const QString& parentText, const QString&)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}}, this, [&] {
        mDefaultOutputTemplate = templateOf(DefaultOutputTemplate);
        auto model = templateOf(modelOutputTemplate);
        mOutputPreviewTemplate = model->Clone();
        toggleEnabledWidgets(*model);
        // Parse may rewrite its text: the field's own text stays as it came.
        QString text = parentText;
        mDefaultOutputTemplate->Parse(text);
        // Choosing the type hands the focus back to the reference form,
        // which may end this editor there and then (a field left whose text
        // the form rewrote lets its templates go): nothing more is shown in
        // an editor that ended.
        const QPointer<PageForm> self(this);
        setPageType(mDefaultOutputTemplate->pageType());
        if (!self || !mDefaultOutputTemplate || !mOutputPreviewTemplate)
            return;
        forms::setText(page_, mDefaultOutputTemplate->Page());
        forms::setText(note_, mDefaultOutputTemplate->Note());
        generateOutput();
    });
}

void PageForm::toggleEnabledWidgets(reference::IPageTemplate& model)
{
    trap(context(), kModule, "toggleEnabledWidgets", {}, this, [&] {
        const int locatorLeft = page_->x();
        const bool notes = model.supportsNotes();
        noteLabel_->setVisible(notes);
        note_->setVisible(notes);
        const int width = notes ? noteLabel_->x() - locatorLeft - kNoteGapPixels
                                : forms::twipsToPixels(kNoteLabelLeft + kNoteLabelWidth) - locatorLeft;
        page_->resize(width, page_->height());
    });
}

qint32 PageForm::pageType()
{
    return trap(context(), kModule, "pageType[Get]", {}, this, [&]() -> qint32 {
        for (int i = 0; i <= reference::MAX_PAGE_TYPE; ++i)
            if (optionButton_(i)->isChecked())
                return i;
        return reference::PAGE_NORMAL;
    });
}

void PageForm::setPageType(qint32 theType)
{
    trap(context(), kModule, "pageType[Let]", {{"theType", theType}}, this, [&] {
        forms::setValue(optionButton_(theType), true);
        if (Callback* cb = editorCallback())
            cb->ReturnFocus();
    });
}

void PageForm::generateOutput()
{
    trap(context(), kModule, "generateOutput", {}, this, [&] {
        if (!mOutputPreviewTemplate)
            throw Error::objectNotSet(kModule.name());
        writeFields(*mOutputPreviewTemplate);
        outputLabel_->setText(mOutputPreviewTemplate->toString());
    });
}

void PageForm::OptionButton_Click(int index)
{
    if (!handlersActive() || !mOutputPreviewTemplate)
        return;
    trap(context(), kModule, "OptionButton_Click", {{"Index", index}}, this, [&] { generateOutput(); });
}

void PageForm::Page_Change()
{
    if (!handlersActive() || !mOutputPreviewTemplate)
        return;
    trap(context(), kModule, "Page_Change", {}, this, [&] { generateOutput(); });
}

void PageForm::Page_LostFocus()
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "Page_LostFocus", {}, this,
         [&] { CommonUIFunctions::PreprocessTextField(context(), page_); });
}

void PageForm::Note_Change()
{
    if (!handlersActive() || !mOutputPreviewTemplate)
        return;
    trap(context(), kModule, "Note_Change", {}, this, [&] { generateOutput(); });
}

void PageForm::Note_MouseMove()
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "Note_MouseMove", {}, this, [&] {
        QString text = kwstring::instanceFor(context()).htmlWordWrap(noteTooltip());
        if (Callback* cb = editorCallback())
            cb->TooltipShow(text);
    });
}

bool PageForm::eventFilter(QObject* watched, QEvent* event)
{
    // The shared tooltip hides itself only when the mouse leaves the whole
    // window: the note's tooltip goes when the mouse leaves the note box.
    if (watched == note_ && event->type() == QEvent::Leave && handlersActive())
        if (Callback* cb = editorCallback())
            cb->TooltipHide();
    return FieldEditorForm::eventFilter(watched, event);
}

void PageForm::writeFields(reference::IPageTemplate& t)
{
    t.setPageType(reference::PageTypeEnum(pageType()));
    t.setPage(page_->text());
    t.setNote(note_->text());
}

void PageForm::dumpModuleVariables(DumpVariables& d) const
{
    dumpCallbackAndTemplate(d, QStringLiteral("OutputTemplatePage"));
    d(QStringLiteral("mOutputPreviewTemplate"),
      mOutputPreviewTemplate ? QStringLiteral("OutputTemplatePage") : QString());
}

}  // namespace quillo::template_
