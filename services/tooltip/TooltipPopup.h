#pragma once
// The popup that draws the tooltip: a frameless window that renders the
// tooltip markup dialect and reports its state.
//
// The dialect is HTML as Qt's rich text reads it, plus:
//   <body text='C' bgcolor='C' gfc='C' grad='vert|horz'>  text colour,
//       background colour and the gradient's second colour and direction;
//       colours are names ('white', '#fffff0') or system colours (BTNTEXT,
//       BTNFACE, WINDOW, WINDOWTEXT, INFOBK, INFOTEXT, HIGHLIGHT,
//       HIGHLIGHTTEXT, GRAYTEXT); the body need not be closed;
//   <img src='FILE' res='CUSTOM=#n'>  icon n of the icon container FILE.
//
// Where an icon container's icons are: icon n of "<dir>/<name>.<ext>" is
// the picture "<dir>/<name>/<n>.png" beside the container when that exists,
// else the program's resource ":/tooltip-icons/<name>/<n>.png". Without
// `res` the `src` is a picture file itself.
//
// The popup is for output only: clicks pass through it to the window
// beneath (it may lie over the next field) and it never takes the keyboard
// focus. A text wider than about 90 average characters of its font wraps at
// that width.
//
// One popup shows at a time: showing one hides any other on screen.
//
// States: 1 showing, 2 shown, 3 hiding, 4 hidden (0 before the first show);
// every change is reported by stateChanged.
#include <QPainterPath>
#include <QPointer>
#include <QTextDocument>
#include <QWidget>

namespace quillo::tooltip {

class TooltipPopup : public QWidget {
    Q_OBJECT
public:
    enum State : qint32 { None = 0, Showing = 1, Shown = 2, Hiding = 3, Hidden = 4 };

    TooltipPopup();

    // The markup to show, laid out by applyMarkup.
    void setMarkup(const QString& markup) { markup_ = markup; }
    const QString& markup() const { return markup_; }
    void applyMarkup();

    // Shows the popup below the cursor, or with the tail's tip (or the
    // top-left corner without a tail) at a screen point.
    void showAtDefaultPlace();
    void showAt(int x, int y);
    void hidePopup();
    qint32 state() const { return state_; }

    void setTail(bool on);
    bool hasTail() const { return tail_; }
    // The window the popup belongs to; it shows on that window's screen.
    void setOwnerWindow(qint32 hwnd) { owner_ = hwnd; }
    qint32 ownerWindow() const { return owner_; }

    static QString iconFile(const QString& src, const QString& res);
    static QColor colourByName(const QString& name, const QPalette& palette);

signals:
    void stateChanged(qint32 NewState);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int wrapWidth() const;
    void passInputThrough();
    void setState(State state);
    void placeAt(QPoint anchor);
    QRect bodyRect() const;
    // The bubble and its tail, the window's shape.
    QPainterPath outline() const;

    QString markup_;
    QTextDocument document_;
    QColor textColour_;
    QColor background_;
    QColor gradientColour_;
    Qt::Orientation gradient_ = Qt::Vertical;
    bool hasGradient_ = false;
    bool tail_ = true;
    qint32 owner_ = 0;
    State state_ = None;
};

}  // namespace quillo::tooltip
