#include "platform/word/om/InlineShapes.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/model/Shapes.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

namespace quillo::word {

namespace ch = model::ch;
namespace shapes = model::shapes;

namespace {

model::Special* shapeObject(Document& doc, const model::Story& story, int pos)
{
    if (pos < 0 || pos >= story.length() || story.at(pos) != QChar(ch::InlineObject))
        return nullptr;
    model::Special* s = doc.model().editObject(story.attr(pos).obj);
    if (!s || s->kind != model::Special::InlineObject || shapes::kindOf(s->xml) == shapes::Kind::None)
        return nullptr;
    return s;
}

// The part whose relationships an object in story refers through.
QString partOfStory(Document& doc, const model::Story& story)
{
    model::DocumentModel& m = doc.model();
    if (&story == &m.main())
        return m.mainPart();
    for (bool endnote : {false, true})
        if (m.hasNotes(endnote) && &m.notes(endnote).story == &story)
            return m.notes(endnote).part;
    for (const Relationship& r : m.package().relationships(m.mainPart())) {
        if (r.type != reltype::header && r.type != reltype::footer)
            continue;
        const QString part = Package::resolveTarget(m.mainPart(), r.target);
        if (model::HeaderFooterStory* hf = m.headerFooter(part); hf && &hf->story == &story)
            return part;
    }
    return {};
}

}  // namespace

// ------------------------------------------------------------ one shape

InlineShape::InlineShape(DocumentPtr doc, model::Story* story, int pos)
    : doc_(std::move(doc)), story_(story), span_(story->track(pos, pos + 1))
{
}

int InlineShape::pos() const
{
    doc_->ensureOpen();
    if (!shapeObject(*doc_, *story_, span_->start) || span_->end != span_->start + 1)
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("InlineShape"));
    return span_->start;
}

QByteArray InlineShape::xml() const { return shapeObject(*doc_, *story_, pos())->xml; }

void InlineShape::setXml(const QByteArray& xml)
{
    shapeObject(*doc_, *story_, pos())->xml = xml;
    story_->touchFormatting();
    doc_->model().formatEdits++;
}

int InlineShape::Type() const
{
    switch (shapes::kindOf(xml())) {
    case shapes::Kind::HorizontalLine:
        return wdInlineShapeHorizontalLine;
    case shapes::Kind::LinkedPicture:
        return wdInlineShapeLinkedPicture;
    case shapes::Kind::Picture:
        return wdInlineShapePicture;
    default:
        return wdInlineShapeEmbeddedOLEObject;
    }
}

double InlineShape::Height() const { return shapes::sizeOf(xml()).height(); }

void InlineShape::setHeight(double points)
{
    if (points < 0 || points > 1584)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("InlineShape.Height"));
    setXml(shapes::withSize(xml(), std::nullopt, points));
}

double InlineShape::Width() const
{
    const QByteArray x = xml();
    const double w = shapes::sizeOf(x).width();
    if (w > 0 || shapes::kindOf(x) != shapes::Kind::HorizontalLine)
        return w;
    // As wide as the text column of its section, in the percentage it asks.
    PageSetupPtr ps = Range()->Sections()->Item(1)->PageSetup();
    const double column = ps->PageWidth() - ps->LeftMargin() - ps->RightMargin();
    const double pct = shapes::vmlAttr(x, "o:hrpct").toDouble();
    return pct > 0 ? column * pct / 1000.0 : column;
}

void InlineShape::setWidth(double points)
{
    if (points < 0 || points > 1584)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("InlineShape.Width"));
    QByteArray x = shapes::withSize(xml(), points, std::nullopt);
    if (shapes::kindOf(x) == shapes::Kind::HorizontalLine)
        x = shapes::withVmlAttr(x, "o:hrpct", QStringLiteral("0"));  // a width in points replaces a percentage
    setXml(x);
}

std::shared_ptr<FillFormat> InlineShape::Fill() { return std::make_shared<FillFormat>(shared_from_this()); }

std::shared_ptr<HorizontalLineFormat> InlineShape::HorizontalLineFormat()
{
    if (Type() != wdInlineShapeHorizontalLine)
        throw wordError(wdErrCommandFailed, QStringLiteral("This member can only be accessed for a horizontal line."),
                        QStringLiteral("InlineShape"));
    return std::make_shared<word::HorizontalLineFormat>(shared_from_this());
}

RangePtr InlineShape::Range() const
{
    const int p = pos();
    return std::make_shared<word::Range>(doc_, story_, p, p + 1);
}

void InlineShape::Delete()
{
    const int p = pos();
    model::deleteText(doc_->model(), *story_, p, p + 1);
}

double FillFormat::Transparency() const { return shapes::transparency(shape_->xml()); }

void FillFormat::setTransparency(double t)
{
    if (t < 0 || t > 1)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("Fill.Transparency"));
    shape_->setXml(shapes::withTransparency(shape_->xml(), t));
}

bool HorizontalLineFormat::NoShade() const
{
    const QString v = shapes::vmlAttr(shape_->xml(), "o:hrnoshade");
    return v == QLatin1String("t") || v == QLatin1String("true");
}

void HorizontalLineFormat::setNoShade(bool v)
{
    shape_->setXml(shapes::withVmlAttr(shape_->xml(), "o:hrnoshade", v ? QStringLiteral("t") : QStringLiteral("f")));
}

double HorizontalLineFormat::PercentWidth() const
{
    const double pct = shapes::vmlAttr(shape_->xml(), "o:hrpct").toDouble();
    return pct > 0 ? pct / 10.0 : 100.0;
}

void HorizontalLineFormat::setPercentWidth(double percent)
{
    if (percent < 1 || percent > 100)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("PercentWidth"));
    QByteArray x = shapes::withVmlAttr(shape_->xml(), "o:hrpct", QString::number(qRound(percent * 10)));
    shape_->setXml(shapes::withSize(x, 0.0, std::nullopt));
}

int HorizontalLineFormat::Alignment() const
{
    const QString a = shapes::vmlAttr(shape_->xml(), "o:hralign");
    return a == QLatin1String("left")    ? wdHorizontalLineAlignLeft
           : a == QLatin1String("right") ? wdHorizontalLineAlignRight
                                         : wdHorizontalLineAlignCenter;
}

void HorizontalLineFormat::setAlignment(int alignment)
{
    const char* names[] = {"left", "center", "right"};
    if (alignment < 0 || alignment > 2)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("HorizontalLineFormat.Alignment"));
    shape_->setXml(shapes::withVmlAttr(shape_->xml(), "o:hralign", QString::fromLatin1(names[alignment])));
}

// ------------------------------------------------------------ the collection

InlineShapes::InlineShapes(DocumentPtr doc, model::Story* story, int start, int end)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end))
{
}

std::vector<int> InlineShapes::positions(Document& doc, const model::Story& story, int start, int end)
{
    std::vector<int> out;
    const int to = std::min(end, story.length());
    for (int i = std::max(0, start); i < to; ++i)
        if (shapeObject(doc, story, i))
            out.push_back(i);
    return out;
}

int InlineShapes::Count() const
{
    doc_->ensureOpen();
    return int(positions(*doc_, *story_, span_->start, span_->end).size());
}

InlineShapePtr InlineShapes::Item(int index) const
{
    doc_->ensureOpen();
    const std::vector<int> at = positions(*doc_, *story_, span_->start, span_->end);
    if (index < 1 || size_t(index) > at.size())
        throw noSuchMember(QStringLiteral("InlineShapes"));
    return std::make_shared<InlineShape>(doc_, story_, at[size_t(index - 1)]);
}

int InlineShapes::insertionPoint(const RangePtr& range) const
{
    if (range && &range->story() != story_)
        throw wordError(wdErrCommandFailed, QStringLiteral("The range is not in this collection's story."),
                        QStringLiteral("InlineShapes"));
    return std::min(range ? range->Start() : span_->start, story_->length() - 1);
}

InlineShapePtr InlineShapes::AddHorizontalLineStandard(const RangePtr& range)
{
    doc_->ensureOpen();
    const int at = insertionPoint(range);
    model::DocumentModel& m = doc_->model();
    model::CharAttr a = model::insertionAttr(m, *story_, at);
    a.obj =
        m.addObject(model::Special(model::Special::InlineObject, shapes::horizontalLine(1024 + int(m.objectCount()))));
    model::insertSpecial(*story_, at, QString(QChar(ch::InlineObject)), {a});
    // The collection's own range grows over the line when it starts there.
    if (span_->start == at && span_->end == at)
        span_->end = at + 1;
    return std::make_shared<InlineShape>(doc_, story_, at);
}

InlineShapePtr InlineShapes::AddPicture(const QString& fileName, bool linkToFile, bool saveWithDocument,
                                        const RangePtr& range)
{
    doc_->ensureOpen();
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw wordError(wdErrFileNotFound, QStringLiteral("The file %1 could not be found.").arg(fileName),
                        QStringLiteral("InlineShapes.AddPicture"));
    const QByteArray bytes = file.readAll();
    QImage image;
    if (!image.loadFromData(bytes))
        throw wordError(wdErrBadFile,
                        QStringLiteral("The file %1 is not a picture that can be inserted.").arg(fileName),
                        QStringLiteral("InlineShapes.AddPicture"));
    model::DocumentModel& m = doc_->model();
    const QString source = partOfStory(*doc_, *story_);
    if (source.isEmpty())
        throw wordError(wdErrCommandFailed, QStringLiteral("A picture cannot be inserted here."),
                        QStringLiteral("InlineShapes.AddPicture"));
    // Size from the image's own resolution (96 dpi when it names none).
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    const QSizeF size(image.width() * 72.0 / dpiX, image.height() * 72.0 / dpiY);

    QString id;
    const bool linked = linkToFile && !saveWithDocument;
    if (linked) {
        id = m.package().addRelationship(source, reltype::image,
                                         QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toString(), true);
    } else {
        QString ext = QFileInfo(fileName).suffix().toLower();
        if (ext == QLatin1String("jpg"))
            ext = QStringLiteral("jpeg");
        const QStringList known{QStringLiteral("png"), QStringLiteral("jpeg"), QStringLiteral("gif"),
                                QStringLiteral("bmp")};
        QByteArray data = bytes;
        if (!known.contains(ext)) {
            // Other formats are stored as PNG, which every reader shows.
            QBuffer buffer(&data);
            data.clear();
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            ext = QStringLiteral("png");
        }
        QString part;
        for (int n = 1;; ++n) {
            part = QStringLiteral("word/media/image%1.%2").arg(n).arg(ext);
            if (!m.package().hasPart(part))
                break;
        }
        m.package().setPart(part, data, QStringLiteral("image/") + ext);
        id = m.package().addRelationship(source, reltype::image, Package::relativeTarget(source, part));
    }
    auto [from, to] =
        range ? model::deleteText(m, *story_, range->Start(), range->End()) : std::pair{insertionPoint(nullptr), 0};
    Q_UNUSED(to);
    const int at = std::min(from, story_->length() - 1);
    model::CharAttr a = model::insertionAttr(m, *story_, at);
    a.obj = m.addObject(
        model::Special(model::Special::InlineObject,
                       shapes::picture(id, size, 1024 + int(m.objectCount()), QFileInfo(fileName).fileName(), linked)));
    model::insertSpecial(*story_, at, QString(QChar(ch::InlineObject)), {a});
    if (range)
        range->SetRange(at, at + 1);
    return std::make_shared<InlineShape>(doc_, story_, at);
}

}  // namespace quillo::word

namespace quillo::word {

InlineShapesPtr Range::InlineShapes()
{
    ensureOpen();
    return std::make_shared<word::InlineShapes>(doc_, story_, Start(), End());
}

}  // namespace quillo::word
