#pragma once
// The five reference kinds as their entry frames hand them to the reference
// model: the stored field list of each kind (record slot and field key, in
// the order the store joins them into a payload), and the twelve frame
// settings, display index and key index the model is set up with. The
// store, container, frame and model tests all check against this one table.
//
//     Array<qint16> list = test::storedSlotList(test::kBook);     // 2, 0, 1, 7, 20, ...
//     QStringList settings = test::frameSettings(test::kEmail);     // "Email", "15,True,...", ...
#include "platform/automation/Variant.h"
#include "tests/support/ReferenceKinds.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace quillo::test {

struct StoredField {
    qint16 slot;
    const char* key;
};

// Every slot of the kind once; the location (3) and votes (9) after the
// fields, then the slots a kind gained later (the book's page range, 21).
inline const QList<StoredField>& storedFields(ReferenceKind kind)
{
    static const QList<StoredField> lists[5] = {
        {{2, "v4_keywords"},
         {0, "Title"},
         {1, "Author"},
         {7, "IncludeInFootnotesBook"},
         {20, "Translator"},
         {13, "Edition"},
         {10, "Page"},
         {17, "MultiPartWork"},
         {18, "Place"},
         {8, "Year"},
         {19, "Publisher"},
         {12, "CompilerOrEditorComboBox"},
         {11, "CompilerOrEditor"},
         {16, "MultiPartComboBox"},
         {5, "Online"},
         {4, "Notes"},
         {6, "AccessDate"},
         {14, "SubWork"},
         {15, "SubWorkComboBox"},
         {3, "v4_location_hidden"},
         {9, "v4_votes_hidden"},
         {21, "PageRange"}},
        {{2, "v4_keywords"},
         {19, "PeriodicalVolume"},
         {1, "PeriodicalAuthor"},
         {7, "IncludeInFootnotesPeriodical"},
         {14, "PeriodicalJournalOption"},
         {17, "PeriodicalNumber"},
         {12, "PeriodicalTitle"},
         {0, "PeriodicalArticleTitle"},
         {10, "PeriodicalPage"},
         {15, "PeriodicalMagazineOption"},
         {16, "PeriodicalNewspaperOption"},
         {11, "PeriodicalPageRange"},
         {18, "PeriodicalSeries"},
         {13, "PeriodicalSupplementalCheckBox"},
         {8, "PeriodicalDate"},
         {4, "PeriodicalNotes"},
         {5, "PeriodicalOnline"},
         {6, "PeriodicalAccessDate"},
         {3, "v4_location_hidden"},
         {9, "v4_votes_hidden"}},
        {{2, "v4_keywords"},
         {1, "ReferenceAuthor"},
         {7, "IncludeInFootnotesReference"},
         {18, "ReferenceWork"},
         {0, "ReferenceArticleTitle"},
         {12, "ReferencePageEntireArticleOption"},
         {11, "ReferencePageParticularOption"},
         {10, "ReferencePageParticularTextBox"},
         {16, "ReferenceEditionEdOption"},
         {17, "ReferenceEditionYearOption"},
         {15, "ReferenceEditionYearTextBox"},
         {14, "ReferenceEditionEdTextBox"},
         {5, "ReferenceOnline"},
         {6, "ReferenceAccessDate"},
         {4, "ReferenceNotes"},
         {13, "ReferenceWebsiteOwner"},
         {8, "ReferencePublishDate"},
         {3, "v4_location_hidden"},
         {9, "v4_votes_hidden"}},
        {{2, "v4_keywords"},
         {7, "IncludeInFootnotesWeb"},
         {4, "WebNotes"},
         {6, "WebAccessDate"},
         {5, "WebOnline"},
         {1, "WebAuthor"},
         {11, "WebOwner"},
         {14, "WebPageDiscontinued"},
         {13, "WebDescriptivePhraseOption"},
         {12, "WebTitleOption"},
         {0, "WebTitle"},
         {8, "WebArticleDate"},
         {10, "WebVersion"},
         {3, "v4_location_hidden"},
         {9, "v4_votes_hidden"}},
        {{2, "v4_keywords"},
         {7, "IncludeInFootnotesEmail"},
         {4, "EmailNotes"},
         {8, "EmailDate"},
         {10, "EmailSubject"},
         {1, "EmailAuthor"},
         {12, "EmailListOnlineProtocol"},
         {14, "EmailListArchived"},
         {13, "EmailPersonalCommunicationOption"},
         {15, "EmailRecipientOption"},
         {11, "EmailMessageNumber"},
         {6, "EmailAccessDate"},
         {5, "EmailListOnline"},
         {0, "EmailRecipient"},
         {3, "v4_location_hidden"},
         {9, "v4_votes_hidden"}},
    };
    return lists[kind];
}

// The slot list (controlIndicies) a kind's store is bound with.
inline Array<qint16> storedSlotList(ReferenceKind kind)
{
    QList<qint16> slotNumbers;
    for (const StoredField& f : storedFields(kind))
        slotNumbers << f.slot;
    return Array<qint16>::fromList(slotNumbers);
}

// The twelve settings the kind's entry frame hands the reference model:
// name, initialisation text of the kind's record, title column, compare
// titles, compare authors, distinguishing slot, title in italics, date
// formats, seasons, multi-part works, stored in the shared database.
inline QStringList frameSettings(ReferenceKind kind)
{
    static const QStringList settings[5] = {
        {"Book", "15,Chapter title,16,Multi-vol.,12,Editor,7,False", "-1", "True", "True", "-2", "True", "yyyy", "",
         "False", "True", "True"},
        {"Periodical", "14,True,15,False,16,False,13,False,7,False", "-1", "True", "True", "-2", "False",
         "yyyy, mmmm d", "yyyy, mmmm", "True", "False", "True"},
        {"Reference", "16,True,17,False,12,True,11,False,7,False", "2", "True", "True", "18", "False", "yyyy, mmmm d",
         "", "False", "False", "True"},
        {"Website", "12,True,13,False,14,False,7,False", "-1", "True", "False", "0", "False", "yyyy, mmmm d", "",
         "False", "False", "True"},
        {"Email", "15,True,14,True,13,False,12,http://,7,False", "-1", "False", "False", "-1", "False", "yyyy, mmmm d",
         "", "False", "False", "False"},
    };
    return settings[kind];
}

// The four slots the form's reference list shows, and the key slot.
inline QList<qint16> referenceFormDisplayIndex(ReferenceKind kind)
{
    switch (kind) {
    case kReferenceWork:
        return {0, 1, 18, 3};
    case kWebPage:
        return {0, 1, 5, 3};
    default:
        return {0, 1, 8, 3};
    }
}

inline qint16 keyIndex(ReferenceKind kind)
{
    static const qint16 keys[5] = {0, 0, 0, 5, 1};
    return keys[kind];
}

}  // namespace quillo::test
