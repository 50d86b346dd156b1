// Every form of the program as X11 shows it, in each of the four styles: the
// start-up dialog and its configuration dialog, the reference form with each
// kind of reference and the field editor of each of its fields, the search
// dialog, the table chooser, the local database's options, the
// cross-reference and macros dialogs, About (a message box), the synonym
// popup, the hover display over a citation, the paper's submission and the
// error report. Each is opened as a person opens it and each caption must show
// whole at its font (CaptionCheck.h); with QUILLO_GRAB_DIR set, each form's
// first showing is saved there to be looked at.
#include "errors/ErrorHandlerForm.h"
#include "platform/host/DocumentWindow.h"
#include "platform/word/om/Range.h"
#include "platform/forms/ControlModel.h"
#include "search/Library.h"
#include "search/form/SearchForm.h"
#include "services/tooltip/TooltipPopup.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Selection.h"
#include "tests/app/onscreen/CaptionCheck.h"
#include "tests/paper/forms/DialogDriving.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"

#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace quillo::test {
namespace {

struct StyleCase {
    const char* displayName;
    const char* file;  // the style in the grabs' names
};

class FormCaptions : public RunningProgram, public ::testing::WithParamInterface<StyleCase> {
protected:
    void SetUp() override
    {
        RunningProgram::SetUp();
        nameStyle(QString::fromUtf8(GetParam().displayName));
    }

    // Checks a window on its first showing, once it is mapped, and grabs it.
    void look(QWidget* window, const QString& name)
    {
        ASSERT_NE(window, nullptr) << name.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << name.toStdString();
        QCoreApplication::processEvents();
        checkCaptions(window, name, faults);
        checkRunTogether(window, name, faults);
        checkTitle(window, name, faults);
        grabWindow(window, QString::fromLatin1(GetParam().file) + QLatin1Char('-') + name);
        ++looked;
    }

    // Runs `open`, which shows the dialog titled `title` (modal or not),
    // looks at the dialog once it shows and closes it again.
    void lookAtDialog(const std::function<void()>& open, const QString& title, const QString& name)
    {
        bool seen = false;
        bool finished = false;  // no look is pending any more
        std::function<void(int)> inspect = [&](int tries) {
            QDialog* d = visibleDialog(title);
            if (!d || (d->isModal() && QApplication::activeModalWidget() != d)) {
                if (tries > 0)
                    QTimer::singleShot(20, [&, tries] { inspect(tries - 1); });
                else
                    finished = true;
                return;
            }
            seen = true;
            finished = true;
            look(d, name);
            d->reject();
        };
        QTimer::singleShot(0, [&] { inspect(200); });
        open();
        while (!finished)
            QTest::qWait(20);
        EXPECT_TRUE(seen) << title.toStdString();
    }
    void lookAtModal(const QString& command, const QString& title, const QString& name)
    {
        lookAtDialog([&] { host_->Run(command); }, title, name);
    }

    QStringList faults;
    int looked = 0;
};

TEST_P(FormCaptions, EveryFormShowsEveryCaptionWhole)
{
    // The start-up dialog, and the configuration dialog its button opens.
    host_->Run(QStringLiteral("ApplyQuilloPaper"));
    QCoreApplication::processEvents();
    QDialog* startup = shownDialogTitled(QStringLiteral("Start your QuilloPaper"));
    look(startup, QStringLiteral("startup"));
    lookAtDialog([&] { press(buttonCaptioned(startup, QStringLiteral("Configure..."))); },
                 QStringLiteral("Configure QuilloPaper"), QStringLiteral("configure"));
    press(buttonCaptioned(startup, QStringLiteral("OK")));
    host::drainEvents(10000);

    // The reference form with each kind, and each kind's field editors.
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    QComboBox* kinds = nullptr;
    for (QComboBox* c : form->findChildren<QComboBox*>())
        if (forms::tag(c) == QLatin1String("ReferenceTypeComboBox"))
            kinds = c;
    ASSERT_NE(kinds, nullptr);
    for (int kind = 0; kind < kinds->count(); ++kind) {
        chooseKind(form, kind);
        QCoreApplication::processEvents();
        const QString kindName = QStringLiteral("reference-form-%1").arg(kind);
        look(form, kindName);
        QStringList tags;
        for (QLineEdit* e : form->findChildren<QLineEdit*>())
            if (e->isVisibleTo(form) && !forms::tag(e).isEmpty())
                tags << forms::tag(e);
        for (const QString& tag : tags) {
            QLineEdit* e = entryField(form, tag);
            if (!e)
                continue;
            form->activateWindow();
            (void)QTest::qWaitForWindowActive(form, 1000);
            QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
            (void)QTest::qWaitFor([e] { return e->hasFocus(); }, 1000);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
            if (!QTest::qWaitFor([] { return shownFieldEditor() != nullptr; }, 500))
                continue;
            QWidget* editor = shownFieldEditor();
            QString name = tag.section(QLatin1Char(','), 0, 0).simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
            look(editor, kindName + QStringLiteral("-editor-") + name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        }
    }

    // The local database's options, from the form's link.
    if (auto* link = form->findChild<QLabel*>(QStringLiteral("RevizeRodeziroOptions")); link && link->isVisible()) {
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
        QTest::qWait(50);
        if (QDialog* options = visibleDialog(QStringLiteral("Advanced Options for My RevizeRodeziro"))) {
            look(options, QStringLiteral("database-options"));
            options->reject();
        }
    }

    // The search dialog beside the form.
    host_->Run(QStringLiteral("QuilloHunt"));
    QCoreApplication::processEvents();
    look(search::GlobalConstants::existingSearchForm(), QStringLiteral("search"));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            d->reject();
    host::drainEvents(2000);

    // The table chooser.
    lookAtModal(QStringLiteral("InsertTable"), QStringLiteral("Please choose a table to insert"),
                QStringLiteral("table-chooser"));

    // Word's own dialogs: the cross-reference dialog, and the macros, from
    // the document window's Alt+F8.
    lookAtModal(QStringLiteral("InsertCrossReference"), QStringLiteral("Cross-reference"),
                QStringLiteral("cross-reference"));
    {
        host::DocumentWindow* window = host_->windowOf(doc);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 1000);
        lookAtDialog([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8, Qt::AltModifier); },
                     QStringLiteral("Macros"), QStringLiteral("macros"));
    }
    // A message box, About, as the screen shows it (the fixture answers
    // message boxes unseen otherwise).
    host::setMessageBoxAnswerer({});
    lookAtModal(QStringLiteral("ShowAbout"), QStringLiteral("About QuilloPaper"), QStringLiteral("about"));
    host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
        boxes << (r.title + QStringLiteral(": ") + r.prompt);
        return host::defaultMessageBoxAnswer(r.buttons);
    });

    // The synonym popup over a word of the paper, the hover display switched on.
    {
        host::DocumentWindow* window = host_->windowOf(doc);
        ASSERT_NE(window, nullptr);
        // A sentence of plain words at the paper's start, outside every
        // prompt, heading and reference list.
        doc->Range(0, 0)->InsertBefore(QStringLiteral("The house is large.\r"));
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 1000);
        host_->Run(QStringLiteral("ToggleQuilloXray"));
        QCoreApplication::processEvents();
        const int at = int(QStringLiteral("The house is ").size());
        window->ScrollIntoView(doc->Range(at, at + 5));
        QCoreApplication::processEvents();
        int left = 0, top = 0, width = 0, height = 0;
        window->GetPoint(left, top, width, height, doc->Range(at, at + 5));
        bool seen = false;
        std::function<void(int)> inspect = [&](int tries) {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) {
                if (tries > 0)
                    QTimer::singleShot(50, [&, tries] { inspect(tries - 1); });
                return;
            }
            seen = true;
            checkMenu(popup, QStringLiteral("synonym-popup"), faults);
            grabWindow(popup, QString::fromLatin1(GetParam().file) + QStringLiteral("-synonym-popup"));
            ++looked;
            popup->close();
        };
        QTimer::singleShot(0, [&] { inspect(60); });
        // A move onto the word, then a rest.
        QCursor::setPos(QPoint(left + width / 2 - 1, top + height / 2));
        QTest::qWait(50);
        QCursor::setPos(QPoint(left + width / 2, top + height / 2));
        (void)QTest::qWaitFor([&] { return seen; }, 3000);
        EXPECT_TRUE(seen) << "no synonym popup over \"large\"";

        // The hover display over a citation: a book inserted after "large",
        // the pointer moved onto its note mark or its citation and resting.
        const int before = int(QStringLiteral("The house is large").size());
        doc->selection()->SetRange(before, before);
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* book = referenceForm();
        ASSERT_NE(book, nullptr);
        chooseKind(book, 0);
        typeField(entryField(book, QStringLiteral("Author,author")), QStringLiteral("Lindqvist, Ada"));
        typeField(entryField(book, QStringLiteral("Title,title")), QStringLiteral("Slow Rivers of the North"));
        typeField(entryField(book, QStringLiteral("Place")), QStringLiteral("Chicago"));
        typeField(entryField(book, QStringLiteral("Publisher,publisher")), QStringLiteral("Lakeside Press"));
        typeField(entryField(book, QStringLiteral("Year,year")), QStringLiteral("1998"));
        press(buttonCaptioned(book, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 1000);
        // The note mark, or a letter or digit of the citation (the middle one
        // the window shows).
        word::RangePtr cited = doc->Footnotes()->Count() > 0 ? doc->Footnotes()->Item(1)->Reference() : nullptr;
        if (!cited) {
            QList<int> shown;
            for (int p = before; p < doc->selection()->Start(); ++p) {
                const QString ch = doc->Range(p, p + 1)->Text();
                int l = 0, t = 0, w = 0, h = 0;
                window->GetPoint(l, t, w, h, doc->Range(p, p + 1));
                if (!ch.isEmpty() && ch.at(0).isLetterOrNumber() && w > 0)
                    shown << p;
            }
            ASSERT_FALSE(shown.isEmpty()) << doc->Range(before, doc->selection()->Start())->Text().toStdString();
            cited = doc->Range(shown.at(shown.size() / 2), shown.at(shown.size() / 2) + 1);
        }
        window->ScrollIntoView(cited);
        QCoreApplication::processEvents();
        window->GetPoint(left, top, width, height, cited);
        ASSERT_GT(width, 0);
        QCursor::setPos(QPoint(left + width / 2 - 1, top + height / 2));
        QTest::qWait(50);
        QCursor::setPos(QPoint(left + width / 2, top + height / 2));
        const auto shownTip = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* tip = qobject_cast<tooltip::TooltipPopup*>(w); tip && tip->isVisible())
                    return tip;
            return static_cast<tooltip::TooltipPopup*>(nullptr);
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownTip() != nullptr; }, 3000))
            << "no hover display over " << cited->Text().toStdString();
        if (tooltip::TooltipPopup* tip = shownTip()) {
            EXPECT_TRUE(tip->markup().contains(QStringLiteral("Slow Rivers of the North")))
                << tip->markup().toStdString();
            checkRichTextPopup(tip, tip->markup(), QStringLiteral("hover-display"), faults);
            grabWindow(tip, QString::fromLatin1(GetParam().file) + QStringLiteral("-hover-display"));
            ++looked;
        }
        host_->Run(QStringLiteral("ToggleQuilloXray"));
        QCoreApplication::processEvents();
    }

    // The paper's submission and, at last, the error report.
    lookAtModal(QStringLiteral("SubmitPaperForEditing"), QStringLiteral("Submit Paper for Grading or Editing"),
                QStringLiteral("submit"));
    {
        errors::ErrorHandlerForm report;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            seen = QApplication::activeModalWidget() == &report;
            look(&report, QStringLiteral("error-report"));
            report.reject();
        });
        report.ShowErrorDialog(0, QStringLiteral("Error 5\nDescription: Invalid procedure call"), false);
        EXPECT_TRUE(seen);
    }

    EXPECT_GT(looked, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errorsReached().isEmpty()) << errorsReached().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Styles, FormCaptions,
                         ::testing::Values(StyleCase{"Turabian / Chicago Manual of Style", "turabian"},
                                           StyleCase{"MLA", "mla"}, StyleCase{"APA", "apa"}, StyleCase{"AMA", "ama"}),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace quillo::test
