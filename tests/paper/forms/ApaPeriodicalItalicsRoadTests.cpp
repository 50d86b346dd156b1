// APA italicises a periodical's name, the comma after it and the volume as
// one run ("*Psychological Science, 17*(3), 249–255."); the issue, its
// parentheses and the pages stay roman, and so does the comma after a
// newspaper's name, which no volume follows ("*The Washington Post*, p.
// A1."). Works typed into the form, then the runs of the list's entries read
// in the saved .docx.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class ApaPeriodicalItalicsRoad : public PaperWalkRoad {
protected:
    // The entry's text with its italic runs between asterisks, as the saved
    // document.xml holds it: the paragraph that holds `needle`.
    static QString markedRuns(const QString& path, const QString& needle)
    {
        const word::Package package = word::Package::open(path);
        const QByteArray bytes = package.part(QStringLiteral("word/document.xml"));
        pugi::xml_document xml;
        if (!xml.load_buffer(bytes.constData(), size_t(bytes.size())))
            return QStringLiteral("<unreadable>");
        for (const pugi::xpath_node& p : xml.select_nodes("//w:body/w:p")) {
            QString text;
            bool italic = false;
            for (const pugi::xpath_node& r : p.node().select_nodes(".//w:r[w:t]")) {
                const pugi::xml_node i = r.node().child("w:rPr").child("w:i");
                const QString val = QString::fromUtf8(i.attribute("w:val").value());
                const bool on = i && val != u"0" && val != u"false";
                if (on != italic)
                    text += QLatin1Char('*');
                italic = on;
                text += QString::fromUtf8(r.node().child("w:t").text().get());
            }
            if (italic)
                text += QLatin1Char('*');
            if (text.contains(needle))
                return text;
        }
        return {};
    }
};

TEST_F(ApaPeriodicalItalicsRoad, TheNameTheCommaAndTheVolumeAreOneItalicRun)
{
    setUpPaper(QStringLiteral("APA"));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Roediger, H. L., & Karpicke, J. D."},
              {"PeriodicalArticleTitle,articletitle", "Test-enhanced learning"},
              {"PeriodicalTitle,headingTitleKey", "Psychological Science"},
              {"PeriodicalDate,date", "2006"},
              {"PeriodicalVolume", "17"},
              {"PeriodicalNumber", "3"},
              {"PeriodicalPageRange,page", "249-255"}},
             QStringLiteral("Journal"));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Tversky, A., & Kahneman, D."},
              {"PeriodicalArticleTitle,articletitle", "Judgment under uncertainty: Heuristics and biases"},
              {"PeriodicalTitle,headingTitleKey", "Science"},
              {"PeriodicalDate,date", "1974"},
              {"PeriodicalVolume", "185"},
              {"PeriodicalPageRange,page", "1124-1131"}},
             QStringLiteral("Journal"));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Schwartz, J."},
              {"PeriodicalArticleTitle,articletitle", "Obesity affects economic, social status"},
              {"PeriodicalTitle,headingTitleKey", "The Washington Post"},
              {"PeriodicalDate,date", "September 30, 1993"},
              {"PeriodicalPageRange,page", "A"},
              {"PeriodicalPage,page", "1"}},
             QStringLiteral("Newspaper"));

    const QString path = saved(QStringLiteral("apa-periodical-italics.docx"));
    const QChar dash(0x2013);
    EXPECT_EQ(markedRuns(path, QStringLiteral("Roediger, H.")),
              QStringLiteral("Roediger, H. L., & Karpicke, J. D. (2006). Test-enhanced learning. *Psychological "
                             "Science, 17*(3), 249") +
                  dash + QStringLiteral("255."));
    EXPECT_EQ(markedRuns(path, QStringLiteral("Tversky, A.")),
              QStringLiteral("Tversky, A., & Kahneman, D. (1974). Judgment under uncertainty: Heuristics and biases. "
                             "*Science, 185*, 1124") +
                  dash + QStringLiteral("1131."));
    EXPECT_EQ(markedRuns(path, QStringLiteral("Schwartz, J.")),
              QStringLiteral("Schwartz, J. (1993, September 30). Obesity affects economic, social status. *The "
                             "Washington Post*, p. A1."));
}

}  // namespace
}  // namespace quillo::test
