// Reading back a workbook the program wrote, through openpyxl.
#pragma once
#include <gtest/gtest.h>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace zorel::test {

// The workbook read back by openpyxl: cell values by address ("C2"), bold cells, merged ranges,
// column widths and row heights that were set.
inline QJsonObject procitajRadnuSvesku(const QString& put) {
    static const char* kSkript = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
celije, podebljane = {}, []
for red in ws.iter_rows():
    for c in red:
        if c.value is not None: celije[c.coordinate] = c.value
        if c.font is not None and c.font.b: podebljane.append(c.coordinate)
print(json.dumps({
    "celije": celije, "podebljane": podebljane,
    "spojene": sorted(str(r) for r in ws.merged_cells.ranges),
    "sirine": {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth},
    "visine": {str(k): d.height for k, d in ws.row_dimensions.items() if d.height},
    "velicine": {c.coordinate: c.font.sz for red in ws.iter_rows() for c in red if c.font.sz not in (None, 11)},
}))
)";
    // The system's interpreter, where the setup script installs python3-openpyxl.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(kSkript), put});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace zorel::test
