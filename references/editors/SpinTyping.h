#pragma once
// SpinTyping: how the user types into a field editor's number box that a
// spin control steps (the series number, the count of volumes). The spin
// check refuses a number below its floor at once, which would make "12"
// impossible to type digit by digit: its "1" would go before the "2" came.
// So a typed text of digits alone that is still below the floor waits in the
// box, unaccepted, until the box is left, OK is pressed or an arrow steps it;
// the form runs the spin check then. Letters, and every text the form sets
// itself, are checked at once. The box also takes at most `maxTyped`
// typed characters, so that typing never reaches the 16-bit range of the
// spin steps; texts the form writes are never cut.
//
//     SpinTyping typing(numberBox, 4);
//     forms::onChange(numberBox, [&] {
//         if (!typing.waitsForMore(2))
//             CommonFormProcessingFunctions::validateSpinChange(ctx, numberBox, old, 2);
//     });
#include <QObject>
#include <QString>

class QLineEdit;

namespace quillo::template_ {

class SpinTyping : public QObject {
public:
    SpinTyping(QLineEdit* box, int maxTyped);

    // Called once from the box's change handling: whether this change is the
    // user's typing that left digits alone (blanks at either end not
    // counted) with a value below `floor`, which the check should not see
    // yet. False for a change made by code, an empty text, or any other text.
    bool waitsForMore(qint32 floor);

    // Whether a text is such a waiting number: digits alone, below `floor`.
    static bool isNumberBelowFloor(const QString& text, qint32 floor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    int maxTyped_;
    bool typed_ = false;  // set by the user's edit, taken by the change handling
};

}  // namespace quillo::template_
