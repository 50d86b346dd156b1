#pragma once
// RTFBoxWrapper: one preview pane of the reference form, the current entry
// rendered as a note (the footnote pane) or as a bibliography entry. It asks
// the current reference model for the rendering and the pane state, writes
// the rendering into the pane's rich text box as RTF in Tahoma 10 point, or a
// red message on light grey when the user switched the pane off or the style
// produces no such entry, keeps the pane's controls enabled and visible in
// step, and hands text the user typed into an enabled pane back to the model.
//
//     auto pane = std::make_shared<RTFBoxWrapper>();
//     pane->Initialize(true, box, checkBox, pasteButton, outputTypeCombo);   // controls untouched
//     bool rewrite = true;
//     pane->updatePreviewPane(rewrite);     // rewrite is true when the text was rewritten
//     pane->RichTextBox_Change(title);      // the user's text goes to the model; true: the footnote pane
//
// Pane states the model returns: 1 the style produces the pane, 0 it does
// not for this entry, 2 it does not for the output type in the combo box.
// The model is read anew from the library's controller at every use. In a
// paper of in-text citations the note pane shows the citation an insert
// would put at the caret as the text stands ("(1970)" after "Piaget wrote"),
// or a message when nothing would be inserted there.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/controller/KwRefControllerSource.h"
#include "references/inserters/InsertionCollaborators.h"
#include "references/interfaces/IFormattedString.h"
#include "references/subforms/PaneControls.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace quillo::reference {

// What the pane asks of the reference model (KwRefModel's members).
class IPaneModel {
public:
    virtual ~IPaneModel() = default;
    // Fills formattedStr with the pane's rendering, or the style's reason, and
    // returns the pane state.
    virtual qint32 ToFormattedString(IFormattedStringPtr& formattedStr, bool isFootnote, const QString& outputType) = 0;
    // Parses the pane's edited text into the current entry.
    virtual void rtfChange(QString& Text, QString& titleStr, bool isFootnote) = 0;
    // The in-text citation an insert would put at the caret now, which the
    // note pane shows in place of its rendering; empty: the text before the
    // caret names all of it, and nothing would be inserted. Null where the
    // pane's rendering is what goes in (notes, numbered references).
    virtual IFormattedStringPtr citationAtCaret() { return nullptr; }
};
using IPaneModelPtr = std::shared_ptr<IPaneModel>;
// Where a pane finds the model; called at every use.
using PaneModelSource = std::function<IPaneModelPtr()>;

class KwRefModel;

// The current model of the controller the source answers; error 91 without
// a controller or a current model. Its citation at the caret is the one an
// insert with `inserters` works out, in a paper of in-text citations.
IPaneModelPtr controllerPaneModel(const KwRefControllerSource& controller,
                                  const InsertionCollaborators& inserters = InsertionCollaborators::libraryOwn());
// A reference model as a pane sees it.
IPaneModelPtr paneModelOf(std::shared_ptr<KwRefModel> model);

// The RTF text of the live state begins with this header...
inline const QString kLivePaneHeader = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}} "
                                                      "\\viewkind4\\uc1\\pard\\cf1\\lang4105\\f0\\fs20");
// ...and that of the message state with this one, whose colour 1 is red.
inline const QString kMessagePaneHeader =
    QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}"
                   "{\\colortbl ;\\red255\\green0\\blue0;} \\viewkind4\\uc1\\pard\\cf1\\lang4105\\f0\\fs20");
inline const QString kFootnoteDisableText = QStringLiteral("Click on \"Generate this\" to enable this pane");
inline const QString kBibliographyDisableText =
    QStringLiteral("Click on \"Generate this reference entry\" to enable this pane");
// The note pane's message where the text before the caret already names all
// that the citation would give.
inline const QString kNothingToCiteText =
    QStringLiteral("No citation will be inserted here: the text before the cursor already names all that the "
                   "citation would give");

class RTFBoxWrapper : public Object, public ModuleVariables {
public:
    // `controller` is where the pane finds the model (its current model)
    // unless a model source is set; `inserters` are those the form's insert
    // hands the insertion.
    explicit RTFBoxWrapper(KwRefControllerSource controller = {}, InsertionCollaborators inserters = {});

    // Keeps the pane's controls and prepares its texts; the controls are not
    // touched. Called once, right after the wrapper is made.
    void Initialize(bool isFootnote, IRichTextBoxControlPtr rtfBox, ICheckBoxControlPtr enableBox,
                    ICommandButtonControlPtr pasteButton, IComboBoxControlPtr chooseOutputTypeCombBox);

    // True while the pane shows a live rendering; writing it recolours the
    // box: white when true, light grey when false.
    bool enabled() const;
    void setEnabled(bool enable);

    // Renders the pane; processUpdate true asks for its text to be
    // rewritten, and is true on return exactly when it was.
    void updatePreviewPane(bool& processUpdate);
    // Writes an RTF body into the box in the pane's display state.
    void OutputToControl(const QString& str);
    // A pane showing the citation at the caret shortened ("(1970)" for
    // "(Piaget, 1970)") is rewritten with the whole citation, which an edit
    // of the pane is read as (the shortened one would lose the author);
    // does nothing otherwise. The next rendering shortens it again.
    void showWholeCitation();
    // Whether the pane shows the whole citation for an edit since then.
    bool showsWholeCitation() const;

    // For the form: its check box was clicked.
    void enableBox_click();
    // For the form: whether the rich text box is visible; writing shows or
    // hides the whole pane.
    bool visible() const;
    void setVisible(bool value);
    // For the form: the box's text changed; returns whether this is the
    // footnote pane.
    bool RichTextBox_Change(const QString& titleStr);

    // Where the model comes from (the controller handed at construction
    // unless set; an empty source goes back to it).
    void setModelSource(PaneModelSource source);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    bool mEnableBoxIsChecked() const;
    void TogglePaneState(qint32 doEnable);
    void setText(const QString& str);
    IPaneModelPtr model() const;
    // The current model of the controller handed at construction.
    PaneModelSource controllerModelSource() const;

    bool mIsFootnote = false;
    bool mEnabled = false;
    std::array<QString, 3> mEnabledArray;
    std::array<QString, 3> mDisabledArray;
    QString DISABLE_TEXT;
    IRichTextBoxControlPtr mRtfBox;
    ICheckBoxControlPtr mEnableBox;
    ICommandButtonControlPtr mPasteButton;
    IComboBoxControlPtr mChooseOutputTypeComboBox;
    IFormattedStringPtr mFormattedStr;
    IFormattedStringPtr mTextFormatted;
    // The whole citation when the pane shows it shortened to the caret's;
    // null otherwise.
    IFormattedStringPtr mWholeCitation;
    bool mShowsWholeCitation = false;
    KwRefControllerSource mController;
    InsertionCollaborators mInserters;
    PaneModelSource mModelSource;
};

using RTFBoxWrapperPtr = std::shared_ptr<RTFBoxWrapper>;

}  // namespace quillo::reference
