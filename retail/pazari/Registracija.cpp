// The daily takings at start-up: the schema, the procedures, the register and its dialogs, the
// rebuild the retail posting calls, the descriptor of "PAZ" (its declaration, the ledger's
// booking values, the payment links' target "Paz": bank payments of takings go to the collecting
// rows), the trade book's takings sources and the flat-rate turnover book's source, and the
// repeated ordinals an upgrade kept.
#include "core/PonovljeniBrojevi.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/knjige/IzvoriTK.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "retail/pazari/F_Pazar.h"
#include "retail/pazari/F_Pazar_Det.h"
#include "retail/pazari/F_Pazar_Sel.h"
#include "retail/pazari/Pazari.h"
#include "retail/pazari/clsPazar.h"
#include "retail/racuni/PazarMaloprodaje.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "sales/komision/IzvoriKomisiona.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "ui/forma/DokumentKolone.h"

#include <cmath>

namespace zorel::Pazari {

std::vector<double> poreziGrupe(const std::vector<double>& vrednosti, double stopa) {
    const auto porez = [stopa](double v) { return clsStavkeMLPracuna::PorezUVrednosti(v, stopa); };
    std::vector<double> p;
    double zbir = 0, zbirPoreza = 0;
    std::size_t najveci = 0;
    for (std::size_t i = 0; i < vrednosti.size(); ++i) {
        const double v = ZaokruziNaParno(vrednosti[i], 2);
        p.push_back(porez(v));
        zbir += v;
        zbirPoreza += p.back();
        if (std::fabs(v) > std::fabs(ZaokruziNaParno(vrednosti[najveci], 2))) najveci = i;
    }
    if (!p.empty()) p[najveci] = ZaokruziNaParno(p[najveci] + porez(zbir) - zbirPoreza, 2);
    return p;
}

double porezPazara(const QSqlDatabase& db, int pazId, double stopa) {
    RecordSet rs = Sql::upit(
        db,
        s("SELECT d.Paz_Id, d.Paz_Vrednost FROM Pazar p JOIN Pazar d ON d.Kom_Id = p.Kom_Id AND "
          "COALESCE(d.Zlg_Id, 0) = COALESCE(p.Zlg_Id, 0) AND COALESCE(d.Tr_Id, 0) = "
          "COALESCE(p.Tr_Id, 0) AND COALESCE(d.Por_Id, 0) = COALESCE(p.Por_Id, 0) AND "
          "d.Paz_Datum = p.Paz_Datum AND d.Paz_Za_Uplatu = p.Paz_Za_Uplatu WHERE p.Paz_Id = :Id "
          "ORDER BY d.Paz_Id"),
        {{s("Id"), pazId}});
    std::vector<int> ids;
    std::vector<double> vrednosti;
    for (; !rs.Eof(); rs.MoveNext()) {
        ids.push_back(rs.value(0).toInt());
        vrednosti.push_back(rs.value(1).toDouble());
    }
    const std::vector<double> p = poreziGrupe(vrednosti, stopa);
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == pazId) return p[i];
    return 0;
}

namespace {

// One takings row posts its value (the takings of its method) against its base and its tax at
// its rate, on its location: the tax rounded to the cent (porezPazara), the base the rest, so that
// the value is the sum of the two rounded rows.
dokumenti::VrednostiDokumenta knjizneVrednostiPaz(const QSqlDatabase& db, int pazId) {
    dokumenti::VrednostiDokumenta v;
    const RecordSet rs =
        Sql::upit(db,
                  s("SELECT p.Zlg_Id, p.Tr_Id, p.Por_Id, p.Paz_Vrednost, po.Por_Stopa FROM Pazar "
                    "p LEFT JOIN Porezi po ON po.Por_Id = p.Por_Id WHERE p.Paz_Id = :Id"),
                  {{s("Id"), pazId}});
    if (rs.Eof()) return v;
    const int zlgId = rs.value(s("Zlg_Id")).toInt(), trId = rs.value(s("Tr_Id")).toInt(),
              porId = rs.value(s("Por_Id")).toInt();
    const double vrednost = ZaokruziNaParno(rs.value(s("Paz_Vrednost")).toDouble(), 2);
    const double stopa = rs.value(s("Por_Stopa")).toDouble();
    const double porez = porezPazara(db, pazId, stopa);
    v.push_back({.element = s("PAZAR"),
                 .vrednost = vrednost,
                 .trId = trId,
                 .porId = porId,
                 .zlgId = zlgId});
    v.push_back({.element = s("ROBA - PRODAJNA VREDNOST"),
                 .vrednost = ZaokruziNaParno(vrednost - porez, 2),
                 .trId = trId,
                 .porId = porId,
                 .zlgId = zlgId});
    if (porez != 0)
        v.push_back({.element = s("PDV"), .vrednost = porez, .porId = porId, .zlgId = zlgId});
    return v;
}

// The output tax of the firm's takings of the period: each daily row's value with the tax its
// posting books (porezPazara), per rate; the collecting rows repeat them and stay out.
clsPorez::IzvorPDV pdvPazara() {
    return {clsPorez::VrstaPDV::Izlazni,
            [](const QSqlDatabase& db, int komId, const QDateTime& od, const QDateTime& doDatuma) {
                RecordSet rs = Sql::upit(
                    db,
                    s("SELECT p.Paz_Id, p.Por_Id, p.Paz_Vrednost, po.Por_Stopa FROM Pazar p LEFT "
                      "JOIN Porezi po ON po.Por_Id = p.Por_Id WHERE p.Kom_Id = :KomId AND "
                      "COALESCE(p.Paz_Za_Uplatu, 0) = 0 AND p.Paz_Datum >= :Od AND p.Paz_Datum "
                      "< :Do ORDER BY p.Paz_Id"),
                    {{s("KomId"), komId}, {s("Od"), od}, {s("Do"), doDatuma}});
                using namespace AdoTip;
                RecordSet redovi = RecordSet::napravi({{s("Por_Id"), adInteger, 4},
                                                       {s("Iznos"), adDouble, 8},
                                                       {s("Porez"), adDouble, 8}});
                for (; !rs.Eof(); rs.MoveNext())
                    redovi.dodajRed(QVector<QVariant>{
                        rs.value(1), ZaokruziNaParno(rs.value(2).toDouble(), 2),
                        porezPazara(db, rs.value(0).toInt(), rs.value(3).toDouble())});
                redovi.zavrsiUcitavanje();
                return clsPorez::RedoviPDV(redovi);
            }};
}

// The row's fields with the register's columns first.
dokument::Opis deklaracijaPazara() {
    return {.kod = s("PAZ"),
            .dijalog = s("F_Pazar_Det"),
            .registar = s("F_Pazar"),
            .zaglavlje = kTabelaPazara,
            .polja = forma::saKolonama(dokument::opisi(kRedPazara), F_Pazar::koloneRegistra())};
}

CiljeviUplata::Cilj ciljPazara() {
    return {.oznaka = s("Paz"),
            .tabela = s("Pazar"),
            .kljuc = s("Paz_Id"),
            .redniBroj = s("Paz_Red_Br"),
            .datum = s("Paz_Datum"),
            .kurs = {},
            .brDok = {},
            .kartica = {.flId = {}}};  // no lines on the partner card
}

// The calendar day of a date-time column.
QString danKolone(Dijalekt::Motor m, const QString& izraz) {
    return m == Dijalekt::Motor::PostgreSQL ? s("CAST(") + izraz + s(" AS DATE)")
                                            : s("date(") + izraz + s(")");
}

// Source 11: the store's daily rows of the year, discharging it, one book row per date (and
// control number, method, status as the variant splits them). Payments by transfer (method 1)
// reach the book through the invoices on days with posted retail sales.
QString izvorPazara(const IzvoriTK::Opcije& o) {
    using IzvoriTK::Pazari;
    const QString dan = IzvoriTK::kratakDatum(o.motor, s("p.Paz_Datum"));
    const auto kontrolni = [](const char* levo, const char* desno) -> QString {
        return s(" || CASE WHEN COALESCE(p.Paz_Kontrolni_Broj, '') = '' THEN ' ' ELSE '") +
               QLatin1String(levo) + s("' || p.Paz_Kontrolni_Broj || '") + QLatin1String(desno) +
               s("' END");
    };
    const QString status =
        s(" || CASE WHEN COALESCE(sm.Smr_Oznaka, '') = 'RDP' THEN '' ELSE "
          "COALESCE(sm.Smr_Naziv, '') END");
    const auto red = [&](const QString& opis, const QString& uslov,
                         const QString& grupe) -> QString {
        return s("SELECT 0 AS Tk_Id, MIN(p.Paz_Id) AS Id, p.Paz_Datum AS Datum, ") + opis +
               s(" AS Opis, 0 AS Zaduzenje, SUM(COALESCE(p.Paz_Vrednost, 0)) AS Razduzenje, NULL "
                 "AS Datum_Uplate, NULL AS Iznos_Uplate, p.Paz_Datum AS Datum_Sort FROM Pazar p "
                 "LEFT JOIN Nacin_Placanja n ON n.Npl_Id = p.Npl_Id LEFT JOIN Statusi_MLP_Racuna "
                 "sm ON sm.Smr_Id = p.Smr_Id WHERE p.Zlg_Id = :ZlgId AND p.Paz_Za_Uplatu = 0 AND "
                 "p.Paz_Datum >= :GodOd AND p.Paz_Datum < :GodDo") +
               uslov + s(" GROUP BY p.Paz_Datum") + grupe;
    };
    const QString pocetak = s("'Dnevni pazar (' || ") + dan + s(" || ')'");
    if (o.pazari == Pazari::Brem)
        return red(pocetak + kontrolni(" [", "]"), {}, s(", p.Paz_Kontrolni_Broj"));
    const QString bezVirmana = s(" AND COALESCE(p.Npl_Id, 0) <> 1");
    const QString virman =
        s(" AND p.Npl_Id = 1 AND NOT EXISTS (SELECT 1 FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id "
          "= s.Zim_Id WHERE s.Zlg_Id = p.Zlg_Id AND z.Zim_Proknjizeno <> 0 AND ") +
        danKolone(o.motor, s("z.Zim_Datum")) + s(" = ") + danKolone(o.motor, s("p.Paz_Datum")) +
        s(")");
    switch (o.pazari) {
        case Pazari::PoDanu:
            return red(pocetak + kontrolni(" (", ")"), bezVirmana, s(", p.Paz_Kontrolni_Broj")) +
                   s(" UNION ALL ") + red(pocetak, virman, {});
        case Pazari::PoNacinima:
            return red(pocetak + s(" || ' - ' || COALESCE(n.Npl_Naziv, '')") + kontrolni(" (", ")"),
                       bezVirmana, s(", n.Npl_Naziv, p.Paz_Kontrolni_Broj")) +
                   s(" UNION ALL ") + red(pocetak + s(" || ' - virman'"), virman, {});
        default:
            return red(pocetak + s(" || ' - ' || COALESCE(n.Npl_Naziv, '')") +
                           kontrolni(" (", ")") + status,
                       bezVirmana,
                       s(", n.Npl_Naziv, p.Paz_Kontrolni_Broj, p.Smr_Id, sm.Smr_Oznaka, "
                         "sm.Smr_Naziv")) +
                   s(" UNION ALL ") +
                   red(pocetak + s(" || ' - virman'") + status, virman,
                       s(", p.Smr_Id, sm.Smr_Oznaka, sm.Smr_Naziv"));
    }
}

// Sources 20 and 21: the bank payments linked to the store's collecting rows (the year of the
// statement) and to its daily rows, of goods (not the services type) with a rate and a method.
QString izvorUplata(const IzvoriTK::Opcije& o, bool zbirni) {
    const QString opis = zbirni ? s("'Uplata pazara, izv.br. '")
                                : s("'Uplata pazara od: ' || ") +
                                      IzvoriTK::kratakDatum(o.motor, s("p.Paz_Datum")) +
                                      s(" || '.g.; izv.br. '");
    return s("SELECT 0 AS Tk_Id, u.Upl_Id AS Id, zi.Ziz_Datum AS Datum, ") + opis + s(" || ") +
           IzvoriTK::tekst(s("zi.Ziz_Br_Dok")) + s(" || ', ' || ") +
           IzvoriTK::tekst(s("si.Siz_Napomena")) +
           s(" AS Opis, 0 AS Zaduzenje, 0 AS Razduzenje, zi.Ziz_Datum AS Datum_Uplate, "
             "u.Upl_Potrazuje AS Iznos_Uplate, zi.Ziz_Datum AS Datum_Sort FROM Pazar p JOIN "
             "Uplate u ON u.Paz_Id = p.Paz_Id JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN "
             "Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id JOIN Porezi po ON po.Por_Id = p.Por_Id JOIN "
             "Nacin_Placanja n ON n.Npl_Id = p.Npl_Id WHERE p.Zlg_Id = :ZlgId AND "
             "p.Paz_Za_Uplatu ") +
           (zbirni ? s("<> 0") : s("= 0")) +
           s(" AND COALESCE(p.Tr_Id, 0) <> :TipUsluga AND zi.Ziz_Datum >= :GodOd AND "
             "zi.Ziz_Datum < :GodDo");
}

// The flat-rate turnover book: the firm's takings of each day, the services (article type
// "USL") apart from the products and goods.
QString izvorKPO(const IzvoriTK::Opcije& o) {
    return s("SELECT p.Paz_Datum AS Datum, 'Dnevni pazar (' || ") +
           IzvoriTK::kratakDatum(o.motor, s("p.Paz_Datum")) +
           s(" || ')' AS Opis, SUM(CASE WHEN COALESCE(t.Tr_Oznaka, '') <> 'USL' THEN "
             "COALESCE(p.Paz_Vrednost, 0) ELSE 0 END) AS Prihod_Proizvodi, SUM(CASE WHEN "
             "t.Tr_Oznaka = 'USL' THEN COALESCE(p.Paz_Vrednost, 0) ELSE 0 END) AS Prihod_Usluge "
             "FROM Pazar p LEFT JOIN Tipovi_Roba t ON t.Tr_Id = p.Tr_Id WHERE p.Kom_Id = :KomId "
             "AND p.Paz_Za_Uplatu = 0 AND p.Paz_Datum >= :Od AND p.Paz_Datum < :Do GROUP BY "
             "p.Paz_Datum");
}

}  // namespace

void registrujSlanje();
void registrujPrijem();

void Registruj() {
    Shema::registruj({s("retail.pazari"), 92, s(":/retail/pazari/schema.sql"), {}});
    registrujSlanje();
    registrujPrijem();
    PazarMaloprodaje::postavi([](const QDate& dan) { clsPazar().NapraviPazar(dan); });
    // The consignment lists' payments of takings from bank statements.
    IzvoriKomisiona::registruj(
        {.vrsta = IzvoriKomisiona::Vrsta::UplatePazara,
         .naziv = s("PAZ"),
         .upit = s("SELECT p.Zlg_Id, zi.Ziz_Datum AS Datum, u.Upl_Duguje AS Iznos FROM Uplate u "
                   "JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN Zag_Izv zi ON zi.Ziz_Id = "
                   "si.Ziz_Id JOIN Pazar p ON p.Paz_Id = u.Paz_Id")});
    // The ordinals an upgrade found repeated in a firm's year.
    PonovljeniBrojevi::registruj(s("PAZ"), s("Pazar"), s("Paz_Red_Br"), s("Paz_Red_Br_Ponovljen"));
    registrujProcedure();
    dokumenti::registruj({.kod = s("PAZ"),
                          .knjizneVrednosti = knjizneVrednostiPaz,
                          .pdv = pdvPazara(),
                          .ciljUplate = ciljPazara(),
                          .deklaracija = deklaracijaPazara()});
    IzvoriTK::registruj(11, izvorPazara);
    IzvoriTK::registruj(20, [](const IzvoriTK::Opcije& o) { return izvorUplata(o, true); });
    IzvoriTK::registruj(21, [](const IzvoriTK::Opcije& o) { return izvorUplata(o, false); });
    IzvoriTK::registrujKPO(11, izvorKPO);
    modMetod::registruj(s("F_Pazar"), {[]() -> QObject* { return new F_Pazar; }, {s("Show")}});
    modMetod::registruj(s("F_Pazar_Det"), {[]() -> QObject* { return new F_Pazar_Det; }, {}});
    modMetod::registruj(s("F_Pazar_Sel"), {[]() -> QObject* { return new F_Pazar_Sel; }, {}});
}

}  // namespace zorel::Pazari
