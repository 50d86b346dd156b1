// Every table kept per reference kind has an entry for each of the five
// kinds: each style makes exactly the kinds it says it builds, and the entry
// frames have a frame, a class and a settings table for every kind.
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "references/frames/EntryFrames.h"
#include "references/frames/FrameSettings.h"
#include "references/frames/Main2.h"
#include "references/interfaces/IReferenceBuilder.h"
#include "references/interfaces/ReferenceKind.h"
#include "styles/ama/Main2.h"
#include "styles/apa/Main2.h"
#include "styles/mla/Main2.h"
#include "styles/turabian/Main2.h"

#include <gtest/gtest.h>

#include <memory>

namespace quillo {

namespace {

using reference::isReferenceKind;
using reference::kReferenceKindCount;

}  // namespace

TEST(ReferenceKinds, EveryStyleMakesEachKindItSaysItBuildsAndNoOther)
{
    const struct {
        const char* name;
        std::shared_ptr<styles::StyleModules> modules;
    } styleRows[] = {
        {"Turabian", std::make_shared<turabian::TurabianModules>()},
        {"MLA", std::make_shared<mla::MlaModules>()},
        {"APA", std::make_shared<apa::ApaModules>()},
        {"AMA", std::make_shared<ama::AmaModules>()},
    };
    for (const auto& style : styleRows) {
        SCOPED_TRACE(style.name);
        for (qint16 kind = -1; kind <= kReferenceKindCount; ++kind) {
            SCOPED_TRACE(kind);
            const bool says = style.modules->buildsReferenceKind(kind);
            const ObjectPtr made = style.modules->createReferenceKind(kind);
            EXPECT_EQ(says, std::dynamic_pointer_cast<reference::IReferenceBuilder>(made) != nullptr);
            // Every style builds all five kinds today.
            EXPECT_EQ(says, isReferenceKind(kind));
        }
    }
}

TEST(ReferenceKinds, EntryFramesHaveAFrameAndSettingsForEveryKind)
{
    ObjectFactory& factory = ObjectFactory::instance();
    registerQuilloReferenceFrame(factory);
    QStringList names;
    for (const reference::ReferenceKind kind : reference::kReferenceKinds) {
        const int number = reference::kindNumber(kind);
        SCOPED_TRACE(number);
        const QString name = frames::Main2::modelName(number);
        EXPECT_FALSE(names.contains(name));
        names << name;
        EXPECT_NE(factory.create(QString::fromLatin1(frames::kFrameProgIdPrefix) + name), nullptr);
        const frames::KindSettings& settings = frames::kindSettings(number);
        EXPECT_EQ(settings.keys.size(), settings.upperBound + 1);
        EXPECT_FALSE(frames::newEntryTemplate(number).isEmpty());
        EXPECT_EQ(settings.columnNames.size(), 4);
    }
    for (const int outside : {-1, int(kReferenceKindCount)}) {
        EXPECT_THROW(frames::Main2::modelName(outside), Error);
        EXPECT_THROW(frames::kindSettings(outside), Error);
    }
}

}  // namespace quillo
