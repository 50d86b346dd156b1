// The catalogue source's values of a picked hit: place, publisher and year
// from the publication field, the first publication of a reprint from
// repeated subfields or the first reprint note, the edition or reprint
// statement, the series or volumes, the whole 21 book slots, the yaz-ztest
// sample records, hostile records, and a callback without templates.
#include "references/interfaces/IEditionTemplate.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "search/sources/KwLibraryInterface.h"
#include "tests/search/CatalogueTemplatesSupport.h"
#include "tests/support/FakeErrorReport.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;

namespace recordvaluestest {

const QChar kLocationMark(0x0008);

// A record as the toolkit renders it, then U+0008 and the library.
QString stored(const QStringList& fields)
{
    return QStringLiteral("00000nam a2200000 a 4500\n") + fields.join(QLatin1Char('\n')) + QLatin1Char('\n') +
           kLocationMark + QStringLiteral("Library of Congress");
}

// The slots a catalogue record fills, in this order.
const int kFilledSlots[] = {8, 13, 16, 17, 18, 19};

struct Picker {
    test::FakeErrorReport::Installation fake;
    searchtest::CatalogueStyleTemplates style;
    std::shared_ptr<KwLibraryInterface> source = std::make_shared<KwLibraryInterface>();

    explicit Picker(
        searchtest::CatalogueStyleTemplates::StyleSetUp setUp = &turabian::FormatterImplementation::getKwRefMetaData)
        : style(setUp)
    {
        source->Initialize(style.callback, std::make_shared<searchtest::RecordingLibraryBox>());
    }

    StringArray values(const QStringList& fields)
    {
        StringArray out;
        EXPECT_EQ(source->getRecordValues(stored(fields), out), 0);
        return out;
    }
    // Slots 8, 13, 16, 17, 18 and 19 of the record.
    QStringList filled(const QStringList& fields)
    {
        const StringArray v = values(fields);
        QStringList out;
        for (int slot : kFilledSlots)
            out << v(slot);
        return out;
    }
    // The scratch indices 0 to 2 after the publication field (and the note
    // it may read) of the record, with slots 18, 19 and 8.
    QStringList publication(const QStringList& fields)
    {
        source->getKeyValues(stored(fields));  // makes the record current
        StringArray kwl(0, 7);
        StringArray v(0, 20);
        source->parsePublisher(kwl, v);
        return {v(18), v(19), v(8), kwl(0), kwl(1), kwl(2)};
    }
    QList<qint32> errors() const
    {
        QList<qint32> out;
        for (const auto& q : fake->questions)
            out << q.number;
        return out;
    }
};

QStringList utf8List(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

}  // namespace recordvaluestest

using namespace recordvaluestest;

TEST(CatalogueRecordValues, PublicationFieldGivesPlacePublisherAndYear)
{
    Picker p;
    struct Case {
        const char* field;
        QStringList expected;  // slots 18, 19, 8, then reprint indices 0, 1, 2
    };
    const Case cases[] = {
        {"260 0  $a New York : $b Penguin Books, $c 1999.",
         utf8List({"New York", "Penguin Books", "1999", "", "", ""})},
        {"260 0  $a [S.l.] : $b [s.n.], $c [1985?]", utf8List({"", "", "1985?", "", "", ""})},
        // The years.
        {"260 0  $a Boston : $b Ginn, $c c1999.", utf8List({"Boston", "Ginn", "1999", "", "", ""})},
        {"260 0  $a Boston : $b Ginn, $c [c1999]", utf8List({"Boston", "Ginn", "1999", "", "", ""})},
        {"260 0  $a Boston : $b Ginn, $c 1890, c1889.", utf8List({"Boston", "Ginn", "1889", "", "", ""})},
        {"260 0  $a Boston : $b Ginn, $c 1999-", utf8List({"Boston", "Ginn", "1999", "", "", ""})},
        // A set's range of years, also while it is still coming out.
        {"260 0  $a Boston : $b Ginn, $c 1973-1980.", utf8List({"Boston", "Ginn", "1973-1980", "", "", ""})},
        {"260 0  $a Boston : $b Ginn, $c <1973-c1980 >", utf8List({"Boston", "Ginn", "1973-1980", "", "", ""})},
        {"260 0  $a Boston : $b Ginn, $c c1973-c1980.", utf8List({"Boston", "Ginn", "1973-1980", "", "", ""})},
        {"260 0  $a Boston : $b Ginn, $c <1975- >", utf8List({"Boston", "Ginn", "1975", "", "", ""})},
        {"260 0  $a Boston : $b Ginn, $c 198-", utf8List({"Boston", "Ginn", "198-", "", "", ""})},
        {"260 0  $a Boston : $b Ginn, $c [n.d.]", utf8List({"Boston", "Ginn", "", "", "", ""})},
        // The split takes the final period: "n.d" and "N.p" are refused too.
        {"260 0  $a Boston : $b Ginn, $c n.d.", utf8List({"Boston", "Ginn", "", "", "", ""})},
        {"260 0  $a N.p.", utf8List({"", "", "", "", "", ""})},
        {"260 0  $a London : $b s.n.", utf8List({"London", "", "", "", "", ""})},
        {"260 0  $a S.l. : $b Ginn", utf8List({"", "Ginn", "", "", "", ""})},
        // The publishers: "by" only as a whole word.
        {"260 0  $a Leeds : $b Published by the author, $c 1901.",
         utf8List({"Leeds", "the author", "1901", "", "", ""})},
        {"260 0  $a London : $b Macmillan [etc.], $c 1901.", utf8List({"London", "Macmillan", "1901", "", "", ""})},
        {"260 0  $a Derby : $b Derbyshire Record Society, $c 1990.",
         utf8List({"Derby", "Derbyshire Record Society", "1990", "", "", ""})},
        {"260 0  $a Derby : $b Standby Books, $c 1990.", utf8List({"Derby", "Standby Books", "1990", "", "", ""})},
        {"260 0  $a London : $b Printed for the Society ; $b Sold by Dent, $c 1901.",
         utf8List({"London", "Dent", "1901", "", "Printed for the Society", ""})},
        // A repeated subfield: first pieces are the first publication.
        {"260 0  $a New York ; $a London : $b Penguin Books, $c 1999.",
         utf8List({"London", "Penguin Books", "1999", "New York", "", ""})},
        {"260 0  $a Boston : $b Ginn, $c 1890 $a Oxford : $b Clarendon, $c 1999.",
         utf8List({"Oxford", "Clarendon", "1999", "Boston", "Ginn", "1890"})},
        {"260 0  $a A ; $a B ; $a C : $b Ginn", utf8List({"C", "Ginn", "", "A", "", ""})},
    };
    for (const Case& c : cases) {
        // Each record carries a reprint note, read only when no subfield repeats.
        EXPECT_EQ(p.publication({QString::fromUtf8(c.field)}), c.expected) << c.field;
    }
    EXPECT_TRUE(p.errors().isEmpty());
}

TEST(CatalogueRecordValues, FirstReprintNoteNamesTheFirstPublication)
{
    Picker p;
    const QString plain = QStringLiteral("260 0  $a New York : $b Dover, $c 1999.");
    struct Case {
        QStringList notes;
        QStringList expected;  // reprint indices 0, 1, 2
    };
    const Case cases[] = {
        {{"500    $a Reprint. Originally published: London : Macmillan, 1890."}, {"", "London : Macmillan", "1890"}},
        {{"500    $a Reprint. Originally published: London, Macmillan, 1890."}, {"London", "Macmillan", "1890"}},
        {{"500    $a Reprint of the 1890 ed."}, {"", "of the 1890 ed", ""}},
        {{"500    $a Reprinted from the 1890 ed."}, {"", "ed from the 1890 ed", ""}},
        {{"500    $a Reprint. 1890."}, {"", "", "1890"}},
        {{"500    $a Reprint. London, Macmillan."}, {"London", "Macmillan", ""}},
        {{"500    $a reprint. originally published 1890"}, {"", "", "1890"}},
        {{"500    $a Reprint. A, B, C, 1890."}, {"", "", ""}},
        {{"500    $a Reprint. ?!..."}, {"", "", ""}},
        // Only the first piece that starts so, and only the first note field.
        {{"500    $a Includes index. $a Reprint. 1890. $a Reprint. 1900."}, {"", "", "1890"}},
        {{"500    $a Includes index.", "500    $a Reprint. 1890."}, {"", "", ""}},
        {{"500    $a A reprint, 1890."}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        const QStringList got = p.publication(QStringList{plain} + c.notes).mid(3);
        EXPECT_EQ(got, c.expected) << c.notes.join(QLatin1Char('|')).toStdString();
    }
    // A repeated publication subfield keeps the notes unread.
    EXPECT_EQ(p.publication({QStringLiteral("260 0  $a New York ; $a London : $b Dover"),
                             QStringLiteral("500    $a Reprint. 1890.")})
                  .mid(3),
              QStringList({"New York", "", ""}));
    EXPECT_TRUE(p.errors().isEmpty());
}

TEST(CatalogueRecordValues, EditionStatementOrReprintStatement)
{
    Picker p;
    const QString pub = QStringLiteral("260 0  $a London : $b Dover, $c 1999.");
    struct Case {
        const char* edition;
        const char* slot13;
    };
    const Case cases[] = {
        {"2nd ed.", "2nd ed. "},
        {"[2nd ed.]", "2nd ed. "},
        {"2 ed.", "2nd ed. "},
        {"3 ed.", "3rd ed. "},
        {"Rev. ed.", "rev ed. "},
        {"2nd ed., rev.", "2nd ed. , rev"},
        {"Second edition", "Second edition ed. "},
        {"1st ed.", ""},
        {"1 ed.", ""},
        // Other numbers that begin with 1 are kept.
        {"10th ed.", "10th ed. "},
        {"11 ed.", "11th ed. "},
        {"101st ed.", "101st ed. "},
    };
    for (const Case& c : cases) {
        const StringArray v = p.values({QStringLiteral("250    $a ") + QString::fromUtf8(c.edition), pub});
        EXPECT_EQ(v(13), QString::fromUtf8(c.slot13)) << c.edition;
    }
    // Without an edition: the reprint statement in Turabian's form, empty
    // for a plain publication; a dropped first edition renders none.
    const QString reprint = QStringLiteral("260 0  $a New York ; $a London : $b Penguin, $b Dover, $c 1890 $c 1999.");
    EXPECT_EQ(p.values({pub})(13), QString());
    EXPECT_EQ(p.values({QStringLiteral("260 0  $a New York ; $a London : $b Dover")})(13), QStringLiteral("New York"));
    EXPECT_EQ(p.values({reprint})(13), QStringLiteral("New York: Penguin, 1890"));
    EXPECT_EQ(p.values({QStringLiteral("250    $a 1st ed."), reprint})(13), QString());
    EXPECT_EQ(p.values({pub, QStringLiteral("500    $a Reprint. Originally published: London, Macmillan, 1890.")})(13),
              QStringLiteral("London: Macmillan, 1890"));
    EXPECT_TRUE(p.errors().isEmpty());
}

TEST(CatalogueRecordValues, ReprintStatementHoldsOnlyTheCatalogueData)
{
    // APA renders a reprint's title, page and author; Turabian does not.
    Picker p(&apa::FormatterImplementation::getKwRefMetaData);
    auto edition = p.style.partTemplate<reference::IEditionTemplate>(7);
    ASSERT_TRUE(edition);
    // The reference manager last parsed another reference's statement.
    QString typed = QStringLiteral("Reprinted from Old Title, pp. 12-34, by A. Editor, Ed., 1990, New York: Press");
    edition->ParseReprintOrPaperbackEdition(typed);
    ASSERT_TRUE(edition->toString().contains(QStringLiteral("Old Title")));

    const StringArray v = p.values({QStringLiteral("260 0  $a Boston ; $a London : $b Ginn, $c 1901.")});
    EXPECT_EQ(v(13), QStringLiteral("Boston")) << v(13).toStdString();
    // The template is the shared one: what was set stays on it.
    EXPECT_FALSE(edition->fields().NumberedOrNamedEdition);
    EXPECT_EQ(edition->fields().Place, QStringLiteral("Boston"));
    EXPECT_EQ(edition->fields().title, QString());
    EXPECT_TRUE(p.errors().isEmpty());
}

TEST(CatalogueRecordValues, SeriesAndVolumesReachTheSharedMultiVolumeTemplate)
{
    Picker p;
    auto multiVol = p.style.partTemplate<reference::IMultiVolTemplate>(9);
    ASSERT_TRUE(multiVol);
    struct Case {
        QStringList fields;
        const char* slot16;
        const char* slot17;  // in Turabian's form
        bool isMultiVol;
        QStringList held;  // the template's title, author, Volume, Vols and Number afterwards
    };
    const Case cases[] = {
        {{"490 1  $a Lecture notes in mathematics ; $v 1234"},
         "Series",
         "Lecture notes in mathematics ;, ed. 1234",
         false,
         {"Lecture notes in mathematics ;", "1234", "", "", ""}},
        {{"490 1  $a Studies ; v. 3"},
         "Multi-vol.",
         "vol. 3 of Studies ; v. 3",
         true,
         {"Studies ; v. 3", "", "3", "", ""}},
        {{"490 1  $a Studies ; $v no. 5, vol. 2"},
         "Multi-vol.",
         "vol. 2, bk. 5 of Studies ;",
         true,
         {"Studies ;", "", "2", "", "5"}},
        {{"490 1  $a Studies, $v 3 vols."}, "Multi-vol.", "3 vols.", true, {"Studies", "", "", "3", ""}},
        {{"490 1  $a Studies, $v 3 vols., no. 2"}, "Multi-vol.", "3 vols.", true, {"Studies", "", "", "3", "2"}},
        // Without a series: the extent's count of volumes.
        {{"300    $a 3 v."}, "Multi-vol.", "3 vols.", true, {"", "", "", "3", ""}},
        {{"300    $a 212 p."}, "", "", false, {"", "", "", "", ""}},
        {{"300    $a Kiev"}, "", "", false, {"", "", "", "", ""}},
        {{}, "", "", false, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const StringArray v = p.values(c.fields);
        const std::string name = c.fields.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(v(16), QString::fromUtf8(c.slot16)) << name;
        EXPECT_EQ(v(17), QString::fromUtf8(c.slot17)) << name;
        EXPECT_EQ(multiVol->IsMultiVol(), c.isMultiVol) << name;
        EXPECT_FALSE(multiVol->isCompiler()) << name;
        const QStringList held{multiVol->title(), multiVol->author(), multiVol->Volume(), multiVol->Vols(),
                               multiVol->Number()};
        EXPECT_EQ(held, c.held) << name;
        EXPECT_EQ(multiVol->Year(), QString()) << name;
    }
    EXPECT_TRUE(p.errors().isEmpty());
}

TEST(CatalogueRecordValues, APickedHitGivesTheValuesOfABook)
{
    Picker p;
    StringArray values(0, 29);
    for (qint32 i = 0; i <= 29; ++i)
        values(i) = QStringLiteral("earlier");
    const QString record = stored({QStringLiteral("245 10 $a Rivers / $c John Smith."),
                                   QStringLiteral("260 0  $a New York : $b Penguin Books, $c 1999.")});
    EXPECT_EQ(p.source->getRecordValues(record, values), 0);
    ASSERT_EQ(values.lBound(), 0);
    ASSERT_EQ(values.uBound(), 20);
    for (qint32 i = 0; i <= 20; ++i) {
        const QString expected = i == 18   ? QStringLiteral("New York")
                                 : i == 19 ? QStringLiteral("Penguin Books")
                                 : i == 8  ? QStringLiteral("1999")
                                           : QString();
        EXPECT_EQ(values(i), expected) << i;
    }
    EXPECT_EQ(p.source->record(), record);
    // The templates were asked for afresh: year (the note has no reprint,
    // so none), multi-volume, edition.
    EXPECT_EQ(p.style.callback->asked, QList<qint16>({9, 7}));
    EXPECT_TRUE(p.errors().isEmpty());
}

TEST(CatalogueRecordValues, ZTestSampleRecordsGiveTheirValues)
{
    Picker p;
    struct Sample {
        const char* file;
        QStringList expected;  // slots 8, 13, 16, 17, 18, 19
    };
    const Sample samples[] = {
        {"01-how-to-program.txt", utf8List({"", "", "", "", "Penguin", ""})},
        {"03-anger-camera-workshop.txt", utf8List({"1974", "", "", "", "New York", "Society of Nuclear Medicine"})},
        {"04-computer-bible.txt", utf8List({"1973-1980", "", "", "", "Wooster, Ohio", "Biblical Research Associates"})},
        {"05-puget-sound.txt",
         utf8List({"1974", "", "Series", "Occasional paper - Center for Pacific Northwest Studies ; no. 3",
                   "Bellingham, Wash.", "Center for Pacific Northwest Studies"})},
        {"06-reconstruction-tomography.txt", utf8List({"1977", "", "", "", "Baltimore", "University Park Press"})},
        {"07-image-pattern-workshop.txt", utf8List({"1977", "", "Series", "NBS special publication ; 500-8",
                                                    "Washington", "the Supt. of Docs., U.S. Govt. Print. Off."})},
        {"13-four-psalms.txt",
         utf8List({"1980", "Shepherd illustrated classic ed. ", "", "", "New Canaan, Conn.", "Keats Pub."})},
        {"16-late-shift.txt", utf8List({"1993", "", "", "", "New York", "Hyperion"})},
    };
    for (const Sample& s : samples) {
        QFile f(QStringLiteral(QUILLO_SEARCH_TEST_DATA "/ztest/") + QLatin1String(s.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s.file;
        StringArray v;
        EXPECT_EQ(p.source->getRecordValues(QString::fromUtf8(f.readAll()) + kLocationMark + QStringLiteral("L"), v),
                  0);
        QStringList got;
        for (int slot : kFilledSlots)
            got << v(slot);
        EXPECT_EQ(got, s.expected) << s.file;
    }
    EXPECT_TRUE(p.errors().isEmpty());
}

TEST(CatalogueRecordValues, HostileRecordsGiveEmptySlotsWithoutErrors)
{
    Picker p;
    const QStringList empty{"", "", "", "", "", ""};
    EXPECT_EQ(p.filled({QStringLiteral("245 10 $a Rivers")}), empty);
    EXPECT_EQ(p.filled({QStringLiteral("260    $c 1999.")}), utf8List({"1999", "", "", "", "", ""}));

    QStringList places;
    for (int i = 0; i < 1000; ++i)
        places << QStringLiteral("$a Place%1 ;").arg(i);
    const QStringList manyPlaces = p.filled({QStringLiteral("260 0  ") + places.join(QLatin1Char(' '))});
    EXPECT_EQ(manyPlaces.at(4), QStringLiteral("Place999"));  // slot 18
    EXPECT_EQ(manyPlaces.at(1), QStringLiteral("Place0"));    // the reprint statement names the first

    QStringList numbering;
    for (int i = 0; i < 40; ++i)
        numbering << QStringLiteral("$v no. %1,").arg(i);
    p.filled({QStringLiteral("490 1  $a Studies ") + numbering.join(QLatin1Char(' '))});
    auto multiVol = p.style.partTemplate<reference::IMultiVolTemplate>(9);
    EXPECT_EQ(multiVol->Number(), QStringLiteral("0"));
    EXPECT_TRUE(multiVol->author().contains(QStringLiteral("no. 39")));

    // A note of 100,000 characters is read whole.
    const QString longNote = QStringLiteral("Reprint. ") + QString(100000, QLatin1Char('x')) + QStringLiteral(", 1890");
    EXPECT_EQ(p.publication({QStringLiteral("500    $a ") + longNote}).mid(3),
              QStringList({QString(), QString(100000, QLatin1Char('x')), QStringLiteral("1890")}));
    // Only punctuation after "Reprint": the trailing loop empties it and stops.
    EXPECT_EQ(p.publication({QStringLiteral("500    $a Reprint ") + QString(5000, QLatin1Char('.'))}), empty);
    EXPECT_TRUE(p.errors().isEmpty());
}

TEST(CatalogueRecordValues, WithoutTheStyleTemplatesTheErrorReachesTheLayer)
{
    struct Setup {
        const char* name;
        bool templatesOfOtherKind;  // the callback answers every code with the author template
    };
    for (const Setup& setup : {Setup{"no template", false}, Setup{"a template of another kind", true}}) {
        test::FakeErrorReport::Installation fake;
        std::shared_ptr<searchtest::RecordingEditorCallback> callback =
            setup.templatesOfOtherKind ? std::make_shared<searchtest::RecordingEditorCallback>()
                                       : std::make_shared<searchtest::StyleTemplatesCallback>();
        callback->authorTemplate = searchtest::realAuthorTemplate();
        auto source = std::make_shared<KwLibraryInterface>();
        source->Initialize(callback, std::make_shared<searchtest::RecordingLibraryBox>());
        StringArray values;
        source->getRecordValues(stored({QStringLiteral("260 0  $a New York : $b Penguin Books, $c 1999.")}), values);
        ASSERT_FALSE(fake->questions.isEmpty()) << setup.name;
        for (const auto& q : fake->questions)
            EXPECT_EQ(q.number, 91) << setup.name;
        // What the fields give without a template is kept.
        EXPECT_EQ(values(18), QStringLiteral("New York")) << setup.name;
    }
}
