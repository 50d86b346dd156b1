#pragma once
// What the inserters' tests share: a running Word with the library's Word
// access and settings store, a stand-in style library (its default output
// type as the test asks), the current reference as the controller would
// give it, stand-in output-type inserters that follow the footnote (author
// then title) and in-text citation (author then year) rules, and documents
// built paragraph by paragraph, among them the term paper's bibliography
// page: the heading "BIBLIOGRAPHY" in Heading 1 after a page break, the
// bookmark "References" on it, an empty "Bibliographic Reference" paragraph
// and "ReferencesEnd" after it.
//
//     class MyTest : public test::InserterFixture {};
//     TEST_F(MyTest, X) {
//         auto doc = paperWithBibliography({QStringLiteral("Adams, Ann. Zebras. 1990.")});
//         current.set(QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), QString());
//         ReferenceInserter::InsertReference(unasked, inserters, inserters, kTurabian, 2, true);
//         EXPECT_EQ(bibliography(doc), ...);
//     }
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/inserters/ReferenceInserter.h"
#include "services/properties/Main2.h"
#include "services/properties/Properties.h"
#include "tests/helpers/word/WordFixture.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/UnaskedInserterController.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quillo::test {

namespace RI = reference::ReferenceInserter;

inline const QString kNoPrefix = QStringLiteral("__UNINITIALIZED__");
inline const QString kEntryStyleName = QStringLiteral("Bibliographic Reference");

// The paper library's side of the commands: records "command=param".
class RecordingSignaller : public Object, public properties::ITemplateSignaller {
public:
    ObjectPtr ExecuteKwPCommand(const QString& command, const std::optional<QVariant>& param) override
    {
        commands << command + QLatin1Char('=') + (param ? param->toString() : QString());
        return nullptr;
    }
    QStringList commands;
};

// The current reference (its phrases and rendered entry) and the
// controller's reading of entries: an entry is "author. title. rest" or
// "author (year). title. rest"; its title is the piece after the first ". ",
// an author renders trimmed, without a closing full stop.
class StandInBibliographySource : public reference::IBibliographySource {
public:
    // The entry renders as "<author>. <title>. <rest>" (the author phrase
    // on its own, so the same-author rule can replace it).
    void set(const QString& authorText, const QString& titleText, const QString& yearText,
             const QString& rest = QStringLiteral("Chicago: Press, 1999."), const QString& prefix = kNoPrefix)
    {
        author = authorText.isEmpty() ? titleText : authorText;
        title = titleText;
        year = yearText;
        sameAuthor = prefix;
        entry = std::make_shared<reference::FormattedString>();
        entry->Reset();
        if (!authorText.isEmpty()) {
            entry->add(authorText + QLatin1Char('.'));
            entry->add(QStringLiteral(" "));
        }
        entry->add(titleText, 1);
        entry->add(QStringLiteral(". ") + rest);
    }
    reference::IFormattedStringPtr getBibliographySettings(QString& authorPhrase, QString& titlePhrase,
                                                           QString& yearPhrase, QString& sameAuthorStr) override
    {
        authorPhrase = author;
        titlePhrase = title;
        yearPhrase = year;
        sameAuthorStr = sameAuthor;
        return entry->clone();
    }
    QString FindTitleInBibliographyRange(const word::RangePtr& theRange) override
    {
        const QStringList pieces = theRange->Text().split(QStringLiteral(". "));
        return pieces.size() > 1 ? pieces.at(1) : QString();
    }
    QString formatAuthor(QString& str) override
    {
        QString out = str.trimmed();
        if (out.endsWith(QLatin1Char('.')))
            out.chop(1);
        return out;
    }

    QString author, title, year, sameAuthor = kNoPrefix;
    std::shared_ptr<reference::FormattedString> entry;
};

// What every stand-in inserter records.
class RecordingInserter : public reference::IReferenceImplementor {
public:
    void InsertReference(word::RangePtr& bibliographyRange, reference::Insertion& insertion) override
    {
        handedRange = bibliographyRange;
        handedText = bibliographyRange ? bibliographyRange->Text() : QString();
        handedPhrases = insertion.target;
        ++references;
    }
    void insertBibliographicEntryFinalProcessing(reference::FormattedString&) override { ++finalTouches; }

    word::RangePtr handedRange;
    QString handedText;
    reference::TargetPhrases handedPhrases;
    int references = 0;
    int finalTouches = 0;
    int splits = 0;
    bool lastBothEqual = false;
};

// Notes: author then title; no year in an entry.
class NoteStandIn : public RecordingInserter {
public:
    bool isInsertionPointFirstEntry(word::RangePtr& workingRange, reference::Insertion& insertion, bool&) override
    {
        qint32 first = 0, second = 2;
        bool both = false;
        const bool result = RI::FindInsertionPoint(insertion, workingRange, first, second, both);
        lastBothEqual = both;
        return result;
    }
    qint32 splitterToGetAuthor(const QString&, QString& yearStr) override
    {
        ++splits;
        yearStr.clear();
        return 2;
    }
};

// In-text citations: author then year; the year is the four digits in the
// entry, without a trailing letter.
class CitationStandIn : public RecordingInserter {
public:
    bool isInsertionPointFirstEntry(word::RangePtr& workingRange, reference::Insertion& insertion, bool&) override
    {
        qint32 first = 0, second = 1;
        bool both = false;
        const bool result = RI::FindInsertionPoint(insertion, workingRange, first, second, both);
        lastBothEqual = both;
        return result;
    }
    qint32 splitterToGetAuthor(const QString& Text, QString& yearStr) override
    {
        ++splits;
        static const QRegularExpression year(QStringLiteral("\\b(\\d{4})[a-z]?\\b"));
        const auto m = year.match(Text);
        yearStr = m.hasMatch() ? m.captured(1) : QString();
        return 1;
    }
};

// Numbered references: the test says whether the entry is needed and which
// paragraph of the document it follows (or, when present, which it is).
class NumberedStandIn : public RecordingInserter {
public:
    bool NeedToInsertBibliographicEntry(reference::FormattedString&, word::RangePtr& workingRange) override
    {
        ++needAsked;
        if (placeAtParagraph > 0) {
            workingRange = workingRange->Document()->Paragraphs()->Item(placeAtParagraph)->Range();
            if (need)  // a new entry goes after this one: before its mark
                workingRange->SetRange(workingRange->End() - 1, workingRange->End() - 1);
        }
        return need;
    }
    bool FindListedEntry(reference::FormattedString& entry, word::RangePtr& workingRange) override
    {
        return !NeedToInsertBibliographicEntry(entry, workingRange);
    }
    qint32 splitterToGetAuthor(const QString&, QString& yearStr) override
    {
        yearStr.clear();
        return 2;
    }
    bool need = true;
    int placeAtParagraph = 0;
    int needAsked = 0;
};

class InserterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        registry::RegistryStore::shared().deleteTree(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        host::setMessageBoxAnswerer(
            [](const host::MessageBoxRequest& r) { return host::defaultMessageBoxAnswer(r.buttons); });
        word = std::make_unique<host::HostApplication>();
        signaller = std::make_shared<RecordingSignaller>();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, signaller);
        CommonWordInteractionFunctions::Initialize(reference::context(), word.get());
        CommonPropertyFunctions::setProperties(reference::context(), store);
        source = std::make_shared<StandInBibliographySource>();
        inserters.bibliography = source;
        inserters.implementors[1] = [this] {
            citations.push_back(std::make_shared<CitationStandIn>());
            return citations.back();
        };
        for (int slot : {2, 3})
            inserters.implementors[size_t(slot)] = [this] {
                notes.push_back(std::make_shared<NoteStandIn>());
                return notes.back();
            };
        inserters.implementors[4] = [this] {
            numbered.push_back(std::make_shared<NumberedStandIn>());
            return numbered.back();
        };
        // The steps a test runs on their own see the same stand-ins.
        hold.emplace(unasked, inserters);
    }
    void TearDown() override
    {
        RI::Terminate();
        hold.reset();
        style.reset();
        CommonPropertyFunctions::Terminate(reference::context());
        CommonWordInteractionFunctions::Terminate(reference::context());
        store->Quit();
        word.reset();
        host::setMessageBoxAnswerer({});
        QLocale::setDefault(QLocale::c());
    }

    // The current style: a stand-in under Turabian's name whose default
    // output type is `outputType`. Call before the document is made.
    void useStyle(const QString& outputType)
    {
        style = std::make_unique<StandInLibrary>(QStringLiteral("QuilloFormatTurabian"), kTurabian, outputType);
    }

    // A new document of these paragraphs (the last one ends the document).
    word::DocumentPtr document(const QStringList& paragraphs)
    {
        if (!style)
            useStyle(QStringLiteral("footnote"));
        word::DocumentPtr doc = word->Documents()->Add();
        doc->Styles()->Add(kEntryStyleName);
        doc->Content()->setText(paragraphs.join(QLatin1Char('\r')));
        return doc;
    }
    static word::RangePtr paragraph(const word::DocumentPtr& doc, int i) { return doc->Paragraphs()->Item(i)->Range(); }
    static void heading1(const word::DocumentPtr& doc, int i) { paragraph(doc, i)->setStyle(-2); }

    // The term paper: a body, a page break, the heading with its bookmarks,
    // the entries (in "Bibliographic Reference") and the empty paragraph.
    word::DocumentPtr paperWithBibliography(const QStringList& entries,
                                            const QString& headingText = QStringLiteral("BIBLIOGRAPHY"))
    {
        QStringList paragraphs{QStringLiteral("A Paper"), QStringLiteral("The body of the paper."),
                               QString(QChar(12)) + headingText};
        paragraphs += entries;
        paragraphs << QString();
        word::DocumentPtr doc = document(paragraphs);
        heading1(doc, 3);
        const int headingStart = paragraph(doc, 3)->Start() + 1;
        doc->Bookmarks()->Add(QStringLiteral("References"),
                              doc->Range(headingStart, headingStart + int(headingText.size())));
        for (int i = 4; i <= doc->Paragraphs()->Count(); ++i)
            paragraph(doc, i)->setStyle(kEntryStyleName);
        // After the empty paragraph that closes the list.
        const int end = doc->Content()->End();
        doc->Bookmarks()->Add(QStringLiteral("ReferencesEnd"), doc->Range(end, end));
        return doc;
    }

    // The document's paragraphs, without their marks.
    static QStringList paragraphsOf(const word::DocumentPtr& doc)
    {
        QStringList out;
        for (int i = 1; i <= doc->Paragraphs()->Count(); ++i)
            out << paragraph(doc, i)->Text().remove(QChar(13));
        return out;
    }
    // The paragraphs after the paper's heading (paragraph 3).
    static QStringList bibliography(const word::DocumentPtr& doc) { return paragraphsOf(doc).mid(3); }

    FakeErrorReport::Installation errors;
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<RecordingSignaller> signaller;
    std::shared_ptr<properties::Main2> store;
    std::unique_ptr<StandInLibrary> style;
    std::shared_ptr<StandInBibliographySource> source;
    // The controller handed to the insertions: the stand-ins answer for it.
    UnaskedInserterController unasked;
    // What the insertions are handed besides it (a test may change it), and
    // the hold that hands both to the steps a test runs on its own.
    reference::InsertionCollaborators inserters;
    std::optional<RI::ControllerHold> hold;
    std::vector<std::shared_ptr<CitationStandIn>> citations;
    std::vector<std::shared_ptr<NoteStandIn>> notes;
    std::vector<std::shared_ptr<NumberedStandIn>> numbered;
};

}  // namespace quillo::test
