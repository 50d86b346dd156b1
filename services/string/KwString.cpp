#include "services/string/KwString.h"

#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"
#include "services/string/Modules.h"

#include <memory>

namespace kwstring {

namespace {

// A caller library's per-thread slot for its Main2.
struct CallerSlot {
    Main2 object;
};

}  // namespace

const quillo::Module kMain2Module("Main2");
const quillo::Module kReplaceAllModule("ReplaceAll");
const quillo::Module kFastInstrModule("FastInstr");
const quillo::Module kSplitModule("Split");
const quillo::Module kCompressModule("Compress");
const quillo::Module kFastMidModule("FastMid");

quillo::LibraryContext& context()
{
    static quillo::LibraryContext ctx(QStringLiteral("KwString"));
    return ctx;
}

Main2& instance()
{
    thread_local Main2 object;
    return object;
}

Main2& instanceFor(quillo::LibraryContext& callerContext)
{
    // Callers ask on nearly every text step, mostly from one library in a
    // row or from two in turn (a parser and the templates it asks): the last
    // two answers of this thread are kept, the latest first. Context ids are
    // never reused, so a kept answer never serves another context.
    thread_local quint64 keptIds[2] = {0, 0};
    thread_local Main2* kept[2] = {nullptr, nullptr};
    const quint64 id = callerContext.id();
    if (id == keptIds[0])
        return *kept[0];
    Main2* const found = id == keptIds[1] ? kept[1] : &callerContext.threadState<CallerSlot>().object;
    keptIds[1] = keptIds[0];
    kept[1] = kept[0];
    keptIds[0] = id;
    kept[0] = found;
    return *found;
}

}  // namespace kwstring

void registerKwStringFunctions(quillo::ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(kwstring::kMain2ProgId), QString::fromLatin1(kwstring::kMain2ClassId),
                          [] { return std::make_shared<kwstring::Main2>(); });
}
