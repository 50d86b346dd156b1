// The hover over a paper written by the real reference inserters: a Turabian
// paper whose book went in as a footnote through the reference form; with
// the hover switched on, a rest on the note's mark shows the note.
#include "addin/Main2.h"
#include "addin/ProductInfo.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/Program.h"
#include "platform/host/TemplateModule.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "services/properties/Properties.h"
#include "services/tooltip/TooltipPopup.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/support/StyleSetting.h"

#include <QComboBox>
#include <QCursor>
#include <QTest>

namespace quillo::xray {
namespace {

// What the hover tests over a paper share: the switch and the rest.
class HoverOverPaper : public test::TurabianProgram {
protected:
    HoverOverPaper() = default;
    // Inserts a book through the reference form, as a person types it.
    void insertBook(const QString& author, const QString& place, const QString& outputType = {})
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = test::referenceForm();
        ASSERT_TRUE(form && form->isVisible());
        test::chooseKind(form, 0);
        test::typeField(test::entryField(form, QStringLiteral("Author,author")), author);
        test::typeField(test::entryField(form, QStringLiteral("Title,title")),
                        QStringLiteral("Slow Rivers of the North"));
        test::typeField(test::entryField(form, QStringLiteral("Place")), place);
        test::typeField(test::entryField(form, QStringLiteral("Publisher,publisher")),
                        QStringLiteral("Lakeside Press"));
        test::typeField(test::entryField(form, QStringLiteral("Year,year")), QStringLiteral("1998"));
        if (!outputType.isEmpty()) {
            for (QComboBox* box : form->findChildren<QComboBox*>())
                if (forms::tag(box) == QStringLiteral("ChooseOutputTypeComboBox"))
                    box->setCurrentIndex(box->findText(outputType));
        }
        test::press(test::buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
    }
    // The window active, the hover on, and a rest on `range`: the tooltip shown.
    tooltip::TooltipPopup* restOn(const word::RangePtr& range)
    {
        host::DocumentWindow* window = host_->windowOf(doc);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        switchHoverOn();
        window->ScrollIntoView(range);
        QCoreApplication::processEvents();
        int left = 0, top = 0, width = 0, height = 0;
        window->GetPoint(left, top, width, height, range);
        if (width <= 0)
            return nullptr;
        QCursor::setPos(QPoint(left + width / 2, top + height / 2));
        forms::sendMessage(forms::handleOf(window->view()), {forms::wm::MouseHover, 0, 0});
        return shownTooltip();
    }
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
    insertBook(QStringLiteral("Lindqvist, Ada"), QStringLiteral("Chicago"));
    ASSERT_EQ(doc->Footnotes()->Count(), 1);
    tooltip::TooltipPopup* tip = restOn(doc->Footnotes()->Item(1)->Reference());
    ASSERT_TRUE(tip) << errorsReached().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tip->markup().contains(QStringLiteral("Slow Rivers of the North"))) << tip->markup().toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
}

// Turabian with in-text citations: the citation carries its reference's
// bookmark; a rest on it shows the bibliography entry.
TEST_F(HoverOverPaper, ARestOnACitationShowsItsBibliographyEntry)
{
    test::setUpPaperWithDefaults(*host_);
    insertBook(QStringLiteral("Lindqvist, Ada"), QStringLiteral("Chicago"), QStringLiteral("citation"));
    EXPECT_EQ(doc->Footnotes()->Count(), 0);
    word::RangePtr cited;
    for (int i = 1; i <= doc->Bookmarks()->Count(); ++i)
        if (doc->Bookmarks()->Item(i)->Name().startsWith(QLatin1Char('B')))
            cited = doc->Bookmarks()->Item(i)->Range();
    ASSERT_TRUE(cited) << errorsReached().join(QLatin1Char('\n')).toStdString();
    tooltip::TooltipPopup* tip = restOn(doc->Range(cited->Start() + 1, cited->Start() + 3));
    ASSERT_TRUE(tip) << errorsReached().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tip->markup().contains(QStringLiteral("Slow Rivers of the North"))) << tip->markup().toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
}

// AMA: the numbered reference is a cross-reference to its entry in the
// numbered list; a rest on it shows the entry.
TEST_F(HoverOverPaper, ARestOnANumberedReferenceShowsTheCitedEntry)
{
    test::nameStyle(QStringLiteral("AMA"));
    test::setUpPaperWithDefaults(*host_);
    insertBook(QStringLiteral("Ada Lindqvist"), QStringLiteral("Chicago, IL"));
    word::RangePtr number;
    for (int i = 1; i <= doc->Fields()->Count(); ++i)
        if (doc->Fields()->Item(i)->Type() == word::wdFieldRef)
            number = doc->Fields()->Item(i)->Result();
    ASSERT_TRUE(number) << errorsReached().join(QLatin1Char('\n')).toStdString();
    tooltip::TooltipPopup* tip = restOn(number);
    ASSERT_TRUE(tip) << errorsReached().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tip->markup().contains(QStringLiteral("Slow Rivers of the North"))) << tip->markup().toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::xray
