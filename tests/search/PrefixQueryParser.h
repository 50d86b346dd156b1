#pragma once
// The Z39.50 toolkit's own reading of a prefix (PQF) query, for the tests
// of the queries a catalogue search sends.
//
//     QStringList terms;
//     EXPECT_TRUE(parsedTerms(query, terms));   // terms as the catalogue reads them
#include <QString>
#include <QStringList>

#include <yaz/odr.h>
#include <yaz/pquery.h>
#include <yaz/proto.h>

#include <functional>

namespace quillo::searchtest {

// The terms of a prefix query in order, as the toolkit parses it; false
// when it refuses the query.
inline bool parsedTerms(const QString& query, QStringList& terms)
{
    ODR odr = odr_createmem(ODR_ENCODE);
    YAZ_PQF_Parser parser = yaz_pqf_create();
    const QByteArray text = query.toUtf8();
    Z_RPNQuery* rpn = yaz_pqf_parse(parser, odr, text.constData());
    const std::function<void(Z_RPNStructure*)> walk = [&](Z_RPNStructure* s) {
        if (s->which == Z_RPNStructure_complex) {
            walk(s->u.complex->s1);
            walk(s->u.complex->s2);
        } else if (s->u.simple->which == Z_Operand_APT) {
            const Z_Term* term = s->u.simple->u.attributesPlusTerm->term;
            if (term->which == Z_Term_general)
                terms << QString::fromUtf8(reinterpret_cast<const char*>(term->u.general->buf),
                                           qsizetype(term->u.general->len));
        }
    };
    if (rpn)
        walk(rpn->RPNStructure);
    yaz_pqf_destroy(parser);
    odr_destroy(odr);
    return rpn != nullptr;
}

}  // namespace quillo::searchtest
