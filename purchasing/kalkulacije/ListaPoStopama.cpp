/*
 * Turns loaded calculation rows into a report table ordered by tax rate, and prints either that
 * table or the lines of one calculation. StampajListuPoStopama asks for the period, loads the rows
 * and passes them with the caller's filter through ListaPoStopama before filling the report's
 * header fields. StampajKalkulaciju loads no lines itself and prints those it is given.
 */
#include "purchasing/kalkulacije/ListaPoStopama.h"

#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "purchasing/kalkulacije/clsUlaznaKalkulacija.h"
#include "purchasing/kalkulacije/rptKalkulacije.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/prenosnice/rptPrenosnica.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/StranicaModel.h"

#include <algorithm>
#include "data/Tekst.h"

namespace zorel::kalkulacijaUR {
namespace {

namespace msf = modStandardneFunkcije;
using namespace AdoTip;

}  // namespace

RecordSet ListaPoStopama(const RecordSet& poStopama, int godina, const QDate& od,
                         const QDate& doDana,
                         const std::function<bool(const RecordSet&)>& prolazi) {
    RecordSet t = RecordSet::napravi({{s("RedBr"), adInteger, 4},
                                      {s("Datum"), adDate, 8},
                                      {s("Osnov"), adVarWChar, 150},
                                      {s("Nabavna_Vrednost"), adDouble, 8},
                                      {s("RuC"), adDouble, 8},
                                      {s("Prodajna_Vrednost_Bez_PDV"), adDouble, 8},
                                      {s("Poreska_Stopa"), adDouble, 8},
                                      {s("Iznos_Poreza"), adDouble, 8},
                                      {s("Prodajna_Vrednost"), adDouble, 8}});
    std::vector<QVector<QVariant>> redovi;
    int redBr = 1;
    for (RecordSet r = poStopama.Clone(); r.IsOpen() && !r.Eof(); r.MoveNext()) {
        // Rows the filter rejects are skipped before the counter, so they leave no gaps in the
        // numbering.
        if (prolazi && !prolazi(r)) continue;
        const QDate d = r.value(s("Datum")).toDateTime().date();
        if (d >= od && d <= doDana) {
            const double porez = msf::DajBrojPolja(r.value(s("Porez")));
            const double prodajna = msf::DajBrojPolja(r.value(s("Prodajna_Vrednost")));
            // The price without tax is derived here: a selling value of 120 with tax 20 gives 100.
            // Both ends of the period are included.
            redovi.push_back({redBr, r.value(s("Datum")),
                              okvirStampe::UYu(msf::DajTekstPolja(r.value(s("Osnov")))),
                              r.value(s("Nabavna_Vrednost")), r.value(s("RuC")), prodajna - porez,
                              r.value(s("Por_Stopa")), porez, prodajna});
        }
        // Counting goes on outside the period: with godina 2024 and a period from March, three
        // kept rows of January and February move the counter from 1 to 4, and the first March row
        // prints 4. A row of another year does not advance it.
        if (godina <= 0 || d.year() == godina) ++redBr;
    }
    // Index 6 is Poreska_Stopa. Sorting comes after numbering, so the numbers rise within a rate
    // but not down the page: rows 1 (20%), 2 (10%) and 3 (20%) print as 2, 1, 3.
    std::stable_sort(redovi.begin(), redovi.end(), [](const auto& a, const auto& b) {
        return msf::DajBrojPolja(a[6]) < msf::DajBrojPolja(b[6]);
    });
    for (auto& r : redovi) t.dodajRed(std::move(r));
    t.zavrsiUcitavanje();
    return t;
}

void StampajListuPoStopama(int zlgId, const QString& lager, int godina,
                           const std::function<bool(const RecordSet&)>& prolazi) {
    izbori::Dana& d = izbori::dana();
    // The period object is shared between calls; without this reset an earlier confirmation would
    // pass for a new one.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) return;
    const QDate od = d.dtOd.date(), doDana = d.dtDo.date();
    clsUlaznaKalkulacija k;
    k.IzlistajPoStopama(zlgId, od.startOfDay(), doDana.startOfDay());
    const RecordSet lista = ListaPoStopama(k.rsZlista, godina, od, doDana, prolazi);
    report::Izvestaj r = rptKalkulacije::rptMlpKalkulacije();
    okvirStampe::Postavi(r, "txtRazdoblje",
                         s("Za razdoblje: ") + od.toString(s("dd.MM.yyyy")) + s(", do: ") +
                             doDana.toString(s("dd.MM.yyyy")));
    okvirStampe::Postavi(r, "txtLager", okvirStampe::UYu(lager));
    okvirStampe::Postavi(r, "txtDatum", okvirStampe::Datum(Sat::sada()));
    okvirStampe::Predaj(r.slozi(lista), true);
}

void StampajKalkulaciju(const RecordSet& linije, int broj, const QDateTime& datum,
                        const QString& osnov, const QString& lager) {
    report::Izvestaj r = rptPrenosnica::napravi();
    okvirStampe::Postavi(r, "txtBroj", QString::number(broj));
    okvirStampe::Postavi(r, "txtDatum", okvirStampe::Datum(Sat::sada()));
    okvirStampe::Postavi(r, "txtDatDok", okvirStampe::Datum(datum));
    okvirStampe::Postavi(r, "txtOsnov", okvirStampe::UYu(osnov));
    okvirStampe::Postavi(r, "txtLager", okvirStampe::UYu(lager));
    clsPorez porez;
    // The subreport is given the breakdown of document 0 and its section is hidden, so the print
    // carries no tax table.
    porez.SpecifikacijaPoDokumentu(s("INOTP"), 0);
    r.postaviPodatke(s("Subreport1"), porez.rsLista);
    okvirStampe::Prikazi(r, "secPorezi", false);
    okvirStampe::Predaj(r.slozi(linije), true);
}

}  // namespace zorel::kalkulacijaUR
