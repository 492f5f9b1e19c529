/*
 * Builds a store's trade book in memory and calls the procedures for its manual rows. NapuniListu
 * runs s_TK_Knjiga, folds what lies before the period into one optional row and copies the rest
 * into rsLista with running sums and a balance. The question about that earlier turnover is only
 * returned by PitanjaPrethodnogPrometa; blnPrethodniPromet brings the answer. rsLista holds the
 * last book built and rsJedno the row read by Tk_Vidi, so each new call replaces the earlier
 * result.
 */
#include "ledger/knjige/clsTK.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/DatumPolja.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "ledger/knjige/IzvoriTK.h"
#include "ledger/knjige/RucniRedovi.h"
#include "masterdata/klasifikacija/clsTipRobe.h"

namespace zorel {
namespace {
using namespace parametri;
const QString kIzvorTK = QStringLiteral("BUS.TK");
const QString kNaslovTK = QStringLiteral("TK");

// An amount of a source row: empty as 0, rounded to 11 decimals before it is summed.
double iznosTK(const QVariant& v) {
    return v.isNull() ? 0.0 : ZaokruziNaParno(modStandardneFunkcije::DajBrojPolja(v), 11);
}
// Keeps an empty date empty, so that it does not turn into some default day in the list.
QVariant datumIliNull(const QVariant& v) {
    return v.isNull() ? QVariant() : QVariant(DatumPolja::DajDatumPolja(v));
}
QString datumKnjige(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// One set of charge, discharge and payment totals; it serves both the running sums and the
// turnover before the period.
struct Sume {
    double zad = 0, raz = 0, upl = 0;
    bool nule() const { return zad == 0 && raz == 0 && upl == 0; }
};

// The services type: the first article type marked "USL", 0 when none.
int tipUsluga() {
    clsTipRobe t;
    t.Izlistaj();
    if (!t.rsLista.IsOpen()) return 0;
    t.rsLista.setFilter(QStringLiteral("Tr_Oznaka = 'USL'"));
    return t.rsLista.RecordCount() > 0 ? t.rsLista.value(QStringLiteral("Tr_Id")).toInt() : 0;
}

}  // namespace

clsTK::clsTK(QObject* parent)
    : QObject(parent), rsLista(praznaLista()), rsJedno(RecordSet::napravi({})) {}

clsTK::~clsTK() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

// The order of the columns is the order in which NapuniListu passes the values of a row, fifteen
// in all; change both together.
RecordSet clsTK::praznaLista() {
    using namespace AdoTip;
    return RecordSet::napravi({{QStringLiteral("Red_Br"), adInteger, 4},
                               {QStringLiteral("Datum"), adDate, 8},
                               {QStringLiteral("Opis"), adVarWChar, 5000},
                               {QStringLiteral("Zaduzenje"), adDouble, 8},
                               {QStringLiteral("Razduzenje"), adDouble, 8},
                               {QStringLiteral("Datum_Uplate"), adDate, 8},
                               {QStringLiteral("Iznos_Uplate"), adDouble, 8},
                               {QStringLiteral("DONOS_Zaduzenje"), adDouble, 8},
                               {QStringLiteral("DONOS_Razduzenje"), adDouble, 8},
                               {QStringLiteral("DONOS_Iznos_Uplate"), adDouble, 8},
                               {QStringLiteral("PRENOS_Zaduzenje"), adDouble, 8},
                               {QStringLiteral("PRENOS_Razduzenje"), adDouble, 8},
                               {QStringLiteral("PRENOS_Iznos_Uplate"), adDouble, 8},
                               {QStringLiteral("Tk_Id"), adInteger, 4},
                               {QStringLiteral("Saldo"), adDouble, 8}});
}

// Asks only when the period starts after 1 January: from 1 January there is no earlier part of the
// year, from 1 March there are two months of it.
std::vector<Pitanje> clsTK::PitanjaPrethodnogPrometa(const QDate& dtOd) {
    if (dtOd <= QDate(dtOd.year(), 1, 1)) return {};
    return {{kNaslovTK, QStringLiteral("@elite li da se prika`e prethodni promet?"), true}};
}

void clsTK::NapuniListu(int lngZlgId, const QDate& dtOd, const QDate& dtDo, bool blnNivelacije,
                        bool blnPrethodniPromet) {
    rsLista = praznaLista();
    const Sesija& s = sesija();
    const int godina = dtOd.year();
    const QDate krajGodine(godina, 12, 31);
    // The book covers the single year of dtOd, so a later end is cut. A period from 1.11.2023 to
    // 28.2.2024 ends on 31.12.2023.
    const QDate doDana = dtDo > krajGodine ? krajGodine : dtDo;
    int redBr = 0;
    double saldo = 0;
    Sume sume;
    // Adds one row and moves the running values on, so rows must be passed in their final order.
    // With a charge of 100 and then a discharge of 30, the second row gets DONOS_Zaduzenje 100,
    // PRENOS_Razduzenje 30 and Saldo 70.
    const auto dodaj = [&](const QVariant& tkId, const QVariant& datum, const QString& opis,
                           const QVariant& zad, const QVariant& raz, const QVariant& datumUplate,
                           const QVariant& upl) {
        // Copied before the additions: these are the sums brought to the row, while sume
        // afterwards includes it.
        const Sume pre = sume;
        sume.zad += iznosTK(zad);
        sume.raz += iznosTK(raz);
        sume.upl += iznosTK(upl);
        saldo += iznosTK(zad) - iznosTK(raz);
        // Red_Br is the place in this list, counted from 1, not a number read from the source.
        // Empty amounts stay empty in their own columns and count as 0 only in the sums.
        rsLista.dodajRed({++redBr, datum, opis, zad, raz, datumUplate, upl, pre.zad, pre.raz,
                          pre.upl, sume.zad, sume.raz, sume.upl, tkId, saldo});
    };
    try {
        // The settings of the session decide through IzvoriTK::pazari which kind of takings source
        // the procedure uses; PolozajReda makes the same choice, so both work from the same kind.
        const ListaParametara l{
            ceo("@ZlgId", lngZlgId),
            ceo("@Godina", godina),
            parametri::firma(),
            ceo("@TipUsluga", tipUsluga()),
            logicki("@SveNivelacije", blnNivelacije),
            ceo("@Pazari", int(IzvoriTK::pazari(s.strVrstaDelatnosti, s.blnPazariPoNacinimaPlacanja,
                                                s.blnTKPazariPoStatusima)))};
        PozivProcedure p(modBaza::cnBaza(), l);
        KatalogProcedura::pozovi(QStringLiteral("s_TK_Knjiga"), p);
        RecordSet& rs = p.skup();
        rs.MoveFirst();
        // The turnover before the period, as one row when the user wants it.
        Sume ranije;
        // Relies on the rows coming in the order of Datum_Sort: it stops at the first one on or
        // after dtOd and leaves the cursor there for the second loop.
        for (; !rs.Eof(); rs.MoveNext()) {
            if (DatumPolja::DajDatumPolja(rs.value(QStringLiteral("Datum_Sort"))).date() >= dtOd)
                break;
            ranije.zad += iznosTK(rs.value(QStringLiteral("Zaduzenje")));
            ranije.raz += iznosTK(rs.value(QStringLiteral("Razduzenje")));
            ranije.upl += iznosTK(rs.value(QStringLiteral("Iznos_Uplate")));
        }
        // When the row is not wanted, the earlier amounts are dropped and the sums and balance of
        // the period start from 0. A row of three zeros is never added.
        if (dtOd > QDate(godina, 1, 1) && blnPrethodniPromet && !ranije.nule()) {
            // The row is dated on the eve of the period: for dtOd 1.3.2024 it falls on 29.2.2024
            // and its text covers 01.01.2024 - 29.02.2024.
            const QDate dan = dtOd.addDays(-1);
            dodaj(0, dan.startOfDay(),
                  QStringLiteral("Promet: ") + datumKnjige(QDate(godina, 1, 1)) +
                      QStringLiteral(" - ") + datumKnjige(dan),
                  ranije.zad, ranije.raz, QVariant(), ranije.upl);
        }
        for (; !rs.Eof(); rs.MoveNext()) {
            const QVariant datum = datumIliNull(rs.value(QStringLiteral("Datum")));
            // Skips the row instead of ending the loop, because the test uses Datum while the
            // order follows Datum_Sort. Rows without a date stay in the book.
            if (!datum.isNull() && datum.toDateTime().date() > doDana) continue;
            const QVariant tkId = rs.value(QStringLiteral("Tk_Id"));
            // Rows without a Tk_Id get 0, the value that marks a row not entered by hand.
            dodaj(tkId.isNull() ? 0 : tkId.toInt(), datum,
                  rs.value(QStringLiteral("Opis")).toString().trimmed(),
                  rs.value(QStringLiteral("Zaduzenje")), rs.value(QStringLiteral("Razduzenje")),
                  datumIliNull(rs.value(QStringLiteral("Datum_Uplate"))),
                  rs.value(QStringLiteral("Iznos_Uplate")));
        }
        rsLista.zavrsiUcitavanje();
        if (rsLista.RecordCount() > 0) {
            // On the last row the DONOS_ columns are overwritten with the totals of the whole
            // list, so there, unlike on the other rows, they equal PRENOS_.
            rsLista.MoveLast();
            rsLista.setValue(QStringLiteral("DONOS_Zaduzenje"), sume.zad);
            rsLista.setValue(QStringLiteral("DONOS_Razduzenje"), sume.raz);
            rsLista.setValue(QStringLiteral("DONOS_Iznos_Uplate"), sume.upl);
            rsLista.Update();
            rsLista.MoveFirst();
        }
    } catch (const std::exception&) {
        // Loading is closed here too, so the list is left finished after a failure; rows added
        // before the error remain in it.
        rsLista.zavrsiUcitavanje();
        modOpsti::PrikaziGresku(kNaslovTK, QStringLiteral("Gre{ka pri osve`avanju."));
    }
}

// Returns the integer that s_TK_Polozaj puts out for the store, day and description prefix. A
// failure gives 0 without a message, so the caller cannot tell it from a result of 0.
int clsTK::PolozajReda(int lngZlgId, const QDate& dtDan, bool blnNivelacije,
                       const QString& strPrefiks) {
    try {
        const Sesija& s = sesija();
        IzvoriTK::Opcije o;
        // The options are complete before polozaj(o) is asked below, because the parameters it
        // needs are read from the source built for them.
        o.motor = Dijalekt::motor(modBaza::cnBaza());
        o.pazari = IzvoriTK::pazari(s.strVrstaDelatnosti, s.blnPazariPoNacinimaPlacanja,
                                    s.blnTKPazariPoStatusima);
        // The services type is read only when a source binds it.
        const bool usluge =
            IzvoriTK::imenaParametara(IzvoriTK::polozaj(o)).contains(QStringLiteral("TipUsluga"));
        const ListaParametara l{ceo("@ZlgId", lngZlgId),
                                datum("@Dan", dtDan.startOfDay()),
                                parametri::firma(),
                                ceo("@TipUsluga", usluge ? tipUsluga() : 0),
                                logicki("@SveNivelacije", blnNivelacije),
                                tekst("@Prefiks", 100, strPrefiks),
                                ceo("@Pazari", int(o.pazari))};
        PozivProcedure p(modBaza::cnBaza(), l);
        KatalogProcedura::pozovi(QStringLiteral("s_TK_Polozaj"), p);
        return p.izlaz().toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

int clsTK::TK_Dodaj(int lngZlgId, int lngRedBr, const QDateTime& dtDatum, const QString& strOpis,
                    double dblZaduzenje, double dblRazduzenje, const QDateTime& dtDatumUplate,
                    double dblIznosUplate) {
    return modOpsti::Prijavljeno(kIzvorTK, "Dodaj", 0, [&] {
        DBAccess dba;
        return dba.RunSPReturnInteger(
            QStringLiteral("s_TK_Dodaj"),
            rucniRedovi::parametri(lngZlgId, lngRedBr, dtDatum, strOpis, dblZaduzenje,
                                   dblRazduzenje, dtDatumUplate, dblIznosUplate));
    });
}

// The id goes in front of the row's values, which rucniRedovi::parametri packs just as it does for
// adding.
bool clsTK::TK_Izmeni(int lngTkId, int lngZlgId, int lngRedBr, const QDateTime& dtDatum,
                      const QString& strOpis, double dblZaduzenje, double dblRazduzenje,
                      const QDateTime& dtDatumUplate, double dblIznosUplate) {
    return modOpsti::Prijavljeno(kIzvorTK, "Izmeni", false, [&] {
        DBAccess dba;
        return dba.RunSP(
            QStringLiteral("s_TK_Izmeni"),
            ListaParametara{ceo("@TkId", lngTkId)} +
                rucniRedovi::parametri(lngZlgId, lngRedBr, dtDatum, strOpis, dblZaduzenje,
                                       dblRazduzenje, dtDatumUplate, dblIznosUplate));
    });
}

// The result comes from the procedure call; rsLista keeps the deleted row until NapuniListu runs
// again.
bool clsTK::TK_Brisi(int lngTkId) {
    return modOpsti::Tiho(kIzvorTK, "Brisi", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Tk_Brisi"), {ceo("@TkId", lngTkId)});
    });
}

// Gives no result of its own: the caller looks in rsJedno and has to check that it is open and has
// a record, as Pre_TK_Det does.
void clsTK::Tk_Vidi(int lngTkId) {
    modOpsti::Tiho(kIzvorTK, "Vidi", false, [&] {
        DBAccess dba;
        rsJedno = dba.RunSPReturnRS(QStringLiteral("s_TK_Vidi"), {ceo("@TkId", lngTkId)});
        return true;
    });
}

}  // namespace zorel
