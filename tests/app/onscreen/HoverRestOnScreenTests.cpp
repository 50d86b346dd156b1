// The hover display as X11 drives it: a pointer that rests on a note mark
// shows the note although it never moved over it, as when the window above
// it goes away under the resting pointer.
#include "addin/Main2.h"
#include "addin/ProductInfo.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/TemplateModule.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "services/properties/Properties.h"
#include "services/tooltip/TooltipPopup.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

class HoverRestOnScreen : public TurabianProgram {};

tooltip::TooltipPopup* shownTip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* tip = qobject_cast<tooltip::TooltipPopup*>(w); tip && tip->isVisible())
            return tip;
    return nullptr;
}

TEST_F(HoverRestOnScreen, APointerRestingOnANoteMarkShowsTheNoteWithoutMoving)
{
    setUpPaperWithDefaults(*host_);
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    typeField(entryField(form, QStringLiteral("Author,author")), QStringLiteral("Lindqvist, Ada"));
    typeField(entryField(form, QStringLiteral("Title,title")), QStringLiteral("Slow Rivers of the North"));
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    ASSERT_EQ(doc->Footnotes()->Count(), 1);

    host::DocumentWindow* window = host_->windowOf(doc);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto glue = std::dynamic_pointer_cast<addin::Main2>(host_->templateModule().glue());
    ASSERT_TRUE(glue);
    glue->properties()->setBooleanUserValue(QString::fromLatin1(addin::kXRaySetting), true);
    host_->templateModule().ExecuteKwPCommand(QStringLiteral("QuilloXRayToggled"));
    const word::RangePtr mark = doc->Footnotes()->Item(1)->Reference();
    window->ScrollIntoView(mark);
    QCoreApplication::processEvents();
    int left = 0, top = 0, width = 0, height = 0;
    window->GetPoint(left, top, width, height, mark);
    ASSERT_GT(width, 0);
    const QPoint on(left + width / 2, top + height / 2);

    // A window over the mark; the pointer comes to rest on it there.
    QWidget cover(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    cover.setGeometry(QRect(on - QPoint(60, 40), QSize(120, 80)));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    QCursor::setPos(on);
    QTest::qWait(700);
    ASSERT_EQ(shownTip(), nullptr);
    // It goes away; the pointer does not move.
    cover.hide();
    EXPECT_TRUE(QTest::qWaitFor([] { return shownTip() != nullptr; }, 3000));
    if (tooltip::TooltipPopup* tip = shownTip()) {
        EXPECT_TRUE(tip->markup().contains(QStringLiteral("Slow Rivers of the North"))) << tip->markup().toStdString();
    }
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
