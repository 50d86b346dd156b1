#include "references/subforms/RTFBoxWrapper.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/Appearance.h"
#include "platform/automation/RequiredAs.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/controller/KwRefController.h"
#include "references/inserters/ReferenceInserter.h"
#include "references/model/KwRefModel.h"

#include <QStringList>

namespace quillo::reference {

namespace {

const Module kModule("RTFBoxWrapper");

constexpr qint32 kWhite = forms::rgb(255, 255, 255);
constexpr qint32 kLightGrey = forms::rgb(192, 192, 192);

// The reference model of the controller's current kind, as a pane sees it.
class ControllerPaneModel : public IPaneModel {
public:
    using CitationAtCaret = std::function<IFormattedStringPtr()>;
    explicit ControllerPaneModel(std::shared_ptr<KwRefModel> model, CitationAtCaret atCaret = {})
        : model_(std::move(model)), atCaret_(std::move(atCaret))
    {
    }
    qint32 ToFormattedString(IFormattedStringPtr& formattedStr, bool isFootnote, const QString& outputType) override
    {
        return model_->ToFormattedString(formattedStr, isFootnote, outputType);
    }
    void rtfChange(QString& Text, QString& titleStr, bool isFootnote) override
    {
        model_->rtfChange(Text, titleStr, isFootnote);
    }
    IFormattedStringPtr citationAtCaret() override { return atCaret_ ? atCaret_() : nullptr; }

private:
    std::shared_ptr<KwRefModel> model_;
    CitationAtCaret atCaret_;
};

// The RTF body of a formatted text of the reference library.
QString rtfBodyOf(const IFormattedStringPtr& text)
{
    return requiredAs<FormattedString>(text, CastErrors::alike(CastError::TypeMismatch, "RTFBoxWrapper"))
        ->toRTFString();
}

}  // namespace

IPaneModelPtr controllerPaneModel(const KwRefControllerSource& controller, const InsertionCollaborators& inserters)
{
    const std::shared_ptr<KwRefController> reach = requiredController(controller, QStringLiteral("KwRefController"));
    const std::shared_ptr<KwRefModel> model = reach->currentModel();
    if (!model)
        throw Error::objectNotSet(QStringLiteral("KwRefController"));
    // Only an in-text citation depends on the text before the caret.
    auto atCaret = [reach, &inserters]() -> IFormattedStringPtr {
        if (CommonPropertyFunctions::outputType(context()) != QLatin1String("citation"))
            return nullptr;
        return ReferenceInserter::citationAtCaret(*reach, inserters);
    };
    return std::make_shared<ControllerPaneModel>(model, atCaret);
}

IPaneModelPtr paneModelOf(std::shared_ptr<KwRefModel> model)
{
    if (!model)
        throw Error::objectNotSet(QStringLiteral("KwRefModel"));
    return std::make_shared<ControllerPaneModel>(std::move(model));
}

RTFBoxWrapper::RTFBoxWrapper(KwRefControllerSource controller, InsertionCollaborators inserters)
    : mController(std::move(controller)), mInserters(std::move(inserters)), mModelSource(controllerModelSource())
{
}

PaneModelSource RTFBoxWrapper::controllerModelSource() const
{
    return [this] { return controllerPaneModel(mController, mInserters); };
}

void RTFBoxWrapper::Initialize(bool isFootnote, IRichTextBoxControlPtr rtfBox, ICheckBoxControlPtr enableBox,
                               ICommandButtonControlPtr pasteButton, IComboBoxControlPtr chooseOutputTypeCombBox)
{
    Frame f(context(), kModule, "Initialize", {{"isFootnote", isFootnote}}, this);
    f.run([&] {
        mIsFootnote = isFootnote;
        mRtfBox = std::move(rtfBox);
        mEnableBox = std::move(enableBox);
        mPasteButton = std::move(pasteButton);
        mChooseOutputTypeComboBox = std::move(chooseOutputTypeCombBox);
        mFormattedStr = std::make_shared<FormattedString>();
        mEnabledArray = {kLivePaneHeader, QString(), QStringLiteral("}")};
        mDisabledArray = {kMessagePaneHeader, QString(), QStringLiteral("}")};
        DISABLE_TEXT = isFootnote ? kFootnoteDisableText : kBibliographyDisableText;
        mEnabled = true;
    });
}

bool RTFBoxWrapper::enabled() const
{
    return trap(context(), kModule, "enabled", {}, this, [&] { return mEnabled; });
}

void RTFBoxWrapper::setEnabled(bool enable)
{
    trap(context(), kModule, "enabled", {{"enable", enable}}, this, [&] {
        mEnabled = enable;
        mRtfBox->setBackColor(enable ? kWhite : kLightGrey);
    });
}

void RTFBoxWrapper::enableBox_click()
{
    trap(context(), kModule, "enableBox_click", {}, this, [&] {
        mPasteButton->setEnabled(mEnableBoxIsChecked());
        if (mIsFootnote)
            mChooseOutputTypeComboBox->setEnabled(mEnableBoxIsChecked());
    });
}

bool RTFBoxWrapper::visible() const
{
    return trap(context(), kModule, "visible", {}, this, [&] { return mRtfBox->visible(); });
}

void RTFBoxWrapper::setVisible(bool value)
{
    trap(context(), kModule, "visible", {{"value", value}}, this, [&] {
        mRtfBox->setVisible(value);
        mEnableBox->setVisible(value);
        mPasteButton->setVisible(value);
        if (mIsFootnote)
            mChooseOutputTypeComboBox->setVisible(value);
    });
}

bool RTFBoxWrapper::RichTextBox_Change(const QString& titleStr)
{
    return trap(context(), kModule, "RichTextBox_Change", {{"titleStr", titleStr}}, this, [&] {
        if (mRtfBox->enabled()) {
            QString text = mRtfBox->text();
            QString title = titleStr;
            model()->rtfChange(text, title, mIsFootnote);
        }
        return mIsFootnote;
    });
}

void RTFBoxWrapper::updatePreviewPane(bool& processUpdate)
{
    Frame f(context(), kModule, "updatePreviewPane", {{"processUpdate", processUpdate}}, this);
    f.run([&] {
        mFormattedStr->Reset();
        const IPaneModelPtr paneModel = model();
        const qint32 update =
            paneModel->ToFormattedString(mFormattedStr, mIsFootnote, mChooseOutputTypeComboBox->text());
        // What an insert puts at the caret, in place of the whole citation.
        // Asked only for a pane to be rewritten: a pane the user is typing
        // in keeps the user's text.
        IFormattedStringPtr atCaret;
        if (processUpdate && mIsFootnote && update == 1 && mEnableBoxIsChecked())
            atCaret = paneModel->citationAtCaret();
        bool nothingToCite = false;
        if (processUpdate) {
            mWholeCitation.reset();
            mShowsWholeCitation = false;
        }
        if (!mEnableBoxIsChecked() && update == 1) {
            // The user switched off a pane the style produces.
            processUpdate = true;
            setText(DISABLE_TEXT);
            setEnabled(false);
        } else if (atCaret && atCaret->isEmpty() && !mFormattedStr->isEmpty()) {
            // The text before the caret names all the citation gives.
            // The pane stays on (the form reads it as the note pane's
            // switch): only the message is shown as the pane's messages are.
            processUpdate = true;
            nothingToCite = true;
            setText(kNothingToCiteText);
            setEnabled(true);
        } else {
            if (atCaret) {
                if (atCaret->toString() != mFormattedStr->toString())
                    mWholeCitation = mFormattedStr;
                mFormattedStr = atCaret;
            }
            if (mFormattedStr->isEmpty())
                processUpdate = true;
            mTextFormatted = mFormattedStr;
            setEnabled(update == 1);
        }
        if (nothingToCite) {
            mDisabledArray[1] = rtfBodyOf(mTextFormatted);
            mRtfBox->setTextRTF(mDisabledArray[0] + mDisabledArray[1] + mDisabledArray[2]);
            mRtfBox->setBackColor(kLightGrey);
        } else if (processUpdate) {
            OutputToControl(rtfBodyOf(mTextFormatted));
        }
        TogglePaneState(update);
        // The message is no citation to edit.
        if (nothingToCite)
            mRtfBox->setEnabled(false);
    });
}

void RTFBoxWrapper::OutputToControl(const QString& str)
{
    trap(context(), kModule, "OutputToControl", {{"str", str}}, this, [&] {
        if (enabled()) {
            // A digit right after the header's \fs20 would read as part of its number.
            const bool digitFirst = !str.isEmpty() && vb::IsNumeric(Variant(str.left(1)));
            mEnabledArray[1] = digitFirst ? QStringLiteral(" ") + str : str;
            mRtfBox->setTextRTF(mEnabledArray[0] + mEnabledArray[1] + mEnabledArray[2]);
        } else {
            mDisabledArray[1] = str;
            mRtfBox->setTextRTF(mDisabledArray[0] + mDisabledArray[1] + mDisabledArray[2]);
        }
    });
}

void RTFBoxWrapper::showWholeCitation()
{
    trap(context(), kModule, "showWholeCitation", {}, this, [&] {
        if (!mWholeCitation || mShowsWholeCitation || !enabled())
            return;
        mTextFormatted = mWholeCitation;
        mShowsWholeCitation = true;
        OutputToControl(rtfBodyOf(mTextFormatted));
    });
}

bool RTFBoxWrapper::showsWholeCitation() const
{
    return trap(context(), kModule, "showsWholeCitation", {}, this, [&] { return mShowsWholeCitation; });
}

void RTFBoxWrapper::setModelSource(PaneModelSource source)
{
    trap(context(), kModule, "setModelSource", {}, this,
         [&] { mModelSource = source ? std::move(source) : controllerModelSource(); });
}

bool RTFBoxWrapper::mEnableBoxIsChecked() const
{
    // VB's Boolean of the check box's value: greyed (2) counts as checked.
    return trap(context(), kModule, "mEnableBoxIsChecked", {}, this, [&] { return mEnableBox->value() != 0; });
}

void RTFBoxWrapper::TogglePaneState(qint32 doEnable)
{
    trap(context(), kModule, "TogglePaneState", {{"doEnable", doEnable}}, this, [&] {
        switch (doEnable) {
        case 1: {
            const bool checked = mEnableBoxIsChecked();
            mEnableBox->setEnabled(true);
            mPasteButton->setEnabled(checked);
            mRtfBox->setEnabled(checked);
            // The output type follows the note pane's "Generate this" box,
            // as its click sets it: a render must not enable the chooser
            // of a note that is switched off.
            if (mIsFootnote)
                mChooseOutputTypeComboBox->setEnabled(checked);
            break;
        }
        case 0:
            mEnableBox->setEnabled(false);
            mPasteButton->setEnabled(false);
            mRtfBox->setEnabled(false);
            if (mIsFootnote)
                mChooseOutputTypeComboBox->setEnabled(false);
            break;
        case 2:
            mEnableBox->setEnabled(!mIsFootnote);
            mPasteButton->setEnabled(false);
            mRtfBox->setEnabled(false);
            if (mIsFootnote)
                mChooseOutputTypeComboBox->setEnabled(true);
            break;
        default:
            break;
        }
    });
}

void RTFBoxWrapper::setText(const QString& str)
{
    trap(context(), kModule, "setText", {{"str", str}}, this, [&] {
        auto text = std::make_shared<FormattedString>();
        text->Reset();
        text->add(str, 0);
        mTextFormatted = text;
    });
}

IPaneModelPtr RTFBoxWrapper::model() const { return mModelSource(); }

void RTFBoxWrapper::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mIsFootnote"), mIsFootnote);
    d(QStringLiteral("mEnabled"), mEnabled);
    d(QStringLiteral("mEnabledArray"), QStringList(mEnabledArray.begin(), mEnabledArray.end()));
    d(QStringLiteral("mDisabledArray"), QStringList(mDisabledArray.begin(), mDisabledArray.end()));
    d(QStringLiteral("DISABLE_TEXT"), DISABLE_TEXT);
    d(QStringLiteral("mRtfBox"), mRtfBox);
    d(QStringLiteral("mEnableBox"), mEnableBox);
    d(QStringLiteral("mPasteButton"), mPasteButton);
    d(QStringLiteral("mChooseOutputTypeComboBox"), mChooseOutputTypeComboBox);
    d(QStringLiteral("mFormattedStr"), mFormattedStr);
    d(QStringLiteral("mTextFormatted"), mTextFormatted);
    d(QStringLiteral("mWholeCitation"), mWholeCitation);
    d(QStringLiteral("mShowsWholeCitation"), mShowsWholeCitation);
}

}  // namespace quillo::reference
