// The ribbon XML: the References tab's product group and the product's own
// tab with its five groups, written as one string. Each element is "<name",
// its attributes in a fixed order (` name="value"`), then ">" and its
// children and "</name>", or "/>" for a control, with nothing between
// elements:
//
//     <group id="GroupQuilloPaperNavigation" label="Navigation"><button id="KwP16" .../>...</group>
#include "toolbar/ribbon/Main2.h"

#include "services/string/KwString.h"
#include "toolbar/ribbon/Library.h"

#include <initializer_list>
#include <utility>

namespace quillo::ribbon {

namespace {

const Module kModule("Main2");

const QString kCustomUiNamespace = QStringLiteral("http://schemas.microsoft.com/office/2006/01/customui");

// An attribute value with the characters that would end it or open markup
// written as entities; the table's texts hold none of them.
QString escapedAttributeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

void addAttribute(QString& element, const char* name, const QString& value)
{
    element += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + escapedAttributeValue(value) +
               QLatin1Char('"');
}

using Attributes = std::initializer_list<std::pair<const char*, QString>>;

QString startTag(const char* element, Attributes attributes)
{
    QString tag = QLatin1Char('<') + QLatin1String(element);
    for (const auto& [name, value] : attributes)
        addAttribute(tag, name, value);
    return tag + QLatin1Char('>');
}

QString endTag(const char* element) { return QStringLiteral("</") + QLatin1String(element) + QLatin1Char('>'); }

QString orEmpty(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

}  // namespace

QString Main2::AddButtonImpl(const QString& id, const QString& label, const QString& tooltip,
                             const QString& shortCutKey, const QString& size, bool showLabel, const QString& imageMso,
                             const QString& buttonType)
{
    return trap(context(), kModule, "AddButtonImpl",
                {{"id", id},
                 {"label", label},
                 {"tooltip", tooltip},
                 {"shortCutKey", shortCutKey},
                 {"size", size},
                 {"showLabel", showLabel},
                 {"imageMso", imageMso},
                 {"buttonType", buttonType}},
                this, [&] {
                    // Help texts end in a full stop unless they end in "!".
                    QString text = tooltip;
                    if (!kwstring::instanceFor(context()).endsWith(text, QStringLiteral("!")))
                        text += QLatin1Char('.');
                    const bool toggle = buttonType == QLatin1String("toggleButton");
                    QString element = QLatin1Char('<') + buttonType;
                    addAttribute(element, "id", QStringLiteral("KwP") + id);
                    addAttribute(element, "description", text);
                    addAttribute(element, "supertip", text);
                    addAttribute(element, "getEnabled", QStringLiteral("GetEnabled"));
                    if (!showLabel)
                        addAttribute(element, "showLabel", QStringLiteral("false"));
                    if (!size.isEmpty())
                        addAttribute(element, "size", size);
                    if (!imageMso.isEmpty())
                        addAttribute(element, "imageMso", imageMso);
                    else if (label.isEmpty())
                        addAttribute(element, "getImage", QStringLiteral("GetImage"));
                    else
                        addAttribute(element, "image", id);
                    if (label.isEmpty())
                        addAttribute(element, "getLabel", QStringLiteral("GetLabel"));
                    else
                        addAttribute(element, "label", label);
                    if (!shortCutKey.isEmpty())
                        addAttribute(element, "keytip", shortCutKey);
                    addAttribute(element, "onAction",
                                 toggle ? QStringLiteral("RibbonCallbackToggleButton")
                                        : QStringLiteral("RibbonCallback"));
                    if (toggle) {
                        addAttribute(element, "getPressed", QStringLiteral("GetPressed"));
                        addAttribute(element, "getScreentip", QStringLiteral("GetScreenTip"));
                    }
                    return element + QStringLiteral("/>");
                });
}

QString Main2::AddButton(const QString& id)
{
    return trap(context(), kModule, "AddButton", {{"id", id}}, this, [&] {
        for (const ControlRow& row : controlRows()) {
            if (QString::number(row.number) != id)
                continue;
            return AddButtonImpl(id, orEmpty(row.label), QString::fromUtf8(row.text), orEmpty(row.keyTip),
                                 orEmpty(row.size), row.labelShown, orEmpty(row.imageMso),
                                 QString::fromLatin1(row.element));
        }
        return QString();
    });
}

QString Main2::GetRibbonXML()
{
    return trap(context(), kModule, "GetRibbonXML", {}, this, [&] {
        const QString name = mProductName;
        auto controls = [&](std::initializer_list<int> numbers) {
            QString out;
            for (int n : numbers)
                out += AddButton(QString::number(n));
            return out;
        };
        QString xml;
        xml += startTag("customUI", {{"xmlns", kCustomUiNamespace},
                                     {"onLoad", QStringLiteral("ribbonLoaded")},
                                     {"loadImage", QStringLiteral("loadImage")}});
        xml += startTag("ribbon", {}) + startTag("tabs", {});
        // Word's References tab gains one group, right after its citations group.
        xml += startTag("tab", {{"idMso", QStringLiteral("TabReferences")}});
        xml += startTag("group", {{"id", QStringLiteral("GroupRedirectQuilloPaper")},
                                  {"insertAfterMso", QStringLiteral("GroupCitationsAndBibliography")},
                                  {"label", name}});
        xml += controls({kUseControl});
        xml += endTag("group") + endTag("tab");
        // The product's own tab.
        xml +=
            startTag("tab", {{"id", QStringLiteral("QuilloPaper")}, {"label", name}, {"keytip", QStringLiteral("Z")}});
        xml += startTag(
            "group", {{"id", QStringLiteral("GroupQuilloPaper")}, {"label", name + QStringLiteral(" Core Features")}});
        xml += startTag("splitButton",
                        {{"id", QStringLiteral("SplitApplyQuilloPaper")}, {"size", QStringLiteral("large")}});
        xml += startTag("menu",
                        {{"id", QStringLiteral("SplitMenuApplyQuilloPaper")}, {"itemSize", QStringLiteral("large")}});
        xml += controls({0, 1, 2, 24, 25});
        xml += endTag("menu") + endTag("splitButton");
        xml += controls({5, 6, 7, 15});
        xml += endTag("group");
        xml += startTag("group", {{"id", QStringLiteral("GroupQuilloPaperFormatting")},
                                  {"label", QStringLiteral("Styles and Headings")}});
        xml += controls({13, 14});
        xml += startTag("buttonGroup", {{"id", QStringLiteral("ButtonGroupQuilloPaperFormatting")}});
        xml += controls({8, 9, 10, 11, 12});
        xml += endTag("buttonGroup") + endTag("group");
        xml += startTag(
            "group", {{"id", QStringLiteral("GroupQuilloPaperNavigation")}, {"label", QStringLiteral("Navigation")}});
        xml += controls({16, 17, 18, 19});
        xml += endTag("group");
        xml += startTag("group", {{"id", QStringLiteral("GroupQuilloPaperTablesAndFigures")},
                                  {"label", QStringLiteral("Tables and Figures")}});
        xml += controls({20, 21, 22});
        xml += endTag("group");
        xml += startTag("group", {{"id", QStringLiteral("GroupQuilloXray")}, {"label", QStringLiteral("QuilloXray")}});
        xml += controls({kXRayControl});
        xml += endTag("group");
        xml += endTag("tab") + endTag("tabs") + endTag("ribbon") + endTag("customUI");
        return xml;
    });
}

}  // namespace quillo::ribbon
