#pragma once
// Documents for the pagination tests, written as WordprocessingML so that the
// same files can be opened by other word processors for comparison.
#include "platform/word/model/BlankDocument.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/package/Package.h"

#include <QFile>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace quillo::test {

// A paragraph: optional w:pPr and w:rPr children, text runs (a "\f" in the
// text is a page break, a "\t" a tab).
inline QString para(const QString& text, const QString& pPr = {}, const QString& rPr = {})
{
    QString runs;
    QString chunk;
    auto flush = [&] {
        if (!chunk.isEmpty())
            runs += QStringLiteral("<w:r><w:rPr>%1</w:rPr><w:t xml:space=\"preserve\">%2</w:t></w:r>")
                        .arg(rPr, chunk.toHtmlEscaped());
        chunk.clear();
    };
    for (QChar c : text) {
        if (c == QLatin1Char('\f') || c == QLatin1Char('\t')) {
            flush();
            runs += c == QLatin1Char('\f') ? QStringLiteral("<w:r><w:br w:type=\"page\"/></w:r>")
                                           : QStringLiteral("<w:r><w:rPr>%1</w:rPr><w:tab/></w:r>").arg(rPr);
        } else {
            chunk += c;
        }
    }
    flush();
    return QStringLiteral("<w:p><w:pPr>%1</w:pPr>%2</w:p>").arg(pPr, runs);
}

// A footnote reference run for note id.
inline QString noteRef(int id)
{
    return QStringLiteral(
               "<w:r><w:rPr><w:rStyle w:val=\"FootnoteReference\"/></w:rPr><w:footnoteReference w:id=\"%1\"/></w:r>")
        .arg(id);
}

// A field run sequence: begin, code, separator, result, end.
inline QString field(const QString& code, const QString& result)
{
    return QStringLiteral("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText "
                          "xml:space=\"preserve\">%1</w:instrText></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>%2</w:t></w:r><w:r><w:fldChar "
                          "w:fldCharType=\"end\"/></w:r>")
        .arg(code, result);
}

inline QString letterSection(const QString& extra = {})
{
    return QStringLiteral("<w:sectPr>%1<w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
                          "w:bottom=\"1440\" "
                          "w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr>")
        .arg(extra);
}

struct DocSpec {
    DocSpec(QString b, std::vector<QString> n = {}, std::vector<std::pair<QString, QString>> h = {})
        : body(std::move(b)), notes(std::move(n)), headerParts(std::move(h))
    {
    }
    QString body;                // paragraphs; the last section's w:sectPr is added when missing
    std::vector<QString> notes;  // footnote bodies (paragraphs) with ids 1, 2, ...
    std::vector<std::pair<QString, QString>> headerParts;  // (relationship id, w:hdr or w:ftr XML body)
    QString styles;                                        // w:style elements added to the blank's styles
    QString paraDefaults;                                  // the children of w:pPrDefault/w:pPr
    QString numbering;                                     // the children of w:numbering (none: no numbering part)
    QString compat;                                        // elements added to the settings' w:compat
    QString runDefaults;                                   // the children of w:rPrDefault/w:rPr
};

inline QByteArray documentXml(const DocSpec& spec)
{
    QString body = spec.body;
    if (!body.contains(QLatin1String("<w:sectPr>")) ||
        body.lastIndexOf(QLatin1String("<w:sectPr>")) < body.lastIndexOf(QLatin1String("</w:p>")))
        body += letterSection();
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") + "<w:document" +
           word::model::blank::wordNamespaces + "><w:body>" + body.toUtf8() + "</w:body></w:document>";
}

inline std::unique_ptr<word::model::DocumentModel> makeDocument(const DocSpec& spec)
{
    using namespace quillo::word;
    const QString main = QStringLiteral("word/document.xml");
    Package pkg = Package::fromBytes(model::DocumentModel::blank()->toBytes(), QStringLiteral("t.docx"));
    pkg.setPart(main, documentXml(spec));
    if (!spec.styles.isEmpty() || !spec.paraDefaults.isEmpty() || !spec.runDefaults.isEmpty()) {
        QByteArray styles = pkg.part(QStringLiteral("word/styles.xml"));
        if (!spec.runDefaults.isEmpty()) {
            const qsizetype from = styles.indexOf("<w:rPrDefault>");
            const qsizetype to = styles.indexOf("</w:rPrDefault>");
            if (from >= 0 && to > from)
                styles.replace(from, to + 15 - from,
                               "<w:rPrDefault><w:rPr>" + spec.runDefaults.toUtf8() + "</w:rPr></w:rPrDefault>");
        }
        styles.replace("</w:styles>", spec.styles.toUtf8() + "</w:styles>");
        const qsizetype at = styles.indexOf("<w:pPrDefault");
        const qsizetype end = at < 0 ? -1 : styles.indexOf('>', at);
        if (!spec.paraDefaults.isEmpty() && end > 0) {
            const qsizetype close = styles.indexOf("</w:pPrDefault>", end);
            const bool empty = styles.at(end - 1) == '/';
            styles.replace(at, (empty ? end + 1 : close + 15) - at,
                           "<w:pPrDefault><w:pPr>" + spec.paraDefaults.toUtf8() + "</w:pPr></w:pPrDefault>");
        }
        pkg.setPart(QStringLiteral("word/styles.xml"), styles);
    }
    const QByteArray ns = word::model::blank::wordNamespaces;
    if (!spec.numbering.isEmpty()) {
        pkg.setPart(QStringLiteral("word/numbering.xml"),
                    QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") + "<w:numbering" + ns +
                        ">" + spec.numbering.toUtf8() + "</w:numbering>",
                    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"));
        pkg.addRelationship(main, reltype::numbering, QStringLiteral("numbering.xml"));
    }
    if (!spec.compat.isEmpty()) {
        QByteArray settings = pkg.part(QStringLiteral("word/settings.xml"));
        settings.replace("<w:compat>", "<w:compat>" + spec.compat.toUtf8());
        pkg.setPart(QStringLiteral("word/settings.xml"), settings);
    }
    if (!spec.notes.empty()) {
        QByteArray xml =
            QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") + "<w:footnotes" + ns + ">" +
            R"(<w:footnote w:type="separator" w:id="-1"><w:p><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:r><w:separator/></w:r></w:p></w:footnote>)"
            R"(<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>)";
        for (size_t i = 0; i < spec.notes.size(); ++i)
            xml += "<w:footnote w:id=\"" + QByteArray::number(qulonglong(i + 1)) + "\">" + spec.notes[i].toUtf8() +
                   "</w:footnote>";
        xml += "</w:footnotes>";
        pkg.setPart(QStringLiteral("word/footnotes.xml"), xml,
                    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"));
        pkg.addRelationship(main, reltype::footnotes, QStringLiteral("footnotes.xml"));
    }
    // Header and footer parts get the relationship ids the body names: the
    // relationships part is written whole.
    QByteArray rels =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    for (const Relationship& r : pkg.relationships(main))
        rels += "<Relationship Id=\"" + r.id.toUtf8() + "\" Type=\"" + r.type.toUtf8() + "\" Target=\"" +
                r.target.toUtf8() + "\"/>";
    for (const auto& [id, xmlBody] : spec.headerParts) {
        const bool footer = xmlBody.startsWith(QLatin1String("<w:ftr"));
        const QString part = QStringLiteral("word/%1.xml").arg(id);
        QByteArray x = xmlBody.toUtf8();
        x.insert(footer ? 6 : 6, ns);
        pkg.setPart(part, QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") + x,
                    footer
                        ? QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml")
                        : QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"));
        rels += "<Relationship Id=\"" + id.toUtf8() + "\" Type=\"" +
                (footer ? reltype::footer : reltype::header).toUtf8() + "\" Target=\"" + id.toUtf8() + ".xml\"/>";
    }
    rels += "</Relationships>";
    pkg.setPart(QStringLiteral("word/_rels/document.xml.rels"), rels);
    return model::DocumentModel::fromBytes(pkg.toBytes(), QStringLiteral("t.docx"));
}

// n paragraphs "Line 1", "Line 2", ...
inline QString lines(int n, const QString& pPr = {}, int first = 1)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += para(QStringLiteral("Line %1").arg(first + i), pPr);
    return s;
}

// Writes the document as <$QUILLO_LAYOUT_DOCX>.<name>.docx when that is set,
// for a side-by-side look at it in another word processor.
inline void keepDocx(word::model::DocumentModel& doc, const char* name)
{
    if (!qEnvironmentVariableIsSet("QUILLO_LAYOUT_DOCX"))
        return;
    QFile f(qEnvironmentVariable("QUILLO_LAYOUT_DOCX") + QLatin1Char('.') + QLatin1String(name) +
            QStringLiteral(".docx"));
    if (f.open(QIODevice::WriteOnly))
        f.write(doc.toBytes());
}

// The main-text position where the paragraph holding text begins.
inline int positionOf(const word::model::DocumentModel& doc, const QString& text)
{
    return int(doc.main().text().indexOf(text));
}

}  // namespace quillo::test
