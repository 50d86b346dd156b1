// Built-in document properties: each name's element in the core or the app part.
#include "platform/word/om/DocumentProperty.h"

#include "platform/word/om/Document.h"

#include <cstring>

namespace quillo::word {

namespace {

struct PropertyPlace {
    const char* name;
    bool core;
    const char* element;
};

const PropertyPlace kProperties[] = {
    {"Title", true, "dc:title"},
    {"Subject", true, "dc:subject"},
    {"Author", true, "dc:creator"},
    {"Keywords", true, "cp:keywords"},
    {"Comments", true, "dc:description"},
    {"Last Author", true, "cp:lastModifiedBy"},
    {"Revision Number", true, "cp:revision"},
    {"Category", true, "cp:category"},
    {"Creation Date", true, "dcterms:created"},
    {"Last Save Time", true, "dcterms:modified"},
    {"Template", false, "Template"},
    {"Application Name", false, "Application"},
    {"Company", false, "Company"},
    {"Manager", false, "Manager"},
    {"Number of Pages", false, "Pages"},
    {"Number of Words", false, "Words"},
    {"Number of Characters", false, "Characters"},
    {"Number of Paragraphs", false, "Paragraphs"},
};

const PropertyPlace* placeOf(const QString& name)
{
    for (const PropertyPlace& p : kProperties)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

}  // namespace

bool DocumentProperty::known(const QString& name) { return placeOf(name) != nullptr; }

QString DocumentProperty::Value() const
{
    doc_->ensureOpen();
    const PropertyPlace* p = placeOf(name_);
    pugi::xml_document& xml = p->core ? doc_->model().coreXml() : doc_->model().appXml();
    return QString::fromUtf8(xml.document_element().child(p->element).text().get());
}

void DocumentProperty::setValue(const QString& value)
{
    doc_->ensureOpen();
    const PropertyPlace* p = placeOf(name_);
    pugi::xml_document& xml = p->core ? doc_->model().coreXml() : doc_->model().appXml();
    pugi::xml_node n = xml.document_element().child(p->element);
    if (!n) {
        n = xml.document_element().append_child(p->element);
        if (std::strncmp(p->element, "dcterms:", 8) == 0)
            n.append_attribute("xsi:type") = "dcterms:W3CDTF";
    }
    n.text().set(value.toUtf8().constData());
    doc_->model().formatEdits++;
}

}  // namespace quillo::word
