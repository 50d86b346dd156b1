#include "common/errortrap/StateDump.h"

#include "common/errortrap/rirProtector.h"

namespace quillo {

namespace {

QString banner(const char* title)
{
    const QString stars(26, QLatin1Char('*'));
    const QString crlf = QStringLiteral("\r\n");
    return crlf + stars + crlf + QLatin1String(title) + crlf + stars + crlf;
}

}  // namespace

QString rirLocalBanner() { return banner("* LOCAL LEVEL VARIABLES  *"); }
QString rirModuleBanner() { return banner("* MODULE LEVEL VARIABLES *"); }
QString rirGlobalBanner() { return banner("* GLOBAL LEVEL VARIABLES *"); }

bool isObjectValue(const Variant& v) { return v.isObject(); }

void DumpVariables::write(LibraryContext& ctx) const
{
    for (const Entry& e : entries_)
        if (!isObjectValue(e.value))
            rirReportVariable(ctx, e.name, e.value, e.indent);
    for (const Entry& e : entries_)
        if (isObjectValue(e.value))
            rirReportVariable(ctx, e.name, e.value, e.indent);
}

void rirReport(DumpVariables& d, const QString& prefix, const RECT& r, qint32 indent)
{
    rirReportField(d, prefix, "left", r.left, indent);
    rirReportField(d, prefix, "top", r.top, indent);
    rirReportField(d, prefix, "right", r.right, indent);
    rirReportField(d, prefix, "bottom", r.bottom, indent);
}

void rirReport(DumpVariables& d, const QString& prefix, const FORMATETC& r, qint32 indent)
{
    rirReportField(d, prefix, "cfFormat", r.cfFormat, indent);
    rirReportField(d, prefix, "dwAspect", r.dwAspect, indent);
    rirReportField(d, prefix, "lindex", r.lindex, indent);
    rirReportField(d, prefix, "pDVTARGETDEVICE", r.pDVTARGETDEVICE, indent);
    rirReportField(d, prefix, "TYMED", r.TYMED, indent);
}

void rirReport(DumpVariables& d, const QString& prefix, const STGMEDIUM& r, qint32 indent)
{
    rirReportField(d, prefix, "data", r.data, indent);
    rirReportField(d, prefix, "pUnkForRelease", r.pUnkForRelease, indent);
    rirReportField(d, prefix, "TYMED", r.TYMED, indent);
}

void rirReport(DumpVariables& d, const QString& prefix, const SAFEARRAY1D& r, qint32 indent)
{
    rirReportField(d, prefix, "cbElements", r.cbElements, indent);
    rirReportField(d, prefix, "cDims", r.cDims, indent);
    rirReportField(d, prefix, "cElements1D", r.cElements1D, indent);
    rirReportField(d, prefix, "cLocks", r.cLocks, indent);
    rirReportField(d, prefix, "fFeatures", r.fFeatures, indent);
    rirReportField(d, prefix, "lLbound1D", r.lLbound1D, indent);
    rirReportField(d, prefix, "pvData", r.pvData, indent);
}

}  // namespace quillo
