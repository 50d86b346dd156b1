// Where the sentence before a citation begins: caret contexts written by
// hand, each with the sentence that ends at the caret.
#include "services/string/SentenceStart.h"

#include <gtest/gtest.h>

namespace kwstring {
namespace {

TEST(SentenceStart, TheSentenceEndingAtTheCaretBeginsAfterTheLastSentenceEnd)
{
    struct Case {
        const char* before;    // the text before the caret
        const char* sentence;  // the sentence that ends at the caret
    };
    const Case cases[] = {
        {"As Shelley writes, the creature reads ", "As Shelley writes, the creature reads "},
        {"Shelley wrote it. The creature reads ", "The creature reads "},
        {"Shelley wrote it. He reads! She writes? The creature reads ", "The creature reads "},
        {"Shelley wrote it in 1816. The creature reads ", "The creature reads "},
        {"Shelley wrote it.\rThe creature reads ", "The creature reads "},
        {"Shelley wrote it. ", ""},
        // A period after an initial or a short form ends no sentence.
        {"As M. Shelley writes, the creature reads ", "As M. Shelley writes, the creature reads "},
        {"As J.-P. Sartre writes, freedom ", "As J.-P. Sartre writes, freedom "},
        {"Shelley and Dr. Polidori wrote ", "Shelley and Dr. Polidori wrote "},
        {"Levine et al. claim ", "Levine et al. claim "},
        {"Bloom, ed. of the volume, writes ", "Bloom, ed. of the volume, writes "},
        {"Hurley, trans. Shelley writes ", "Hurley, trans. Shelley writes "},
        {"See vol. Two of it, where Shelley ", "See vol. Two of it, where Shelley "},
        {"See p. Twelve, where St. Augustine writes ", "See p. Twelve, where St. Augustine writes "},
        // A question or exclamation inside a quotation goes on with a word
        // in lower case; a closing quotation mark or bracket ends with it.
        {"\"Who am I?\" asks the creature ", "\"Who am I?\" asks the creature "},
        {"\u201CWho am I?\u201D asks the creature ", "\u201CWho am I?\u201D asks the creature "},
        {"Shelley asked \"Who am I?\" The creature reads ", "The creature reads "},
        {"It ends (Shelley 103). The creature reads ", "The creature reads "},
        // No blank after the mark: "3.5" or a web address is no end.
        {"Shelley cites shelley.org and 3.5 per cent ", "Shelley cites shelley.org and 3.5 per cent "},
    };
    for (const Case& k : cases) {
        const QString before = QString::fromUtf8(k.before);
        EXPECT_EQ(before.mid(sentenceStart(before)), QString::fromUtf8(k.sentence)) << k.before;
    }
}

}  // namespace
}  // namespace kwstring
