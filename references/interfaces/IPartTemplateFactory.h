#pragma once
// IPartTemplateFactory: the template library's entry class ("QuilloTemplate.Main2"),
// where the other libraries obtain template objects: one part template per
// field type code, already initialised with the caller's formatted text;
// the whole-reference template, the in-text citation template and the
// field-editor host, not initialised. Every call returns a new object.
//
//     auto templates = ObjectFactory::instance().require<IPartTemplateFactory>(
//         QStringLiteral("QuilloTemplate.Main2"), QStringLiteral("QuilloTemplate"));
//     ObjectPtr title = templates->build(1, std::make_shared<FormattedString>());
//
// The field type codes name the fields of a reference that have a part
// template or a field editor, system-wide: the formatter settings keep
// their part templates by code, the reference form maps an entry field to
// its code, and the field-editor host chooses the editor by code.
#include "platform/automation/Object.h"
#include "references/interfaces/IFormattedString.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/interfaces/IOutputTemplateModel.h"

#include <QtGlobal>

#include <array>

namespace quillo::reference {

inline constexpr const char* kTemplateLibraryName = "QuilloTemplate";
inline constexpr const char* kTemplateFactoryProgId = "QuilloTemplate.Main2";

struct FieldTypeCode {
    qint16 code;
    const char* field;
    const char* partTemplate;  // what build gives; nullptr: none
    const char* editor;        // the field editor; nullptr: none
    const char* tagKey;        // the entry field's tag key; nullptr: none
};

// Codes 12 and 13 are unassigned; 14 to 16 have an editor only. The search
// editor is the form the search library hands out.
inline constexpr std::array<FieldTypeCode, 17> kFieldTypeCodes{{
    {0, "author", "OutputTemplateAuthor", "AuthorForm", "author"},
    {1, "title", "OutputTemplateTitle", "TitleForm", "title"},
    {2, "article title", "OutputTemplateTitle", "TitleForm", "articletitle"},
    {3, "title in heading capitalisation", "OutputTemplateTitle", nullptr, nullptr},
    {4, "publisher", "OutputTemplatePublisher", "PublisherForm", "publisher"},
    {5, "year", "OutputTemplateYear", "YearForm", "year"},
    {6, "page", "OutputTemplatePage", "PageForm", "page"},
    {7, "edition", "OutputTemplateEdition", "EditionForm", "edition"},
    {8, "editor", "OutputTemplateAuthor", "EditorForm", "editor"},
    {9, "multi-part work", "OutputTemplateMultiVol", "MultipartWorkForm", "multivol"},
    {10, "series", "OutputTemplateSeries", "SeriesForm", "series"},
    {11, "keywords", "OutputTemplateKeywords", "KeywordsForm", "v4_keywords"},
    {12, "unassigned", nullptr, nullptr, nullptr},
    {13, "unassigned", nullptr, nullptr, nullptr},
    {14, "newspaper title", nullptr, "NewspaperTitleForm", "headingTitleKey"},
    {15, "notes", nullptr, "NotesForm", "notes"},
    {16, "library search", nullptr, "search form", "search"},
}};

class IPartTemplateFactory {
public:
    virtual ~IPartTemplateFactory() = default;
    // The field-editor host (ISubFormProxy), not initialised.
    virtual ObjectPtr buildSubformProxy() = 0;
    // A whole-reference template, not initialised.
    virtual std::shared_ptr<IOutputTemplateModel> buildModelTemplate() = 0;
    // An in-text citation template, not initialised.
    virtual std::shared_ptr<IOutputTemplateCitation> buildCitationTemplate() = 0;
    // The part template of a field type code (0 to 11), initialised with
    // formattedString, which may be null. Another code gives nothing and
    // raises an error through the layer.
    virtual ObjectPtr build(qint16 whichType, const IFormattedStringPtr& formattedString) = 0;
};

}  // namespace quillo::reference
