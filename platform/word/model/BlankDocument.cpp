#include "platform/word/model/BlankDocument.h"

namespace quillo::word::model::blank {

const char* const wordNamespaces =
    R"( xmlns:wpc="http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas")"
    R"( xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006")"
    R"( xmlns:o="urn:schemas-microsoft-com:office:office")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
    R"( xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math")"
    R"( xmlns:v="urn:schemas-microsoft-com:vml")"
    R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
    R"( xmlns:w10="urn:schemas-microsoft-com:office:word")"
    R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:wne="http://schemas.microsoft.com/office/word/2006/wordml")";

namespace {
const char* const decl = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

QByteArray paragraphStyle(const char* id, const char* name, const QByteArray& body, const char* based = "Normal",
                          const char* next = nullptr, bool semiHidden = false)
{
    QByteArray s =
        QByteArray(R"(<w:style w:type="paragraph" w:styleId=")") + id + R"("><w:name w:val=")" + name + R"("/>)";
    if (based && *based)
        s += QByteArray(R"(<w:basedOn w:val=")") + based + R"("/>)";
    if (next)
        s += QByteArray(R"(<w:next w:val=")") + next + R"("/>)";
    if (semiHidden)
        s += "<w:semiHidden/><w:unhideWhenUsed/>";
    s += "<w:qFormat/>" + body + "</w:style>";
    return s;
}
}  // namespace

QByteArray contentTypes()
{
    return QByteArray(decl) +
           R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
           R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
           R"(<Default Extension="xml" ContentType="application/xml"/>)"
           R"(<Default Extension="png" ContentType="image/png"/>)"
           R"(<Default Extension="jpeg" ContentType="image/jpeg"/>)"
           R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
           R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
           R"(<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"
           R"(<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>)"
           R"(<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>)"
           R"(</Types>)";
}

QByteArray packageRels()
{
    return QByteArray(decl) +
           R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
           R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>)"
           R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>)"
           R"(</Relationships>)";
}

QByteArray document()
{
    return QByteArray(decl) + "<w:document" + wordNamespaces +
           R"(><w:body><w:p/><w:sectPr><w:pgSz w:w="12240" w:h="15840"/>)"
           R"(<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/>)"
           R"(<w:cols w:space="720"/></w:sectPr></w:body></w:document>)";
}

QByteArray documentRels()
{
    return QByteArray(decl) +
           R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
           R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>)"
           R"(</Relationships>)";
}

QByteArray styles()
{
    QByteArray s = QByteArray(decl) + "<w:styles" + wordNamespaces + ">";
    s +=
        R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="Times New Roman" w:cs="Times New Roman"/>)"
        R"(<w:sz w:val="24"/><w:szCs w:val="24"/><w:lang w:val="en-US" w:eastAsia="en-US" w:bidi="ar-SA"/></w:rPr></w:rPrDefault>)"
        R"(<w:pPrDefault/></w:docDefaults>)";
    s +=
        R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>)";
    s +=
        R"(<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/><w:uiPriority w:val="1"/><w:semiHidden/><w:unhideWhenUsed/></w:style>)";
    s +=
        R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:semiHidden/><w:unhideWhenUsed/>)"
        R"(<w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/>)"
        R"(<w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>)";
    s +=
        R"(<w:style w:type="numbering" w:default="1" w:styleId="NoList"><w:name w:val="No List"/><w:semiHidden/><w:unhideWhenUsed/></w:style>)";
    const char* sizes[] = {"32", "28", "26", "24", "24", "24", "24", "24", "24"};
    for (int i = 1; i <= 9; ++i) {
        const QByteArray id = "Heading" + QByteArray::number(i);
        const QByteArray name = "heading " + QByteArray::number(i);
        QByteArray body = R"(<w:pPr><w:keepNext/><w:spacing w:before="240" w:after="60"/><w:outlineLvl w:val=")" +
                          QByteArray::number(i - 1) + R"("/></w:pPr><w:rPr><w:b/><w:sz w:val=")" + sizes[i - 1] +
                          R"("/></w:rPr>)";
        s += paragraphStyle(id.constData(), name.constData(), body, "Normal", "Normal", i > 3);
    }
    for (int i = 1; i <= 9; ++i) {
        const QByteArray id = "TOC" + QByteArray::number(i);
        const QByteArray name = "toc " + QByteArray::number(i);
        const QByteArray body = R"(<w:pPr><w:ind w:left=")" + QByteArray::number((i - 1) * 240) + R"("/></w:pPr>)";
        s += paragraphStyle(id.constData(), name.constData(), body, "Normal", "Normal", true);
    }
    s += paragraphStyle("FootnoteText", "footnote text", R"(<w:rPr><w:sz w:val="20"/></w:rPr>)", "Normal", nullptr,
                        true);
    s += paragraphStyle("EndnoteText", "endnote text", R"(<w:rPr><w:sz w:val="20"/></w:rPr>)", "Normal", nullptr, true);
    s += paragraphStyle(
        "Header", "header",
        R"(<w:pPr><w:tabs><w:tab w:val="center" w:pos="4320"/><w:tab w:val="right" w:pos="8640"/></w:tabs></w:pPr>)",
        "Normal", nullptr, true);
    s += paragraphStyle(
        "Footer", "footer",
        R"(<w:pPr><w:tabs><w:tab w:val="center" w:pos="4320"/><w:tab w:val="right" w:pos="8640"/></w:tabs></w:pPr>)",
        "Normal", nullptr, true);
    s += paragraphStyle("Caption", "caption", R"(<w:rPr><w:b/><w:sz w:val="20"/></w:rPr>)", "Normal", "Normal", true);
    s += paragraphStyle("TableofFigures", "table of figures", "", "Normal", "Normal", true);
    s +=
        R"(<w:style w:type="character" w:styleId="FootnoteReference"><w:name w:val="footnote reference"/><w:semiHidden/><w:rPr><w:vertAlign w:val="superscript"/></w:rPr></w:style>)";
    s +=
        R"(<w:style w:type="character" w:styleId="EndnoteReference"><w:name w:val="endnote reference"/><w:semiHidden/><w:rPr><w:vertAlign w:val="superscript"/></w:rPr></w:style>)";
    s +=
        R"(<w:style w:type="character" w:styleId="PageNumber"><w:name w:val="page number"/><w:basedOn w:val="DefaultParagraphFont"/></w:style>)";
    s +=
        R"(<w:style w:type="character" w:styleId="Hyperlink"><w:name w:val="Hyperlink"/><w:rPr><w:color w:val="0000FF"/><w:u w:val="single"/></w:rPr></w:style>)";
    s += "</w:styles>";
    return s;
}

QByteArray settings()
{
    return QByteArray(decl) + "<w:settings" + wordNamespaces +
           R"(><w:defaultTabStop w:val="720"/><w:characterSpacingControl w:val="doNotCompress"/>)"
           R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>)"
           R"(</w:settings>)";
}

QByteArray core()
{
    return QByteArray(decl) +
           R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties")"
           R"( xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/")"
           R"( xmlns:dcmitype="http://purl.org/dc/dcmitype/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
           R"(<dc:title></dc:title><dc:creator></dc:creator><cp:revision>1</cp:revision></cp:coreProperties>)";
}

QByteArray app()
{
    return QByteArray(decl) +
           R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties")"
           R"( xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">)"
           R"(<Template>Normal.dotm</Template><Application>Quillo Paper</Application></Properties>)";
}

QByteArray footnotes(bool endnote)
{
    const QByteArray tag = endnote ? "endnote" : "footnote";
    return QByteArray(decl) + "<w:" + tag + "s" + wordNamespaces + ">" + "<w:" + tag +
           R"( w:type="separator" w:id="-1"><w:p><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:r><w:separator/></w:r></w:p></w:)" +
           tag + ">" + "<w:" + tag +
           R"( w:type="continuationSeparator" w:id="0"><w:p><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:r><w:continuationSeparator/></w:r></w:p></w:)" +
           tag + ">" + "</w:" + tag + "s>";
}

QByteArray headerFooter(bool footer)
{
    const QByteArray tag = footer ? "w:ftr" : "w:hdr";
    return QByteArray(decl) + "<" + tag + wordNamespaces + "><w:p><w:pPr><w:pStyle w:val=\"" +
           (footer ? "Footer" : "Header") + "\"/></w:pPr></w:p></" + tag + ">";
}

}  // namespace quillo::word::model::blank
