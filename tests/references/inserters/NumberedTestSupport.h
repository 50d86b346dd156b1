#pragma once
// What the numbered-reference tests share: the inserter fixture with a
// numbered style, the real numbered inserter in its slot, a template that
// carries out "InsertCrossReferenceImpl" and answers "Style" as the paper
// library does (the superscript character style "Numbered Reference
// CrossReference"), and papers whose bibliography is a "%1." list in
// "Bibliographic Reference" under the heading "REFERENCES".
//
//     class MyTest : public test::NumberedFixture {};
//     TEST_F(MyTest, X) {
//         auto doc = numberedPaper({"Body one.", "Body two."}, {kNumberedSmith, kNumberedJones});
//         citeEntry(doc, endOfParagraph(doc, 1), 2);   // "Body one.1" ... once fields update
//         EXPECT_EQ(citationNumbers(doc), (QStringList{"2"}));
//     }
#include "platform/automation/Variant.h"
#include "platform/host/TemplateModule.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Selection.h"
#include "references/inserters/InserterNumberedReference.h"
#include "tests/references/inserters/InserterTestSupport.h"
#include "tests/support/ModuleState.h"
#include "tests/support/TempDir.h"

namespace quillo::test {

inline const QString kNumberedCitationStyle = QStringLiteral("Numbered Reference CrossReference");
// Journal entries as a numbered style renders them.
inline const QString kNumberedSmith = QStringLiteral("Smith J. Heart rates. J Med. 2005;12(3):345-350.");
inline const QString kNumberedJones = QStringLiteral("Jones A. Lung capacity. Chest. 2001;4(1):10-12.");
inline const QString kNumberedBrown = QStringLiteral("Brown K. Kidney stones. Urol J. 1999;7(2):88-90.");

// The template and the paper library as a numbered style meets them:
// "Style" answers the document's style (the citation style added, in
// superscript, when missing); "InsertCrossReferenceImpl" is the host
// template's own; every command is recorded.
class NumberedSignaller : public Object, public properties::ITemplateSignaller {
public:
    explicit NumberedSignaller(host::HostApplication& word) : word_(word) {}
    ObjectPtr ExecuteKwPCommand(const QString& command, const std::optional<QVariant>& param) override
    {
        commands << command + QLatin1Char('=') + (param ? param->toString() : QString());
        if (command == QLatin1String("InsertCrossReferenceImpl")) {
            word_.templateModule().ExecuteKwPCommand(command, Variant::fromQVariant(*param));
            return nullptr;
        }
        if (command == QLatin1String("Style") && param)
            return styleOf(word_.ActiveDocument(), param->toString());
        return nullptr;
    }
    static word::StylePtr styleOf(const word::DocumentPtr& doc, const QString& name)
    {
        word::StylesPtr styles = doc->Styles();
        for (int i = 1; i <= styles->Count(); ++i)
            if (styles->Item(i)->NameLocal() == name)
                return styles->Item(i);
        if (name != kNumberedCitationStyle)
            return styles->Add(name);
        word::StylePtr style = styles->Add(name, word::wdStyleTypeCharacter);
        style->Font()->setSuperscript(-1);
        return style;
    }
    QStringList commands;

private:
    host::HostApplication& word_;
};

class NumberedFixture : public InserterFixture {
protected:
    void SetUp() override
    {
        InserterFixture::SetUp();
        useStyle(QStringLiteral("numbered reference"));
        numberedSignaller = std::make_shared<NumberedSignaller>(*word);
        store->Quit();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, numberedSignaller);
        CommonPropertyFunctions::setProperties(reference::context(), store);
        // The library's own class.
        inserters.implementors[4] = nullptr;
    }

    // The numbered inserter of the frame's slot 4.
    reference::InserterNumberedReference& inserter()
    {
        auto made = std::dynamic_pointer_cast<reference::InserterNumberedReference>(RI::implementor(4));
        EXPECT_TRUE(made);
        return *made;
    }

    // Body paragraphs, the heading "REFERENCES" (Heading 1, bookmark
    // "References" on its text), the entries as a "%1." list in
    // "Bibliographic Reference", and an empty closing paragraph with
    // "ReferencesEnd" at its end.
    word::DocumentPtr numberedPaper(const QStringList& body, const QStringList& entries)
    {
        QStringList paragraphs = body;
        paragraphs << QStringLiteral("REFERENCES");
        paragraphs += entries;
        paragraphs << QString();
        word::DocumentPtr doc = document(paragraphs);
        headingIndex = int(body.size()) + 1;
        heading1(doc, headingIndex);
        word::RangePtr heading = paragraph(doc, headingIndex);
        doc->Bookmarks()->Add(QStringLiteral("References"), doc->Range(heading->Start(), heading->End() - 1));
        linkEntryStyleToList(doc);
        for (int i = 1; i <= int(entries.size()); ++i)
            paragraph(doc, headingIndex + i)->setStyle(kEntryStyleName);
        const int end = doc->Content()->End();
        doc->Bookmarks()->Add(QStringLiteral("ReferencesEnd"), doc->Range(end, end));
        return doc;
    }
    // "Bibliographic Reference" numbers its paragraphs "1.", "2.", ... with a blank behind.
    void linkEntryStyleToList(const word::DocumentPtr& doc)
    {
        word::ListTemplatePtr numbers = word->ListGalleries()->Item(word::wdNumberGallery)->ListTemplates()->Item(1);
        word::ListLevelPtr level = numbers->ListLevels()->Item(1);
        level->setNumberFormat(QStringLiteral("%1."));
        level->setTrailingCharacter(word::wdTrailingSpace);
        level->setNumberStyle(word::wdListNumberStyleArabic);
        level->setStartAt(1);
        level->setLinkedStyle(kEntryStyleName);
        NumberedSignaller::styleOf(doc, kEntryStyleName)->LinkToListTemplate(numbers, 1);
    }

    // Entry k's paragraph range.
    word::RangePtr entry(const word::DocumentPtr& doc, int k) { return paragraph(doc, headingIndex + k); }
    // The entries' texts, without their marks.
    QStringList entries(const word::DocumentPtr& doc)
    {
        QStringList out;
        const QStringList all = paragraphsOf(doc);
        for (int i = headingIndex; i < all.size(); ++i)
            if (!all[i].isEmpty())
                out << all[i];
        return out;
    }
    // The body paragraphs as they read, citations showing their numbers.
    QStringList body(const word::DocumentPtr& doc) { return paragraphsOf(doc).mid(0, headingIndex - 1); }
    static int endOfParagraph(const word::DocumentPtr& doc, int i) { return paragraph(doc, i)->End() - 1; }

    // Cites entry k at pos as the frame would after the bibliography step.
    void citeEntry(const word::DocumentPtr& doc, int pos, int k)
    {
        doc->selection()->SetRange(pos, pos);
        word::RangePtr range = entry(doc, k);
        reference::Insertion insertion;
        inserter().InsertReference(range, insertion);
    }
    // The shown numbers of the REF fields, in document order.
    static QStringList citationNumbers(const word::DocumentPtr& doc)
    {
        QStringList out;
        for (int i = 1; i <= doc->Fields()->Count(); ++i)
            out << doc->Fields()->Item(i)->Result()->Text();
        return out;
    }
    // The rendered reference the frame inserts next.
    void renderAs(const QString& text)
    {
        source->entry = std::make_shared<reference::FormattedString>();
        source->entry->Reset();
        source->entry->add(text);
        const int dot = int(text.indexOf(QStringLiteral(". ")));
        source->author = text.left(dot);
        source->title = text.mid(dot + 2).section(QStringLiteral(". "), 0, 0);
    }
    // The frame's whole insertion of the current reference at pos.
    void insertAt(const word::DocumentPtr& doc, int pos, bool enterBibliography = true)
    {
        doc->selection()->SetRange(pos, pos);
        RI::InsertReference(unasked, inserters, kTurabian, 4, enterBibliography);
    }

    std::shared_ptr<NumberedSignaller> numberedSignaller;
    TempDir numberedTemp;
    int headingIndex = 0;
};

}  // namespace quillo::test
