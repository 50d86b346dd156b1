#include "helpers/ui/CommonFormProcessingFunctions.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/ui/ControlName.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"

#include <QWidget>

namespace quillo::CommonFormProcessingFunctions {

namespace {

const Module kModule("CommonFormProcessingFunctions");

bool isBelow33(QChar c) { return c.unicode() < 33; }

// VB's Trim: spaces at either end.
QString trimSpaces(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

// A 16-bit step of n, as VB's Integer arithmetic does it.
qint16 step16(qint16 n, int by)
{
    const int result = int(n) + by;
    if (result < -32768 || result > 32767)
        throw Error::overflow();
    return qint16(result);
}

}  // namespace

QString GetTag(LibraryContext& ctx, const QObject* ctrl, bool tagType)
{
    const QString ctrlName = controlNameForTrace(ctrl);
    Frame f(ctx, kModule, "GetTag", {{"ctrl", ctrlName}, {"tagType", tagType}});
    QString result;
    f.run([&] {
        if (!ctrl)
            return;
        const QString tag = forms::tag(ctrl);
        if (tagType) {
            const qsizetype comma = tag.indexOf(QLatin1Char(','));
            if (comma < 0) {
                result = tag;
                return;
            }
            qsizetype start = comma + 1;
            while (start < tag.size() && isBelow33(tag[start]))
                ++start;
            result = tag.mid(start);
        } else {
            const qsizetype comma = tag.lastIndexOf(QLatin1Char(','));
            if (comma < 0) {
                result = tag;
                return;
            }
            qsizetype end = comma;
            while (end > 0 && isBelow33(tag[end - 1]))
                --end;
            result = tag.left(end);
        }
    });
    return result;
}

QObject* getWidgetWithTagImpl(LibraryContext& ctx, QObject* obj, const QString& verifyTag)
{
    const QString objName = controlNameForTrace(obj);
    Frame f(ctx, kModule, "getWidgetWithTag", {{"obj", objName}, {"verifyTag", verifyTag}});
    f.run([&] { GetTag(ctx, obj, false); });
    return obj;
}

bool validateSpinChange(LibraryContext& ctx, QWidget* spin, QString& oldSpinValue, qint32 floorLimit)
{
    const QString spinName = controlNameForTrace(spin);
    Frame f(ctx, kModule, "validateSpinChange",
            {{"spin", spinName}, {"oldSpinValue", oldSpinValue}, {"floorLimit", floorLimit}});
    bool accepted = false;
    f.run([&] {
        if (!spin)
            throw Error::objectNotSet();
        const QString v = trimSpaces(forms::controlText(spin));
        if (v.isEmpty()) {
            accepted = true;
        } else if (vb::IsNumeric(Variant(v)) && vb::CLng(Variant(v)) >= floorLimit) {
            oldSpinValue = v;
            accepted = true;
        } else {
            forms::setControlText(spin, oldSpinValue);
        }
    });
    return accepted;
}

void processSpinDown(LibraryContext& ctx, QWidget* spin, qint32 floorValue, bool required)
{
    const QString spinName = controlNameForTrace(spin);
    Frame f(ctx, kModule, "processSpinDown", {{"spin", spinName}, {"floorValue", floorValue}, {"required", required}});
    f.run([&] {
        if (!spin)
            throw Error::objectNotSet();
        const QString text = forms::controlText(spin);
        if (text.isEmpty() || !vb::IsNumeric(Variant(text)))
            return;
        const qint16 n = step16(vb::CInt(Variant(text)), -1);
        if (n == floorValue) {
            if (!required)
                forms::setControlText(spin, QString());
        } else {
            forms::setControlText(spin, QString::number(n));
        }
    });
}

void processSpinUp(LibraryContext& ctx, QWidget* spin, qint32 floorValue)
{
    const QString spinName = controlNameForTrace(spin);
    Frame f(ctx, kModule, "processSpinUp", {{"spin", spinName}, {"floorValue", floorValue}});
    f.run([&] {
        if (!spin)
            throw Error::objectNotSet();
        const QString text = forms::controlText(spin);
        if (text.isEmpty())
            forms::setControlText(spin, QString::number(floorValue));
        else if (vb::IsNumeric(Variant(text)))
            forms::setControlText(spin, QString::number(step16(vb::CInt(Variant(text)), +1)));
    });
}

void ToggleWidgetFont(LibraryContext& ctx, QWidget* widget, bool enable)
{
    const QString widgetName = controlNameForTrace(widget);
    Frame f(ctx, kModule, "ToggleWidgetFont", {{"widget", widgetName}, {"enable", enable}});
    f.run([&] {
        if (!widget)
            throw Error::objectNotSet();
        forms::setForeColor(widget, enable ? forms::syscolor::WindowText : forms::syscolor::GrayText);
    });
}

}  // namespace quillo::CommonFormProcessingFunctions
