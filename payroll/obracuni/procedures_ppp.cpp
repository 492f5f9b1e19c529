// The procedures of the yearly PPP return: the employed recipients (the posted salaries of the
// firm's runs of the year, one row per person), the recipients paid outside employment (the
// payments of the firm's batches dated in the year, one row per person) and their number.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "data/srpski/Poredak.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"

#include <QDate>
#include <QSqlQuery>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace zorel::payroll {
namespace {

using namespace ParametriProcedure;

Sql::Vezivanja godinaProcedurePPP(const PozivProcedure& p) {
    const int g = p.pInt(s("@Godina"));
    return {ceo(p, "KomId"),
            {s("Od"), QDate(g, 1, 1).startOfDay()},
            {s("Posle"), QDate(g + 1, 1, 1).startOfDay()}};
}

QString zbirElementa(const char* element, const char* kolona) {
    return s("SUM(CASE WHEN e.Sop_Element = '%1' THEN sp.Splt_Dinara ELSE 0 END) AS %2")
        .arg(QLatin1String(element), QLatin1String(kolona));
}

// The persons' columns of the rows, by surname and name.
const char* const kOsobePPP =
    "f.Fl_Id, f.FL_IME, f.FL_PREZIME, f.Fl_JMBG, f.Fl_Adresa, m.MES_NAZIV";

RecordSet ppp2(const PozivProcedure& p) {
    return p.upit(
        s("SELECT ") + QLatin1String(kOsobePPP) +
            s(", q.Oporezivi_Prihod, q.Porez, q.Doprinos_PIO, q.Doprinos_Zdravstvo, "
              "q.Doprinos_Nezaposleni FROM (SELECT ra.Fl_Id, ") +
            zbirElementa("UKUPNA_BRUTO_ZARADA", "Oporezivi_Prihod") + s(", ") +
            zbirElementa("RADNIK_POREZ", "Porez") + s(", ") +
            zbirElementa("RADNIK_PIO", "Doprinos_PIO") + s(", ") +
            zbirElementa("RADNIK_ZDRAVSTVO", "Doprinos_Zdravstvo") + s(", ") +
            zbirElementa("RADNIK_NEZAPOSLENI", "Doprinos_Nezaposleni") +
            s(" FROM Obracuni_Plata o JOIN Plate p ON p.Op_Id = o.Op_Id JOIN Radi ra ON ra.Rad_Id "
              "= p.Rad_Id JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN Shema_Obracuna_Plata "
              "e ON e.Sop_Id = sp.Sop_Id WHERE o.Kom_Id = :KomId AND o.Op_Mesec >= :Od AND "
              "o.Op_Mesec < :Posle AND p.Plt_Proknjizeno <> 0 GROUP BY ra.Fl_Id) q JOIN "
              "Fizicka_Lica f ON f.Fl_Id = q.Fl_Id LEFT JOIN Mesta m ON m.Mes_Id = f.Mes_Id ORDER "
              "BY f.FL_PREZIME, f.FL_IME, f.Fl_Id"),
        godinaProcedurePPP(p));
}

// The items of the firm's batches of the year (the person, the amount, the type's rule and
// rates), read forward.
const char* const kIsplatePPP =
    "FROM Isplate_Fizickim_Licima i JOIN Zag_Isplate_Fizickim_Licima z ON z.Zifl_Id = i.Zifl_Id "
    "LEFT JOIN Vrste_Isplata_Fizickim_Licima v ON v.Vifl_Id = COALESCE(i.Vifl_Id, z.Vifl_Id) "
    "WHERE z.Kom_Id = :KomId AND z.Zifl_Datum >= :Od AND z.Zifl_Datum < :Posle";

// Per item: the taxable amount by the rule of IzracunajOporeziviIznos, tax and the two
// contributions at the type's rates; summed per person, the persons by surname and name.
RecordSet ppp3(const PozivProcedure& p) {
    struct Zbir {
        double oporezivo = 0, porez = 0, pio = 0, zdravstvo = 0;
    };
    std::unordered_map<int, Zbir> zbirovi;
    const Sql::Vezivanja v = godinaProcedurePPP(p);
    {
        QSqlQuery q(p.db());
        q.setForwardOnly(true);
        Sql::izvrsiUpit(q,
                        s("SELECT i.Fl_Id, i.Ifl_Iznos, v.Vifl_Bruto_Koeficijent, "
                          "v.Vifl_Procenat_Normiranja, v.Vifl_Porez, v.Vifl_Doprinos, "
                          "v.Vifl_Doprinos_Zdravstvo ") +
                            QLatin1String(kIsplatePPP),
                        v);
        while (q.next()) {
            Zbir& z = zbirovi[q.value(0).toInt()];
            const double t = clsIsplateFizickimLicima::OporeziviIznos(
                q.value(1).toDouble(), q.value(3).toDouble(), q.value(2).toDouble());
            z.oporezivo += t;
            z.porez += t * q.value(4).toDouble() / 100;
            z.pio += t * q.value(5).toDouble() / 100;
            z.zdravstvo += t * q.value(6).toDouble() / 100;
        }
    }
    RecordSet osobe = p.upit(s("SELECT ") + QLatin1String(kOsobePPP) +
                                 s(" FROM Fizicka_Lica f LEFT JOIN Mesta m ON m.Mes_Id = f.Mes_Id "
                                   "WHERE f.Fl_Id IN (SELECT i.Fl_Id ") +
                                 QLatin1String(kIsplatePPP) + s(")"),
                             v);
    // Ordered here: the Serbian order over the few persons, not the engine's over the items.
    struct Osoba {
        QVector<QVariant> polja;
        QString prezime, ime;
    };
    std::vector<Osoba> redom;
    redom.reserve(size_t(osobe.RecordCount()));
    for (osobe.MoveFirst(); !osobe.Eof(); osobe.MoveNext())
        redom.push_back({{osobe.value(0), osobe.value(1), osobe.value(2), osobe.value(3),
                          osobe.value(4), osobe.value(5)},
                         osobe.value(2).toString(),
                         osobe.value(1).toString()});
    std::sort(redom.begin(), redom.end(), [](const Osoba& a, const Osoba& b) {
        if (const int c = Srpski::poredi(a.prezime, b.prezime)) return c < 0;
        if (const int c = Srpski::poredi(a.ime, b.ime)) return c < 0;
        return a.polja[0].toInt() < b.polja[0].toInt();
    });
    RecordSet rs = RecordSet::napravi({{s("Fl_Id"), AdoTip::adInteger, 4},
                                       {s("FL_IME"), AdoTip::adVarWChar, 100},
                                       {s("FL_PREZIME"), AdoTip::adVarWChar, 100},
                                       {s("Fl_JMBG"), AdoTip::adVarWChar, 100},
                                       {s("Fl_Adresa"), AdoTip::adVarWChar, 100},
                                       {s("MES_NAZIV"), AdoTip::adVarWChar, 100},
                                       {s("Oporezivi_Prihod"), AdoTip::adDouble, 8},
                                       {s("Porez"), AdoTip::adDouble, 8},
                                       {s("Doprinos_PIO"), AdoTip::adDouble, 8},
                                       {s("Doprinos_Zdravstvo"), AdoTip::adDouble, 8},
                                       {s("Doprinos_Nezaposleni"), AdoTip::adDouble, 8}});
    for (Osoba& o : redom) {
        const Zbir& z = zbirovi[o.polja[0].toInt()];
        o.polja << z.oporezivo << z.porez << z.pio << z.zdravstvo << 0.0;
        rs.dodajRed(std::move(o.polja));
    }
    rs.zavrsiUcitavanje();
    return rs;
}

int primalacaDela(RecordSet rs) {
    int n = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (rs.value(s("Oporezivi_Prihod")).toDouble() > 0) ++n;
    return n;
}

}  // namespace

void registrujProcedurePPP() {
    KatalogProcedura::registruj(s("s_Obracuni_Plata_PPP_2"),
                                [](PozivProcedure& p) { p.vratiSkup(ppp2(p)); });
    KatalogProcedura::registruj(s("s_Obracuni_Plata_PPP_3"),
                                [](PozivProcedure& p) { p.vratiSkup(ppp3(p)); });
    KatalogProcedura::registruj(s("s_Obracuni_Plata_PPP_Broj_Primalaca"), [](PozivProcedure& p) {
        p.postaviIzlaz(primalacaDela(ppp2(p)) + primalacaDela(ppp3(p)));
    });
}

}  // namespace zorel::payroll
