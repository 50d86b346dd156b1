#pragma once
// The up-down (spin) control: a pair of arrow buttons with no value of its
// own. A click on the upper arrow raises upClick, on the lower one
// downClick; holding an arrow down repeats the click. The form steps the
// field beside it itself (as the spin helpers of the interface helpers do).
// Disabled, it raises nothing. It is a tab stop, and a click on an arrow
// moves the focus to it (GotFocus, ControlEvents.h).
//
//     UpDown* spin = new UpDown(frame);
//     setGeometryTwips(spin, 1605, 90, 255, 315);
//     QObject::connect(spin, &UpDown::upClick, frame, [=] { UpDown_UpClick(); });
#include <QWidget>

class QToolButton;

namespace quillo::forms {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The click as the user's click on that arrow raises it.
    void clickUp();
    void clickDown();

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void upClick();
    void downClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace quillo::forms
