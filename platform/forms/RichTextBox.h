#pragma once
// A rich text box as VB forms had one: RTF is written as a whole and read by
// the document engine's RTF reader (the one reader of the program) into the
// box's own text document; Text gives every character back as plain text
// with line breaks as CR LF; BackColor, Enabled and Visible are VB's.
//
//     auto* box = new forms::RichTextBox(form);
//     forms::onChange(box, [&] { parseBack(box->Text()); });
//     box->setTextRTF(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Tahoma;}}\\f0\\fs20 \\i Title\\i0 .}"));
//     forms::setBackColor(box, forms::rgb(192, 192, 192));   // ControlModel.h
//
// Change runs once at every write of the text or the RTF, even of the same
// text, and at every edit of the user that changes the text; never for a
// change of colour, enabled, visible or font. The font Tahoma in the RTF is
// the forms' Tahoma (Appearance.h), with its stand-ins where it is missing.
// The box takes drops of text itself until forms::leaveDropsToForm turns
// that off; its paste stays its own, unless a whole paste is handed on
// (setWholePasteHandler): a paste that leaves the box holding the pasted
// data alone, into an empty box or over all of its text, goes to the
// handler instead of into the text. So does any paste, wherever the caret,
// that the handler's test says replaces the box's text (a text that only
// stands in for an entry not yet written, or data that holds a whole entry
// of its own): the pasted data then never joins the text.
//
// Tab moves on to the next control, and Ctrl+Tab types a tab. A one-line
// box (setOneLine) is a single-line text field: one line high, no scroll
// bars, no wrapping; Enter presses the form's default button, while a
// pasted line break still reaches the text. Its
// selection (SelStart, SelLength) and charFromPos count a line break as one
// character:
//
//     box->setOneLine(true);
//     forms::onDblClick(box, [&] { box->SelStart(); });   // the word the box selected
//     box->charFromPos(QPoint(40, 8));                   // the character under the point
#include <QMimeData>
#include <QPoint>
#include <QString>
#include <QTextEdit>

#include <functional>

namespace quillo::forms {

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Replaces the whole content by the RTF text; a text that is not RTF
    // shows as plain text. Runs Change once.
    void setTextRTF(const QString& rtf);
    // Replaces the whole content by plain text (CR LF, CR or LF break lines).
    // Runs Change once.
    void setText(const QString& text);
    // Every character of the content, line breaks as CR LF; a no-break space
    // stays a no-break space.
    QString Text() const;

    // VB's Enabled: what was last set on the box itself, whatever its parent's.
    bool Enabled() const;
    // VB's Visible: what was last set (true at first), also while the window
    // that holds the box is hidden.
    bool Visible() const { return visible_; }
    void setVisible(bool visible) override;

    // The one-line mode above (off at first).
    void setOneLine(bool oneLine);
    bool oneLine() const { return oneLine_; }

    // The selection: its start and length in characters, a line break
    // counting one; setting them clamps to the text. Setting SelStart
    // leaves no selection, as VB's did.
    int SelStart() const;
    int SelLength() const;
    void setSelStart(int start);
    void setSelLength(int length);

    // The zero-based position of the character whose cell holds the point
    // (pixels, relative to the box); the text's length for a point past its
    // end, the line's nearest end for a point beside a line, the last line
    // for a point below the text.
    int charFromPos(QPoint point) const;

    // Takes each whole paste (Ctrl+V, Shift+Insert, the context menu's Paste)
    // in place of the box; an empty handler gives the paste back to the box.
    // `replacesText`, when given, is asked at each paste with the pasted
    // data whether the paste replaces the box's text whatever the selection.
    using PasteHandler = std::function<void(const QMimeData* data)>;
    using ReplacesTextTest = std::function<bool(const QMimeData* data)>;
    void setWholePasteHandler(PasteHandler handler, ReplacesTextTest replacesText = {})
    {
        wholePaste_ = std::move(handler);
        replacesText_ = std::move(replacesText);
    }

signals:
    // The text changed, by code or by the user.
    void Change();
    // A double-click in the box, after the box has selected the word there.
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void raiseChange();

    bool oneLine_ = false;
    bool writing_ = false;
    bool visible_ = true;
    QString lastText_;
    PasteHandler wholePaste_;
    ReplacesTextTest replacesText_;
};

}  // namespace quillo::forms
