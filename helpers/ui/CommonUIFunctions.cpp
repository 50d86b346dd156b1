#include "helpers/ui/CommonUIFunctions.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/ui/ControlName.h"
#include "common/runtime/LanguageExtensions.h"
#include "common/runtime/LoadImageFromResource.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QPixmap>
#include <QWidget>

namespace quillo::CommonUIFunctions {

namespace {

struct UIState {
    bool buttonClicked = false;
};

void dumpUI(LibraryContext& ctx, DumpVariables& d) { d("buttonClicked", ctx.threadState<UIState>().buttonClicked); }

const Module kModule("CommonUIFunctions", &dumpUI);

QString nameOf(const QObject* object) { return controlNameForTrace(object); }

struct CursorNumber {
    qint32 number;
    Qt::CursorShape shape;
};

constexpr CursorNumber kCursors[] = {
    {cursor::Arrow, Qt::ArrowCursor},        {cursor::IBeam, Qt::IBeamCursor},
    {cursor::Wait, Qt::WaitCursor},          {cursor::Cross, Qt::CrossCursor},
    {cursor::UpArrow, Qt::UpArrowCursor},    {cursor::SizeNWSE, Qt::SizeFDiagCursor},
    {cursor::SizeNESW, Qt::SizeBDiagCursor}, {cursor::SizeWE, Qt::SizeHorCursor},
    {cursor::SizeNS, Qt::SizeVerCursor},     {cursor::SizeAll, Qt::SizeAllCursor},
    {cursor::No, Qt::ForbiddenCursor},       {cursor::Hand, Qt::PointingHandCursor},
    {cursor::AppStarting, Qt::BusyCursor},   {cursor::Help, Qt::WhatsThisCursor},
};

qint32 numberOf(Qt::CursorShape shape)
{
    for (const CursorNumber& c : kCursors)
        if (c.shape == shape)
            return c.number;
    return cursor::Arrow;
}

// The cursor set while no control of ours is under the mouse.
qint32 gLastCursor = cursor::Arrow;

}  // namespace

void SetFormIcon(LibraryContext& ctx, QWidget* form, const std::shared_ptr<Picture>& icon)
{
    const QString formName = nameOf(form);
    Frame f(ctx, kModule, "SetFormIcon", {{"form", formName}, {"icon", icon}});
    f.run([&] {
        if (InIDE(ctx))
            return;
        resumeNext([&] {
            if (!form || !icon)
                throw Error::objectNotSet();
            form->setWindowIcon(QIcon(QPixmap::fromImage(icon->image())));
        });
    });
}

void SetFormIcon(LibraryContext& ctx, QWidget* form, const QIcon& icon)
{
    const QString formName = nameOf(form);
    Frame f(ctx, kModule, "SetFormIcon", {{"form", formName}});
    f.run([&] {
        if (InIDE(ctx))
            return;
        resumeNext([&] {
            if (!form)
                throw Error::objectNotSet();
            form->setWindowIcon(icon);
        });
    });
}

void PreprocessTextField(LibraryContext& ctx, QWidget* field)
{
    const QString fieldName = nameOf(field);
    Frame f(ctx, kModule, "PreprocessTextField", {{"field", fieldName}});
    f.run([&] {
        if (!field)
            throw Error::objectNotSet();
        const QString text = forms::controlText(field);
        if (text.isEmpty())
            return;
        qsizetype start = 0, end = text.size();
        while (start < end && text[start] == QLatin1Char(' '))
            ++start;
        while (end > start && text[end - 1] == QLatin1Char(' '))
            --end;
        if (end - start != text.size())
            forms::setControlText(field, text.mid(start, end - start));
    });
}

qint32 SetCursor(LibraryContext& ctx, qint32 cursorNumber)
{
    Frame f(ctx, kModule, "SetCursor", {{"cursorNumber", cursorNumber}});
    qint32 previous = 0;
    f.run([&] {
        const CursorNumber* wanted = nullptr;
        for (const CursorNumber& c : kCursors)
            if (c.number == cursorNumber)
                wanted = &c;
        QWidget* under = QApplication::widgetAt(QCursor::pos());
        previous = under ? numberOf(under->cursor().shape()) : gLastCursor;
        if (!wanted)
            return;
        if (under)
            under->setCursor(wanted->shape);
        gLastCursor = wanted->number;
    });
    return previous;
}

float getTitleBarHeight(LibraryContext& ctx, QWidget* form)
{
    const QString formName = nameOf(form);
    Frame f(ctx, kModule, "getTitleBarHeight", {{"form", formName}});
    float height = 0;
    f.run([&] {
        if (!form)
            throw Error::objectNotSet();
        height = float(forms::windowHeightTwips(form) - forms::scaleHeightTwips(form));
    });
    return height;
}

bool SimulateCommandButtonClick(LibraryContext& ctx, QAbstractButton* theButton, QWidget* takeFocusButton)
{
    const QString buttonName = nameOf(theButton), focusName = nameOf(takeFocusButton);
    Frame f(ctx, kModule, "SimulateCommandButtonClick", {{"theButton", buttonName}, {"takeFocusButton", focusName}});
    bool& buttonClicked = ctx.threadState<UIState>().buttonClicked;
    if (buttonClicked)
        return false;
    buttonClicked = true;
    resumeNext([&] {
        if (!takeFocusButton)
            throw Error::objectNotSet();
        takeFocusButton->setFocus(Qt::OtherFocusReason);
    });
    resumeNext([&] {
        if (!theButton)
            throw Error::objectNotSet();
        if (auto* box = qobject_cast<QCheckBox*>(theButton))
            forms::setValue(box, false);
        else
            forms::setValue(theButton, false);
    });
    buttonClicked = false;
    return true;
}

}  // namespace quillo::CommonUIFunctions
