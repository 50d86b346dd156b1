#pragma once
// The part template interface of each field type code of the formatter
// settings, bound at compile time: a caller names the code and gets the
// template as that code's interface, or as one of its faces, with no cast
// of its own; asking a code for a face its template does not have does not
// compile.
//
//     auto year = partTemplate<kYearTemplateCode>(*settings, errors);      // std::shared_ptr<IYearTemplate>
//     partTemplate<kAuthorTemplateCode, IOutputTemplateAuthor>(*settings, errors)->Reset(options);
//     auto titles = asPartTemplate<kTitleTemplateCode>(object);            // null: none, or another class
//     auto place = requiredPartTemplate<kPublisherTemplateCode>(object, errors);  // throws: none, or another class
//     auto authors = partTemplate<kAuthorTemplateCode>(model, errors);      // model.outputTemplate(0)
//     auto keywords = defaultPartTemplate<kKeywordsTemplateCode>(controller);  // null: none, or another class
//
// A face rather than the whole interface is what a caller asks for when it
// needs only that face, so that a template standing in for the real one
// (in a test) needs only that face too.
#include "platform/automation/Object.h"
#include "platform/automation/RequiredAs.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IEditionTemplate.h"
#include "references/interfaces/IKeywordsTemplate.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "references/interfaces/IPageTemplate.h"
#include "references/interfaces/IPublisherTemplate.h"
#include "references/interfaces/ISeriesTemplate.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/interfaces/IYearTemplate.h"
#include "references/interfaces/ReferenceSettings.h"

#include <QtGlobal>

#include <concepts>
#include <memory>
#include <type_traits>

namespace quillo::reference {

// The field type codes that hold a part template (IPartTemplateFactory.h
// names them all).
enum PartTemplateCode : qint16 {
    kAuthorTemplateCode = 0,
    kTitleTemplateCode = 1,
    kArticleTitleTemplateCode = 2,
    kHeadingTitleTemplateCode = 3,  // the title in heading capitalisation
    kPublisherTemplateCode = 4,
    kYearTemplateCode = 5,
    kPageTemplateCode = 6,
    kEditionTemplateCode = 7,
    kEditorTemplateCode = 8,
    kMultiVolTemplateCode = 9,
    kSeriesTemplateCode = 10,
    kKeywordsTemplateCode = 11,
    kFurtherAuthorTemplateCode = 12,  // a second author template the settings keep
};

template <qint16 Code>
struct PartTemplateOf;  // no interface: the code holds no part template
template <>
struct PartTemplateOf<kAuthorTemplateCode> {
    using type = IAuthorTemplate;
};
template <>
struct PartTemplateOf<kTitleTemplateCode> {
    using type = ITitleTemplate;
};
template <>
struct PartTemplateOf<kArticleTitleTemplateCode> {
    using type = ITitleTemplate;
};
template <>
struct PartTemplateOf<kHeadingTitleTemplateCode> {
    using type = ITitleTemplate;
};
template <>
struct PartTemplateOf<kPublisherTemplateCode> {
    using type = IPublisherTemplate;
};
template <>
struct PartTemplateOf<kYearTemplateCode> {
    using type = IYearTemplate;
};
template <>
struct PartTemplateOf<kPageTemplateCode> {
    using type = IPageTemplate;
};
template <>
struct PartTemplateOf<kEditionTemplateCode> {
    using type = IEditionTemplate;
};
template <>
struct PartTemplateOf<kEditorTemplateCode> {
    using type = IAuthorTemplate;
};
template <>
struct PartTemplateOf<kMultiVolTemplateCode> {
    using type = IMultiVolTemplate;
};
template <>
struct PartTemplateOf<kSeriesTemplateCode> {
    using type = ISeriesTemplate;
};
template <>
struct PartTemplateOf<kKeywordsTemplateCode> {
    using type = IKeywordsTemplate;
};
template <>
struct PartTemplateOf<kFurtherAuthorTemplateCode> {
    using type = IAuthorTemplate;
};

template <qint16 Code>
using PartTemplateType = typename PartTemplateOf<Code>::type;

// The template of `Code` held by `object` as `Face`; null when there is
// none or it is of another class.
template <qint16 Code, class Face = PartTemplateType<Code>>
std::shared_ptr<Face> asPartTemplate(const ObjectPtr& object)
{
    static_assert(std::is_base_of_v<Face, PartTemplateType<Code>>, "the template of this code has no such face");
    return std::dynamic_pointer_cast<Face>(object);
}

// The template of `Code` held by `object` as `Face`, which must be there:
// `errors` name what a missing template and one of another class throw.
template <qint16 Code, class Face = PartTemplateType<Code>>
std::shared_ptr<Face> requiredPartTemplate(const ObjectPtr& object, const CastErrors& errors)
{
    static_assert(std::is_base_of_v<Face, PartTemplateType<Code>>, "the template of this code has no such face");
    return requiredAs<Face>(object, errors);
}

// The settings' template of `Code` as `Face`, which must be there.
template <qint16 Code, class Face = PartTemplateType<Code>>
std::shared_ptr<Face> partTemplate(IKwRefFormatterSettings& settings, const CastErrors& errors)
{
    return requiredPartTemplate<Code, Face>(settings.OutputTemplates(Code), errors);
}

// A reference model or record: hands out its part template of a code
// (outputTemplate); a controller: its default one (DefaultOutputTemplate).
template <class Source>
concept PartTemplateHolder = requires(Source& source)
{
    {
        source.outputTemplate(qint16{})
        } -> std::convertible_to<ObjectPtr>;
};
template <class Source>
concept DefaultPartTemplateHolder = requires(Source& source)
{
    {
        source.DefaultOutputTemplate(qint16{})
        } -> std::convertible_to<ObjectPtr>;
};

// The template of `Code` a reference model or record hands out as `Face`,
// which must be there.
template <qint16 Code, class Face = PartTemplateType<Code>, PartTemplateHolder Source>
std::shared_ptr<Face> partTemplate(Source& source, const CastErrors& errors)
{
    return requiredPartTemplate<Code, Face>(source.outputTemplate(Code), errors);
}

// The default template of `Code` a controller hands out as `Face`: null
// when there is none or it is of another class, and with `errors`, one that
// must be there.
template <qint16 Code, class Face = PartTemplateType<Code>, DefaultPartTemplateHolder Source>
std::shared_ptr<Face> defaultPartTemplate(Source& source)
{
    return asPartTemplate<Code, Face>(source.DefaultOutputTemplate(Code));
}
template <qint16 Code, class Face = PartTemplateType<Code>, DefaultPartTemplateHolder Source>
std::shared_ptr<Face> defaultPartTemplate(Source& source, const CastErrors& errors)
{
    return requiredPartTemplate<Code, Face>(source.DefaultOutputTemplate(Code), errors);
}

}  // namespace quillo::reference
