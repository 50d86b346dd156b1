#pragma once
// Renderings of a reference through a kind's whole-reference template, with
// the italic phrases marked by asterisks ("Doe, Jane. *A Title*. New York:
// Norton, 2000. Print."): what the book tests of every style compare.
//
//     renderBook(settings, *book, *record, /*isFootnote*/ false);
#include "references/FormattedString.h"
#include "references/interfaces/IOutputTemplateImplementor.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "references/record/KwRefFormatterSettings.h"

#include <memory>

namespace quillo::test {

// The phrases of a rendering, italic ones between asterisks; italic phrases
// that follow each other are one run, as the page shows them.
inline QString markedPhrases(const reference::FormattedString& s)
{
    QString text;
    bool italic = false;
    for (int i = 1; i <= s.count(); ++i) {
        const auto& phrase = s.slot(i);
        if ((phrase.format == 1) != italic)
            text += QLatin1Char('*');
        italic = phrase.format == 1;
        text += phrase.Text;
    }
    if (italic)
        text += QLatin1Char('*');
    return text;
}

// A record rendered by the settings' whole-reference template (or its
// shortened-note template) with the kind's class.
inline QString renderBook(const std::shared_ptr<reference::KwRefFormatterSettings>& settings,
                          reference::IOutputTemplateImplementor& book, const reference::IReferenceRecord& record,
                          bool isFootnote, bool shortenedVersion = false)
{
    auto templ = shortenedVersion ? settings->ShortenedReferenceOutputTemplate() : settings->outputTemplate();
    reference::FormattedString out;
    out.Reset();
    templ->ToFormattedString(out, book, record, shortenedVersion, isFootnote);
    return markedPhrases(out);
}

}  // namespace quillo::test
