// The page numbers of a Turabian paper as its setup numbers them: the title
// page and the rest of the front matter carry none, and the introduction's
// section starts again at 1, so the bibliography after a one-page text is
// page 2. The number the window draws at the top of the bibliography's page
// and the one the printed PDF carries there are that number.
#include "platform/host/PagePainter.h"
#include "tests/paper/forms/PaperWalkRoad.h"
#include "tests/support/PdfPages.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <algorithm>

namespace quillo::test {
namespace {

// A paint device that keeps the text drawn on it and where it was drawn:
// what a page painter writes on the window, read without the pixels.
class TextRecorder : public QPaintDevice {
public:
    struct Drawn {
        QPointF at;
        QString text;
    };
    explicit TextRecorder(QSize size) : size_(size), engine_(this) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<Drawn>& drawn() const { return drawn_; }

    // The text drawn above `y`, left to right.
    QString textAbove(qreal y) const
    {
        QList<Drawn> above;
        for (const Drawn& d : drawn_)
            if (d.at.y() < y)
                above << d;
        std::sort(above.begin(), above.end(), [](const Drawn& a, const Drawn& b) { return a.at.x() < b.at.x(); });
        QString text;
        for (const Drawn& d : above)
            text += d.text;
        return text.trimmed();
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextRecorder* device) : QPaintEngine(AllFeatures), device_(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                transform_ = state.transform();
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            device_->drawn_.append({transform_.map(p), item.text()});
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        Type type() const override { return User; }

    private:
        TextRecorder* device_;
        QTransform transform_;
    };

    QSize size_;
    mutable Engine engine_;
    QList<Drawn> drawn_;
};

class PageNumberRoad : public PaperWalkRoad {};

TEST_F(PageNumberRoad, TheBibliographysPageNumberIsTheSameOnScreenAndInPrintAndCountsFromTheText)
{
    // The defaults of the start-up dialog, one work cited, the hints taken out.
    setUpPaper(kTurabianStyle);
    const Fields walden{{"Author,author", "Thoreau, Henry David"}, {"Title,title", "Walden"}, {"Year,year", "1854"}};
    typeWork(0, walden);
    host_->Run(QStringLiteral("DeleteEditingHints"));
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(focusDocument());
    ASSERT_TRUE(doc->Bookmarks()->Exists(QStringLiteral("References")));
    const int sheet = doc->Bookmarks()
                          ->Item(QStringLiteral("References"))
                          ->Range()
                          ->Information(3 /* wdActiveEndPageNumber */)
                          .toString()
                          .toInt();
    ASSERT_GT(sheet, 1);

    // The window's pages: the text drawn within the top margin of the sheet.
    const host::PagePainter* shown = host_->shownPages(doc);
    ASSERT_NE(shown, nullptr);
    ASSERT_GE(shown->pageCount(), sheet);
    TextRecorder screen(shown->pageSize(sheet - 1).toSize());
    {
        QPainter painter(&screen);
        shown->paintPage(painter, sheet - 1);
    }
    const QString onScreen = screen.textAbove(96);  // one inch: the top margin

    // The printed pages, as --print-pdf prints them (the window's pages) and
    // laid out afresh.
    const auto printedNumber = [&](const QString& name, const host::PagePainter* pages) {
        const QString pdf = dir.file(name);
        host::printToPdf(doc, pdf, {}, pages);
        const std::optional<QString> text =
            pdfText(pdf, {QStringLiteral("-f"), QString::number(sheet), QStringLiteral("-l"), QString::number(sheet)});
        if (!text)
            return QStringLiteral("(no pdftotext)");
        return text->split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).trimmed();
    };
    if (!pdfText(QString()).has_value())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(onScreen, QStringLiteral("2"));
    EXPECT_EQ(printedNumber(QStringLiteral("shown.pdf"), shown), QStringLiteral("2"));
    EXPECT_EQ(printedNumber(QStringLiteral("fresh.pdf"), nullptr), QStringLiteral("2"));
    EXPECT_EQ(doc->Bookmarks()->Item(QStringLiteral("References"))->Range()->Information(1).toString(),
              QStringLiteral("2"))
        << "wdActiveEndAdjustedPageNumber";
}

}  // namespace
}  // namespace quillo::test
