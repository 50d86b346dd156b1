#pragma once
// Captions that behave as on a VB form: a command button's caption that is
// wider than the button wraps onto further lines at blanks, as VB drew it;
// Qt's buttons never wrap, so captions are set through here. A label, check
// box or option whose caption the forms' font draws wider than its designed
// box can be widened to it (fitCaption), so that no caption is cut.
#include <QList>
#include <QString>

class QAbstractButton;
class QFontMetrics;
class QLabel;
class QWidget;

namespace quillo::forms {

// The caption with line breaks at blanks so that no line is wider than
// `width` pixels (a single word wider than that stays whole). An "&" that
// marks the access key takes no room.
QString wrapCaption(const QString& caption, const QFontMetrics& metrics, int width);

// A caption as a label draws it: the letter after an "&" (the access key)
// underlined, "&&" a plain ampersand; as rich text for a QLabel, with the
// rest escaped. "click &Buy" reads "click <u>B</u>uy".
QString accessKeyMarkup(const QString& caption);

// Sets a button's caption, wrapped to the button's width less its frame.
void setCaption(QAbstractButton* button, const QString& caption);

// Sets a label's caption, shown as plain text (a caption that happens to
// look like markup is shown as it is, never interpreted); a label with
// AutoSize (Appearance.h) then takes the size its caption needs, keeping its
// top-left corner.
void setCaption(QLabel* label, const QString& caption);

// Widens a label or button to its caption when the font (forms::tahoma,
// which can be wider than the designed face where Tahoma is not installed)
// makes it wider than the designed box: it grows to the right, a
// right-aligned label to the left; one that would then pass its parent's
// right edge moves left, no further than the parent's left edge; one above
// its parent's top edge moves down to it (keepBelowParentTop).
void fitCaption(QWidget* control);

// A control whose design top lies above its parent's top edge, where the
// parent cuts its caption, moves down to that edge, keeping its bottom edge.
void keepBelowParentTop(QWidget* control);

// A row of labels that read as one sentence ("Enter the", "unique", ",",
// "searchable", ...), left to right: each is fitted to its caption, and each
// after the first moves to where the caption before it ends, plus a blank
// where two words would otherwise touch ("normal word" and "in a sentence";
// none before ",", none after "as a "), so that the words of the sentence
// stand one blank apart whatever the font's widths.
void keepInRow(const QList<QLabel*>& row);

}  // namespace quillo::forms
