#pragma once
// A long Turabian paper in the running program, as a thesis grows: the paper
// set up through its start-up dialog, N works pasted into its reference
// database through the toolbar's paste command, a footnote citing each work
// in the body and each work's entry in the bibliography; and the reference
// form driven as a person drives it (opened by the template's
// InsertReference, New, a book typed into its frame, the ticks and the output
// type chosen, Insert). The tests and the benchmarks of references at scale
// share it; it asserts nothing itself: each step answers what went wrong, or
// an empty text.
//
//     ReferencePaper paper(host, doc);
//     QString fault = paper.setUp();
//     if (fault.isEmpty()) fault = paper.fill(1000);
//     if (fault.isEmpty()) fault = paper.insertNewBook(1000, ReferencePaper::NoteAndEntry);
#include "platform/forms/Appearance.h"
#include "platform/host/HostApplication.h"
#include "platform/host/Program.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Variables.h"
#include "tests/paper/forms/FieldTyping.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <vector>

namespace quillo::test {

class ReferencePaper {
public:
    // What one Insert writes: the note and the bibliography entry (the
    // form's default), the note alone, the entry alone, or an in-text
    // citation (output type "citation") with its entry.
    enum Output { NoteAndEntry, NoteOnly, EntryOnly, Citation };

    ReferencePaper(host::HostApplication& host, word::DocumentPtr doc) : host_(host), doc_(std::move(doc)) {}

    // Work k of the paper: a book whose author sorts after work k - 1's.
    // Names carry letters only ("Bergaab, Ann"), as the style's parser
    // takes digits for years and volumes.
    static QString letters(int k)
    {
        QString s(3, QLatin1Char('a'));
        for (int i = 2; i >= 0; --i, k /= 26)
            s[i] = QLatin1Char(char('a' + k % 26));
        return s;
    }
    static QString surname(int k) { return QStringLiteral("Berg") + letters(k); }
    // Titles in title case, as the style writes them.
    static QString title(int k) { return QStringLiteral("The Rivers of ") + capitalized(letters(k)); }
    // The works inserted new: their authors sort after every work of the
    // paper.
    static QString newSurname(int k) { return QStringLiteral("Zeta") + letters(k); }
    static QString newTitle(int k) { return QStringLiteral("Owls of the North ") + capitalized(letters(k)); }
    static QString capitalized(QString s)
    {
        s[0] = s[0].toUpper();
        return s;
    }

    // The paper set up with the start-up dialog's defaults (Turabian, notes
    // as footnotes).
    QString setUp()
    {
        host_.Run(QStringLiteral("ApplyQuilloPaper"));
        QCoreApplication::processEvents();
        QDialog* startup = shownDialogTitled(QStringLiteral("Start your QuilloPaper"));
        if (!startup)
            return QStringLiteral("the start-up dialog did not open");
        if (QString fault = press(buttonCaptioned(startup, QStringLiteral("OK"))); !fault.isEmpty())
            return fault;
        host::drainEvents(10000);
        return {};
    }

    // The most entries one paste takes here: the import refuses a text of
    // 15,000 characters or more, and an entry of this paper runs to about 65.
    static constexpr int kEntriesPerPaste = 200;

    // Stores works [first, first + count) by pasting their bibliography
    // entries (text and HTML with italic titles) through the toolbar's paste
    // command, as many at once as one paste takes; the form that shows them
    // is closed after each paste.
    QString paste(int first, int count)
    {
        for (int from = first; from < first + count; from += kEntriesPerPaste) {
            putOnClipboard(from, std::min(kEntriesPerPaste, first + count - from));
            host_.Run(QStringLiteral("ToolbarPasteReference"));
            QCoreApplication::processEvents();
            QGuiApplication::clipboard()->clear();
            QDialog* form = referenceForm();
            if (!form)
                return QStringLiteral("the reference form did not show the pasted references");
            if (QString fault = closeForm(form); !fault.isEmpty())
                return fault;
        }
        return {};
    }

    // Pastes one text copied from another paper (as plain text, and as
    // HTML when `html` is given) through the toolbar's paste command; the
    // form it opens shows what was read, not yet stored.
    void pasteFromToolbar(const QString& text, const QString& html = {})
    {
        auto* data = new QMimeData;
        data->setText(text);
        if (!html.isEmpty())
            data->setHtml(html);
        QGuiApplication::clipboard()->setMimeData(data);
        host_.Run(QStringLiteral("ToolbarPasteReference"));
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->clear();
    }

    // The clipboard as a person copies entries from another paper: works
    // [first, first + count).
    static void putOnClipboard(int first, int count)
    {
        std::vector<int> works;
        for (int k = first; k < first + count; ++k)
            works.push_back(k);
        putWorksOnClipboard(works);
    }
    // The same for works in the order given.
    static void putWorksOnClipboard(const std::vector<int>& works)
    {
        QStringList text, html;
        for (int k : works) {
            text << QStringLiteral("%1, Ann. %2. Chicago: Lakeside Press, 1998.").arg(surname(k), title(k));
            html << QStringLiteral("<p>%1, Ann. <i>%2</i>. Chicago: Lakeside Press, 1998.</p>")
                        .arg(surname(k), title(k));
        }
        auto* data = new QMimeData;
        data->setText(text.join(QLatin1Char('\n')));
        data->setHtml(html.join(QStringLiteral("\r\n")));
        QGuiApplication::clipboard()->setMimeData(data);
    }

    // n works stored, cited once each by a footnote in the body (in the
    // order of the works) and listed in the bibliography; the caret ends
    // after the last note, where the next citation goes.
    QString fill(int n)
    {
        if (QString fault = paste(0, n); !fault.isEmpty())
            return fault;
        if (const int stored = storedReferences(); stored != n)
            return QStringLiteral("%1 of %2 references were stored").arg(stored).arg(n);
        if (QString fault = addNotes(n); !fault.isEmpty())
            return fault;
        return addBibliography(n);
    }

    // Opens the reference form (the template's InsertReference) and presses
    // New: the form shows an empty entry of the kind last chosen.
    QString openFormOnNewEntry()
    {
        host_.Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        if (!form)
            return QStringLiteral("the reference form did not open");
        return press(buttonTagged(form, QStringLiteral("NewButton")));
    }

    // Opens the reference form on a new entry, types work k's book into it,
    // chooses what Insert writes; Insert is then one click away.
    QString openFormWithNewBook(int k, Output output)
    {
        if (QString fault = openFormOnNewEntry(); !fault.isEmpty())
            return fault;
        QDialog* form = referenceForm();
        const std::pair<const char*, QString> fields[] = {
            {"Author,author", newSurname(k) + QStringLiteral(", Zed")},
            {"Title,title", newTitle(k)},
            {"Place", QStringLiteral("Chicago")},
            {"Publisher,publisher", QStringLiteral("Lakeside Press")},
            {"Year,year", QStringLiteral("2001")},
        };
        for (const auto& [tag, value] : fields)
            if (QString fault = typeField(entryField(form, QString::fromLatin1(tag)), value); !fault.isEmpty())
                return fault;
        return chooseOutput(output);
    }

    // Chooses what Insert writes on the open form.
    QString chooseOutput(Output output)
    {
        QDialog* form = referenceForm();
        if (!form)
            return QStringLiteral("the reference form is not open");
        if (output == Citation) {
            QComboBox* type = comboTagged(form, QStringLiteral("ChooseOutputTypeComboBox"));
            if (!type || type->findText(QStringLiteral("citation")) < 0)
                return QStringLiteral("the form offers no in-text citation");
            type->setCurrentIndex(type->findText(QStringLiteral("citation")));
        }
        if (QString fault = tick(form, QStringLiteral("FootnoteCheckBox"), output != EntryOnly); !fault.isEmpty())
            return fault;
        return tick(form, QStringLiteral("BibliographyCheckBox"), output != NoteOnly);
    }

    // Clicks Insert on the open form.
    QString clickInsert()
    {
        QDialog* form = referenceForm();
        if (!form)
            return QStringLiteral("the reference form is not open");
        return press(buttonCaptioned(form, QStringLiteral("Insert")));
    }

    // Closes the open form with its Close button.
    QString closeOpenForm()
    {
        QDialog* form = referenceForm();
        return form ? closeForm(form) : QString();
    }

    // How many references the document stores (one variable "B_..." each).
    int storedReferences() const
    {
        const QStringList names = doc_->Variables()->names();
        return int(std::count_if(names.begin(), names.end(),
                                 [](const QString& name) { return name.startsWith(QLatin1String("B_")); }));
    }

    // The bibliography's text, from its heading to its end mark.
    QString bibliography() const
    {
        if (!doc_->Bookmarks()->Exists(QStringLiteral("References")) ||
            !doc_->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")))
            return {};
        const int from = doc_->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start();
        const int to = doc_->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End();
        return doc_->Range(from, to)->Text();
    }

    // The reference form on show (a form of an earlier library run may
    // still wait to be deleted).
    static QDialog* referenceForm()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w);
                d && d->objectName() == QLatin1String("FootnoteForm") && d->isVisible())
                return d;
        return nullptr;
    }

    // The body's paragraph the template left for the text: "Click here and
    // type your paper."
    word::RangePtr bodyParagraph() const
    {
        word::FieldsPtr fields = doc_->Fields();
        for (int i = 1; i <= fields->Count(); ++i) {
            word::FieldPtr f = fields->Item(i);
            if (f->Code()->Text().contains(QStringLiteral("type your paper")))
                return doc_->Range(f->begin(), f->begin())->Paragraphs()->Item(1)->Range();
        }
        return nullptr;
    }

private:
    QString addNotes(int n)
    {
        word::RangePtr body = bodyParagraph();
        if (!body)
            return QStringLiteral("the paper has no body paragraph");
        // One sentence a paragraph, each ending in its note's mark.
        const int start = body->Start();
        QString text;
        std::vector<int> marks;
        for (int k = 0; k < n; ++k) {
            text += QStringLiteral("The work of %1 is read here.").arg(surname(k));
            marks.push_back(start + int(text.size()));
            text += QLatin1Char('\r');
        }
        doc_->Range(start, start)->InsertBefore(text);
        // From the last mark back, so that each note leaves the earlier
        // positions where they are.
        for (int k = n - 1; k >= 0; --k) {
            const QString note =
                QStringLiteral("Ann %1, %2 (Chicago: Lakeside Press, 1998).").arg(surname(k), title(k));
            word::FootnotePtr f = doc_->Footnotes()->Add(doc_->Range(marks[size_t(k)], marks[size_t(k)]), {}, note);
            word::RangePtr r = f->Range();
            const int at = r->Start() + int(note.indexOf(title(k)));
            word::RangePtr t = r->Duplicate();
            t->SetRange(at, at + int(title(k).size()));
            t->Font()->setItalic(1);
        }
        const int caret = marks.empty() ? start : marks.back() + n;
        doc_->Range(caret, caret)->Select();
        return {};
    }

    QString addBibliography(int n)
    {
        if (!doc_->Bookmarks()->Exists(QStringLiteral("References")))
            return QStringLiteral("the paper has no bibliography");
        const int headingStart = doc_->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start();
        const int start = doc_->Range(headingStart, headingStart)->Paragraphs()->Item(1)->Range()->End();
        QString text;
        std::vector<int> titles;
        for (int k = 0; k < n; ++k) {
            text += surname(k) + QStringLiteral(", Ann. ");
            titles.push_back(start + int(text.size()));
            text += title(k) + QStringLiteral(". Chicago: Lakeside Press, 1998.\r");
        }
        word::RangePtr entries = doc_->Range(start, start);
        entries->InsertBefore(text);
        entries->setStyle(QStringLiteral("Bibliographic Reference"));
        for (int k = 0; k < n; ++k)
            doc_->Range(titles[size_t(k)], titles[size_t(k)] + int(title(k).size()))->Font()->setItalic(1);
        return {};
    }

    static QDialog* shownDialogTitled(const QString& title)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == title)
                return d;
        return nullptr;
    }
    template <class Control>
    static Control* tagged(QWidget* form, const QString& tag)
    {
        for (Control* c : form->findChildren<Control*>())
            if (c->isVisibleTo(form) && (forms::tag(c) == tag || c->objectName() == tag))
                return c;
        return nullptr;
    }
    static QLineEdit* entryField(QWidget* form, const QString& tag) { return tagged<QLineEdit>(form, tag); }
    static QComboBox* comboTagged(QWidget* form, const QString& tag) { return tagged<QComboBox>(form, tag); }
    static QPushButton* buttonTagged(QWidget* form, const QString& tag) { return tagged<QPushButton>(form, tag); }
    static QPushButton* buttonCaptioned(QWidget* form, const QString& caption)
    {
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->isVisibleTo(form) && b->text().remove(QLatin1Char('&')) == caption)
                return b;
        return nullptr;
    }
    static QString press(QPushButton* b)
    {
        if (!b)
            return QStringLiteral("a button is missing");
        if (!b->isEnabled())
            return QStringLiteral("the button %1 is disabled").arg(b->text());
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        return {};
    }
    // Types into a field as a person does, then leaves it with Tab.
    static QString typeField(QLineEdit* e, const QString& text) { return typeIntoField(e, text); }
    static QString tick(QWidget* form, const QString& tag, bool on)
    {
        QCheckBox* box = tagged<QCheckBox>(form, tag);
        if (!box)
            return QStringLiteral("the tick box %1 is missing").arg(tag);
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
        return box->isChecked() == on ? QString() : QStringLiteral("the tick box %1 did not change").arg(tag);
    }
    static QString closeForm(QDialog* form)
    {
        if (QString fault = press(buttonTagged(form, QStringLiteral("CloseButton"))); !fault.isEmpty())
            return fault;
        host::drainEvents(10000);
        return form->isVisible() ? QStringLiteral("the reference form stayed open") : QString();
    }

    host::HostApplication& host_;
    word::DocumentPtr doc_;
};

}  // namespace quillo::test
