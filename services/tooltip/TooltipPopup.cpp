#include "services/tooltip/TooltipPopup.h"

#include "platform/forms/WindowHandles.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

namespace quillo::tooltip {
namespace {

constexpr int kPadding = 4;
// The widest a text runs before the popup wraps it, in average characters
// of its font: callers break their hints into lines of about 70 characters
// (ending with the word that crosses the 70th), and such a line fits, so
// that a text is wrapped once, by its caller or else here.
constexpr int kWrapCharacters = 90;
constexpr int kTailHeight = 8;
constexpr int kTailWidth = 12;
constexpr int kTailLeft = 12;   // from the body's left edge to the tail's base
constexpr int kCursorGap = 16;  // the default place is this far below the cursor

QHash<QString, QString> attributes(const QString& tagBody)
{
    static const QRegularExpression attr(QStringLiteral(R"re((\w+)\s*=\s*(?:'([^']*)'|"([^"]*)"|([^\s>]+)))re"));
    QHash<QString, QString> out;
    for (auto it = attr.globalMatch(tagBody); it.hasNext();) {
        const auto m = it.next();
        const QString value = !m.captured(2).isNull()   ? m.captured(2)
                              : !m.captured(3).isNull() ? m.captured(3)
                                                        : m.captured(4);
        out.insert(m.captured(1).toLower(), value);
    }
    return out;
}

}  // namespace

TooltipPopup::TooltipPopup()
    : QWidget(nullptr,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    // The window is shaped to the bubble and its tail (setMask) and paints
    // every pixel of that shape: a translucent window would show black
    // where it is left unpainted under a window system without compositing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Clicks go through the popup to the window beneath it (it may lie over
    // the next field), and it never takes the keyboard.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    document_.setDocumentMargin(0);
}

void TooltipPopup::passInputThrough()
{
    // On X11 the window takes this flag's empty input region only from a
    // change of the flag on the shown window (given at creation alone, it
    // leaves the window taking clicks): set anew at each showing.
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowTransparentForInput, false);
        window->setFlag(Qt::WindowTransparentForInput, true);
    }
}

int TooltipPopup::wrapWidth() const { return fontMetrics().averageCharWidth() * kWrapCharacters; }

QColor TooltipPopup::colourByName(const QString& name, const QPalette& palette)
{
    static const QHash<QString, QPalette::ColorRole> system = {
        {QStringLiteral("BTNTEXT"), QPalette::ButtonText},
        {QStringLiteral("BTNFACE"), QPalette::Button},
        {QStringLiteral("WINDOW"), QPalette::Base},
        {QStringLiteral("WINDOWTEXT"), QPalette::WindowText},
        {QStringLiteral("INFOBK"), QPalette::ToolTipBase},
        {QStringLiteral("INFOTEXT"), QPalette::ToolTipText},
        {QStringLiteral("HIGHLIGHT"), QPalette::Highlight},
        {QStringLiteral("HIGHLIGHTTEXT"), QPalette::HighlightedText},
        {QStringLiteral("GRAYTEXT"), QPalette::PlaceholderText},
    };
    if (auto it = system.constFind(name.toUpper()); it != system.cend())
        return palette.color(QPalette::Active, *it);
    return QColor::fromString(name);
}

QString TooltipPopup::iconFile(const QString& src, const QString& res)
{
    static const QRegularExpression custom(QStringLiteral(R"(^\s*CUSTOM\s*=\s*#(-?\d+)\s*$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (res.isEmpty())
        return QFileInfo::exists(src) ? src : QString();
    const auto m = custom.match(res);
    if (!m.hasMatch())
        return {};
    const QFileInfo container(src);
    const QString picture = m.captured(1) + QStringLiteral(".png");
    const QString beside =
        container.path() + QLatin1Char('/') + container.completeBaseName() + QLatin1Char('/') + picture;
    if (QFileInfo::exists(beside))
        return beside;
    const QString resource =
        QStringLiteral(":/tooltip-icons/") + container.completeBaseName() + QLatin1Char('/') + picture;
    return QFileInfo::exists(resource) ? resource : QString();
}

void TooltipPopup::applyMarkup()
{
    const QPalette pal = palette();
    textColour_ = pal.color(QPalette::ToolTipText);
    background_ = pal.color(QPalette::ToolTipBase);
    hasGradient_ = false;

    QString html = markup_;
    static const QRegularExpression body(QStringLiteral(R"(<body\b([^>]*)>)"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (const auto m = body.match(html); m.hasMatch()) {
        const auto attr = attributes(m.captured(1));
        if (const QColor c = colourByName(attr.value(QStringLiteral("text")), pal); c.isValid())
            textColour_ = c;
        if (const QColor c = colourByName(attr.value(QStringLiteral("bgcolor")), pal); c.isValid())
            background_ = c;
        const QColor second = colourByName(attr.value(QStringLiteral("gfc")), pal);
        const QString grad = attr.value(QStringLiteral("grad")).toLower();
        if (second.isValid() && (grad == QLatin1String("vert") || grad == QLatin1String("horz"))) {
            hasGradient_ = true;
            gradientColour_ = second;
            gradient_ = grad == QLatin1String("vert") ? Qt::Vertical : Qt::Horizontal;
        }
        html.remove(m.capturedStart(), m.capturedLength());
    }
    html.remove(QRegularExpression(QStringLiteral("</body\\s*>"), QRegularExpression::CaseInsensitiveOption));

    // Icons from a container become plain picture references.
    static const QRegularExpression img(QStringLiteral(R"(<img\b([^>]*)>)"), QRegularExpression::CaseInsensitiveOption);
    QString translated;
    qsizetype last = 0;
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        translated += html.mid(last, m.capturedStart() - last);
        const auto attr = attributes(m.captured(1));
        const QString file = iconFile(attr.value(QStringLiteral("src")), attr.value(QStringLiteral("res")));
        if (!file.isEmpty())
            translated += QStringLiteral("<img src=\"%1\">").arg(file.toHtmlEscaped());
        last = m.capturedEnd();
    }
    translated += html.mid(last);

    document_.setDefaultFont(font());
    document_.setHtml(translated);
    document_.setTextWidth(-1);
    if (document_.idealWidth() > wrapWidth())
        document_.setTextWidth(wrapWidth());
    const QSizeF text = document_.size();
    resize(int(std::ceil(text.width())) + 2 * kPadding + 2,
           int(std::ceil(text.height())) + 2 * kPadding + 2 + (tail_ ? kTailHeight : 0));
    // The shape takes the whole outline with its antialiased border.
    QPainterPathStroker border;
    border.setWidth(2);
    const QPainterPath shape = outline().united(border.createStroke(outline()));
    setMask(QRegion(shape.toFillPolygon().toPolygon(), Qt::WindingFill) & QRegion(rect()));
    update();
}

QPainterPath TooltipPopup::outline() const
{
    const QRectF body = QRectF(bodyRect()).adjusted(0.5, 0.5, 0.5, 0.5);
    QPainterPath path;
    path.addRoundedRect(body, 3, 3);
    if (tail_) {
        QPainterPath tail;
        const qreal base = body.top() + 1;
        tail.moveTo(kTailLeft - kTailWidth / 2.0, base);
        tail.lineTo(kTailLeft, 0.5);
        tail.lineTo(kTailLeft + kTailWidth / 2.0, base);
        tail.closeSubpath();
        path = path.united(tail);
    }
    return path;
}

void TooltipPopup::setTail(bool on)
{
    if (tail_ == on)
        return;
    tail_ = on;
    if (!markup_.isNull())
        applyMarkup();
}

QRect TooltipPopup::bodyRect() const { return rect().adjusted(0, tail_ ? kTailHeight : 0, -1, -1); }

void TooltipPopup::placeAt(QPoint anchor)
{
    // The tail's tip, or the top-left corner, goes to the anchor; the popup
    // stays on the anchor's screen.
    const QPoint tip = tail_ ? QPoint(kTailLeft, 0) : QPoint(0, 0);
    QPoint topLeft = anchor - tip;
    const QWidget* owner = forms::widgetOf(owner_);
    QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen && owner)
        screen = owner->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - width() + 1)));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - height() + 1)));
    }
    move(topLeft);
}

void TooltipPopup::showAtDefaultPlace() { showAt(forms::cursorPos().x(), forms::cursorPos().y() + kCursorGap); }

void TooltipPopup::showAt(int x, int y)
{
    // One tooltip at a time: the one on screen goes before this one shows.
    static QPointer<TooltipPopup> onScreen;
    if (onScreen && onScreen != this && onScreen->isVisible())
        onScreen->hidePopup();
    onScreen = this;
    setState(Showing);
    placeAt(QPoint(x, y));
    show();  // a tooltip window stays above the others by itself
    passInputThrough();
    setState(Shown);
}

void TooltipPopup::hidePopup()
{
    setState(Hiding);
    hide();
    setState(Hidden);
}

void TooltipPopup::setState(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged(state);
}

void TooltipPopup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Every pixel of the shape, also where the antialiased outline leaves
    // some of it uncovered.
    p.fillRect(rect(), background_);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(bodyRect()).adjusted(0.5, 0.5, 0.5, 0.5);
    const QPainterPath outline = this->outline();
    if (hasGradient_) {
        QLinearGradient g(body.topLeft(), gradient_ == Qt::Vertical ? body.bottomLeft() : body.topRight());
        g.setColorAt(0, background_);
        g.setColorAt(1, gradientColour_);
        p.fillPath(outline, g);
    } else {
        p.fillPath(outline, background_);
    }
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    p.drawPath(outline);

    p.translate(bodyRect().left() + kPadding + 1, bodyRect().top() + kPadding + 1);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette = palette();
    ctx.palette.setColor(QPalette::Text, textColour_);
    document_.documentLayout()->draw(&p, ctx);
}

}  // namespace quillo::tooltip
