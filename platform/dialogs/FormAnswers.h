#pragma once
// How the program answers its own forms when dialogs are answered
// automatically (--answer-dialogs=default), so that a run without a person
// never waits for one. A form is answered the way a person who takes its
// default would, one step at a time, until it is gone:
//   1. the button the form names for it (forms::setAnswerButton), else its
//      default button, else its Close or Cancel button, else its close box
//      (reject, as Escape does);
//   2. when that left it open (a check that failed, an empty name), its
//      close box;
//   3. when even that left it open, it is hidden, which ends a modal form's
//      loop as "rejected".
// Each step is written to the answer log. A form shown again starts at step 1.
//
//     installFormAnswerer();                       // modal forms: answered as they show
//     if (QDialog* d = openModelessForm())
//         answerFormFurther(d);                    // modeless forms: one step per call
#include <QString>

class QDialog;

namespace quillo::host {

// Takes the next step of answering `form`. False when every step was taken.
bool answerFormFurther(QDialog* form);
// Whether a step was taken since the form last showed.
bool wasAnswered(const QDialog* form);
// The visible modeless form that showed last, or nullptr.
QDialog* openModelessForm();
// Watches every form that shows: a modal one is answered at once, through
// every step it needs, while dialogs are answered automatically.
void installFormAnswerer();

}  // namespace quillo::host
