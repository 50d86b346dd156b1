// The rendering of MARC records as UTF-8 text in NFC, over records in MARC-8
// and in UTF-8 (leader position 9), through the toolkit's own rendering call.
#include "search/worker/zoom/ZoomRecord.h"

#include <QFile>
#include <gtest/gtest.h>
#include <yaz/odr.h>
#include <yaz/oid_std.h>
#include <yaz/proto.h>
#include <yaz/record_render.h>
#include <yaz/wrbuf.h>

using namespace quillo::huntworker;

namespace {

// What ZOOM_record_get gives for a USMARC record of these bytes in `form`.
QString renderMarc(const QByteArray& marc, const char* form)
{
    ODR odr = odr_createmem(ODR_ENCODE);
    auto* npr = static_cast<Z_NamePlusRecord*>(odr_malloc(odr, sizeof(Z_NamePlusRecord)));
    npr->databaseName = nullptr;
    npr->which = Z_NamePlusRecord_databaseRecord;
    npr->u.databaseRecord = z_ext_record_oid(odr, yaz_oid_recsyn_usmarc, marc.constData(), int(marc.size()));
    WRBUF buffer = wrbuf_alloc();
    int length = 0;
    const char* bytes = yaz_record_render(npr, nullptr, buffer, form, &length);
    const QString text = zoomRenderingText(bytes, length);
    wrbuf_destroy(buffer);
    odr_destroy(odr);
    return text;
}

QByteArray marcFixture(const char* name)
{
    QFile file(QStringLiteral(QUILLO_WORKER_TEST_DATA "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(ZoomRendering, Marc8AndUtf8RecordsGiveOneAccentedLetter)
{
    const QString line = QStringLiteral("100 1  $a M\u00FCller, Hans");
    for (const char* name : {"mueller-marc8.mrc", "mueller-utf8.mrc"}) {
        SCOPED_TRACE(name);
        const QByteArray marc = marcFixture(name);
        ASSERT_FALSE(marc.isEmpty());
        const QStringList lines = renderMarc(marc, kZoomRenderForm).split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(line)) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("245 10 $a Gedichte")));
    }
}

TEST(ZoomRendering, Marc8RecordIsGarbledWithoutTheConversion)
{
    const QString plain = renderMarc(marcFixture("mueller-marc8.mrc"), "render");
    EXPECT_TRUE(plain.contains(QStringLiteral("245 10 $a Gedichte")));
    EXPECT_FALSE(plain.contains(QStringLiteral("M\u00FCller")));
}

TEST(ZoomRendering, NoBytesGiveTheEmptyText)
{
    EXPECT_EQ(zoomRenderingText(nullptr, 0), QString());
    EXPECT_EQ(zoomRenderingText("abc", 0), QString());
    EXPECT_EQ(zoomRenderingText("abc\n", 4), QStringLiteral("abc\n"));
}
