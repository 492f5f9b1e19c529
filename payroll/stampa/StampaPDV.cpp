// The VAT return PPPDV of clsStampa: the period and the payer, every figure of the return in
// whole dinars (halves to even), the totals of rows 5 and 9 and row 10 as their difference.
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "ledger/pdv/clsObracunPDV.h"
#include "payroll/clsStampa.h"
#include "payroll/stampa/rptPDV.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/modStampa.h"

#include <initializer_list>

namespace zorel {
namespace {

using okvirStampe::Postavi;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double dinari(const RecordSet& rs, const char* polje) {
    return ZaokruziNaParno(okvirStampe::Broj(rs, polje), 0) + 0.0;  // -0 as 0
}

// The fixed format keeps large amounts readable: 1234567 prints as "1234567", with no exponent and
// no thousands separator.
QString tekstIznosa(double v) { return QString::number(v + 0.0, 'f', 0); }

// The figures' sum, each put on the form; the sum's text into `ukupno`.
double zbir(report::Izvestaj& r, const RecordSet& p,
            std::initializer_list<std::pair<const char*, const char*>> polja, const char* ukupno) {
    double z = 0;
    for (const auto& [polje, objekat] : polja) {
        // Each figure is rounded before it is added, so the total equals the sum of what the form
        // shows: two figures of 10.4 print as 10 and 10 with a total of 20, not 21.
        const double v = dinari(p, polje);
        Postavi(r, objekat, tekstIznosa(v));
        z += v;
    }
    Postavi(r, ukupno, tekstIznosa(z));
    return z;
}

}  // namespace

// Checks the company, the VAT period and the filled return in that order, and each one that is
// missing ends the print with its own name. The layout is made only when all three are there.
void clsStampa::Odstampaj_PDV(int Zop_Id) {
    okvirStampe::Stampaj(s("clsStampa"), s("Odstampaj_PDV"), [&] {
        const RecordSet pl = modStampa::PravnoLiceFirme();
        if (!pl.IsOpen() || pl.RecordCount() == 0) okvirStampe::Neuspeh("Pravno lice firme");
        clsObracunPDV o;
        o.Vidi(Zop_Id);
        if (!o.rsZJedno.IsOpen() || o.rsZJedno.RecordCount() == 0)
            okvirStampe::Neuspeh("Obra~un PDV");
        o.rsZJedno.MoveFirst();
        // IsOpen is tested before RecordCount throughout, so the rows of a closed set are not
        // counted.
        if (!o.NapuniPrijavu(Zop_Id) || !o.rsPrijava.IsOpen() || o.rsPrijava.RecordCount() == 0)
            okvirStampe::Neuspeh("Prijava PDV");
        RecordSet& p = o.rsPrijava;
        p.MoveFirst();

        report::Izvestaj r = rptPDV::napravi();
        const QDateTime od = o.rsZJedno.value(s("Zop_Datum_Od")).toDateTime();
        const QDateTime doDana = o.rsZJedno.value(s("Zop_Datum_Do")).toDateTime();
        Postavi(r, "txtOd", okvirStampe::KratakDatum(od));
        Postavi(r, "txtDo", okvirStampe::KratakDatum(doDana));
        // The year is that of the period's last day; without a valid end date the field stays
        // blank.
        Postavi(r, "txtGodina",
                doDana.isValid() ? QString::number(doDana.date().year()) : QString());
        Postavi(r, "txtPIB", okvirStampe::Tekst(pl, "Pl_PIB"));
        Postavi(r, "txtNaziv", okvirStampe::UYu(okvirStampe::Tekst(pl, "Pl_Naziv")));
        Postavi(r, "txtAdresa", okvirStampe::AdresaPravnogLica(pl));

        // The totals of the base amounts are only printed, so the result is dropped; the two tax
        // totals are kept for row 10.
        zbir(r, p, {{"T001", "txt001"}, {"T002", "txt002"}, {"T003", "txt003"}, {"T004", "txt004"}},
             "txt005");
        const double izlazni =
            zbir(r, p, {{"T003PDV", "txt003PDV"}, {"T004PDV", "txt004PDV"}}, "txt005PDV");
        zbir(r, p, {{"T006", "txt006"}, {"T007", "txt007"}, {"T008", "txt008"}}, "txt009");
        const double ulazni = zbir(
            r, p, {{"T006PDV", "txt006PDV"}, {"T007PDV", "txt007PDV"}, {"T008PDV", "txt008PDV"}},
            "txt009PDV");
        // Computed from the rounded totals, so it agrees with rows 5 and 9 as printed. It may be
        // negative: 1200 against 1500 prints "-300".
        Postavi(r, "txtPDV", tekstIznosa(izlazni - ulazni));
        // Every figure is already on the form's objects, so an empty set is laid out.
        okvirStampe::Predaj(r.slozi(RecordSet()), true);
    });
}

void clsStampa::Odstampaj_PDV_Stari() {}

}  // namespace zorel
