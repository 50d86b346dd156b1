// The document model's parts kept as XML (settings, styles, core and app
// properties), loaded on first use, and its note, header and footer stories
// made on demand.
#include "platform/word/model/DocumentModel.h"

#include "platform/word/model/BlankDocument.h"
#include "platform/word/model/Xml.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>

namespace quillo::word::model {

DocumentModel::Serial::Serial()
{
    static std::atomic<quint64> next{1};
    value = next++;
}

quint64 DocumentModel::changeCount() const
{
    quint64 n = formatEdits + main_.editCount();
    if (footnotes_)
        n += footnotes_->story.editCount();
    if (endnotes_)
        n += endnotes_->story.editCount();
    for (const auto& [part, hf] : headerFooters_)
        n += hf->story.editCount();
    return n;
}

NoteStory& DocumentModel::notes(bool endnote)
{
    std::unique_ptr<NoteStory>& slot = endnote ? endnotes_ : footnotes_;
    if (!slot) {
        slot = std::make_unique<NoteStory>(endnote ? StoryType::Endnotes : StoryType::Footnotes);
        slot->story.append(QChar(ch::ParagraphMark), CharAttr{});
    }
    return *slot;
}

HeaderFooterStory* DocumentModel::headerFooter(const QString& part)
{
    auto it = headerFooters_.find(part);
    return it == headerFooters_.end() ? nullptr : it->second.get();
}

QString DocumentModel::addHeaderFooter(bool footer)
{
    int n = 1;
    QString part;
    do {
        part =
            QStringLiteral("word/%1%2.xml").arg(footer ? QStringLiteral("footer") : QStringLiteral("header")).arg(n++);
    } while (package_.hasPart(part) || headerFooters_.count(part));
    auto hf = std::make_unique<HeaderFooterStory>(footer ? StoryType::PrimaryFooter : StoryType::PrimaryHeader);
    hf->part = part;
    xml::parse(hf->xml, blank::headerFooter(footer));
    readStory(hf->xml.document_element(), hf->story);
    const QString type =
        footer ? QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml")
               : QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
    package_.setPart(part, xml::serialize(hf->xml), type);
    headerFooters_.emplace(part, std::move(hf));
    return part;
}

pugi::xml_document& DocumentModel::xmlPart(pugi::xml_document& doc, bool& loaded, QString& partName,
                                           const QString& relType, const QString& defaultPart,
                                           const QString& contentType, const QByteArray& blankXml, bool fromPackageRoot)
{
    if (loaded)
        return doc;
    const QString source = fromPackageRoot ? QString() : mainPart_;
    auto rel = package_.relationshipByType(source, relType);
    if (rel && package_.hasPart(Package::resolveTarget(source, rel->target))) {
        partName = Package::resolveTarget(source, rel->target);
        parsePart(doc, partName, package_.part(partName));
    } else {
        partName = defaultPart;
        xml::parse(doc, blankXml);
        if (rel)  // to a part the file does not hold: it leads to the new part instead
            package_.removeRelationship(source, rel->id);
        package_.addRelationship(source, relType, Package::relativeTarget(source, partName));
        package_.setPart(partName, blankXml, contentType);
    }
    loaded = true;
    return doc;
}

pugi::xml_document& DocumentModel::settingsXml()
{
    return xmlPart(settings_, settingsLoaded_, settingsPart_, reltype::settings, QStringLiteral("word/settings.xml"),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"),
                   blank::settings(), false);
}

pugi::xml_node DocumentModel::settingsChild(const char* name)
{
    // The settings schema's elements from w:updateFields on, in their order.
    static const char* const order[] = {"w:updateFields",
                                        "w:hdrShapeDefaults",
                                        "w:footnotePr",
                                        "w:endnotePr",
                                        "w:compat",
                                        "w:docVars",
                                        "w:rsids",
                                        "m:mathPr",
                                        "w:attachedSchema",
                                        "w:themeFontLang",
                                        "w:clrSchemeMapping",
                                        "w:doNotIncludeSubdocsInStats",
                                        "w:doNotAutoCompressPictures",
                                        "w:forceUpgrade",
                                        "w:captions",
                                        "w:readModeInkLockDown",
                                        "w:smartTagType",
                                        "sl:schemaLibrary",
                                        "w:shapeDefaults",
                                        "w:doNotEmbedSmartTags",
                                        "w:decimalSymbol",
                                        "w:listSeparator"};
    pugi::xml_node settings = settingsXml().document_element();
    if (pugi::xml_node existing = settings.child(name))
        return existing;
    const auto* self =
        std::find_if(std::begin(order), std::end(order), [&](const char* s) { return std::strcmp(s, name) == 0; });
    Q_ASSERT(self != std::end(order));
    for (const auto* s = self + 1; s < std::end(order); ++s)
        if (pugi::xml_node next = settings.child(*s))
            return settings.insert_child_before(name, next);
    return settings.append_child(name);
}

pugi::xml_document& DocumentModel::stylesXml()
{
    // Asked for on every style look-up: the blank part is built only when
    // the part is read for the first time.
    if (stylesLoaded_)
        return styles_;
    return xmlPart(styles_, stylesLoaded_, stylesPart_, reltype::styles, QStringLiteral("word/styles.xml"),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"),
                   blank::styles(), false);
}

pugi::xml_document& DocumentModel::coreXml()
{
    return xmlPart(core_, coreLoaded_, corePart_, reltype::coreProperties, QStringLiteral("docProps/core.xml"),
                   QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml"), blank::core(), true);
}

pugi::xml_document& DocumentModel::appXml()
{
    return xmlPart(app_, appLoaded_, appPart_, reltype::extendedProperties, QStringLiteral("docProps/app.xml"),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.extended-properties+xml"),
                   blank::app(), true);
}

}  // namespace quillo::word::model
