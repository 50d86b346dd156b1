// Notes and bibliography entries whose names have several words, pasted
// through the model with the real Turabian library and the controller's
// default templates: every part of every name is stored, and the note and
// the bibliography entry rendered from the stored entry give each name in
// its order (the surname first only for the bibliography's first name).
#include "references/FormattedString.h"
#include "tests/references/model/TurabianModelSupport.h"

using namespace quillo;
using namespace quillo::reference;

namespace {

struct PastedReference {
    const char* text;
    const char* italicTitle;  // the title as an HTML paste marks it; "" for plain text
    const char* author;       // as stored
    const char* title;
    const char* place;
    const char* publisher;
    const char* year;
    const char* page;
    const char* note;  // rendered from the stored entry
    const char* bibliography;
};

const PastedReference kPasted[] = {
    {"García Márquez, Gabriel. One Hundred Years of Solitude. New York: Harper & Row, 1970.", "",
     "García Márquez, Gabriel", "One Hundred Years of Solitude", "New York", "Harper & Row", "1970", "",
     "Gabriel García Márquez, One Hundred Years of Solitude (New York: Harper & Row, 1970).",
     "García Márquez, Gabriel. One Hundred Years of Solitude. New York: Harper & Row, 1970."},
    {"Vargas Llosa, Mario. The Time of the Hero. New York: Grove Press, 1966.", "The Time of the Hero",
     "Vargas Llosa, Mario", "The Time of the Hero", "New York", "Grove Press", "1966", "",
     "Mario Vargas Llosa, The Time of the Hero (New York: Grove Press, 1966).",
     "Vargas Llosa, Mario. The Time of the Hero. New York: Grove Press, 1966."},
    {"Vázques de Parga, Luis, José María Lacarra, and Juan Uría Ríu. Las peregrinaciones a Santiago de "
     "Compostela. Madrid: CSIC, 1948.",
     "", "Vázques de Parga, Luis, Lacarra, José María, and Ríu, Juan Uría",
     "Las peregrinaciones a Santiago de Compostela", "Madrid", "CSIC", "1948", "",
     "Luis Vázques de Parga, José María Lacarra, and Juan Uría Ríu, Las peregrinaciones a Santiago de "
     "Compostela (Madrid: CSIC, 1948).",
     "Vázques de Parga, Luis, José María Lacarra, and Juan Uría Ríu. Las peregrinaciones a Santiago de "
     "Compostela. Madrid: CSIC, 1948."},
    {"Levin, Harry, and W. Jackson Bate. The Achievement of Samuel Johnson. Boston: Harbor Press, 1960.", "",
     "Levin, Harry, and Bate, W. Jackson", "The Achievement of Samuel Johnson", "Boston", "Harbor Press", "1960", "",
     "Harry Levin and W. Jackson Bate, The Achievement of Samuel Johnson (Boston: Harbor Press, 1960).",
     "Levin, Harry, and W. Jackson Bate. The Achievement of Samuel Johnson. Boston: Harbor Press, 1960."},
    {"Cotton, Frank Albert, Geoffrey Wilkinson, Carlos A. Murillio, and Manfred Bochmann. Advanced Inorganic "
     "Chemistry. 6th ed. New York: Wiley, 1999.",
     "", "Cotton, Frank Albert, Wilkinson, Geoffrey, Murillio, Carlos A., and Bochmann, Manfred",
     "Advanced Inorganic Chemistry", "New York", "Wiley", "1999", "",
     "Frank Albert Cotton et al., Advanced Inorganic Chemistry, 6th ed. (New York: Wiley, 1999).",
     "Cotton, Frank Albert, Geoffrey Wilkinson, Carlos A. Murillio, and Manfred Bochmann. Advanced Inorganic "
     "Chemistry. 6th ed. New York: Wiley, 1999."},
    {"John Stuart Mill, On Liberty (London: Parker, 1859), 45.", "", "Mill, John Stuart", "On Liberty", "London",
     "Parker", "1859", "45", "John Stuart Mill, On Liberty (London: Parker, 1859), 45.",
     "Mill, John Stuart. On Liberty. London: Parker, 1859."},
    {"Tom Kale, Wei Li, and Anna Berg, Rivers of Asia (Boston: Harbor Press, 1999), 12.", "",
     "Kale, Tom, Li, Wei, and Berg, Anna", "Rivers of Asia", "Boston", "Harbor Press", "1999", "12",
     "Tom Kale, Wei Li, and Anna Berg, Rivers of Asia (Boston: Harbor Press, 1999), 12.",
     "Kale, Tom, Wei Li, and Anna Berg. Rivers of Asia. Boston: Harbor Press, 1999."},
    {"Gabriel García Márquez, One Hundred Years of Solitude (New York: Harper & Row, 1970), 45.",
     "One Hundred Years of Solitude", "Márquez, Gabriel García", "One Hundred Years of Solitude", "New York",
     "Harper & Row", "1970", "45",
     "Gabriel García Márquez, One Hundred Years of Solitude (New York: Harper & Row, 1970), 45.",
     "Márquez, Gabriel García. One Hundred Years of Solitude. New York: Harper & Row, 1970."},
    {"Martin Luther King Jr., Why We Can't Wait (New York: Harper & Row, 1964), 12.", "", "King, Martin Luther, Jr.",
     "Why We Can't Wait", "New York", "Harper & Row", "1964", "12",
     "Martin Luther King Jr., Why We Can't Wait (New York: Harper & Row, 1964), 12.",
     "King, Martin Luther, Jr. Why We Can't Wait. New York: Harper & Row, 1964."},
};

}  // namespace

class PastedNames : public test::TurabianModelFixture {};

TEST_F(PastedNames, EveryNamePartIsStoredAndRenderedInItsPlace)
{
    for (const PastedReference& r : kPasted) {
        auto model = currentModelOf(test::kBook);
        QString text = QString::fromUtf8(r.text);
        QString title = QString::fromUtf8(r.italicTitle);
        QString subTitle;
        model->SynchronizeToText(QString(), text, title, subTitle, true);

        const ModelWrapperPtr entry = model->currentItem();
        EXPECT_EQ(entry->author(), QString::fromUtf8(r.author)) << r.text;
        EXPECT_EQ(entry->title(), QString::fromUtf8(r.title)) << r.text;
        EXPECT_EQ(entry->Place(), QString::fromUtf8(r.place)) << r.text;
        EXPECT_EQ(entry->Publisher(), QString::fromUtf8(r.publisher)) << r.text;
        EXPECT_EQ(entry->PublishDate(), QString::fromUtf8(r.year)) << r.text;
        EXPECT_EQ(entry->Page(), QString::fromUtf8(r.page)) << r.text;

        IFormattedStringPtr note = std::make_shared<FormattedString>();
        model->ToFormattedString(note, true, QString());
        EXPECT_EQ(note->toString(), QString::fromUtf8(r.note)) << r.text;
        IFormattedStringPtr bibliography = std::make_shared<FormattedString>();
        model->ToFormattedString(bibliography, false, QString());
        EXPECT_EQ(bibliography->toString(), QString::fromUtf8(r.bibliography)) << r.text;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

// The author field as the record stores it: a person's name with its comma
// puts the surname first in the bibliography; a name without a comma, a
// person's given as it stands or a body's, is written whole in both forms.
TEST_F(PastedNames, AStoredAuthorIsInvertedAtItsCommaAndOtherwiseWrittenWhole)
{
    struct Typed {
        const char* author;
        const char* note;
        const char* bibliography;
    };
    const Typed rows[] = {
        {"Gabriel García Márquez", "Gabriel García Márquez, Maps (Boston: Harbor Press, 1999).",
         "Gabriel García Márquez. Maps. Boston: Harbor Press, 1999."},
        {"García Márquez, Gabriel", "Gabriel García Márquez, Maps (Boston: Harbor Press, 1999).",
         "García Márquez, Gabriel. Maps. Boston: Harbor Press, 1999."},
        {"World Health Organization", "World Health Organization, Maps (Boston: Harbor Press, 1999).",
         "World Health Organization. Maps. Boston: Harbor Press, 1999."},
    };
    for (const Typed& r : rows) {
        auto model = currentModelOf(test::kBook);
        const ModelWrapperPtr entry = model->currentItem();
        entry->setAuthor(QString::fromUtf8(r.author));
        entry->setTitle(QStringLiteral("Maps"));
        entry->setPlace(QStringLiteral("Boston"));
        entry->setPublisher(QStringLiteral("Harbor Press"));
        entry->setPublishDate(QStringLiteral("1999"));
        EXPECT_EQ(entry->author(), QString::fromUtf8(r.author)) << r.author;

        IFormattedStringPtr note = std::make_shared<FormattedString>();
        model->ToFormattedString(note, true, QString());
        EXPECT_EQ(note->toString(), QString::fromUtf8(r.note)) << r.author;
        IFormattedStringPtr bibliography = std::make_shared<FormattedString>();
        model->ToFormattedString(bibliography, false, QString());
        EXPECT_EQ(bibliography->toString(), QString::fromUtf8(r.bibliography)) << r.author;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}
