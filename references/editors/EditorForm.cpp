#include "references/editors/EditorForm.h"

#include "common/runtime/LanguageExtensions.h"
#include "helpers/ui/CommonFormProcessingFunctions.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>

namespace quillo::template_ {

namespace {

const Module kModule("EditorForm");

const QString kFirstEditorTag = QStringLiteral("Editor1");
const QString kLastEditorTag = QStringLiteral("Editor7");
// The role word the layout's captions name.
const QString kLayoutRole = QStringLiteral("Editor");

// The seven rows, 480 twips apart: the label's ordinal and the box's tooltip.
struct EditorRow {
    const char* ordinal;
    const char* tooltip;
};
constexpr EditorRow kEditorRows[NameBoxes::kCount] = {
    {"1st", "The main Editor of the work (can be a pseudoname)"},
    {"2nd", "The second Editor of the work"},
    {"3rd", "The third Editor of the work"},
    {"4th", "The fourth Editor of the work"},
    {"5th", "The fifth Editor of the work"},
    {"6th", "The sixth Editor of the work"},
    {"7th", "The seventh Editor of the work"},
};
constexpr int kRowHeight = 480;

}  // namespace

EditorForm::EditorForm() : TemplateFieldEditor(QStringLiteral("EditorForm"), kModule, kFieldType)
{
    setupEditorWindow(QStringLiteral("Enter Editor Information"), 4410, 4455);

    for (int i = 0; i < NameBoxes::kCount; ++i) {
        const EditorRow& row = kEditorRows[i];
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label(%1)").arg(i));
        forms::setCaption(l, QString::fromLatin1(row.ordinal) + QLatin1Char(' ') + kLayoutRole);
        forms::setGeometryTwips(l, 105, 210 + kRowHeight * i, 1050, 195);
        forms::fitCaption(l);
        label_.add(i, l);
        QLineEdit* box = forms::textBox(this);
        box->setObjectName(QStringLiteral("TextBox(%1)").arg(i));
        forms::setTag(box, QStringLiteral("Editor%1").arg(i + 1));
        forms::setGeometryTwips(box, 1290, 120 + kRowHeight * i, 3000, 360);
        box->setToolTip(QString::fromLatin1(row.tooltip));
        textBox_.add(i, box);
        names_.add(i, box, l);
        // Only the first editor is open on a new form.
        l->setEnabled(i == 0);
        box->setEnabled(i == 0);
    }

    separateSeriesVolumeEditor_ = new QCheckBox(this);
    separateSeriesVolumeEditor_->setObjectName(QStringLiteral("SeparateSeriesVolumeEditor"));
    forms::setGeometryTwips(separateSeriesVolumeEditor_, 120, 3480, 4095, 375);
    // The caption wraps beside the box, as it does when it is wider than
    // the room the box leaves.
    const int captionRoom = separateSeriesVolumeEditor_->width() -
                            style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, separateSeriesVolumeEditor_) -
                            style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, separateSeriesVolumeEditor_);
    separateSeriesVolumeEditor_->setText(
        forms::wrapCaption(QStringLiteral("First 2 editors are for Series and Volume respectively"),
                           separateSeriesVolumeEditor_->fontMetrics(), captionRoom));
    // Its two lines take more than the design height at the forms' font.
    separateSeriesVolumeEditor_->resize(
        separateSeriesVolumeEditor_->width(),
        std::max(separateSeriesVolumeEditor_->height(), separateSeriesVolumeEditor_->sizeHint().height()));
    // A disabled check box gets no mouse moves: the label over it takes them.
    seriesVolumeCheckboxHack_ = addTooltipLabel(
        separateSeriesVolumeEditor_, QStringLiteral("SeriesVolumeCheckboxHack"),
        [this](int button, int shift, int x, int y) { SeriesVolumeCheckboxHack_MouseMove(button, shift, x, y); });

    addOkCancel(commandButton_, 2250, 3330, 3960);

    QList<QWidget*> order;
    for (int i = 0; i < NameBoxes::kCount; ++i)
        order << textBox_(i);
    order << separateSeriesVolumeEditor_ << commandButton_(0) << commandButton_(1);
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    textBox_(0)->setFocus();

    textBox_.onChange([this](int index) { TextBox_Change(index); });
    textBox_.onLostFocus([this](int index) { TextBox_LostFocus(index); });
    forms::onMouseMove(separateSeriesVolumeEditor_, [this](int button, int shift, int x, int y) {
        SeparateSeriesVolumeEditor_MouseMove(button, shift, x, y);
    });
    forms::onMouseMove(this, [this](int button, int shift, int x, int y) { Form_MouseMove(button, shift, x, y); });
}

QString EditorForm::seriesVolumeNotice()
{
    return QStringLiteral("Separate editors for series and volume are only specified by APA.");
}

QString EditorForm::seriesVolumeExample()
{
    return QStringLiteral("<b>APA ex. 36. Chapter in a volume in a series</b><br />") +
           QStringLiteral("List the series editor first and the volume editor second so that they will be parallel "
                          "with the titles of the works. Example:<br /><br />") +
           QStringLiteral("<p>Dravenholt, R. T., & Selbrook, K. (1983). Socialization in the context of the family: ") +
           QStringLiteral("Parent-child interaction. In L. B. Ormistane (Series Ed.) & G. S. Tavenworth (Vol. Ed.), ") +
           QStringLiteral("<i>Handbook of child psychology: Vol. 4. Socialization, personality, and social "
                          "development</i> ") +
           QStringLiteral("(4th ed., pp. 1-101). New York: Wiley.</p>");
}

void EditorForm::finishInitialize()
{
    for (qint16 i = 0; i < qint16(mSecondaryEditors.size()); ++i) {
        mEditors[size_t(i)] = i;
        mSecondaryEditors[size_t(i)] = qint16(i + 1);
        mEditorLabels[size_t(i)] = qint16(i + 1);
    }
    mEditors[6] = 6;
    mOldText = kLayoutRole;
}

QLineEdit* EditorForm::Editor1()
{
    return trap(context(), kModule, "Editor1[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), textBox_(0), kFirstEditorTag);
    });
}

QLineEdit* EditorForm::SecondaryEditors(int index)
{
    return trap(context(), kModule, "SecondaryEditors[Get]", {{"index", index}}, this,
                [&] { return textBox_(mSecondaryEditors.at(size_t(index))); });
}

QLabel* EditorForm::EditorLabels(int index)
{
    return trap(context(), kModule, "EditorLabels[Get]", {{"index", index}}, this,
                [&] { return label_(mEditorLabels.at(size_t(index))); });
}

QLineEdit* EditorForm::editors(int index)
{
    return trap(context(), kModule, "editors[Get]", {{"index", index}}, this,
                [&] { return textBox_(mEditors.at(size_t(index))); });
}

void EditorForm::ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                                     const QString& parentText, const QString& secondaryText)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}, {"secondaryText", secondaryText}},
         this, [&] {
             mDefaultOutputTemplate = templateOf(DefaultOutputTemplate);
             SetFormName(secondaryText);
             const auto model = templateOf(modelOutputTemplate);
             separateSeriesVolumeEditor_->setEnabled(model->supportsSeparateSeriesVolumeEditor());
             // Parse leaves the residue in its text: the field's own text stays as it came.
             QString text = parentText;
             mDefaultOutputTemplate->Parse(text);
             // Every box gets its name or is emptied: a name the user deleted
             // from the field must not come back on OK.
             const StringArray editorNames = mDefaultOutputTemplate->authors();
             QString first;
             if (!isEmptyArrayString(context(), editorNames))
                 first = editorNames(editorNames.lBound());
             forms::setText(Editor1(), first);
             names_.fillBelowFirst(editorNames);
             names_.keepUnshown(mDefaultOutputTemplate->allAuthors());
             forms::setValue(separateSeriesVolumeEditor_, mDefaultOutputTemplate->HasSeparateSeriesVolumeEditor());
             rememberShownField(parentText);
         });
}

void EditorForm::SetFormName(const QString& role)
{
    trap(context(), kModule, "SetFormName", {{"role", role}}, this, [&] {
        if (role == mOldText)
            return;
        setWindowTitle(QStringLiteral("Enter ") + role + QStringLiteral(" Information"));
        // With no remembered word there is nothing left to replace.
        if (!mOldText.isEmpty())
            for (int i = 0; i < NameBoxes::kCount; ++i) {
                forms::setCaption(label_(i), forms::caption(label_(i)).replace(mOldText, role, Qt::CaseSensitive));
                forms::fitCaption(label_(i));
            }
        mOldText = role;
    });
}

void EditorForm::TextBox_Change(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_Change", {{"index", index}}, this, [&] {
        QLineEdit* box = textBox_(index);
        if (forms::tag(box) != kLastEditorTag)
            EnableNextEditor(index, !box->text().isEmpty());
    });
}

void EditorForm::EnableNextEditor(int index, bool enable)
{
    trap(context(), kModule, "EnableNextEditor", {{"index", index}, {"enable", enable}}, this,
         [&] { names_.enableNext(index, enable); });
}

void EditorForm::TextBox_LostFocus(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_LostFocus", {{"index", index}}, this, [&] {
        QLineEdit* box = textBox_(index);
        // Leaving a box the user did not touch changes nothing of the field.
        const bool asShown = isAsShown(box);
        const auto keep = qScopeGuard([&] {
            if (asShown)
                keepAsShown(box);
        });
        if (forms::tag(box) != kFirstEditorTag) {
            CommonUIFunctions::PreprocessTextField(context(), box);
            return;
        }
        if (!mDefaultOutputTemplate)
            throw Error::objectNotSet(kModule.name());
        // The style's own rendering of what was typed, every name of it.
        QString text = box->text();
        mDefaultOutputTemplate->Parse(text);
        forms::setText(box, mDefaultOutputTemplate->toString(false, false));
    });
}

void EditorForm::showTooltip(const QString& text)
{
    QString wrapped = kwstring::instanceFor(context()).htmlWordWrap(text);
    if (Callback* cb = editorCallback())
        cb->TooltipShow(wrapped);
}

void EditorForm::SeriesVolumeCheckboxHack_MouseMove(int button, int shift, int x, int y)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "SeriesVolumeCheckboxHack_MouseMove",
         {{"Button", button}, {"Shift", shift}, {"X", x}, {"Y", y}}, this, [&] {
             if (!separateSeriesVolumeEditor_->isEnabled())
                 showTooltip(seriesVolumeNotice());
         });
}

void EditorForm::SeparateSeriesVolumeEditor_MouseMove(int button, int shift, int x, int y)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "SeparateSeriesVolumeEditor_MouseMove",
         {{"Button", button}, {"Shift", shift}, {"X", x}, {"Y", y}}, this, [&] { showTooltip(seriesVolumeExample()); });
}

void EditorForm::Form_MouseMove(int button, int shift, int x, int y)
{
    if (!handlersActive())
        return;
    // The form's scale is pixels.
    const int xPixels = forms::twipsToPixels(x);
    const int yPixels = forms::twipsToPixels(y);
    trap(context(), kModule, "Form_MouseMove", {{"Button", button}, {"Shift", shift}, {"X", xPixels}, {"Y", yPixels}},
         this, [&] {
             if (Callback* cb = editorCallback())
                 cb->TooltipHide();
         });
}

EditorForm::FieldText EditorForm::okFields()
{
    const auto t = fieldTemplate();
    // The template takes the names up to the first empty box, and those
    // of a longer list no box shows.
    t->setAllAuthors(names_.names());
    t->setHasSeparateSeriesVolumeEditor(separateSeriesVolumeEditor_->isChecked());
    // Nothing changed: the field keeps the text it held.
    return unchangedField().value_or(t->toString(false));
}

void EditorForm::dumpModuleVariables(DumpVariables& d) const
{
    auto indexes = [](const auto& table) { return Array<qint16>::fromList(QList<qint16>(table.begin(), table.end())); };
    d(QStringLiteral("mEditors"), indexes(mEditors));
    d(QStringLiteral("mSecondaryEditors"), indexes(mSecondaryEditors));
    d(QStringLiteral("mEditorLabels"), indexes(mEditorLabels));
    d(QStringLiteral("mOldText"), mOldText);
    dumpCallbackAndTemplate(d, QStringLiteral("OutputTemplateAuthor"));
}

}  // namespace quillo::template_
