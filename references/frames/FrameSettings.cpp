#include "references/frames/FrameSettings.h"

#include "platform/automation/Error.h"

namespace quillo::frames {

namespace {

const QString kEmpty;

// Elements 2, 3 and 9 of every key list are the container's.
const KindSettings kKinds[reference::kReferenceKindCount] = {
    {21,
     {"Title",
      "Author",
      kEmpty,
      kEmpty,
      "Notes",
      "Online",
      "AccessDate",
      "IncludeInFootnotesBook",
      "Year",
      kEmpty,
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
     {"Book", kEmpty, "-1", "True", "True", "-2", "True", "yyyy", kEmpty, "False", "True", "True"},
     {{15, "Chapter title"}, {16, "Multi-vol."}, {12, "Editor"}, {7, "False"}},
     {0, 1, 8, 3},
     0,
     {"Title", "Author", "Date", "Location"}},
    {19,
     {"PeriodicalArticleTitle",
      "PeriodicalAuthor",
      kEmpty,
      kEmpty,
      "PeriodicalNotes",
      "PeriodicalOnline",
      "PeriodicalAccessDate",
      "IncludeInFootnotesPeriodical",
      "PeriodicalDate",
      kEmpty,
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
     {"Periodical", kEmpty, "-1", "True", "True", "-2", "False", "yyyy, mmmm d", "yyyy, mmmm", "True", "False", "True"},
     {{14, "True"}, {15, "False"}, {16, "False"}, {13, "False"}, {7, "False"}},
     {0, 1, 8, 3},
     0,
     {"Article Title", "Author", "Date", "Location"}},
    {18,
     {"ReferenceArticleTitle", "ReferenceAuthor", kEmpty, kEmpty, "ReferenceNotes", "ReferenceOnline",
      "ReferenceAccessDate", "IncludeInFootnotesReference", "ReferencePublishDate", kEmpty,
      "ReferencePageParticularTextBox", "ReferencePageParticularOption", "ReferencePageEntireArticleOption",
      "ReferenceWebsiteOwner", "ReferenceEditionEdTextBox", "ReferenceEditionYearTextBox", "ReferenceEditionEdOption",
      "ReferenceEditionYearOption", "ReferenceWork"},
     // Element 5 names the field whose text an earlier reference must hold;
     // the container turns the key into its slot.
     {"Reference", kEmpty, "2", "True", "True", "ReferenceWork", "False", "yyyy, mmmm d", kEmpty, "False", "False",
      "True"},
     {{16, "True"}, {17, "False"}, {12, "True"}, {11, "False"}, {7, "False"}},
     {0, 1, 18, 3},
     0,
     {"Article Title", "Author", "Reference", "Location"}},
    {14,
     {"WebTitle", "WebAuthor", kEmpty, kEmpty, "WebNotes", "WebOnline", "WebAccessDate", "IncludeInFootnotesWeb",
      "WebArticleDate", kEmpty, "WebVersion", "WebOwner", "WebTitleOption", "WebDescriptivePhraseOption",
      "WebPageDiscontinued"},
     {"Website", kEmpty, "-1", "True", "False", "WebTitle", "False", "yyyy, mmmm d", kEmpty, "False", "False", "True"},
     {{12, "True"}, {13, "False"}, {14, "False"}, {7, "False"}},
     {0, 1, 5, 3},
     5,
     {"Title", "Author", "Website", "Location"}},
    {15,
     {"EmailRecipient", "EmailAuthor", kEmpty, kEmpty, "EmailNotes", "EmailListOnline", "EmailAccessDate",
      "IncludeInFootnotesEmail", "EmailDate", kEmpty, "EmailSubject", "EmailMessageNumber", "EmailListOnlineProtocol",
      "EmailPersonalCommunicationOption", "EmailListArchived", "EmailRecipientOption"},
     // E-mail entries stay out of the local reference database (element 11).
     {"Email", kEmpty, "-1", "False", "False", "-1", "False", "yyyy, mmmm d", kEmpty, "False", "False", "False"},
     {{15, "True"}, {14, "True"}, {13, "False"}, {12, "http://"}, {7, "False"}},
     {0, 1, 8, 3},
     1,
     {"To", "From", "Date", "Location"}},
};

}  // namespace

const KindSettings& kindSettings(int kind)
{
    if (!reference::isReferenceKind(kind))
        throw Error(9, QStringLiteral("Subscript out of range"), QStringLiteral("QuilloReferenceFrame"));
    return kKinds[kind];
}

QString newEntryTemplate(int kind)
{
    QStringList parts;
    for (const auto& [slot, value] : kindSettings(kind).newEntryPairs)
        parts << QString::number(slot) << value;
    return parts.join(QLatin1Char(','));
}

bool isKeyAppendedAfterVersion41(const QString& key) { return key == QLatin1String("PageRange"); }

void fillSynchronizableKeys(int kind, QStringList& words) { words = kindSettings(kind).keys; }

void fillSettings(int kind, QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex)
{
    const KindSettings& k = kindSettings(kind);
    settings = k.settings;
    settings[1] = newEntryTemplate(kind);
    ReferenceFormDisplayIndex = k.displayIndex;
    keyIndex = k.keyIndex;
}

void fillColumnNames(int kind, QStringList& columnNames) { columnNames = kindSettings(kind).columnNames; }

}  // namespace quillo::frames
