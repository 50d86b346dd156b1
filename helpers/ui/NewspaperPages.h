#pragma once
// NewspaperPages: what a newspaper article's two page boxes mean, read
// together. The reference form offers a newspaper a Section box (the record's
// page-range slot) and a Page Number box (its page slot), and a student fills
// them in several ways: the section letter and the page ("A" and "1"), the
// letter and the page as the paper prints it ("A" and "A1"), the printed
// page in both, the article's pages in the section box ("A1, A4") and the
// cited page in the other, a numbered section ("2" or "sec. 2") and its
// page. A pasted entry leaves its pages ("A37", "3") in the section slot
// alone. Every style's writers and the citation read the boxes through one
// rule so that the entry and the citation agree on the page.
//
//     const NewspaperPages p = readNewspaperPages(QStringLiteral("A"), QStringLiteral("1, 4"));
//     // p.section "", p.pages "A1, A4", p.cited "A1, A4"
//     readNewspaperPages(QStringLiteral("sec. 2"), QStringLiteral("1+"));
//     // section "2", pages "1+", cited "1"
#include <QString>

namespace quillo {

struct NewspaperPages {
    // A section named apart from its pages ("2" in "sec. 2: 1"); empty where
    // a letter before the page figures marks the section.
    QString section;
    // The article's pages with the section's letter before each figure, as
    // the paper prints them ("A1", "A1, A4", "A1+", "1").
    QString pages;
    // The page a citation gives: the Page Number box, lettered as `pages`
    // is, without the "+" that says the article runs on ("A1").
    QString cited;
};

// The rule, with both texts trimmed:
// - "sec." before the section, a section that opens with a figure while
//   the page box is filled, or a name of more than three letters without
//   figures ("Arts") names a section apart: `section` holds it, the page
//   box gives both the pages and the cited page.
// - One to three letters alone are the section's letter: it goes before
//   every figure of the page box that has no letter of its own (with an
//   empty page box the letter is all the pages there are).
// - Any other section text holds the article's pages as printed (a pasted
//   "A37" or "3", a typed "A1, A4"); a letter it opens with goes before the
//   bare figures of the cited page.
// - With no section the page box gives the pages and the cited page.
NewspaperPages readNewspaperPages(const QString& section, const QString& page);

}  // namespace quillo
