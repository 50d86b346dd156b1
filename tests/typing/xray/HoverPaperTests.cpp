// The hover over a paper written by the real reference inserters: a Turabian
// paper whose book went in as a footnote through the reference form; with
// the hover switched on, a rest on the note's mark shows the note.
#include "addin/Main2.h"
#include "addin/ProductInfo.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/Program.h"
#include "platform/host/TemplateModule.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "services/properties/Properties.h"
#include "services/tooltip/TooltipPopup.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QCursor>
#include <QTest>

namespace quillo::xray {
namespace {

class HoverOverPaper : public test::TurabianProgram {
protected:
    void switchHoverOn()
    {
        auto glue = std::dynamic_pointer_cast<addin::Main2>(host_->templateModule().glue());
        ASSERT_TRUE(glue);
        glue->properties()->setBooleanUserValue(QString::fromLatin1(addin::kXRaySetting), true);
        host_->templateModule().ExecuteKwPCommand(QStringLiteral("QuilloXRayToggled"));
    }
    static tooltip::TooltipPopup* shownTooltip()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* tip = qobject_cast<tooltip::TooltipPopup*>(w); tip && tip->isVisible())
                return tip;
        return nullptr;
    }
};

TEST_F(HoverOverPaper, ARestOnAFootnoteMarkOfTheInsertersShowsTheNote)
{
    test::setUpPaperWithDefaults(*host_);
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = test::referenceForm();
    ASSERT_TRUE(form && form->isVisible());
    test::typeField(test::entryField(form, QStringLiteral("Author,author")), QStringLiteral("Lindqvist, Ada"));
    test::typeField(test::entryField(form, QStringLiteral("Title,title")), QStringLiteral("Slow Rivers of the North"));
    test::typeField(test::entryField(form, QStringLiteral("Place")), QStringLiteral("Chicago"));
    test::typeField(test::entryField(form, QStringLiteral("Publisher,publisher")), QStringLiteral("Lakeside Press"));
    test::typeField(test::entryField(form, QStringLiteral("Year,year")), QStringLiteral("1998"));
    test::press(test::buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    ASSERT_EQ(doc->Footnotes()->Count(), 1);

    host::DocumentWindow* window = host_->windowOf(doc);
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    switchHoverOn();
    const word::RangePtr mark = doc->Footnotes()->Item(1)->Reference();
    window->ScrollIntoView(mark);
    QCoreApplication::processEvents();
    int left = 0, top = 0, width = 0, height = 0;
    window->GetPoint(left, top, width, height, mark);
    ASSERT_GT(width, 0);
    QCursor::setPos(QPoint(left + width / 2, top + height / 2));
    forms::sendMessage(forms::handleOf(window->view()), {forms::wm::MouseHover, 0, 0});
    tooltip::TooltipPopup* tip = shownTooltip();
    ASSERT_TRUE(tip) << errorsReached().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tip->markup().contains(QStringLiteral("Slow Rivers of the North"))) << tip->markup().toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::xray
