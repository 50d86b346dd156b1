// The reference form's three choosers (reference kind, style, output type),
// the caption above the preview panes, and the calls that apply the style's
// field rules to the entry frame of the current kind.
#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Line.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/dialogs/Dialogs.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteActions.h"
#include "references/form/FootnoteForm.h"
#include "references/form/FormController.h"
#include "references/frames/EntryFrames.h"
#include "references/interfaces/IReferenceBuilderSource.h"
#include "references/model/KwRefModel.h"
#include "references/record/KwRefFormatterSettings.h"
#include "references/subforms/RTFBoxWrapper.h"
#include "services/tooltip/Tooltip.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QScopedValueRollback>

#include <functional>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

frames::IEntryFrameContainer& chooserContainer(const std::shared_ptr<frames::IEntryFrameContainer>& container)
{
    if (!container)
        throw Error::objectNotSet(QString::fromLatin1(FootnoteForm::kFormName));
    return *container;
}

// Sets a drop-down list's text: the entry with that text becomes selected
// (its Click runs when that is a change); a text the list does not hold is
// refused, as a drop-down list refuses it.
void setListText(QComboBox* list, const QString& text)
{
    const int index = list->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        throw Error(383, QStringLiteral("'Text' property is read-only"), QString::fromLatin1(FootnoteForm::kFormName));
    forms::setListIndex(list, index);
}

// Whether the style in effect makes references of the kind; a style that
// cannot say (none is set, or it is no reference style) is taken at its word
// when the kind is built.
bool styleBuildsKind(qint32 whichType)
{
    auto style = std::dynamic_pointer_cast<IReferenceBuilderSource>(CommonPropertyFunctions::formatter(context()));
    return !style || style->buildsReferenceKind(qint16(whichType));
}

// A pick from a drop-down list's open list is a click even when it picks
// the entry already chosen (the list's Click runs only for a change of
// entry): runs `handler` for such a pick. A change of entry since the list
// opened ran the Click already and runs nothing here.
class RepickHook : public QObject {
public:
    RepickHook(QComboBox* list, std::function<void()> handler) : QObject(list), mHandler(std::move(handler))
    {
        list->view()->installEventFilter(this);
        connect(list, &QComboBox::currentIndexChanged, this, [this] { mChangedSinceOpened = true; });
        connect(list, &QComboBox::activated, this, [this] {
            const bool repick = !mChangedSinceOpened;
            mChangedSinceOpened = true;
            if (repick)
                mHandler();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            mChangedSinceOpened = false;
        return false;
    }

private:
    std::function<void()> mHandler;
    // True outside an open list, so that the keyboard's and the wheel's
    // changes (which always change the entry) run no second click.
    bool mChangedSinceOpened = true;
};

// While the list is disabled the mouse passes through it to the control
// beneath, as it passes through a disabled window to the form's own image.
class PassMouseWhileDisabled : public QObject {
public:
    explicit PassMouseWhileDisabled(QWidget* control) : QObject(control)
    {
        control->installEventFilter(this);
        update(control);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            update(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void update(QWidget* control)
    {
        control->setAttribute(Qt::WA_TransparentForMouseEvents, !control->isEnabled());
    }
};

}  // namespace

void FootnoteForm::connectChooserEvents()
{
    for (const int i : mComboBox.indexes()) {
        const auto index = qint16(i);
        forms::onClick(mComboBox(i), [this, index] { ComboBox_Click(index); });
        new RepickHook(mComboBox(i), [this, index] { ComboBox_Click(index); });
    }
    // The image under the output-type list takes the moves over its margin
    // and, while the list is disabled, over the list too.
    new PassMouseWhileDisabled(ChooseOutputTypeComboBox());
    forms::onMouseMove(mChooseOutputComboBoxMouseMoveHack,
                       [this](int, int, int, int) { ChooseOutputComboBoxMouseMoveHack_MouseMove(); });
}

void FootnoteForm::ComboBox_Click(qint16 index)
{
    Frame f(context(), kModule, "ComboBox_Click", {{"index", index}}, this);
    f.run([&] { setInsertedCaption(false); }) && f.run([&] {
        static const QHash<QString, TagHandler> changes = {
            {QStringLiteral("ReferenceTypeComboBox"), [](FootnoteForm& f) { f.ReferenceTypeComboBox_Change(); }},
            {QStringLiteral("ChooseFormatComboBox"), [](FootnoteForm& f) { f.ChooseFormatComboBox_Change(); }},
            {QStringLiteral("ChooseOutputTypeComboBox"), [](FootnoteForm& f) { f.ChooseOutputTypeComboBox_Change(); }},
        };
        const QString tag = CommonFormProcessingFunctions::GetTag(context(), mComboBox(index), false);
        if (const TagHandler handler = changes.value(tag))
            handler(*this);
    });
}

void FootnoteForm::ChooseFormatComboBox_Change()
{
    Frame f(context(), kModule, "ChooseFormatComboBox_Change", {}, this);
    f.run([&] {
        if (suppressUpdatePreviewPanes)
            return;
        suppressUpdatePreviewPanes = true;
        try {
            CommonPropertyFunctions::setFormatType(context(), ChooseFormatComboBox()->currentText());
            // A kind the old style did not support starts over with a
            // clear entry.
            if (!formModel().supported()) {
                const bool resetModel = true;
                Frame clear(context(), kModule, "NewButton_ClickImpl", {{"resetModel", resetModel}}, this);
                clear.run([&] { actions().clear(resetModel); });
            }
            formController()->ChangeFormatType(-1);
            HandleFormatTypeChange(true);
            HandleUnsupportedReferenceType();
        } catch (...) {
            suppressUpdatePreviewPanes = false;
            throw;
        }
        suppressUpdatePreviewPanes = false;
        ToggleFormatDependentWidgets();
        updatePreviewPanes(true, true);
        // The style decides whether the kind can be written at all.
        ToggleInsertButtons();
    });
}

void FootnoteForm::ChooseOutputTypeComboBox_Change()
{
    Frame f(context(), kModule, "ChooseOutputTypeComboBox_Change", {}, this);
    f.run([&] {
        const QString text = ChooseOutputTypeComboBox()->currentText();
        if (text.isEmpty() || text == CommonPropertyFunctions::outputType(context()))
            return;
        CommonPropertyFunctions::setOutputType(context(), text);
        updatePreviewPanes(true, true);
        updateFormatTypeLabel();
        ToggleFormatDependentWidgets();
    });
}

void FootnoteForm::ReferenceTypeComboBox_Change()
{
    Frame f(context(), kModule, "ReferenceTypeComboBox_Change", {}, this);
    f.run([&] {
        const int index = forms::listIndex(ReferenceTypeComboBox());
        if (index <= -1 || mRefusingReferenceType)
            return;
        if (!mIsInitializing && !styleBuildsKind(index)) {
            RefuseReferenceType(index);
            return;
        }
        HideSubform(0);
        chooserContainer(mFrameContainer).SetVisibleFrame(qint16(index));
        if (!mIsInitializing)
            SyncModelToReferenceType(false);
    });
}

void FootnoteForm::RefuseReferenceType(qint32 whichType)
{
    Frame f(context(), kModule, "RefuseReferenceType", {{"whichType", whichType}}, this);
    QComboBox* kinds = nullptr;
    qint32 previous = -1;
    // The list goes back to the kind shown, whose frame and entry stay, and
    // the buttons show that entry's state again.
    f.run([&] {
        kinds = ReferenceTypeComboBox();
        previous = formController()->currentModelType();
        host::msgBox(QStringLiteral("The ") + CommonPropertyFunctions::formatType(context()) +
                         QStringLiteral(" format cannot make references of the kind \"") +
                         kinds->itemText(int(whichType)) +
                         QStringLiteral("\" yet. Please choose another kind of reference."),
                     host::vbOKOnly | host::vbExclamation, productName());
    }) &&
        f.run([&] {
            const QScopedValueRollback<bool> refusing(mRefusingReferenceType, true);
            forms::setListIndex(kinds, int(previous));
        }) &&
        f.run([&] { ToggleInsertButtons(); });
}

void FootnoteForm::SyncModelToReferenceType(bool ResetModel)
{
    Frame f(context(), kModule, "SyncModelToReferenceType", {{"ResetModel", ResetModel}}, this);
    f.run([&] {
        const std::shared_ptr<KwRefController> controller = formController();
        controller->RevizeRodeziroExecuteDeferredUpdates();
        initializeKwDbOptions();
        const qint32 whichType = forms::listIndex(ReferenceTypeComboBox());
        StringArray keyValues;
        controller->changeModel(whichType, keyValues, true);
        ReinitializeReferenceListView(whichType, keyValues);
        HandleUnsupportedReferenceType();
        if (ResetModel) {
            const QString style = CommonPropertyFunctions::formatType(context());
            if (style != ChooseFormatComboBox()->currentText())
                setListText(ChooseFormatComboBox(), style);
            else
                HandleFormatTypeChange(false);
        } else {
            HandleFormatTypeChange(false);
        }
        ToggleFormatDependentWidgets();
        updatePreviewPanes(true, true);
        // The kind's current entry is another record: the buttons and the
        // instructions line follow its key fields, not the last kind's.
        ToggleInsertButtons();
    });
}

void FootnoteForm::HandleFormatTypeChange(bool formatChanged)
{
    Frame f(context(), kModule, "HandleFormatTypeChange", {{"formatChanged", formatChanged}}, this);
    f.run([&] {
        updateFormatTypeLabel();
        ReinitializeChooseOutputTypeComboBox(formatChanged);
    });
}

void FootnoteForm::updateFormatTypeLabel()
{
    Frame f(context(), kModule, "updateFormatTypeLabel", {}, this);
    f.run([&] {
        const QString caption = QStringLiteral("Your ") + CommonPropertyFunctions::outputType(context()) +
                                QStringLiteral(" and reference entry will look like");
        setAutoSizeCaption(mChooseFormatLabel, caption);
        // The rule starts 2.5 twips behind the caption; its end stays.
        const float x = float(forms::leftTwips(mChooseFormatLabel) + forms::widthTwips(mChooseFormatLabel)) + 2.5f;
        for (const int i : {0, 1}) {
            forms::Line* line = mChooseFormatLine(i);
            line->setEnds(qRound(x), line->Y1(), line->X2(), line->Y2());
        }
    });
}

void FootnoteForm::ReinitializeChooseOutputTypeComboBox(bool formatChanged)
{
    Frame f(context(), kModule, "ReinitializeChooseOutputTypeComboBox", {{"formatChanged", formatChanged}}, this);
    f.run([&] {
        QComboBox* list = ChooseOutputTypeComboBox();
        forms::clear(list);
        const QString formatText = ChooseFormatComboBox()->currentText();
        const QString theOutputType = CommonPropertyFunctions::outputType(context());
        const QString overrideOutputType = formModel().OutputTypeOverride();
        bool hasOutputType = false;
        bool hasOverrideOutputType = false;
        for (const QString& item : CommonPropertyFunctions::outputTypes(context(), formatText)) {
            if (item == theOutputType)
                hasOutputType = true;
            if (item == overrideOutputType)
                hasOverrideOutputType = true;
            forms::addItem(list, item);
        }
        QString str;
        if (hasOverrideOutputType) {
            str = overrideOutputType;
        } else if (!requiredRtfBox(0).enabled() || formatChanged) {
            str = CommonPropertyFunctions::defaultOutputType(context(), formatText);
        } else {
            if (!hasOutputType) {
                CommonPropertyFunctions::setOutputType(
                    context(), CommonPropertyFunctions::defaultOutputType(context(), formatText));
                // The list's change below finds this type stored already
                // and leaves the caption alone: it is reworded here.
                updateFormatTypeLabel();
            }
            str = CommonPropertyFunctions::outputType(context());
        }
        // Selecting it runs the list's change, which stores it when it
        // differs from the stored output type.
        setListText(list, str);
    });
}

void FootnoteForm::ToggleFormatDependentWidgets()
{
    Frame f(context(), kModule, "ToggleFormatDependentWidgets", {}, this);
    f.run([&] {
        chooserContainer(mFrameContainer)
            .ToggleFormatDependentWidgets(qint16(formController()->currentModelType()),
                                          CommonPropertyFunctions::outputType(context()));
    });
}

void FootnoteForm::HandleUnsupportedReferenceType()
{
    Frame f(context(), kModule, "HandleUnsupportedReferenceType", {}, this);
    f.run([&] {
        chooserContainer(mFrameContainer)
            .HandleUnsupportedReferenceType(qint16(formController()->currentModelType()), formModel().supported());
    });
}

void FootnoteForm::ExecuteDependentWidgetToggler(qint16 index)
{
    Frame f(context(), kModule, "ExecuteDependentWidgetToggler", {{"index", index}}, this);
    f.run([&] {
        chooserContainer(mFrameContainer)
            .ExecuteDependentWidgetToggler(qint16(formController()->currentModelType()), index);
    });
}

void FootnoteForm::ChooseOutputComboBoxMouseMoveHack_MouseMove()
{
    Frame f(context(), kModule, "ChooseOutputComboBoxMouseMoveHack_MouseMove", {}, this);
    f.run([&] {
        const QString style = CommonPropertyFunctions::formatType(context());
        const QString text =
            QStringLiteral("Choose an output style that is compatible with the <b>") + style +
            QStringLiteral("</b> format.<br>") + QLatin1Char('"') +
            CommonPropertyFunctions::defaultOutputType(context(), ChooseFormatComboBox()->currentText()) +
            QLatin1Char('"') + QStringLiteral(" is the default") + QStringLiteral(" for the <b>") + style +
            QStringLiteral("</b> format.");
        auto tip = CommonPropertyFunctions::tooltip(context());
        if (!tip)
            throw Error::objectNotSet(QString::fromLatin1(kFormName));
        tip->Show(forms::handleOf(this), text, true);
    });
}

void FootnoteForm::initializeFormatDependentWidgetToggler(qint32 whichType,
                                                          const std::shared_ptr<KwRefFormatterSettings>& settings)
{
    Frame f(context(), kModule, "initializeFormatDependentWidgetToggler", {{"whichType", whichType}}, this);
    f.run([&] {
        if (!mFrameContainer)
            throw Error::objectNotSet(QString::fromLatin1(kFormName));
        mFrameContainer->initializeFormatDependentWidgetToggler(qint16(whichType),
                                                                std::static_pointer_cast<IFormatterSettings>(settings));
    });
}

}  // namespace quillo::reference
