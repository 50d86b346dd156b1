#pragma once
// Word's InlineShapes over a range: the pictures, horizontal lines and other
// objects that sit in the text as one character each.
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

#include <vector>

namespace quillo::word {

using InlineShapePtr = std::shared_ptr<InlineShape>;
using InlineShapesPtr = std::shared_ptr<InlineShapes>;

enum WdInlineShapeType {
    wdInlineShapeEmbeddedOLEObject = 1,
    wdInlineShapePicture = 3,
    wdInlineShapeLinkedPicture = 4,
    wdInlineShapeHorizontalLine = 6,
};

enum WdHorizontalLineAlignment {
    wdHorizontalLineAlignLeft = 0,
    wdHorizontalLineAlignCenter = 1,
    wdHorizontalLineAlignRight = 2
};

// Fill of a shape: Transparency from 0 (opaque) to 1 (invisible).
class FillFormat : public Object {
public:
    explicit FillFormat(InlineShapePtr shape) : shape_(std::move(shape)) {}
    double Transparency() const;
    void setTransparency(double t);

private:
    InlineShapePtr shape_;
};

// What a horizontal line is drawn like.
class HorizontalLineFormat : public Object {
public:
    explicit HorizontalLineFormat(InlineShapePtr shape) : shape_(std::move(shape)) {}
    // Drawn flat in its fill colour (True) or with Word's 3-D shade (False).
    bool NoShade() const;
    void setNoShade(bool v);
    // Width in percent of the column.
    double PercentWidth() const;
    void setPercentWidth(double percent);
    int Alignment() const;
    void setAlignment(int alignment);

private:
    InlineShapePtr shape_;
};

class InlineShape : public Object, public std::enable_shared_from_this<InlineShape> {
public:
    InlineShape(DocumentPtr doc, model::Story* story, int pos);
    int Type() const;
    double Height() const;
    void setHeight(double points);
    // A horizontal line as wide as its column reads the column's width from
    // the section when the file leaves it open.
    double Width() const;
    void setWidth(double points);
    std::shared_ptr<FillFormat> Fill();
    std::shared_ptr<word::HorizontalLineFormat> HorizontalLineFormat();
    RangePtr Range() const;
    void Delete();

    // Engine side: the shape's XML as the file holds it.
    QByteArray xml() const;
    void setXml(const QByteArray& xml);

private:
    int pos() const;
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
};

class InlineShapes : public Object {
public:
    InlineShapes(DocumentPtr doc, model::Story* story, int start, int end);
    int Count() const;
    InlineShapePtr Item(int index) const;
    // Word's standard horizontal line at range (or at the start of the collection's range).
    InlineShapePtr AddHorizontalLineStandard(const RangePtr& range = nullptr);
    // A picture from an image file at range (replacing its text), embedded
    // in the document unless LinkToFile asks for a link that is not saved with it.
    InlineShapePtr AddPicture(const QString& fileName, bool linkToFile = false, bool saveWithDocument = true,
                              const RangePtr& range = nullptr);

    // Engine side: the positions of the inline shapes of [start, end) of story.
    static std::vector<int> positions(Document& doc, const model::Story& story, int start, int end);

private:
    int insertionPoint(const RangePtr& range) const;
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
};

}  // namespace quillo::word
