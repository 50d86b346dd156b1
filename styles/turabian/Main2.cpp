#include "styles/turabian/Main2.h"

#include "styles/turabian/DocumentBuilder.h"
#include "styles/turabian/FormatterImplementation.h"
#include "styles/turabian/Library.h"

namespace quillo::turabian {

namespace {

Error notAvailableYet()
{
    return Error(429, QStringLiteral("The Turabian reference kinds are not available yet"), QString::fromLatin1(kLibraryName));
}

}  // namespace

Main2::Main2() : styles::Main2(turabian::context(), std::make_unique<TurabianModules>()) {}

void TurabianModules::InitializeMain(styles::Main2& main) { FormatterImplementation::InitializeMain(main); }
QString TurabianModules::getMetaData(styles::Main2& super) { return FormatterImplementation::getMetaData(super); }
void TurabianModules::getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    FormatterImplementation::getKwRefMetaData(formatterSettings);
}
void TurabianModules::initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions)
{
    FormatterImplementation::initializeSectionInstructions(super, sectionInstructions);
}
void TurabianModules::initTitleInstructions(qint16 paperType, StringArray& titleInstructions)
{
    FormatterImplementation::initTitleInstructions(paperType, titleInstructions);
}
void TurabianModules::getStartupFormSettings(styles::Main2& provider, Array<qint16>& postGradIndices, Array<qint16>&,
                                             Array<qint16>& defaultAlwaysOn, Array<qint16>& defaultPostgrad,
                                             Array<qint16>&, qint16&)
{
    // proIndices, defaultPro and defaultPaperType stay as they came.
    FormatterImplementation::getStartupFormSettings(provider, postGradIndices, defaultAlwaysOn, defaultPostgrad);
}
QString TurabianModules::titlePageEntryPostProcessing(const QString& key, const QString& value)
{
    return FormatterImplementation::titlePageEntryPostProcessing(key, value);
}
bool TurabianModules::firstItalicizedInBookIsTitle(const QString& str)
{
    return FormatterImplementation::firstItalicizedInBookIsTitle(str);
}
bool TurabianModules::ReferenceIsInFormatType(QString, qint32, const QList<ObjectPtr>&) { throw notAvailableYet(); }
qint16 TurabianModules::GetReferenceType(QString, QString&, const QList<ObjectPtr>&) { throw notAvailableYet(); }
bool TurabianModules::UpdateFrontMatter() { return FormatterImplementation::UpdateFrontMatter(); }
void TurabianModules::StartNewChapter(const ObjectPtr& page) { FormatterImplementation::StartNewChapter(page); }
void TurabianModules::InitializeBuilder(const ObjectPtr& skeleton, styles::Main2& super)
{
    DocumentBuilder::InitializeBuilder(skeleton, super);
}
qint16 TurabianModules::TableFormMetaData(StringArray& buttonNames, StringArray& buttonTooltips)
{
    return DocumentBuilder::TableFormMetaData(buttonNames, buttonTooltips);
}
ObjectPtr TurabianModules::TableTemplate(qint16 buttonClickedIndex, StringArray& metadata)
{
    return DocumentBuilder::TableTemplate(buttonClickedIndex, metadata);
}
ObjectPtr TurabianModules::createReferenceKind(qint16) { throw notAvailableYet(); }

}  // namespace quillo::turabian
