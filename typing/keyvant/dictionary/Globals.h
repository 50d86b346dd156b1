#pragma once
// Globals: the typing assistant's part-of-speech abbreviations for entry
// captions, the caption of the entry that turns the synonyms off, and the
// smaller of two 16-bit integers. Its state lives in keyvant::context(), set
// once by Initialize when the typing assistant starts:
//
//     Globals::Initialize(QStringLiteral("QuilloXray"));
//     Globals::TurnOffSynonymsCaption();        // "Turn off QuilloXray"
//     Globals::toStrPartOfSpeech(Adjective);    // "adj."
#include "platform/automation/Variant.h"

#include <QString>

namespace quillo::keyvant {

// The module's fields, in the order a dump reports them.
struct GlobalsState {
    Array<QString> mPartOfSpeechLookup;  // 0 to 10 once initialised
    QString mTurnOffSynonyms{};
};

namespace Globals {

// "Turn off " followed by moduleName becomes the turn-off caption; the
// eleven abbreviations are stored at the indexes of their codes.
void Initialize(const QString& moduleName);
// The abbreviation of a part-of-speech code ("noun" to "ant."); the empty
// string for a code outside 0 to 10 or before Initialize.
QString toStrPartOfSpeech(qint32 partOfSpeech);
QString TurnOffSynonymsCaption();
// two when one is greater than two, else one (signed 16-bit comparison).
qint16 Min(qint16 one, qint16 two);

}  // namespace Globals

}  // namespace quillo::keyvant
