// Every registered layout lays out and draws, on its empty data table and on its sample rows,
// over a fresh database.
#include "ui/report/RegistarIzvestaja.h"

#include "tests/support/BazaTest.h"
#include "ui/report/Crtac.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace zorel {
namespace {

// Takes each entry of the layout registry through the whole print path: build the layout, lay out
// a record set, write a PDF. The entry's napravi gives the layout, and its sample gives both the
// rows and, through its field definitions, the empty table.
class RegistarIzvestajaDb : public test::BazaTest {};

TEST_F(RegistarIzvestajaDb, SviSeCrtaju) {
    const auto& lista = report::izvestaji();
    ASSERT_FALSE(lista.empty());
    // These names must be found whatever else the registry holds; EXPECT lets one run report each
    // missing one.
    for (const char* ime :
         {"RPTLISTA", "rptIR_Dorazo", "rpt_IR_Fidra", "rptKompenzacija", "rptRadniNalog_Braven",
          "rptCenovnik", "rptKnjigaIR", "rptKIR", "rptKPR", "rptEviList", "rptOtkupniList",
          "rptKnjigaUR", "rptKPR_Likvi"})
        EXPECT_NE(report::nadjiIzvestaj(QString::fromLatin1(ime)), nullptr) << ime;
    QTemporaryDir dir;
    for (const report::PrijavaIzvestaja& p : lista) {
        ASSERT_TRUE(p.napravi) << p.ime.toStdString();
        // An entry without its own sample gets rows derived from a freshly built layout.
        const RecordSet primer = p.primer ? p.primer() : report::PrimerIzIzgleda(p.napravi());
        ASSERT_GT(primer.RecordCount(), 0) << p.ime.toStdString();
        const RecordSet prazan = RecordSet::napravi(primer.definicije());
        int i = 0;
        for (const RecordSet& podaci : {prazan, primer}) {
            const report::Izvestaj r = p.napravi();
            const auto m = r.slozi(podaci);
            EXPECT_GE(m->brojStrana(), 1) << p.ime.toStdString();
            // i restarts for each layout: 1 marks the empty run, 2 the sample run.
            const QString pdf = dir.filePath(p.ime + QString::number(++i) + QStringLiteral(".pdf"));
            EXPECT_TRUE(report::Crtac::izveziPdf(*m, pdf)) << p.ime.toStdString();
            EXPECT_GT(QFileInfo(pdf).size(), 0) << p.ime.toStdString();
        }
    }
}

}  // namespace
}  // namespace zorel
