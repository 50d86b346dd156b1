#include "platform/word/model/Shapes.h"

#include "platform/word/model/Xml.h"

#include <QStringList>

#include <cmath>

namespace quillo::word::model::shapes {

namespace {

constexpr double kEmuPerPoint = 12700.0;

// The VML shape element inside a w:pict (v:rect, v:shape, v:line, ...).
pugi::xml_node vmlShape(const pugi::xml_node& root)
{
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
        if (QByteArray(c.name()).startsWith("v:") && QByteArray(c.name()) != "v:shapetype")
            return c;
    return {};
}

// A CSS-like length of a VML style in points (VML's bare numbers are pixels).
double points(QString v)
{
    v = v.trimmed();
    struct Unit {
        const char* suffix;
        double factor;
    } units[] = {{"pt", 1.0}, {"in", 72.0}, {"cm", 72.0 / 2.54}, {"mm", 72.0 / 25.4}, {"px", 0.75}, {"pc", 12.0}};
    for (const Unit& u : units)
        if (v.endsWith(QLatin1String(u.suffix)))
            return v.chopped(2).toDouble() * u.factor;
    return v.toDouble() * 0.75;
}

QString styleValue(const QString& style, const QString& key)
{
    for (const QString& item : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int colon = int(item.indexOf(QLatin1Char(':')));
        if (colon > 0 && item.left(colon).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return item.mid(colon + 1).trimmed();
    }
    return {};
}

QString withStyleValue(const QString& style, const QString& key, const QString& value)
{
    QStringList items = style.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    bool found = false;
    for (QString& item : items) {
        const int colon = int(item.indexOf(QLatin1Char(':')));
        if (colon > 0 && item.left(colon).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            item = key + QLatin1Char(':') + value;
            found = true;
        }
    }
    if (!found)
        items << key + QLatin1Char(':') + value;
    return items.join(QLatin1Char(';'));
}

QString number(double v) { return QString::number(std::round(v * 100.0) / 100.0, 'g', 10); }

bool load(pugi::xml_document& d, const QByteArray& xml) { return xml::parse(d, xml) && d.document_element(); }

}  // namespace

Kind kindOf(const QByteArray& xml)
{
    pugi::xml_document d;
    if (!load(d, xml))
        return Kind::None;
    pugi::xml_node root = d.document_element();
    const QByteArray name = root.name();
    if (name == "w:pict") {
        pugi::xml_node s = vmlShape(root);
        if (!s)
            return Kind::Other;
        if (xml::attr(s, "o:hr") == QLatin1String("t") || xml::attr(s, "o:hr") == QLatin1String("true"))
            return Kind::HorizontalLine;
        if (pugi::xml_node img = s.child("v:imagedata"))
            return img.attribute("r:id") || img.attribute("o:relid") ? Kind::Picture : Kind::LinkedPicture;
        return Kind::Other;
    }
    if (name == "w:drawing") {
        pugi::xml_node inl = root.child("wp:inline");
        if (!inl)
            return Kind::None;  // a floating shape is not an inline shape
        pugi::xml_node blip = inl.select_node(".//a:blip").node();
        if (!blip)
            return Kind::Other;
        return blip.attribute("r:embed") ? Kind::Picture : Kind::LinkedPicture;
    }
    return name == "w:object" ? Kind::Other : Kind::None;
}

QSizeF sizeOf(const QByteArray& xml)
{
    pugi::xml_document d;
    if (!load(d, xml))
        return {};
    pugi::xml_node root = d.document_element();
    if (QByteArray(root.name()) == "w:drawing") {
        pugi::xml_node ext = root.first_child().child("wp:extent");
        return QSizeF(ext.attribute("cx").as_double() / kEmuPerPoint, ext.attribute("cy").as_double() / kEmuPerPoint);
    }
    pugi::xml_node s = QByteArray(root.name()) == "w:pict" ? vmlShape(root) : root.select_node(".//v:shape").node();
    const QString style = xml::attr(s, "style");
    return QSizeF(points(styleValue(style, QStringLiteral("width"))),
                  points(styleValue(style, QStringLiteral("height"))));
}

QByteArray withSize(const QByteArray& xml, std::optional<double> width, std::optional<double> height)
{
    pugi::xml_document d;
    if (!load(d, xml))
        return xml;
    pugi::xml_node root = d.document_element();
    if (QByteArray(root.name()) == "w:drawing") {
        pugi::xml_node inl = root.first_child();
        const QSizeF old = sizeOf(xml);
        const qint64 cx = qRound64(width.value_or(old.width()) * kEmuPerPoint);
        const qint64 cy = qRound64(height.value_or(old.height()) * kEmuPerPoint);
        xml::setAttr(inl.child("wp:extent"), "cx", QString::number(cx));
        xml::setAttr(inl.child("wp:extent"), "cy", QString::number(cy));
        if (pugi::xml_node ext = inl.select_node(".//a:xfrm/a:ext").node()) {
            xml::setAttr(ext, "cx", QString::number(cx));
            xml::setAttr(ext, "cy", QString::number(cy));
        }
        return xml::serializeNode(root);
    }
    pugi::xml_node s = vmlShape(root);
    if (!s)
        return xml;
    QString style = xml::attr(s, "style");
    if (width)
        style = withStyleValue(style, QStringLiteral("width"), number(*width) + QStringLiteral("pt"));
    if (height)
        style = withStyleValue(style, QStringLiteral("height"), number(*height) + QStringLiteral("pt"));
    xml::setAttr(s, "style", style);
    return xml::serializeNode(root);
}

QString vmlAttr(const QByteArray& xml, const char* name)
{
    pugi::xml_document d;
    if (!load(d, xml))
        return {};
    return xml::attr(vmlShape(d.document_element()), name);
}

QByteArray withVmlAttr(const QByteArray& xml, const char* name, const QString& value)
{
    pugi::xml_document d;
    if (!load(d, xml))
        return xml;
    pugi::xml_node s = vmlShape(d.document_element());
    if (!s)
        return xml;
    xml::setAttr(s, name, value);
    return xml::serializeNode(d.document_element());
}

double transparency(const QByteArray& xml)
{
    pugi::xml_document d;
    if (!load(d, xml))
        return 0;
    pugi::xml_node fill = vmlShape(d.document_element()).child("v:fill");
    if (!fill || !fill.attribute("opacity"))
        return 0;
    QString v = xml::attr(fill, "opacity").trimmed();
    // VML writes fractions as plain numbers or in 1/65536 with an "f" suffix.
    const double opacity = v.endsWith(QLatin1Char('f')) ? v.chopped(1).toDouble() / 65536.0 : v.toDouble();
    return std::clamp(1.0 - opacity, 0.0, 1.0);
}

QByteArray withTransparency(const QByteArray& xml, double t)
{
    pugi::xml_document d;
    if (!load(d, xml))
        return xml;
    pugi::xml_node s = vmlShape(d.document_element());
    if (!s)
        return xml;
    pugi::xml_node fill = xml::child(s, "v:fill");
    xml::setAttr(fill, "opacity", number(std::clamp(1.0 - t, 0.0, 1.0)));
    return xml::serializeNode(d.document_element());
}

QByteArray horizontalLine(int shapeId)
{
    // The VML namespaces are declared on the shape itself, so the line is
    // well-formed in any part whatever its root declares.
    return QStringLiteral(
               R"(<w:pict><v:rect xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" )"
               R"(id="_x0000_i%1" style="width:0;height:1.5pt" o:hralign="center" o:hrstd="t" o:hr="t" )"
               R"(fillcolor="#a0a0a0" stroked="f"/></w:pict>)")
        .arg(shapeId)
        .toUtf8();
}

QByteArray picture(const QString& relationshipId, QSizeF size, int drawingId, const QString& name, bool linked)
{
    const qint64 cx = qRound64(size.width() * kEmuPerPoint), cy = qRound64(size.height() * kEmuPerPoint);
    const QString escaped = name.toHtmlEscaped();
    return QStringLiteral(
               R"(<w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing">)"
               R"(<wp:extent cx="%1" cy="%2"/><wp:docPr id="%3" name="Picture %3" descr="%4"/>)"
               R"(<wp:cNvGraphicFramePr><a:graphicFrameLocks xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" noChangeAspect="1"/></wp:cNvGraphicFramePr>)"
               R"(<a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
               R"(<pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:nvPicPr><pic:cNvPr id="%3" name="%4"/><pic:cNvPicPr/></pic:nvPicPr>)"
               R"(<pic:blipFill><a:blip xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" %5="%6"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>)"
               R"(<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%1" cy="%2"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr>)"
               R"(</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing>)")
        .arg(cx)
        .arg(cy)
        .arg(drawingId)
        .arg(escaped, linked ? QStringLiteral("r:link") : QStringLiteral("r:embed"), relationshipId)
        .toUtf8();
}

}  // namespace quillo::word::model::shapes
