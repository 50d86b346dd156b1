#pragma once
// What the Turabian book tests share: a test controller whose book settings
// hold the template library's real templates, configured as the style's
// entry class does for kind 0 (ReferenceBuilder); a fake book record whose
// part templates are those settings' own; and renderings with the italic
// phrases marked by asterisks ("Jane Doe, *A History* (New York: ...).").
#include "references/FormattedString.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "styles/turabian/Book.h"
#include "styles/turabian/Main2.h"
#include "styles/turabian/References.h"
#include "tests/support/BookRendering.h"
#include "tests/support/FakeBookRecord.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

namespace quillo::test {

class BookFixture : public ::testing::Test {
protected:
    BookFixture()
    {
        // As the reference model gets it: the style's entry class makes the
        // book, which configures the settings, and the style adds its own.
        book = std::dynamic_pointer_cast<turabian::Book>(turabian::Main2().ReferenceBuilder(0, settings()));
        fakeRecord->templates = [s = settings()](qint16 key) { return s->OutputTemplates(key); };
        fakeRecord->authorNote = QStringLiteral("Jane Doe");
        fakeRecord->authorBibliography = QStringLiteral("Doe, Jane");
        fakeRecord->authorShort = QStringLiteral("Doe");
        fakeRecord->titleNote = QStringLiteral("A History");
        fakeRecord->titleBibliography = QStringLiteral("A History");
        book->setDataSource(fakeRecord);
    }

    // No failure reached the error layer unless the test cleared it.
    void TearDown() override
    {
        for (const auto& q : errors->questions)
            ADD_FAILURE() << "error " << q.number << " in " << q.procedure.toStdString();
    }

    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }

    QString render(const reference::IReferenceRecord& record, bool isFootnote, bool shortenedVersion = false)
    {
        return renderBook(settings(), *book, record, isFootnote, shortenedVersion);
    }
    QString note() { return render(*fakeRecord, true); }
    QString bibliography() { return render(*fakeRecord, false); }

    // The items ToFormattedStringImpl fills for the fake record (formatted
    // ones marked as above).
    QStringList items(bool isFootnote, bool shortenedVersion = false)
    {
        const int count = shortenedVersion ? 3 : 10;
        QStringList plain(count);
        QList<reference::IFormattedStringPtr> formatted;
        for (int i = 0; i < count; ++i) {
            auto s = std::make_shared<reference::FormattedString>();
            s->Reset();
            formatted << s;
        }
        EXPECT_FALSE(book->ToFormattedStringImpl(isFootnote, plain, formatted, shortenedVersion));
        for (int i = 0; i < count; ++i) {
            if (!formatted[i]->isEmpty())
                plain[i] = markedPhrases(static_cast<const reference::FormattedString&>(*formatted[i]));
        }
        return plain;
    }

    InstalledController installed{kBook};
    FakeErrorReport::Installation errors;
    std::shared_ptr<turabian::Book> book;
    std::shared_ptr<FakeBookRecord> fakeRecord = std::make_shared<FakeBookRecord>();
};

}  // namespace quillo::test
