#pragma once
// What the footnote and endnote inserter's tests share: a stand-in reference
// model whose forms read like the rules they follow ("Work A, 25." the full
// note of work A cited at page 25, "A, 25." its shortened note), a reader
// that turns such a note back into its work's shortened form, a stand-in
// style whose metadata entry 6 the test chooses, and documents whose main
// text carries notes with given texts.
//
//     class MyTest : public test::NoteInserterFixture {};
//     TEST_F(MyTest, X) {
//         auto doc = documentWithNotes({QStringLiteral("Work A, 25.")});
//         cite(QStringLiteral("A"), QStringLiteral("25"));
//         insertNoteAt(doc, 1);  // after the first note
//         EXPECT_EQ(noteTexts(doc), (QStringList{"Work A, 25.", "Ibid."}));
//     }
#include "platform/automation/Dictionary.h"
#include "platform/word/om/Footnotes.h"
#include "references/inserters/InserterFootnoteEndnote.h"
#include "tests/references/inserters/InserterTestSupport.h"

#include <QRegularExpression>

#include <optional>

namespace quillo::test {

// The work a note cites: "Work X..." or "X, ..." / "X.", else "".
inline QString noteWorkOf(const QString& noteText)
{
    static const QRegularExpression work(QStringLiteral("^(?:Work )?([A-Z])(?:,|\\.)"));
    const auto m = work.match(noteText.trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

// The current entry: a work (a capital letter) cited at a page.
class NoteStandInModel : public reference::INoteModel {
public:
    bool restartingFootnoteNumberingAtEachChapter() override { return restart; }
    qint32 ToFormattedString(reference::IFormattedStringPtr& formattedStr, bool, const QString&) override
    {
        ++fullRenders;
        addWithPage(*formattedStr, QStringLiteral("Work ") + work);
        return 1;
    }
    bool toShortenedReferenceString(reference::IFormattedStringPtr& str, const word::RangePtr& theRange,
                                    QString& possiblePage, bool ibid) override
    {
        if (theRange && !rangeIsSameEntry(theRange))
            return false;
        if (ibid && usesIbid)
            str->add(makeIbid(possiblePage, theRange, true));
        else
            addWithPage(*str, work);
        return true;
    }
    QString makeIbid(QString& possiblePage, const word::RangePtr& footnoteRange, bool useModelPage) override
    {
        if (page.isEmpty() && useModelPage)
            return QStringLiteral("Ibid.");
        if (possiblePage.isEmpty())
            possiblePage = extractPageNumberFromFootnote(footnoteRange);
        possiblePage = possiblePage.trimmed();
        if (page == possiblePage || !isPage(page))
            return QStringLiteral("Ibid.");
        if (useModelPage)
            return page + QLatin1Char('.') == possiblePage ? QStringLiteral("Ibid.")
                                                           : QStringLiteral("Ibid., ") + page + QLatin1Char('.');
        return QStringLiteral("Ibid., ") + possiblePage + QLatin1Char('.');
    }
    QString extractPageNumberFromFootnote(const word::RangePtr& Range) override
    {
        const QString text = Range ? Range->Text().trimmed() : QString();
        if (text == QLatin1String("Ibid."))
            return QString();
        static const QRegularExpression pageAtEnd(QStringLiteral(", (\\d+)\\.?$"));
        const auto m = pageAtEnd.match(text);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    bool rangeIsSameEntry(const word::RangePtr& theRange) override
    {
        return theRange && noteWorkOf(theRange->Text()) == work;
    }
    // With keepsAnswers, a note's answer holds as long as the work cited is
    // the same: it depends on nothing else.
    QString sameEntryScope() override { return keepsAnswers ? QStringLiteral("work ") + work : QString(); }
    std::shared_ptr<void> keepEntries() override
    {
        ++keeps;
        auto kept = std::make_shared<std::pair<QString, QString>>(work, page);
        return std::shared_ptr<void>(nullptr, [this, kept](void*) {
            ++restores;
            work = kept->first;
            page = kept->second;
        });
    }

    static bool isPage(const QString& p)
    {
        static const QRegularExpression digits(QStringLiteral("^\\d+$"));
        return digits.match(p).hasMatch();
    }
    // "<text>, <page>." or "<text>." with the page phrase marked.
    void addWithPage(reference::IFormattedString& s, const QString& text)
    {
        s.add(text);
        s.setPageIndex(2);
        s.add(page.isEmpty() ? QStringLiteral(".") : QStringLiteral(", ") + page + QLatin1Char('.'));
    }

    QString work, page;
    bool usesIbid = true;
    bool restart = true;
    bool keepsAnswers = false;
    int fullRenders = 0;
    int keeps = 0, restores = 0;
};

// Reads a note back as its work's shortened form without a page; a note
// whose work is in `unreadable` gives nothing.
class NoteStandInReader : public reference::INoteReferenceReader {
public:
    reference::IFormattedStringPtr RangeToShortenedString(const word::RangePtr& theRange) override
    {
        ++reads;
        const QString w = noteWorkOf(theRange->Text());
        // Reading a note parses it into the model, as the import does.
        if (parsesInto) {
            parsesInto->work = w;
            parsesInto->page.clear();
            keptWhileReading = parsesInto->keeps > parsesInto->restores;
        }
        if (w.isEmpty() || unreadable.contains(w))
            return nullptr;
        auto s = std::make_shared<reference::FormattedString>();
        s->Reset();
        s->add(w);
        s->setPageIndex(2);
        s->add(QStringLiteral("."));
        return s;
    }
    QString unreadable;
    int reads = 0;
    NoteStandInModel* parsesInto = nullptr;
    bool keptWhileReading = false;
};

// A style's entry object with the metadata entry 6 the test gives (none:
// no entry 6).
class NoteMetaFormatter : public Object, public IFormatterMetaData {
public:
    NoteMetaFormatter(QString outputType, std::optional<QString> entry6)
        : outputType_(std::move(outputType)), entry6_(std::move(entry6))
    {
    }
    QString getMetaData(const std::shared_ptr<Dictionary>& obj) override
    {
        obj->Add(QStringLiteral("defaultOutputType"), outputType_);
        obj->Add(QStringLiteral("outputTypes"),
                 StringArray::fromList({QStringLiteral("footnote"), QStringLiteral("endnote")}));
        // The text key "6" is another entry than the whole number 6.
        obj->Add(QStringLiteral("6"), QStringLiteral("False"));
        if (entry6_)
            obj->Add(qint16(6), *entry6_);
        return kTurabian;
    }

private:
    QString outputType_;
    std::optional<QString> entry6_;
};

class NoteInserterFixture : public InserterFixture {
protected:
    void SetUp() override
    {
        InserterFixture::SetUp();
        noteModel = std::make_shared<NoteStandInModel>();
        reader = std::make_shared<NoteStandInReader>();
        inserters.noteModel = noteModel;
        inserters.noteReader = reader;
        useNoteStyle(QStringLiteral("footnote"), QStringLiteral("True"));
    }
    void TearDown() override
    {
        inserter.reset();
        InserterFixture::TearDown();
    }

    // The current style (under Turabian's name): its default output type
    // and its metadata entry 6. Call before the document is made.
    void useNoteStyle(const QString& outputType, std::optional<QString> entry6)
    {
        useStyle(outputType);
        ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatTurabian.Main2"), QString(), [=] {
            return std::make_shared<NoteMetaFormatter>(outputType, entry6);
        });
    }

    void cite(const QString& work, const QString& page = QString())
    {
        noteModel->work = work;
        noteModel->page = page;
    }

    // Main text "T0 T1 ... T<2n+1>" with note i (from 0) after the token
    // T<2i+1> holding texts[i]; notes of the output type's kind.
    word::DocumentPtr documentWithNotes(const QStringList& texts, bool endnote = false)
    {
        QStringList tokens;
        for (int i = 0; i <= 2 * int(texts.size()) + 1; ++i)
            tokens << QStringLiteral("T%1").arg(i);
        word::DocumentPtr doc = document({tokens.join(QLatin1Char(' '))});
        for (int i = 0; i < texts.size(); ++i) {
            const int at = afterToken(doc, 2 * i + 1);
            word::FootnotesPtr notes = endnote ? doc->Endnotes() : doc->Footnotes();
            notes->Add(doc->Range(at, at), QString(), texts.at(i));
        }
        return doc;
    }
    static int afterToken(const word::DocumentPtr& doc, int token)
    {
        const QString text = doc->Content()->Text();
        const QString name = QStringLiteral("T%1").arg(token);
        int at = -1;
        for (int from = 0; (from = int(text.indexOf(name, from))) >= 0; ++from) {
            const int end = from + int(name.size());
            if (end >= text.size() || !text.at(end).isDigit()) {
                at = end;
                break;
            }
        }
        return at;
    }
    // Inserts the current entry's note at the selection placed after the
    // token T<2*place> (before the existing note `place`, counted from 0).
    void insertNoteAt(const word::DocumentPtr& doc, int place) { insertNoteAfterToken(doc, 2 * place); }
    void insertNoteAfterToken(const word::DocumentPtr& doc, int token)
    {
        const int at = afterToken(doc, token);
        ASSERT_GE(at, 0) << "no token T" << token;
        doc->Range(at, at)->Select();
        if (!inserter)
            inserter = noteInserter();
        word::RangePtr none;
        reference::Insertion insertion;
        inserter->InsertReference(none, insertion);
    }
    // The library's note inserter, made with the fixture's stand-in model
    // and reader.
    std::shared_ptr<reference::InserterFootnoteEndnote> noteInserter() const
    {
        return std::make_shared<reference::InserterFootnoteEndnote>(noteModel, reader);
    }
    static word::FootnotesPtr notesOf(const word::DocumentPtr& doc, bool endnote)
    {
        return endnote ? doc->Endnotes() : doc->Footnotes();
    }
    // Each note's text after its separator; `separator` gets the separators.
    static QStringList noteTexts(const word::DocumentPtr& doc, bool endnote = false, QStringList* separators = nullptr)
    {
        QStringList out;
        word::FootnotesPtr notes = notesOf(doc, endnote);
        for (int i = 1; i <= notes->Count(); ++i) {
            const QString t = notes->Item(i)->Range()->Text();
            const qsizetype sep = t.startsWith(QStringLiteral(". ")) ? 2 : (t.startsWith(QLatin1Char(' ')) ? 1 : 0);
            out << t.mid(sep);
            if (separators)
                *separators << t.left(sep);
        }
        return out;
    }
    // Whether the selection stands in the main text right after note k's mark.
    static bool cursorAfterMark(const word::DocumentPtr& doc, int k, bool endnote = false)
    {
        auto sel = doc->selection();
        const word::RangePtr mark = notesOf(doc, endnote)->Item(k)->Reference();
        return sel->StoryType() == 1 && sel->Start() == mark->End() && sel->End() == mark->End();
    }

    std::shared_ptr<NoteStandInModel> noteModel;
    std::shared_ptr<NoteStandInReader> reader;
    std::shared_ptr<reference::InserterFootnoteEndnote> inserter;
};

}  // namespace quillo::test
