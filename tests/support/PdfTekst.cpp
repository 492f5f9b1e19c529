/*
 * Exports the model to a PDF in a temporary directory and returns what pdftotext prints for it.
 */
#include "tests/support/PdfTekst.h"

#include "ui/report/Crtac.h"
#include "ui/report/StranicaModel.h"

#include <QProcess>
#include <QTemporaryDir>

namespace zorel::test {

QString TekstPdfa(report::StranicaModel& model) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("izvestaj.pdf"));
    if (!report::Crtac::izveziPdf(model, pdf)) return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // False also when pdftotext cannot be started, not just after 30 seconds.
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace zorel::test
