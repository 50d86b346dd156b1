#include "styles/interface/Main2.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/automation/RequiredAs.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "styles/interface/ReferenceSettings.h"

namespace quillo::styles {

using reference::partTemplate;

namespace {

void dumpNothing(LibraryContext&, DumpVariables&) {}
const Module kModule("Main2", dumpNothing);
// A missing object is error 91, one of another class 438 naming "member".
const CastErrors kObjectErrors{.member = "member"};

}  // namespace

Main2::Main2(LibraryContext& ctx, std::unique_ptr<StyleModules> modules)
    : ctx_(ctx), modules_(std::move(modules)), commands_(ctx.name())
{
    // Only the commands the paper library runs; every other member stays out
    // of reach of a name given at run time.
    commands_.add(QStringLiteral("InitializeBuilder"), [this](const QVariantList&) {
        InitializeBuilder();
        return QVariant();
    });
    commands_.add(QStringLiteral("StartNewChapter"), [this](const QVariantList&) {
        StartNewChapter();
        return QVariant();
    });
    Frame f(ctx_, kModule, "Class_Initialize", {}, this);
    f.run([&] { modules_->InitializeMain(*this); });
}

Main2::~Main2() = default;

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mSubTitleImpliesBookType"), mSubTitleImpliesBookType);
    d(QStringLiteral("mParam"), mParam);
    d(QStringLiteral("mMetaData"), mMetaData);
}

void Main2::Execute(const QString& command, std::optional<Variant> theParam)
{
    Frame f(ctx_, kModule, "Execute", {{"command", command}}, this);
    f.run([&] {
        try {
            if (theParam) {
                if (!theParam->isObject())
                    throw Error::typeMismatch(ctx_.name());
                mParam = theParam->object();
            }
            if (!commands_.contains(command))
                commands_.run(command);  // error 438
        } catch (const Error& e) {
            const QString source = e.source().isEmpty() ? ctx_.name() : e.source();
            host::msgBox(QStringLiteral("Error in ") + source + QStringLiteral(". ") + e.description(), host::vbOKOnly,
                         ctx_.name());
            return;
        }
        // The command settles its own failures under its own frame.
        commands_.run(command);
    });
}

bool Main2::buildsReferenceKind(qint16 whichType)
{
    return trap(ctx_, kModule, "buildsReferenceKind", {{"whichType", whichType}}, this,
                [&] { return modules_->buildsReferenceKind(whichType); });
}

ObjectPtr Main2::ReferenceBuilder(qint16 whichType, const ObjectPtr& formatterSettings)
{
    Frame f(ctx_, kModule, "ReferenceBuilder[Get]", {{"whichType", whichType}}, this);
    ObjectPtr result;
    f.run([&] { result = modules_->createReferenceKind(whichType); });
    f.run([&] { requiredAs<IReferenceKind>(result, kObjectErrors)->getMetaData(formatterSettings); });
    f.run([&] { modules_->getKwRefMetaData(formatterSettings); });
    f.run([&] {
        auto settings = requiredAs<IKwRefFormatterSettings>(formatterSettings, kObjectErrors);
        // Template 2 keeps its own settings: it copies them onto itself.
        partTemplate<reference::kArticleTitleTemplateCode, ITitleTemplateClone>(*settings, kObjectErrors)
            ->CloneForHeadingCapitalization(settings->OutputTemplates(reference::kArticleTitleTemplateCode));
    });
    f.run([&] {
        auto settings = requiredAs<IKwRefFormatterSettings>(formatterSettings, kObjectErrors);
        partTemplate<reference::kTitleTemplateCode, ITitleTemplateClone>(*settings, kObjectErrors)
            ->CloneForHeadingCapitalization(settings->OutputTemplates(reference::kHeadingTitleTemplateCode));
    });
    f.run([&] {
        auto settings = requiredAs<IKwRefFormatterSettings>(formatterSettings, kObjectErrors);
        partTemplate<reference::kAuthorTemplateCode, IAuthorTemplateClone>(*settings, kObjectErrors)
            ->CloneForEditorsNotReversed(settings->OutputTemplates(reference::kEditorTemplateCode),
                                         settings->twoEditorsIsOnlyCaseHaveNoComma());
    });
    return result;
}

QString Main2::getMetaData(const std::shared_ptr<Dictionary>& obj)
{
    Frame f(ctx_, kModule, "getMetaData", {}, this);
    QString name;
    f.run([&] {
        mMetaData = obj;
        if (!obj)
            throw Error::objectNotSet();
        setDefaultMetadataSettings(*obj);
        name = modules_->getMetaData(*this);
    });
    mMetaData.reset();
    return name;
}

void Main2::IntArray(Array<qint16>& words, const QList<Variant>& elements)
{
    Frame f(ctx_, kModule, "IntArray", {}, this);
    f.run([&] {
        Array<qint16> result(0, qint32(elements.size()) - 1);  // error 9 without elements
        for (qsizetype i = 0; i < elements.size(); ++i)
            result(qint32(i)) = convertTo<qint16>(elements.at(i));
        words = std::move(result);
    });
}

void Main2::getStartupFormSettings(StringArray& theSectionInstructions, StringArray& theTitleInstructions,
                                   Array<qint16>& postGradIndices, Array<qint16>& proIndices,
                                   Array<qint16>& defaultAlwaysOn, Array<qint16>& defaultPostgrad,
                                   Array<qint16>& defaultPro, qint16& defaultPaperType)
{
    Frame f(ctx_, kModule, "getStartupFormSettings", {}, this);
    f.run([&] { modules_->initializeSectionInstructions(*this, theSectionInstructions); });
    f.run([&] { initializeTitleInstructions(theTitleInstructions); });
    f.run([&] {
        StartupFormLists lists{.postGradIndices = postGradIndices,
                               .proIndices = proIndices,
                               .defaultAlwaysOn = defaultAlwaysOn,
                               .defaultPostgrad = defaultPostgrad,
                               .defaultPro = defaultPro,
                               .defaultPaperType = defaultPaperType};
        modules_->getStartupFormSettings(*this, lists);
    });
}

void Main2::initializeTitleInstructions(StringArray& retValue)
{
    Frame f(ctx_, kModule, "initializeTitleInstructions", {}, this);
    f.run([&] {
        retValue = StringArray({Bound{0, 3}, Bound{0, 6}});
        for (qint16 p = 0; p <= 3; ++p) {
            StringArray list;
            modules_->initTitleInstructions(p, list);
            if (!list.hasStorage() || list.isEmpty())
                continue;
            for (qint32 j = list.lBound(); j <= list.uBound(); ++j)
                retValue(p, j) = list(j);  // error 9 beyond the seventh field
        }
    });
}

bool Main2::firstItalicizedInBookIsTitle(const QString& str)
{
    return trap(ctx_, kModule, "firstItalicizedInBookIsTitle", {{"str", str}},
                [&] { return modules_->firstItalicizedInBookIsTitle(str); });
}

QString Main2::titlePageEntryPostProcessing(const QString& key, const QString& value)
{
    return trap(ctx_, kModule, "titlePageEntryPostProcessing", {{"key", key}, {"value", value}},
                [&] { return modules_->titlePageEntryPostProcessing(key, value); });
}

bool Main2::ReferenceIsInFormatType(QString str, qint16 decoratedStrType, const QList<ObjectPtr>& outputTemplates)
{
    return trap(ctx_, kModule, "ReferenceIsInFormatType", {{"str", str}, {"decoratedStrType", decoratedStrType}}, [&] {
        // The style works on a copy of the kind.
        return modules_->ReferenceIsInFormatType(str, qint32(decoratedStrType), outputTemplates);
    });
}

qint16 Main2::GetReferenceType(const QString& entry, QString& decoratedStr, const QList<ObjectPtr>& outputTemplates)
{
    return trap(ctx_, kModule, "GetReferenceType", {{"entry", entry}, {"decoratedStr", decoratedStr}},
                [&] { return modules_->GetReferenceType(entry, decoratedStr, outputTemplates); });
}

void Main2::InitializeBuilder()
{
    Frame f(ctx_, kModule, "InitializeBuilder", {}, this);
    if (f.run([&] { modules_->InitializeBuilder(CommandParameter<IPaperSkeleton>(mParam), *this); }))
        mParam.reset();
}

void Main2::StartNewChapter()
{
    Frame f(ctx_, kModule, "StartNewChapter", {}, this);
    if (f.run([&] { modules_->StartNewChapter(CommandParameter<IPaperPage>(mParam)); }))
        mParam.reset();
}

bool Main2::UpdateFrontMatter()
{
    return trap(ctx_, kModule, "UpdateFrontMatter[Get]", {}, [&] { return modules_->UpdateFrontMatter(); });
}

QString Main2::buildInstruction(const QString& caption, qint16 instruction) const
{
    return trap(ctx_, kModule, "buildInstruction", {{"caption", caption}, {"instruction", instruction}},
                [&] { return styles::buildInstruction(caption, instruction); });
}

QString Main2::buildPageHeader(const QString& caption, qint16 instruction) const
{
    return trap(ctx_, kModule, "buildPageHeader", {{"caption", caption}, {"instruction", instruction}},
                [&] { return styles::buildPageHeader(caption, instruction); });
}

void Main2::Add(const Variant& key, const Variant& value)
{
    Frame f(ctx_, kModule, "Add", {{"key", key}, {"value", value}}, this);
    f.run([&] {
        if (!mMetaData)
            throw Error::objectNotSet();
        setMetadata(*mMetaData, key, value);
    });
}

void Main2::addHeadings(const QString& chapter, const QString& heading1, const QString& heading2,
                        const QString& heading3, const QString& heading4)
{
    Frame f(ctx_, kModule, "addHeadings", {}, this);
    f.run([&] {
        if (!mMetaData)
            throw Error::objectNotSet();
        setMetadata(*mMetaData, Variant(QStringLiteral("headings")),
                    Variant(StringArray::fromList({chapter, heading1, heading2, heading3, heading4})));
    });
}

QString Main2::buildStyle(bool centered, bool indented, bool bold, bool italic, bool underline, bool doubleSpace,
                          bool extraLineBefore) const
{
    return buildStyle(HeadingFlags{centered, indented, bold, italic, underline, doubleSpace, extraLineBefore});
}

QString Main2::buildStyle(const HeadingFlags& flags) const
{
    return trap(ctx_, kModule, "buildStyle", {}, [&] { return styles::buildStyle(flags); });
}

qint16 Main2::TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips)
{
    return trap(ctx_, kModule, "TableFormMetaData[Get]", {},
                [&] { return modules_->TableFormMetaData(ButtonNames, ButtonTooltips); });
}

ObjectPtr Main2::TableTemplate(qint16 buttonClickedIndex, StringArray& metadata)
{
    return trap(ctx_, kModule, "TableTemplate[Get]", {{"buttonClickedIndex", buttonClickedIndex}},
                [&] { return modules_->TableTemplate(buttonClickedIndex, metadata); });
}

void Main2::InitializeCalledOnlyByFormatterImplementation(bool subTitleImpliesBookType)
{
    mSubTitleImpliesBookType = subTitleImpliesBookType;
}

}  // namespace quillo::styles
