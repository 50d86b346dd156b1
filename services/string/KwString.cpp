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
    // row: the last answer of this thread is kept. Context ids are never
    // reused, so a kept answer never serves another context.
    thread_local quint64 lastId = 0;
    thread_local Main2* last = nullptr;
    if (callerContext.id() != lastId) {
        last = &callerContext.threadState<CallerSlot>().object;
        lastId = callerContext.id();
    }
    return *last;
}

}  // namespace kwstring

void registerKwStringFunctions(quillo::ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(kwstring::kMain2ProgId), QString::fromLatin1(kwstring::kMain2ClassId),
                          [] { return std::make_shared<kwstring::Main2>(); });
}
