/*
 * Computes what the tools of the invoice book present, without showing anything itself.
 * KontrolaUnosa and KontaPoTroskovima both collect their rows in a set made by SkupRazlika, add to
 * it through DodajRazliku and leave it on its first row when it has any. PopuniVirman instead
 * fills a payment order from the firm, the supplier and their bank accounts. The active firm comes
 * from the session or modStampa, so no caller passes it, and the queries written here only read.
 */
#include "purchasing/knjiga/AlatiKnjigeUR.h"

#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Zaokruzi.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "sales/knjiga/AlatiKnjiga.h"
#include "ui/report/modStampa.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>
#include "data/Tekst.h"

namespace zorel::alatiKnjigeUR {
namespace {

using namespace modStandardneFunkcije;

using sales::knjiga::DodajRazliku;
using sales::knjiga::SkupRazlika;

// Tax included in `vrednost` at rate r, to 2 decimals.
double porezUVrednostiUR(double vrednost, double r) {
    return sales::knjiga::PorezUVrednosti(vrednost, r, 2);
}

// The amounts are doubles, so they are compared with half a hundredth of tolerance: 20.004 against
// 20.00 counts as equal, 20.01 against 20.00 as a difference.
bool razlikujeSeUR(double a, double b) { return std::abs(a - b) >= 0.005; }

// "Naziv, Mesto" of a legal person's s_PL_Vidi-shaped row.
QString nazivIMestoUR(const RecordSet& pl) {
    // Without a row the answer is empty rather than a lone comma. The current row is the one read.
    if (!pl.IsOpen() || pl.Eof()) return {};
    return DajTekstPolja(pl.value(s("Pl_Naziv"))) + s(", ") +
           DajTekstPolja(pl.value(s("MES_NAZIV")));
}

// Takes the first account that Izlistaj lists for the legal person. Empty means no id or no
// account, and PopuniVirman derives imaRacunPrimaoca from that.
QString prviRacunUR(int plId) {
    if (plId <= 0) return {};
    clsTekuciRacun tr;
    tr.Izlistaj(plId, 0);
    if (!tr.rsLista.IsOpen() || tr.rsLista.RecordCount() == 0) return {};
    RecordSet r = tr.rsLista.Clone();
    r.MoveFirst();
    return DajTekstPolja(r.value(s("Tr_Broj")));
}

}  // namespace

RecordSet KontrolaUnosa(const RecordSet& lista) {
    RecordSet rez = SkupRazlika();
    // An empty list gives the same empty set as a list without differences.
    if (!lista.IsOpen() || lista.RecordCount() == 0) return rez;
    // The cost rows of every listed invoice in one read, bounded by the list's ids.
    const auto [od, doId] = sales::knjiga::OpsegIdova(lista, s("Zur_ID"));
    struct RedTroskaUR {
        double iznos, porez, stopa;
    };
    QHash<int, std::vector<RedTroskaUR>> troskovi;
    const RecordSet redovi = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT t.Zur_Id, t.Ut_Iznos, t.Ut_Porez, p.Por_Stopa FROM UR_Troskovi t JOIN Zu_Rac z "
          "ON z.Zur_Id = t.Zur_Id LEFT JOIN Porezi p ON p.Por_Id = t.Por_Id WHERE z.Kom_Id = "
          ":Kom AND t.Zur_Id BETWEEN :Od AND :Do AND COALESCE(t.Ut_Ino_Porez, 0) = 0 ORDER BY "
          "t.Zur_Id, t.Ut_Id"),
        {{s("Kom"), sesija().lngKomId}, {s("Od"), od}, {s("Do"), doId}});
    // The columns are read by position, so the order in the SELECT must match the fields of
    // RedTroskaUR. The LEFT JOIN keeps cost rows whose Por_Id matches no rate, so they are checked
    // too.
    for (RecordSet l = redovi.Clone(); !l.Eof(); l.MoveNext())
        troskovi[l.value(0).toInt()].push_back(
            {DajBrojPolja(l.value(1)), DajBrojPolja2(l.value(2)), DajBrojPolja5(l.value(3))});
    for (RecordSet r = lista.Clone(); !r.Eof(); r.MoveNext()) {
        const QString rbr = DajTekstPolja(r.value(s("Zur_Red_Br")));
        // The row count decides which tax is checked. Without cost rows it is the invoice's own
        // Zur_Porez; with them only the rows are compared and Zur_Porez is not looked at.
        if (DajBrojPolja(r.value(s("Broj_Troskova"))) == 0) {
            const QString stopa = DajTekstPolja(r.value(s("Por_Stopa"))).trimmed();
            const double st = !stopa.isEmpty() && JeBroj(stopa) ? TekstUBroj(stopa) : 0;
            const double t = porezUVrednostiUR(DajBrojPolja(r.value(s("Zur_Vrednost"))), st);
            const double sp = DajBrojPolja2(r.value(s("Zur_Porez")));
            // The sign tells the direction: 25 stored where 20 is computed gives 5, 18 stored
            // gives -2.
            if (razlikujeSeUR(t, sp)) DodajRazliku(rez, rbr, ZaokruziNaParno(sp - t, 2));
            continue;
        }
        // Import VAT rows were left out by the read.
        for (const RedTroskaUR& l : troskovi.value(r.value(s("Zur_ID")).toInt())) {
            // One invoice can add several rows under the same ordinal, one for each cost row that
            // differs.
            const double t = porezUVrednostiUR(l.iznos, l.stopa);
            if (razlikujeSeUR(t, l.porez)) DodajRazliku(rez, rbr, ZaokruziNaParno(l.porez - t, 2));
        }
    }
    if (rez.RecordCount() > 0) rez.MoveFirst();
    return rez;
}

// The two halves of the UNION exclude each other by the invoice's Tur_Id, so an invoice is never
// counted both as a whole and by its cost rows. The inner joins drop a cost type that no scheme
// line of the firm names, and repeat one that several lines name: a cost of 100 with two lines
// gives two rows of 100. The values therefore need not add up to the invoice.
RecordSet KontaPoTroskovima(int zurId) {
    // The invoice's own cost type when it has one, else its cost rows' types.
    const RecordSet rs = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT t.Tur_NAZIV, t.Tur_Oznaka, k.Kon_Konto, x.Vrednost FROM (SELECT u.Tur_Id, "
          "u.Ut_Iznos AS Vrednost, u.Ut_Id AS Red FROM UR_Troskovi u JOIN Zu_Rac z ON z.Zur_Id = "
          "u.Zur_Id WHERE u.Zur_Id = :Zur AND COALESCE(z.Tur_Id, 0) < 1 UNION ALL SELECT z.Tur_Id, "
          "z.Zur_Vrednost, 0 FROM Zu_Rac z WHERE z.Zur_Id = :Zur AND COALESCE(z.Tur_Id, 0) >= 1) x "
          "JOIN Tipovi_Ulaznih_Racuna t ON t.Tur_Id = x.Tur_Id JOIN Stv_Sh sh ON sh.Tur_Id = "
          "x.Tur_Id JOIN Zag_Sh zh ON zh.Zh_Id = sh.Zh_Id AND zh.Kom_Id = :Kom JOIN Konta k ON "
          "k.Kon_Id = sh.Kon_Id ORDER BY x.Red, sh.Sh_Id"),
        {{s("Zur"), zurId}, {s("Kom"), sesija().lngKomId}});
    RecordSet rez = SkupRazlika();
    for (RecordSet r = rs.Clone(); !r.Eof(); r.MoveNext())
        DodajRazliku(rez,
                     DajTekstPolja(r.value(s("Tur_NAZIV"))) + s(" (") +
                         DajTekstPolja(r.value(s("Tur_Oznaka"))) + s(")") + s("; ") +
                         DajTekstPolja(r.value(s("Kon_Konto"))),
                     DajBrojPolja(r.value(s("Vrednost"))));
    if (rez.RecordCount() > 0) rez.MoveFirst();
    return rez;
}

Virman PopuniVirman(int plId, const QString& brDok, int redBr, double razlika) {
    Virman v;
    sales::izlazne::NalogVirmana& n = v.nalog;
    n.plIdPrimaoca = plId;
    const RecordSet firma = modStampa::PravnoLiceFirme();
    n.duznik = nazivIMestoUR(firma);
    // Without a supplier id the recipient's name is not filled, and prviRacunUR below returns an
    // empty account.
    if (plId > 0)
        n.primalac = nazivIMestoUR(
            Sql::upit(modBaza::cnBaza(),
                      s("SELECT p.Pl_Naziv, m.MES_NAZIV FROM Pravna_Lica p LEFT JOIN Mesta m ON "
                        "m.Mes_Id = p.Mes_Id WHERE p.Pl_Id = :Pl"),
                      {{s("Pl"), plId}}));
    n.svrha = s("Pla}anje po ra~unu broj ") + brDok;
    n.sifra = s("220");
    n.valuta = s("rsd");
    n.iznos = formatiranje::Formatiraj(razlika, s("##,##0.00"));
    if (firma.IsOpen() && !firma.Eof())
        n.racunDuznika = prviRacunUR(firma.value(s("Pl_Id")).toInt());
    // The payer's reference is the ordinal in the firm's own book, while the recipient's reference
    // below is the invoice number.
    n.pozivDuznika = QString::number(redBr);
    n.racunPrimaoca = prviRacunUR(plId);
    // Must follow the assignment of racunPrimaoca, from which it is derived.
    v.imaRacunPrimaoca = !n.racunPrimaoca.isEmpty();
    n.pozivPrimaoca = brDok;
    return v;
}

}  // namespace zorel::alatiKnjigeUR
