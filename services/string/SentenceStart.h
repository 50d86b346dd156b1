#pragma once
// SentenceStart: where the sentence that ends at the end of a text begins,
// so that an in-text citation leaves out only the author its own sentence
// names. A sentence ends at ".", "?" or "!" (with any closing quotation marks or
// brackets after it) followed by a blank and a word that does not start in
// lower case, or at a paragraph mark. A period after an initial ("M.") or a
// short form such as "et al.", "ed.", "trans.", "vol.", "p.", "Dr." or "St."
// ends no sentence; one after a number does ("written in 1816. The novel").
//
//     sentenceStart(u"Shelley wrote it. The novel shows ");   // 18: "The novel shows "
//     sentenceStart(u"As M. Shelley writes, the novel ");      // 0
//     sentenceStart(u"\"Who am I?\" asks the creature ");       // 0
#include <QStringView>

namespace kwstring {

// The index in `text` (the text before the caret) at which the sentence
// that ends at its end begins; 0 when no sentence end stands in it.
qsizetype sentenceStart(QStringView text);

}  // namespace kwstring
