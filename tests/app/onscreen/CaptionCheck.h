#pragma once
// Whether every caption of a window shows whole as the window system draws
// it: each visible label, check box, option button, link and group title
// is given the room its text takes at its own font (QFontMetrics: a label's
// size hint, the text beside a box's indicator, a group's title), its text
// lies inside every widget that holds it, and no etched rule of the same
// parent runs through its text; a window is wide enough for its title, and
// a menu's items show whole and read each otherwise, and a pop-up that
// draws its own rich text holds it whole.
//
//     QStringList faults;
//     checkCaptions(dialog, QStringLiteral("start-up dialog"), faults);
//     EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QWidget>

#include <cmath>

namespace quillo::test {

// Where a control's caption is drawn, in the control's own coordinates;
// empty when the control shows no caption. `needed` is the size the text
// takes at the control's font.
struct CaptionRoom {
    QString text;
    QRect drawn;
    QSize needed;
    QSize given;
};

inline CaptionRoom captionRoom(QWidget* w)
{
    CaptionRoom room;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
            return room;
        room.text = label->text();
        room.given = label->size();
        room.needed =
            label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        room.drawn =
            QStyle::alignedRect(label->layoutDirection(), align, room.needed.boundedTo(label->size()), label->rect());
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        // The text's room is what the style leaves beside the indicator.
        auto* button = static_cast<QAbstractButton*>(w);
        if (button->text().trimmed().isEmpty())
            return room;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
        const QRect contents = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        const QRect text = button->fontMetrics().boundingRect(
            contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, button->text());
        room.text = button->text();
        room.needed = text.size();
        room.given = contents.intersected(button->rect()).size();
        room.drawn = QRect(text.topLeft(), text.size().boundedTo(room.given));
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().trimmed().isEmpty())
            return room;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = box->alignment();
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        room.text = box->title();
        room.drawn = label;
        room.needed = QSize(box->fontMetrics().horizontalAdvance(box->title()), box->fontMetrics().height());
        room.given = label.intersected(box->rect()).size();
    }
    return room;
}

// Adds a line to `faults` for every caption of `window` that does not show
// whole; `form` names the window in the lines.
inline void checkCaptions(QWidget* window, const QString& form, QStringList& faults)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        const CaptionRoom room = captionRoom(w);
        if (room.text.isEmpty())
            continue;
        const QString name = QStringLiteral("%1: %2 \"%3\"")
                                 .arg(form, QString::fromLatin1(w->metaObject()->className()), room.text.left(60));
        if (room.needed.width() > room.given.width() || room.needed.height() > room.given.height()) {
            faults << QStringLiteral("%1 needs %2x%3 pixels, has %4x%5")
                          .arg(name)
                          .arg(room.needed.width())
                          .arg(room.needed.height())
                          .arg(room.given.width())
                          .arg(room.given.height());
            continue;
        }
        // Inside everything that holds it, up to the window.
        QRect drawn = room.drawn;
        for (QWidget* child = w; child != window; child = child->parentWidget()) {
            QWidget* parent = child->parentWidget();
            const QRect inParent = drawn.translated(child->pos());
            if (!parent->rect().contains(inParent)) {
                faults << QStringLiteral("%1 is cut by its holder %2 (%3,%4 %5x%6 in %7x%8)")
                              .arg(name, QString::fromLatin1(parent->metaObject()->className()))
                              .arg(inParent.x())
                              .arg(inParent.y())
                              .arg(inParent.width())
                              .arg(inParent.height())
                              .arg(parent->width())
                              .arg(parent->height());
                break;
            }
            drawn = inParent;
        }
        // No rule of its parent through its text.
        if (QWidget* parent = w->parentWidget()) {
            const QRect text = room.drawn.translated(w->pos());
            for (QFrame* rule : parent->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
                const bool isRule = rule->frameShape() == QFrame::HLine || rule->frameShape() == QFrame::VLine;
                if (isRule && rule->isVisible() && rule->geometry().intersects(text))
                    faults << name + QStringLiteral(" is struck through by a rule");
            }
        }
    }
}

// Adds a line to `faults` when `window` is too narrow for the window
// manager to show its whole title: the title at the title bar's font, the
// window's icon and its three buttons (about 24 pixels each).
inline void checkTitle(QWidget* window, const QString& form, QStringList& faults)
{
    const QString title = window->windowTitle();
    if (title.isEmpty() || (window->windowFlags() & Qt::FramelessWindowHint) || window->windowType() == Qt::Popup)
        return;
    const int needed = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + 4 * 24;
    if (window->width() < needed)
        faults << QStringLiteral("%1: the title \"%2\" needs %3 pixels, the window is %4 wide")
                      .arg(form, title)
                      .arg(needed)
                      .arg(window->width());
}

// Adds a line for every item of a menu whose caption its row does not hold
// whole, and for every two items that read alike (their "&1 " numbers
// aside).
inline void checkMenu(QMenu* menu, const QString& form, QStringList& faults)
{
    QStringList seen;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator() || action->text().isEmpty())
            continue;
        QString shown = action->text();
        shown.remove(QLatin1Char('&'));
        const int needed = menu->fontMetrics().horizontalAdvance(shown);
        if (menu->actionGeometry(action).width() < needed)
            faults << QStringLiteral("%1: the item \"%2\" needs %3 pixels, its row is %4 wide")
                          .arg(form, shown)
                          .arg(needed)
                          .arg(menu->actionGeometry(action).width());
        const QString words = shown.section(QLatin1Char(' '), 1);
        if (seen.contains(words))
            faults << QStringLiteral("%1: two items read \"%2\"").arg(form, words);
        seen << words;
    }
}

// Adds a line for every two labels of one parent, on one line, whose texts
// run into each other: the second begins before the first's text has ended,
// or two words touch without a blank between them ("normal wordin").
inline void checkRunTogether(QWidget* window, const QString& form, QStringList& faults)
{
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents << window;
    for (QWidget* parent : parents) {
        QList<QLabel*> labels;
        for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->isVisible() && !l->wordWrap() && l->textFormat() != Qt::RichText && l->pixmap().isNull() &&
                !l->text().trimmed().isEmpty() && !l->text().contains(QLatin1Char('\n')))
                labels << l;
        for (QLabel* left : labels)
            for (QLabel* right : labels) {
                if (left == right || right->x() <= left->x())
                    continue;
                const QRect a = captionRoom(left).drawn.translated(left->pos());
                const QRect b = captionRoom(right).drawn.translated(right->pos());
                if (a.bottom() < b.top() || b.bottom() < a.top())
                    continue;
                const QString first = left->text();
                const QString second = right->text();
                const int end = a.left() + left->fontMetrics().horizontalAdvance(first);
                const bool words = !first.endsWith(QLatin1Char(' ')) && second.at(0).isLetterOrNumber();
                const int gap = b.left() - end;
                if (gap < 0 || (words && gap < right->fontMetrics().horizontalAdvance(QLatin1Char(' ')) / 2))
                    faults << QStringLiteral("%1: \"%2\" runs into \"%3\"").arg(form, first, second);
            }
    }
}

// Adds a line when a pop-up that draws a rich text itself (the hover
// display) would cut its text: the text, laid out at the pop-up's font and
// width, is taller or wider than the pop-up, or the pop-up reaches past
// the screen's work area.
inline void checkRichTextPopup(QWidget* popup, const QString& richText, const QString& form, QStringList& faults)
{
    QTextDocument text;
    text.setDefaultFont(popup->font());
    text.setDocumentMargin(0);
    text.setHtml(richText);
    text.setTextWidth(popup->width());
    if (text.idealWidth() > popup->width() || text.size().height() > popup->height())
        faults << QStringLiteral("%1: its text needs %2x%3 pixels, the pop-up is %4x%5")
                      .arg(form)
                      .arg(int(std::ceil(text.idealWidth())))
                      .arg(int(std::ceil(text.size().height())))
                      .arg(popup->width())
                      .arg(popup->height());
    if (const QScreen* screen = popup->screen();
        screen && !screen->availableGeometry().contains(popup->frameGeometry()))
        faults << QStringLiteral("%1: reaches past the screen's work area").arg(form);
}

// Saves the window as the window system shows it, where QUILLO_GRAB_DIR says.
inline void grabWindow(QWidget* window, const QString& name)
{
    if (qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        return;
    QScreen* screen = window->screen();
    QPixmap shot = screen ? screen->grabWindow(window->winId()) : QPixmap();
    if (shot.isNull())  // a shaped pop-up the screen does not grab alone
        shot = window->grab();
    shot.save(QDir(qEnvironmentVariable("QUILLO_GRAB_DIR")).filePath(name + QStringLiteral(".png")));
}

}  // namespace quillo::test
