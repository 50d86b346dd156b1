// A document opened and saved gives the same bytes as the saved copies kept
// in data/saved/: every part as it was written, compressed the same way, in
// the same zip layout. Only the entries' dates (the time of the save) are
// left out of the comparison. A change to how the engine writes a document
// shows here first; where it is meant, run the test with
// QUILLO_WRITE_SAVED_COPIES=1 to write the copies anew and look at the diff.
#include "platform/word/model/DocumentModel.h"
#include "platform/word/package/Package.h"
#include "tests/platform/word/WordTestSupport.h"
#include "tests/platform/word/ZipFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;

namespace {

const QString kData = QStringLiteral(QUILLO_WORD_TESTDATA);

quint16 u16(const QByteArray& b, qsizetype at) { return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8); }
quint32 u32(const QByteArray& b, qsizetype at) { return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16; }

// The zip bytes with the modification time and date of every entry, in its
// local header and in the central directory, set to zero; empty when the
// bytes are not the plain zip (no comment, no zip64) that the package writes.
QByteArray withoutDates(QByteArray zip)
{
    const qsizetype end = zip.size() - 22;
    if (end < 0 || u32(zip, end) != 0x06054b50)
        return {};
    const int entries = u16(zip, end + 10);
    qsizetype at = u32(zip, end + 16);
    for (int i = 0; i < entries; ++i) {
        if (at + 46 > zip.size() || u32(zip, at) != 0x02014b50)
            return {};
        const qsizetype local = u32(zip, at + 42);
        if (local + 30 > zip.size() || u32(zip, local) != 0x04034b50)
            return {};
        for (qsizetype field : {at + 12, local + 10})
            zip.replace(field, 4, QByteArray(4, '\0'));
        at += 46 + u16(zip, at + 28) + u16(zip, at + 30) + u16(zip, at + 32);
    }
    return zip;
}

const QByteArray kNotesHead =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:%1s xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<w:%1 w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:%1>)"
    R"(<w:%1 w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:%1>)";

QByteArray notesPart(const char* kind, int count)
{
    QByteArray xml = QByteArray(kNotesHead).replace("%1", kind);
    for (int i = 1; i <= count; ++i)
        xml += QByteArray(R"(<w:%1 w:id="%2"><w:p><w:pPr><w:pStyle w:val="FootnoteText"/></w:pPr>)"
                          R"(<w:r><w:rPr><w:rStyle w:val="FootnoteReference"/></w:rPr><w:%1Ref/></w:r>)"
                          R"(<w:r><w:t xml:space="preserve"> Note %2 cites </w:t></w:r>)"
                          R"(<w:r><w:rPr><w:i/></w:rPr><w:t>a work</w:t></w:r><w:r><w:t>.</w:t></w:r></w:p></w:%1>)")
                   .replace("%1", kind)
                   .replace("%2", QByteArray::number(i));
    return xml + QByteArray("</w:%1s>").replace("%1", kind);
}

// A paper with what the writer handles: formatted runs, tabs and breaks,
// simple and complex fields, footnotes and endnotes, bookmarks within and
// across paragraphs, a hyperlink, content controls, a tracked insertion,
// markup the engine keeps as written, a table, and section breaks; a note
// in every paragraph.
QByteArray paperWithEveryKindOfContent(int paragraphs)
{
    QByteArray body;
    for (int p = 1; p <= paragraphs; ++p) {
        const QByteArray n = QByteArray::number(p);
        body += R"(<w:p><w:pPr><w:spacing w:line="480" w:lineRule="auto"/><w:ind w:firstLine="720"/></w:pPr>)"
                R"(<w:bookmarkStart w:id=")" +
                n + R"(" w:name="_Ref)" + n + R"("/><w:r><w:t xml:space="preserve">Paragraph )" + n +
                R"( opens </w:t></w:r><w:r><w:rPr><w:b/><w:sz w:val="24"/></w:rPr><w:t>boldly</w:t></w:r>)"
                R"(<w:r><w:tab/><w:t>&amp; then &lt;plainly&gt; goes on, caf&#xE9;.</w:t></w:r>)"
                R"(<w:r><w:rPr><w:rStyle w:val="FootnoteReference"/></w:rPr><w:footnoteReference w:id=")" +
                n + R"("/></w:r><w:bookmarkEnd w:id=")" + n + R"("/>)";
        if (p % 3 == 0)
            body += R"(<w:r><w:rPr><w:rStyle w:val="EndnoteReference"/></w:rPr><w:endnoteReference w:id=")" +
                    QByteArray::number(p / 3) + R"("/></w:r>)";
        if (p % 4 == 0)
            body +=
                R"(<w:fldSimple w:instr=" SEQ Figure \* ARABIC "><w:r><w:t>)" + n +
                R"(</w:t></w:r></w:fldSimple>)"
                R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> REF _Ref1 \h </w:instrText></w:r>)"
                R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>Paragraph 1</w:t></w:r>)"
                R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)";
        if (p == 5)
            body +=
                R"(<w:hyperlink r:id="rIdLink" w:history="1"><w:r><w:rPr><w:rStyle w:val="Hyperlink"/></w:rPr>)"
                R"(<w:t>a catalogue</w:t></w:r></w:hyperlink>)"
                R"(<w:sdt><w:sdtPr><w:alias w:val="Name"/><w:id w:val="42"/></w:sdtPr><w:sdtContent>)"
                R"(<w:r><w:t>Student Name</w:t></w:r></w:sdtContent></w:sdt>)"
                R"(<w:ins w:id="90" w:author="Teacher" w:date="2024-03-01T10:00:00Z"><w:r><w:t> added</w:t></w:r></w:ins>)"
                R"(<w:r><w:br/><w:t>after a break</w:t><w:br w:type="page"/></w:r>)"
                R"(<w:proofErr w:type="spellStart"/><w:r><w:t>mispeled</w:t></w:r><w:proofErr w:type="spellEnd"/>)";
        if (p == 2)
            body += R"(<w:bookmarkStart w:id="100" w:name="AcrossParagraphs"/>)";
        if (p == 3)
            body += R"(<w:bookmarkEnd w:id="100"/>)";
        body += "<w:r><w:t>.</w:t></w:r></w:p>";
        if (p == 6)
            body +=
                R"(<w:tbl><w:tblPr><w:tblStyle w:val="TableGrid"/><w:tblW w:w="8640" w:type="dxa"/>)"
                R"(<w:tblLayout w:type="fixed"/></w:tblPr><w:tblGrid><w:gridCol w:w="4320"/><w:gridCol w:w="4320"/></w:tblGrid>)"
                R"(<w:tr><w:trPr><w:tblHeader/></w:trPr><w:tc><w:tcPr><w:tcW w:w="4320" w:type="dxa"/></w:tcPr>)"
                R"(<w:p><w:r><w:t>Year</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="4320" w:type="dxa"/></w:tcPr>)"
                R"(<w:p><w:r><w:t>Count</w:t></w:r></w:p></w:tc></w:tr>)"
                R"(<w:tr><w:tc><w:p><w:r><w:t>1850</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>12</w:t></w:r></w:p>)"
                R"(<w:p><w:r><w:t>second paragraph</w:t></w:r></w:p></w:tc></w:tr></w:tbl>)";
        if (p == 8)
            body +=
                R"(<w:sdt><w:sdtPr><w:docPartObj><w:docPartGallery w:val="Table of Contents"/></w:docPartObj></w:sdtPr>)"
                R"(<w:sdtContent><w:p><w:r><w:t>CONTENTS</w:t></w:r></w:p></w:sdtContent></w:sdt>)"
                R"(<w:p><w:pPr><w:sectPr><w:pgSz w:w="12240" w:h="15840"/><w:type w:val="nextPage"/></w:sectPr></w:pPr></w:p>)";
    }
    body += R"(<w:sectPr><w:pgSz w:w="12240" w:h="15840"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" )"
            R"(w:left="1440" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr>)";
    const QByteArray rels =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rIdF" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes" Target="footnotes.xml"/>)"
        R"(<Relationship Id="rIdE" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/endnotes" Target="endnotes.xml"/>)"
        R"(<Relationship Id="rIdLink" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink" )"
        R"(Target="https://catalogue.example.org/record/1" TargetMode="External"/></Relationships>)";
    return test::docxWithBody(body, {{"word/_rels/document.xml.rels", rels},
                                     {"word/footnotes.xml", notesPart("footnote", paragraphs)},
                                     {"word/endnotes.xml", notesPart("endnote", paragraphs / 3)}});
}

// Built papers, short and long (parts of hundreds of kilobytes), and
// documents another word processor wrote (data/).
const char* const kCases[] = {"marked-up-paper", "long-paper", "lo-sample", "lo-links", "lo-list"};

TEST(SavedBytes, OpenedAndSavedDocumentsGiveTheKeptBytes)
{
    const bool write = qEnvironmentVariableIntValue("QUILLO_WRITE_SAVED_COPIES") == 1;
    for (const char* name : kCases) {
        SCOPED_TRACE(name);
        const QByteArray input = name == kCases[0] ? paperWithEveryKindOfContent(12)
                                 : name == kCases[1]
                                     ? paperWithEveryKindOfContent(600)
                                     : test::fileBytes(kData + QStringLiteral("/%1.docx").arg(QLatin1String(name)));
        ASSERT_FALSE(input.isEmpty());
        auto model = model::DocumentModel::fromBytes(input, QStringLiteral("%1.docx").arg(QLatin1String(name)));
        const QByteArray saved = withoutDates(model->toBytes());
        ASSERT_FALSE(saved.isEmpty());
        // Saved again, the document gives the same bytes: nothing of the first save stays behind.
        EXPECT_EQ(withoutDates(model->toBytes()), saved);
        const QString copy = kData + QStringLiteral("/saved/%1.docx").arg(QLatin1String(name));
        if (write) {
            QFile out(copy);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(saved);
            continue;
        }
        const QByteArray kept = test::fileBytes(copy);
        ASSERT_FALSE(kept.isEmpty()) << "no saved copy " << copy.toStdString();
        EXPECT_EQ(test::zipEntryNames(saved), test::zipEntryNames(kept));
        if (saved == kept)
            continue;
        // Which parts differ, for the reader of the failure.
        const Package now = Package::fromBytes(saved, copy), before = Package::fromBytes(kept, copy);
        QStringList differ;
        for (const QString& part : now.partNames())
            if (now.part(part) != before.part(part))
                differ.append(part);
        ADD_FAILURE() << "the saved bytes differ from " << copy.toStdString() << "; in the parts "
                      << differ.join(QStringLiteral(", ")).toStdString() << " (none: only their compression or layout)";
    }
}

}  // namespace
