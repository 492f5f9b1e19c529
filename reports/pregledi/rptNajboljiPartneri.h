// rptNajboljiPartneri: the shares of a chart's rows: the title, the firm, the chart in the
// report header, then per row its name, two amounts and its share. The best partners print it
// as designed; the offer realisation with its own title, amount headings and fields.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <QImage>
#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptNajboljiPartneri {

struct Podaci {
    QString naslov;  // txtNaslov, 7-bit
    // The amount columns' headings (7-bit) and fields; empty keeps the design's.
    QString naslovPrvog, naslovDrugog, poljePrvog, poljeDrugog;
    QImage grafik;  // imgGraf
};

report::Izvestaj napravi();
// The layout over the rows (a 7-bit copy of the chart's data set).
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& redovi, const Podaci& p);

}  // namespace zorel::rptNajboljiPartneri
