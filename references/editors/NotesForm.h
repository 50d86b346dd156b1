#pragma once
// NotesForm: the popup editor of a reference's personal notes (field type
// 15): a large wrapping text box with Cut, Copy, Paste and Undo picture
// buttons; OK writes the text back unchanged (line breaks as CR LF). The
// buttons' enabled states are set at load, on key releases and mouse moves
// over the box (Cut, Copy), on text changes (Undo), and after Cut and Copy,
// and only then. Every unload reports Terminate(15) once.
//
//     auto* form = new NotesForm;                  // Cut, Copy, Undo disabled
//     form->Initialize(callback, product, icon);
//     form->ParentWidgetChanged({}, {}, QStringLiteral("a\r\nb"), QString());
//     form->Notes()->text();                       // "a\r\nb"
#include "common/errortrap/rirProtector.h"
#include "references/editors/FieldEditorForm.h"

#include <QPlainTextEdit>

#include <functional>

class QPushButton;

namespace quillo::template_ {

// The notes box: a multi-line text box with the edit control's single undo
// level (the state before the last edit and the state after it; Undo swaps
// them) in place of Qt's undo stack. Enter without Ctrl is left to the form
// (its default button); Ctrl+Enter types a line break; Ctrl+Z undoes as the
// Undo button does.
class NotesTextBox : public QPlainTextEdit {
public:
    explicit NotesTextBox(QWidget* parent = nullptr);

    // The text with each line break as CR LF, every other character as is.
    QString text() const;
    // Sets the whole text (CR LF, lone CR or lone LF each one line break);
    // leaves nothing to undo.
    void setText(const QString& text);

    // Selection start and length in characters, a line break counting one.
    int selStart() const;
    int selLength() const;
    void setSelStart(int start);
    void setSelLength(int length);

    // The edit control's messages.
    bool canUndo() const { return canUndo_; }
    void undo();
    void cutText();
    void pasteText();

    // What Ctrl+Z does (the form's Undo button).
    std::function<void()> onUndoKey;
    std::function<void()> onKeyUp;
    std::function<void()> onMouseMove;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    enum class EditKind { None, Typing, Deleting, Single };
    void textEdited();
    void setRawText(const QString& text);

    EditKind run_ = EditKind::None;
    EditKind pending_ = EditKind::Single;
    QString current_;  // the text as it stands, raw
    QString before_;   // the text before the last edit
    bool canUndo_ = false;
    bool settingByCode_ = false;
};

class NotesForm : public FieldEditorForm {
public:
    static constexpr qint16 kFieldType = 15;

    NotesForm();

    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;

    bool CanCut() const;
    bool CanCopy() const;
    bool CanPaste() const;
    bool CanUndo() const;

    NotesTextBox* Notes() const { return notes_; }
    QPushButton* CutButton() const { return cutButton_; }
    QPushButton* CopyButton() const { return copyButton_; }
    QPushButton* PasteButton() const { return pasteButton_; }
    QPushButton* UndoButton() const { return undoButton_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    FieldText okFields() override;

private:
    enum class EditMessage { Cut, Copy, Paste };
    void Form_Load();
    void SendMessageAndKeepCursor(EditMessage msg);
    void Notes_Change();
    void Notes_KeyUp();
    void Notes_MouseMove();
    void CutButton_Click();
    void CopyButton_Click();
    void PasteButton_Click();
    void UndoButton_Click();

    NotesTextBox* notes_;
    QPushButton* cutButton_;
    QPushButton* copyButton_;
    QPushButton* pasteButton_;
    QPushButton* undoButton_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

}  // namespace quillo::template_
