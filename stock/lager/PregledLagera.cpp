/*
 * Turns a stock selection into a list request, runs it, and works on the rows that come back.
 * NapraviUpit only builds the request (which list, its conditions, its dates) and Ucitaj then
 * hands it to clsSLG, so the choice of list can be followed without a database. VidljiveKolone
 * decides the columns from the screen's settings alone. NapraviIspravku and BrisiBezPrometa walk a
 * clone of rows already read and write through the classes of the tables; the first is all or
 * nothing, the second goes on past a failure.
 */
#include "stock/lager/PregledLagera.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Poruke.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/pozicije/clsSLG.h"

#include <algorithm>
#include <cmath>
#include "data/Tekst.h"

namespace zorel::PregledLagera {
namespace {

double brojPregledLagera(const RecordSet& rs, const char* polje) {
    return modStandardneFunkcije::DajBrojPolja(rs.value(QLatin1String(polje)));
}

// A three-way option on a truth column: 1 set, 0 not set, 2 no condition.
void daNe(UslovSLG& u, const char* kolona, int vrednost) {
    // A value other than 0 or 1 adds nothing, which is how 2 comes to mean no condition.
    if (vrednost == 1) u.i(s(kolona), UslovSLG::Op::Razlicito, 0);
    if (vrednost == 0) u.i(s(kolona), UslovSLG::Op::Jednako, 0);
}

// The balance rounded to 3 decimals is 0.
void nulaNaTri(UslovSLG& u, const QString& kolona) {
    // Both bounds are strict: 0.0004 and -0.0004 count as zero, 0.0005 does not.
    u.i(kolona, UslovSLG::Op::Vece, -0.0005).i(kolona, UslovSLG::Op::Manje, 0.0005);
}

}  // namespace

// Both ends are midnights: for 15 May 2024 the period runs from 1 January 2024 00:00 to 15 May
// 2024 00:00, so the end names a day and not a moment.
Selekcija Podrazumevana(const QDate& danas) {
    Selekcija s;
    s.dtOd = QDateTime(QDate(danas.year(), 1, 1), QTime(0, 0));
    s.dtDo = QDateTime(danas, QTime(0, 0));
    return s;
}

// 1 January of any year gives false, 2 January gives true. A null start date also gives false,
// because NapraviUpit replaces it with 1 January.
bool SaDonosom(const Selekcija& s) {
    const QDate od = s.dtOd.date();
    return od.isValid() && !(od.month() == 1 && od.day() == 1);
}

// Ids of 0 or below add no condition. The parameter s hides the text helper s() that daNe uses, so
// column names are written with QStringLiteral here.
Upit NapraviUpit(const Selekcija& s, bool magacioner, bool servisni, const QDate& danas) {
    Upit u;
    UslovSLG& w = u.uslov;
    if (s.lngRobId > 0) w.i(QStringLiteral("Roba.Rob_Id"), s.lngRobId);
    if (s.lngTrId > 0) w.i(QStringLiteral("Roba.Tr_Id"), s.lngTrId);
    if (s.lngGrpId > 0) w.i(QStringLiteral("Roba.Grp_Id"), s.lngGrpId);
    if (s.lngGrpIdKategorija > 0)
        w.i(QStringLiteral("Roba.Grp_Id_Kategorija"), s.lngGrpIdKategorija);
    // The storekeeper's card carries neither the document type nor the location's flags.
    if (s.lngDokId > 0 && !magacioner) w.i(QStringLiteral("Kartica.Dok_Id"), s.lngDokId);
    if (s.lngPorId > 0) w.i(QStringLiteral("Roba.Por_Id"), s.lngPorId);
    if (s.lngPlId > 0) w.i(QStringLiteral("Roba.Pl_Id_Proizvodjac"), s.lngPlId);
    if (s.lngFlId > 0) w.i(QStringLiteral("Roba.Fl_Id_Proizvodjac"), s.lngFlId);
    if (!magacioner) {
        // The column marks others' goods while the option asks for own goods, so the value is
        // turned round: 1 (own) becomes 0 and asks for the flag not set, 0 becomes 1. 2 is passed
        // on unchanged.
        daNe(w, "Zag_Lag.Zlg_Tudja_Roba", s.bytNasaRoba == 2 ? 2 : 1 - s.bytNasaRoba);
        daNe(w, "Zag_Lag.Zlg_Nas_Lager", s.bytNasLager);
        daNe(w, "Zag_Lag.Zlg_Komision", s.bytKomisioni);
        // An owner counts when its id is above 0 (Null is no owner).
        if (s.bytVlasnik == 1) w.i(QStringLiteral("Zag_Lag.Fl_Id"), UslovSLG::Op::Vece, 0);
        if (s.bytVlasnik == 0) w.i(QStringLiteral("Zag_Lag.Pl_Id"), UslovSLG::Op::Vece, 0);
    }
    daNe(w, "Roba.Rob_Lek", s.bytLek);
    daNe(w, "Roba.Rob_Pozitivna_Lista", s.bytLista);

    // A missing start falls back to 1 January of today's year and a missing end to today, so the
    // request leaves here with both dates set if danas is valid.
    const QDate pocetak(danas.year(), 1, 1);
    const QDate od = s.dtOd.date(), doDana = s.dtDo.date();
    u.od = QDateTime(od.isValid() ? od : pocetak, QTime(0, 0));
    u.do_ = QDateTime(doDana.isValid() ? doDana : danas, QTime(0, 0));
    // The current period is exactly 1 January of this year to today, with a missing date counted
    // as matching. With today 15 May 2024, a start of 1 January 2023 is not current, though
    // SaDonosom is false for it too.
    const bool tekuce =
        !magacioner && (!od.isValid() || od == pocetak) && (!doDana.isValid() || doDana == danas);
    // The balance as a group condition on the card's sums: the list's own Stanje.
    const auto naKartici = [&] {
        // 0 keeps rows with a balance above zero, 1 those at zero within the tolerance of
        // nulaNaTri; any other value leaves the balance free.
        if (s.bytStanje == 0) u.having.i(QStringLiteral("Stanje"), UslovSLG::Op::Vece, 0);
        if (s.bytStanje == 1) nulaNaTri(u.having, QStringLiteral("Stanje"));
    };
    if (tekuce) {
        if (servisni) {
            // On the stored position: Slg_Kol_Ul against Slg_Kol_Izl.
            if (s.bytStanje == 0) w.i(QStringLiteral("Stanje"), UslovSLG::Op::Vece, 0);
            if (s.bytStanje == 1) w.i(QStringLiteral("Stanje"), UslovSLG::Op::Jednako, 0);
        } else {
            naKartici();
        }
        // The stored positions serve only the servisni mode with no document type chosen: in
        // Ucitaj the document id goes to the NaDan list alone. The donos flag keeps its false
        // here, since the period starts on 1 January.
        u.lista = s.lngDokId > 0 || !servisni ? Lista::NaDan : Lista::Pozicije;
        return u;
    }
    naKartici();
    u.donos = SaDonosom(s);
    u.lista = magacioner ? Lista::ZaMagacin : Lista::NaDan;
    return u;
}

// Must be given the same selection that u was built from: location, document type and the display
// flags are read from s, the conditions and dates from u.
int Ucitaj(clsSLG& slg, const Upit& u, const Selekcija& s) {
    switch (u.lista) {
        case Lista::Pozicije:
            return slg.NapuniListu(s.lngZlgId, u.uslov, s.blnZbirno, s.blnPorudzbe);
        case Lista::ZaMagacin:
            return slg.NapuniListuZaMagacin(s.lngZlgId, u.od, u.do_, u.uslov, u.having);
        case Lista::NaDan:
            // The last argument can be true only without a balance brought forward, so bytEksterni
            // has no effect for a period that starts after 1 January.
            return slg.NapuniListuNaDan(s.lngZlgId, s.lngDokId, u.od, u.do_, u.uslov, u.having,
                                        s.blnZbirno, s.blnPorudzbe, s.blnRacuni, u.donos,
                                        s.blnPlanskaCena, !u.donos && s.bytEksterni != 0);
    }
    return 0;
}

// Starts with every column shown and then takes columns away. The order matters: the assignments
// to 20, 21, 7 and 12 at the end hold for every view, whatever the branches set before.
std::array<bool, kBrojKolona> VidljiveKolone(const Prikaz& p) {
    std::array<bool, kBrojKolona> v;
    v.fill(true);
    v[5] = p.lngZlgId == 0 && !p.blnZbirno;
    if (p.blnZaMagacionera) {
        for (int k = 11; k <= 19; ++k) v[size_t(k)] = false;
    } else if (p.bytPrikaz == 2) {
        // In the short view the price option swaps two pairs: with blnProdCena columns 16 and 19
        // show and 11 and 15 hide, without it the other way round.
        for (int k : {8, 9, 13, 17, 18}) v[size_t(k)] = false;
        v[11] = v[15] = !p.blnProdCena;
        v[16] = v[19] = p.blnProdCena;
    } else if (p.lngZlgId != 0 && !p.blnProdCena && !p.blnVeleprodaja) {
        for (int k = 16; k <= 19; ++k) v[size_t(k)] = false;
    }
    v[20] = v[21] = p.blnPorudzbe && !p.blnZaMagacionera;
    v[7] = p.donos;
    v[12] = p.donos && !p.blnZaMagacionera;
    return v;
}

// Example: price 10, quantity in 5 and out 2, value in 50 and out 21. The balance of 3 should be
// worth 30 but carries 29, so the difference is 1. The selling price kind returns 1, the average
// price kind returns -1. treba may be null when only the value is wanted.
double VrednostStavke(VrstaIspravke vrsta, const RecordSet& red, bool* treba) {
    const bool pros = vrsta == VrstaIspravke::ProsecneCene;
    const double cena = brojPregledLagera(red, pros ? "Slg_Pros_Cen" : "Slg_Prod_Cen");
    const double vrednost = pros ? brojPregledLagera(red, "Slg_Nab_Vred_Ul") -
                                       brojPregledLagera(red, "Slg_Nab_Vred_Izl")
                                 : brojPregledLagera(red, "Slg_Prod_Vred_Ul") -
                                       brojPregledLagera(red, "Slg_Prod_Vred_Izl");
    const double stanje =
        brojPregledLagera(red, "Slg_Kol_Ul") - brojPregledLagera(red, "Slg_Kol_Izl");
    const double razlika = cena * stanje - vrednost;
    // The threshold on the decimal value: 0.0099999 from binary noise is not a cent.
    if (treba) *treba = ZaokruziNaParno(std::abs(razlika), 8) >= 0.01;
    return ZaokruziNaParno(pros ? -razlika : razlika, 10);
}

// A result with zisprId 0 has two meanings: with greska empty no row needed correcting, or there
// were no rows; with greska filled the writing failed.
Ispravka NapraviIspravku(VrstaIspravke vrsta, int zlgId, const RecordSet& redovi,
                         const QDateTime& datum) {
    Ispravka r;
    RecordSet rs = redovi.Clone();
    if (!rs.IsOpen() || rs.RecordCount() == 0) return r;
    const bool pros = vrsta == VrstaIspravke::ProsecneCene;
    try {
        // The transaction lives inside the try block, so an exception destroys it unconfirmed
        // before the catch block runs.
        Transakcija t;
        DBAccess dba;
        const int godina = datum.date().year();
        // The end date is exclusive: for a date in 2024 the range is 1 January 2024 to before 1
        // January 2025, and a highest ordinal of 7 gives 8.
        const int redBr =
            dba.RunSPReturnInteger(QStringLiteral("s_Zag_Ispravka_Najveci_Red_Br"),
                                   {parametri::datum("@Od", QDate(godina, 1, 1)),
                                    parametri::datum("@Do", QDate(godina + 1, 1, 1))}) +
            1;
        clsIspravka isp;
        int brojac = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            // Counts every row, also those skipped below: if rows 1 and 3 of three need
            // correcting, the lines get numbers 1 and 3 while stavki ends at 2.
            ++brojac;
            bool treba = false;
            const double vrednost = VrednostStavke(vrsta, rs, &treba);
            if (!treba) continue;
            // The header is written at the first row that needs a line, so a run with nothing to
            // correct leaves no empty header behind.
            if (r.zisprId == 0) {
                r.zisprId =
                    isp.Dodaj(zlgId, 0, std::max(redBr, 1), QStringLiteral("ispravka"), datum,
                              pros ? modFont::ZaPrikaz(QStringLiteral("Ispravka prose~nih cena"))
                                   : QStringLiteral("Ispravka"),
                              {}, 0);
                if (r.zisprId <= 0)
                    throw Greska(QStringLiteral("Lager - ispravka"),
                                 QStringLiteral("Zaglavlje ispravke nije upisano."));
            }
            const int robId = int(brojPregledLagera(rs, "Rob_Id"));
            // The two kinds differ only in where the value goes: the eighth argument for average
            // prices, the ninth for selling prices.
            const int st =
                pros ? isp.DodajStavku(r.zisprId, robId, brojac, 0, 0, 0, 0, vrednost, 0, 0)
                     : isp.DodajStavku(r.zisprId, robId, brojac, 0, 0, 0, 0, 0, vrednost, 0);
            if (st <= 0)
                throw Greska(QStringLiteral("Lager - ispravka"),
                             QStringLiteral("Stavka ispravke nije upisana."));
            ++r.stavki;
        }
        t.Potvrdi();
    } catch (const std::exception& e) {
        // Drops the id and the line count gathered so far, as they belong to a header that was not
        // kept.
        r = Ispravka{};
        r.greska = QString::fromUtf8(e.what());
    }
    return r;
}

// In and out are tested apart, not as a balance: 5 in and 5 out is turnover and stays. A quantity
// of 0.000004 rounds to 0 and does not protect the row. No transaction spans the loop, so a failed
// delete is counted and the next row is tried.
Brisanje BrisiBezPrometa(const RecordSet& redovi) {
    Brisanje b;
    RecordSet rs = redovi.Clone();
    if (!rs.IsOpen()) return b;
    clsSLG slg;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (ZaokruziNaParno(brojPregledLagera(rs, "Slg_Kol_Ul"), 5) != 0 ||
            ZaokruziNaParno(brojPregledLagera(rs, "Slg_Kol_Izl"), 5) != 0)
            continue;
        const int id = int(brojPregledLagera(rs, "Slg_Id"));
        // A row without a position id has nothing to delete and enters neither count.
        if (id <= 0) continue;
        if (slg.Brisi(id))
            ++b.obrisano;
        else
            ++b.neuspelo;
    }
    return b;
}

void PrijaviBrisanje(const Brisanje& b) {
    if (b.neuspelo == 0) return;
    Poruke::PrikaziPoruku(4, 4, QStringLiteral("Lager"),
                          QStringLiteral("Nije obrisano stavki: ") + QString::number(b.neuspelo) +
                              QStringLiteral(" (obrisano: ") + QString::number(b.obrisano) +
                              QStringLiteral(")."));
}

void registrujProcedure() {
    using namespace ParametriProcedure;
    // The highest ordinal of the corrections of every firm dated from @Od to before @Do; 0
    // when there are none.
    KatalogProcedura::registruj(
        QStringLiteral("s_Zag_Ispravka_Najveci_Red_Br"), [](PozivProcedure& p) {
            // This output is what NapraviIspravku reads back. MAX over no rows is Null, which
            // COALESCE makes 0, so the first correction of a year gets ordinal 1.
            p.postaviIzlaz(p.skalar(QStringLiteral("SELECT COALESCE(MAX(Zispr_Red_Br), 0) "
                                                   "FROM Zag_Ispravka WHERE Zispr_Datum >= "
                                                   ":Od AND Zispr_Datum < :Do"),
                                    {datum(p, "Od"), datum(p, "Do")}));
        });
}

}  // namespace zorel::PregledLagera
