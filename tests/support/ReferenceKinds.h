#pragma once
// The entry-frame keys of the five reference kinds in slot order (slot i of
// a record of the kind holds the field named by key i), and the key-to-slot
// map a kind's reference model hands to its record, settings and templates.
//
//     auto keys = test::keyToInternalIndex(test::kBook);
//     keys->Item(QStringLiteral("Publisher"));       // 19
#include "platform/automation/Dictionary.h"
#include "references/interfaces/ReferenceKind.h"

#include <QStringList>

#include <memory>

namespace quillo::test {

// The kinds under short names for tests, numbered as the system numbers them
// (references/interfaces/ReferenceKind.h), usable as plain numbers.
enum ReferenceKind {
    kBook = reference::kindNumber(reference::ReferenceKind::Book),
    kPeriodical = reference::kindNumber(reference::ReferenceKind::Periodical),
    kReferenceWork = reference::kindNumber(reference::ReferenceKind::ReferenceWork),
    kWebPage = reference::kindNumber(reference::ReferenceKind::WebPage),
    kEmail = reference::kindNumber(reference::ReferenceKind::Email),
};

inline const QStringList& entryFrameKeys(ReferenceKind kind)
{
    static const QStringList keys[reference::kReferenceKindCount] = {
        {"Title",
         "Author",
         "v4_keywords",
         "v4_location_hidden",
         "Notes",
         "Online",
         "AccessDate",
         "IncludeInFootnotesBook",
         "Year",
         "v4_votes_hidden",
         "Page",
         "CompilerOrEditor",
         "CompilerOrEditorComboBox",
         "Edition",
         "SubWork",
         "SubWorkComboBox",
         "MultiPartComboBox",
         "MultiPartWork",
         "Place",
         "Publisher",
         "Translator",
         "PageRange"},
        {"PeriodicalArticleTitle",
         "PeriodicalAuthor",
         "v4_keywords",
         "v4_location_hidden",
         "PeriodicalNotes",
         "PeriodicalOnline",
         "PeriodicalAccessDate",
         "IncludeInFootnotesPeriodical",
         "PeriodicalDate",
         "v4_votes_hidden",
         "PeriodicalPage",
         "PeriodicalPageRange",
         "PeriodicalTitle",
         "PeriodicalSupplementalCheckBox",
         "PeriodicalJournalOption",
         "PeriodicalMagazineOption",
         "PeriodicalNewspaperOption",
         "PeriodicalNumber",
         "PeriodicalSeries",
         "PeriodicalVolume"},
        {"ReferenceArticleTitle", "ReferenceAuthor", "v4_keywords", "v4_location_hidden", "ReferenceNotes",
         "ReferenceOnline", "ReferenceAccessDate", "IncludeInFootnotesReference", "ReferencePublishDate",
         "v4_votes_hidden", "ReferencePageParticularTextBox", "ReferencePageParticularOption",
         "ReferencePageEntireArticleOption", "ReferenceWebsiteOwner", "ReferenceEditionEdTextBox",
         "ReferenceEditionYearTextBox", "ReferenceEditionEdOption", "ReferenceEditionYearOption", "ReferenceWork"},
        {"WebTitle", "WebAuthor", "v4_keywords", "v4_location_hidden", "WebNotes", "WebOnline", "WebAccessDate",
         "IncludeInFootnotesWeb", "WebArticleDate", "v4_votes_hidden", "WebVersion", "WebOwner", "WebTitleOption",
         "WebDescriptivePhraseOption", "WebPageDiscontinued"},
        {"EmailRecipient", "EmailAuthor", "v4_keywords", "v4_location_hidden", "EmailNotes", "EmailListOnline",
         "EmailAccessDate", "IncludeInFootnotesEmail", "EmailDate", "v4_votes_hidden", "EmailSubject",
         "EmailMessageNumber", "EmailListOnlineProtocol", "EmailPersonalCommunicationOption", "EmailListArchived",
         "EmailRecipientOption"},
    };
    return keys[kind];
}

// A new map from each key of the kind to its slot (a 16-bit number).
inline std::shared_ptr<Dictionary> keyToInternalIndex(ReferenceKind kind)
{
    auto map = std::make_shared<Dictionary>();
    const QStringList& keys = entryFrameKeys(kind);
    for (qsizetype i = 0; i < keys.size(); ++i)
        map->Add(keys[i], qint16(i));
    return map;
}

}  // namespace quillo::test
