#include "platform/forms/Appearance.h"

#include "platform/forms/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace quillo::forms {

namespace {

const char* const kTag = "quilloTag";
const char* const kForeColor = "quilloForeColor";
const char* const kAutoSize = "quilloAutoSize";

// A system colour index (GetSysColor's numbering) read from the palette.
QColor systemColor(int index)
{
    const QPalette p = QApplication::palette();
    switch (index) {
    case 0:
        return p.color(QPalette::Mid);  // scroll bar
    case 4:
        return p.color(QPalette::Window);  // menu
    case 5:
        return p.color(QPalette::Base);  // window background
    case 6:
        return p.color(QPalette::Shadow);  // window frame
    case 7:
        return p.color(QPalette::WindowText);  // menu text
    case 8:
        return p.color(QPalette::Active, QPalette::Text);  // window text
    case 9:
        return p.color(QPalette::HighlightedText);  // caption text
    case 13:
        return p.color(QPalette::Highlight);
    case 14:
        return p.color(QPalette::HighlightedText);
    case 15:
        return p.color(QPalette::Button);  // button face
    case 16:
        return p.color(QPalette::Dark);  // button shadow
    case 17:
        return p.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 18:
        return p.color(QPalette::ButtonText);
    case 20:
        return p.color(QPalette::Light);  // button highlight
    case 21:
        return p.color(QPalette::Shadow);  // 3-D dark shadow
    case 22:
        return p.color(QPalette::Midlight);  // 3-D light
    case 23:
        return p.color(QPalette::ToolTipText);
    case 24:
        return p.color(QPalette::ToolTipBase);
    default:
        return p.color(QPalette::Window);
    }
}

// The application's style, except that a drop-down list's popup is a list
// below its box.
class DropBelowStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void dropBelow(QComboBox* list)
{
    // One style object for all lists, owned by the application.
    static QPointer<DropBelowStyle> style;
    if (!style) {
        style = new DropBelowStyle;
        style->setParent(qApp);
    }
    list->setStyle(style);
}

void setTag(QObject* control, const QString& tag) { control->setProperty(kTag, tag); }

QString tag(const QObject* control) { return control->property(kTag).toString(); }

QColor vbColor(qint32 color)
{
    const quint32 c = quint32(color);
    if (c & 0x80000000u)
        return systemColor(int(c & 0xFFu));
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void setForeColor(QWidget* control, qint32 color)
{
    control->setProperty(kForeColor, color);
    const QColor colour = vbColor(color);
    QPalette p = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(group, role, colour);
    control->setPalette(p);
}

qint32 foreColor(const QWidget* control)
{
    const QVariant stored = control->property(kForeColor);
    return stored.isValid() ? stored.toInt() : syscolor::WindowText;
}

void makeHyperlink(QLabel* label)
{
    setForeColor(label, rgb(0, 0, 255));
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

void setAutoSize(QLabel* label, bool on)
{
    label->setProperty(kAutoSize, on);
    if (on)
        label->resize(label->sizeHint());
}

bool autoSize(const QLabel* label) { return label->property(kAutoSize).toBool(); }

QFrame* etchedRule(QWidget* parent, int x1, int x2, int y)
{
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);  // the dark line above the light one
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Light, Qt::white);
    rule->setPalette(palette);
    placeEtchedRule(rule, x1, x2, y);
    return rule;
}

void placeEtchedRule(QFrame* rule, int x1, int x2, int y)
{
    const int left = twipsToPixels(x1);
    rule->setGeometry(left, twipsToPixels(y), std::max(0, twipsToPixels(x2) - left), 2);
}

QFont tahoma()
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

QFont verdana(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(qRound(points * 20.0 / kTwipsPerPixel));
    font.setBold(bold);
    return font;
}

}  // namespace quillo::forms
