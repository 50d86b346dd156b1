// The author template's shortcuts for a plain name, held to the long way:
// each text is parsed and rendered by a template that takes them and by one
// that does not, with every style's options and after a parse that left
// roles, et al. and several names behind; both must leave the same state,
// the same text and the same renderings.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateAuthor.h"
#include "tests/support/AuthorOptions.h"
#include "tests/support/ModuleState.h"

#include <gtest/gtest.h>

namespace quillo::template_::author_plain_name_tests {

std::shared_ptr<OutputTemplateAuthor> parser(const reference::AuthorTemplateOptions& options, bool shortcuts)
{
    auto t = std::make_shared<OutputTemplateAuthor>();
    auto scratch = std::make_shared<reference::FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    t->Reset(options);
    t->plainShortcuts = shortcuts;
    return t;
}

// What a parse leaves that anything reads: the dumped state, the parse
// flags, and every rendering.
QStringList outcome(OutputTemplateAuthor& t, const QString& left)
{
    QStringList out{QStringLiteral("left ") + left, QStringLiteral("residue ") + t.residue(),
                    QStringLiteral("et al. %1").arg(t.parsedAnEtAl())};
    const QMap<QString, QString> state = test::moduleState(t);
    for (auto it = state.begin(); it != state.end(); ++it)
        out << it.key() + QLatin1Char('=') + it.value();
    for (const bool footnote : {false, true})
        for (const bool shortened : {false, true})
            for (const bool minimal : {false, true})
                for (const bool citation : {false, true})
                    out << t.toString(footnote, shortened, minimal, citation);
    return out;
}

TEST(OutputTemplateAuthorPlainName, ParsesAndRendersAsTheLongWay)
{
    struct Case {
        const char* typed;
        bool plain;  // the shortcut takes it
    };
    const Case cases[] = {
        {"Bergaab, Ann", true},
        {"Bergaab, Ann.", true},
        {"Bergaab, Ann. The", true},
        {"Bergaab, Ann. A", true},
        {"  Bergaab, Ann.  ", true},
        {"Lindqvist, Margaretha. Rivers", true},
        {"NASA, Agency", true},
        {"Ox, Ann.", true},
        // The long way reads these otherwise, or may: the shortcut declines.
        {"Bergaab, Ann R.", false},
        {"Bergaab, Ann Marie", false},
        {"Bergaab, Al.", false},
        {"Bergaab, ANN", false},
        {"Bergaab, Ernst. The", false},
        {"Bergaab, Alexandr. The", false},
        {"Bergaab, Carvol. The", false},
        {"Bergaab, Kasr", false},
        {"Bergaab, Ann Jr", false},
        {"Reed, Ann. The", false},
        {"Berg, Alfred. The", false},
        {"Berg, Ed.", false},
        {"Berg, Ann, ed.", false},
        {"Berg, Ann. The Title", false},
        {"Berg, Ann.The", false},
        {"Berg, Ann. 1999", false},
        {"Berg, Ann. (1999)", false},
        {"MathSoft, Inc.", false},
        {"Acme, Ltd", false},
        {"van Dam, Paul", false},
        {"Berg, Ann, and Tom Kale", false},
        {"Berg, Ann et al.", false},
        {"Ann Berg", false},
        {"Berg,Ann", false},
        {"Berg , Ann", false},
        {"B, Ann", false},
        {"Berg, Ann.. The", false},
        {"Márquez, Ann", false},
        {"", false},
    };
    // Each parse follows one that left more than seven names, et al., or
    // role flags and three names.
    const QStringList befores{QStringLiteral("Smith, J., Jones, K., . . . Lee, M. (2001). Title."),
                              QStringLiteral("Smith, John, et al. The Book."),
                              QStringLiteral("Smith, John, Mary Jones, and Tom Kale, eds. The Book.")};
    const std::pair<const char*, reference::AuthorTemplateOptions> styles[] = {
        {"Turabian", test::turabianAuthorOptions()},
        {"MLA", test::mlaAuthorOptions()},
        {"APA-like", test::apaLikeAuthorOptions()},
        {"AMA", test::amaAuthorOptions()},
    };
    for (const auto& [style, options] : styles) {
        auto quick = parser(options, true);
        auto slow = parser(options, false);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(style) + ": [" + c.typed + "]");
            const QString typed = QString::fromUtf8(c.typed);
            EXPECT_EQ(OutputTemplateAuthor::plainName(typed.trimmed()).has_value(), c.plain);
            for (const QString& before : befores) {
                const QString previous =
                    before == befores.front() ? QStringLiteral("Bergaab, Anna R. Title.") : QString();
                for (OutputTemplateAuthor* t : {quick.get(), slow.get()}) {
                    QString dirty = before;
                    t->Parse(dirty, QString());
                }
                QString quickText = typed;
                QString slowText = typed;
                quick->Parse(quickText, previous);
                slow->Parse(slowText, previous);
                EXPECT_EQ(outcome(*quick, quickText), outcome(*slow, slowText));
            }
        }
    }
}

}  // namespace quillo::template_::author_plain_name_tests
