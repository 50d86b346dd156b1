#include "typing/keyvant/dictionary/Globals.h"

#include "common/errortrap/rirProtector.h"
#include "typing/keyvant/Library.h"

#include <iterator>

namespace quillo::keyvant {

namespace {

GlobalsState& globalsState(LibraryContext& ctx) { return ctx.state<GlobalsState>(); }

void dumpGlobals(LibraryContext& ctx, DumpVariables& d)
{
    const GlobalsState& st = globalsState(ctx);
    d("mPartOfSpeechLookup", st.mPartOfSpeechLookup)("mTurnOffSynonyms", st.mTurnOffSynonyms);
}

const Module kModule("Globals", dumpGlobals);

// The abbreviation of each part-of-speech code, at the index of its code.
const char* const kPartOfSpeechAbbreviations[] = {"noun",  "verb",  "adj.",  "adv.",  "idiom", "interjec.",
                                                  "conj.", "pron.", "prep.", "other", "ant."};

}  // namespace

namespace Globals {

void Initialize(const QString& moduleName)
{
    trap(context(), kModule, "Initialize", {{"moduleName", moduleName}}, [&] {
        GlobalsState& st = globalsState(context());
        st.mTurnOffSynonyms = QStringLiteral("Turn off ") + moduleName;
        const qint32 last = qint32(std::size(kPartOfSpeechAbbreviations)) - 1;
        st.mPartOfSpeechLookup.reDim(0, last);
        for (qint32 code = 0; code <= last; ++code)
            st.mPartOfSpeechLookup(code) = QString::fromLatin1(kPartOfSpeechAbbreviations[code]);
    });
}

QString toStrPartOfSpeech(qint32 partOfSpeech)
{
    return trap(context(), kModule, "toStrPartOfSpeech", {{"partOfSpeech", partOfSpeech}}, [&] {
        const Array<QString>& lookup = globalsState(context()).mPartOfSpeechLookup;
        if (!lookup.hasStorage() || partOfSpeech < lookup.lBound() || partOfSpeech > lookup.uBound())
            return QString();
        return lookup(partOfSpeech);
    });
}

QString TurnOffSynonymsCaption()
{
    return trap(context(), kModule, "TurnOffSynonymsCaption", {},
                [&] { return globalsState(context()).mTurnOffSynonyms; });
}

qint16 Min(qint16 one, qint16 two)
{
    return trap(context(), kModule, "Min", {{"one", one}, {"two", two}}, [&] { return one > two ? two : one; });
}

}  // namespace Globals

}  // namespace quillo::keyvant
