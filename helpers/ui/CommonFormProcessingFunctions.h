#pragma once
// CommonFormProcessingFunctions, for the reference entry frames' control
// library (QuilloReferenceFrame) and the template library's field editors
// (QuilloTemplate), which are still to come: what those frames and editor forms
// do with their controls: read a control's Tag (model key and field class),
// step and check the number in a spin field, and grey a control's text.
//
// Each function runs under the error-trapping layer of the calling library
// with the module "CommonFormProcessingFunctions" and its own name, so a
// failure (an overflow in a spin field, a control without a Text) goes to
// the error handler and the function returns its default.
#include "platform/automation/LibraryContext.h"

#include <QString>
#include <QtGlobal>

class QObject;
class QWidget;

namespace quillo::CommonFormProcessingFunctions {

// Part of a control's Tag, which holds a model key, optionally followed by a
// comma and a field class ("PeriodicalAuthor,author"):
// - tagType false, the model key: the text before the last comma, without
//   the characters below code 33 that stand just before that comma;
// - tagType true, the field class: the text after the first comma, without
//   the characters below code 33 that stand just after it.
// A Tag without a comma comes back whole either way; no control gives "".
QString GetTag(LibraryContext& ctx, const QObject* ctrl, bool tagType);

// The control itself. Its model key is read (GetTag) but not compared with
// verifyTag, so a wrong tag never fails.
QObject* getWidgetWithTagImpl(LibraryContext& ctx, QObject* obj, const QString& verifyTag);
template <class T>
T* getWidgetWithTag(LibraryContext& ctx, T* obj, const QString& verifyTag)
{
    getWidgetWithTagImpl(ctx, obj, verifyTag);
    return obj;
}

// The spin fields: a text field (text box, combo box, rich text box) with a
// whole number, stepped by its spin control. Numbers read as VB reads them
// (blanks around, sign, decimal point, thousands commas) and round halves
// to the even neighbour. The steps work on 16-bit numbers (-32768 to 32767)
// and the check on 32-bit ones: a value beyond that range is the overflow
// error (6) and leaves the field as it was. Writing the field runs its
// Change handler.

// Accepts the field's text (blanks at either end removed) when it is empty
// (oldSpinValue left alone) or a number that is at least floorLimit (stored
// in oldSpinValue); anything else puts oldSpinValue back into the field and
// answers false.
bool validateSpinChange(LibraryContext& ctx, QWidget* spin, QString& oldSpinValue, qint32 floorLimit);

// One down: a number n becomes n - 1, written in decimal; when n - 1 equals
// floorValue the field is emptied, or left as it was when required. An
// empty or non-numeric field is left as it was.
void processSpinDown(LibraryContext& ctx, QWidget* spin, qint32 floorValue, bool required);

// One up: an empty field gets floorValue, a number n becomes n + 1, written
// in decimal; a non-numeric field is left as it was. No upper bound but the
// range.
void processSpinUp(LibraryContext& ctx, QWidget* spin, qint32 floorValue);

// The widget's text colour (ForeColor): the system window-text colour when
// enable is true, the grey-text colour otherwise; Enabled is not touched.
void ToggleWidgetFont(LibraryContext& ctx, QWidget* widget, bool enable);

}  // namespace quillo::CommonFormProcessingFunctions
