// The preview panes over a reference model bound to the real Turabian
// library: a book rendered into both panes, and a newspaper article whose
// bibliography pane shows the style's reason in red.
#include "tests/references/model/TurabianModelSupport.h"
#include "tests/references/subforms/PreviewPanes.h"

#include "platform/forms/ControlModel.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;

class RTFBoxWrapperTurabian : public test::TurabianModelFixture {
protected:
    // The kind's model, current, with an entry pasted in as a note.
    std::shared_ptr<KwRefModel> pasted(test::ReferenceKind kind, QString text, QString title)
    {
        auto model = currentModelOf(kind);
        QString subTitle;
        model->SynchronizeToText(QString(), text, title, subTitle, true);
        return model;
    }
    void showIn(test::PreviewPanes& panes, const std::shared_ptr<KwRefModel>& model)
    {
        for (auto& wrapper : panes.wrappers)
            wrapper->setModelSource([model] { return paneModelOf(model); });
        panes.form.resize(620, 200);
        panes.form.show();
        panes.update(0);
        panes.update(1);
    }
};

TEST_F(RTFBoxWrapperTurabian, ABookInBothPanes)
{
    auto model = pasted(test::kBook,
                        QStringLiteral("Hannah Arendt, The Origins of Totalitarianism (New York: Harcourt, 1951), 12."),
                        QStringLiteral("The Origins of Totalitarianism"));
    test::PreviewPanes panes;
    showIn(panes, model);

    const QString note = panes.boxes[0]->Text();
    const QString entry = panes.boxes[1]->Text();
    EXPECT_TRUE(note.startsWith(QStringLiteral("Hannah Arendt, The Origins of Totalitarianism"))) << note.toStdString();
    EXPECT_TRUE(entry.startsWith(QStringLiteral("Arendt, Hannah. The Origins of Totalitarianism")))
        << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("Harcourt, 1951"))) << entry.toStdString();
    for (int i = 0; i < 2; ++i) {
        const int title = int(panes.boxes[i]->Text().indexOf(QStringLiteral("Origins")));
        ASSERT_GE(title, 0);
        EXPECT_TRUE(test::paneFormatAt(panes.boxes[i], title).fontItalic()) << i;
        EXPECT_DOUBLE_EQ(test::paneFormatAt(panes.boxes[i], title).fontPointSize(), 10.0);
        EXPECT_EQ(forms::backColor(panes.boxes[i]), forms::rgb(255, 255, 255));
        EXPECT_TRUE(panes.boxes[i]->Enabled());
    }
    EXPECT_TRUE(errors->questions.isEmpty());
    panes.keepGrab("PreviewPanesTurabianBook.png");
}

TEST_F(RTFBoxWrapperTurabian, ANewspaperArticleHasNoBibliographyEntry)
{
    auto model = pasted(test::kPeriodical,
                        QStringLiteral("John Writer, \u201CFloods in the Valley,\u201D Daily Courier, June 6, 1944."),
                        QStringLiteral("Floods in the Valley"));
    model->currentItem()->setValue(16, QStringLiteral("True"));  // a newspaper
    test::PreviewPanes panes;
    showIn(panes, model);

    const QString reason = panes.boxes[1]->Text();
    EXPECT_EQ(reason, QChar(0x201C) +
                          QStringLiteral("You generally need not include [newspaper articles] in your "
                                         "bibliography.") +
                          QChar(0x201D) + QStringLiteral(" (Turabian 17.4)"));
    EXPECT_EQ(test::paneFormatAt(panes.boxes[1], 3).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(forms::backColor(panes.boxes[1]), forms::rgb(192, 192, 192));
    EXPECT_FALSE(panes.boxes[1]->Enabled());
    EXPECT_FALSE(panes.checks[1]->isEnabled());
    // The note pane renders the article.
    EXPECT_TRUE(panes.boxes[0]->Text().contains(QStringLiteral("Floods in the Valley")))
        << panes.boxes[0]->Text().toStdString();
    EXPECT_EQ(forms::backColor(panes.boxes[0]), forms::rgb(255, 255, 255));
    EXPECT_TRUE(errors->questions.isEmpty());
    panes.keepGrab("PreviewPanesTurabianNewspaper.png");
}
