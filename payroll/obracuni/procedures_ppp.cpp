// The procedures of the yearly PPP return: the employed recipients (the posted salaries of the
// firm's runs of the year, one row per person), the recipients paid outside employment (the
// payments of the firm's batches dated in the year, one row per person) and their number; for
// the certificates, every recipient of the year and the part III income of one form and group.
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

struct ZbirPPP3 {
    double oporezivo = 0, porez = 0, pio = 0, zdravstvo = 0;
};

// Equal items (person, amount and type) give equal figures: the items of the batches of the
// year that `uslov` keeps, read once per person, amount and type with their count, and their
// type's rule and rates (with `osobe`, the person's columns first).
QString upitStavkiPPP3(const QString& uslov, bool osobe) {
    return s("SELECT ") + (osobe ? QLatin1String(kOsobePPP) : s("q.Fl_Id")) +
           s(", q.Ifl_Iznos, t.Vifl_Bruto_Koeficijent, t.Vifl_Procenat_Normiranja, t.Vifl_Porez, "
             "t.Vifl_Doprinos, t.Vifl_Doprinos_Zdravstvo, q.Broj FROM (SELECT i.Fl_Id, "
             "i.Ifl_Iznos, v.Vifl_Id, COUNT(*) AS Broj ") +
           QLatin1String(kIsplatePPP) + uslov +
           s(" GROUP BY i.Fl_Id, i.Ifl_Iznos, v.Vifl_Id) q LEFT JOIN "
             "Vrste_Isplata_Fizickim_Licima t ON t.Vifl_Id = q.Vifl_Id") +
           (osobe ? s(" JOIN Fizicka_Lica f ON f.Fl_Id = q.Fl_Id LEFT JOIN Mesta m ON m.Mes_Id = "
                      "f.Mes_Id")
                  : QString());
}

// One row of upitStavkiPPP3 from column `i` on: the taxable amount by the rule of
// IzracunajOporeziviIznos (each item rounded), tax and the two contributions at the type's
// rates, times the count.
void dodajPPP3(ZbirPPP3& z, const QSqlQuery& q, int i) {
    const double n = q.value(i + 6).toDouble();
    const double t = clsIsplateFizickimLicima::OporeziviIznos(
        q.value(i).toDouble(), q.value(i + 2).toDouble(), q.value(i + 1).toDouble());
    z.oporezivo += n * t;
    z.porez += n * (t * q.value(i + 3).toDouble() / 100);
    z.pio += n * (t * q.value(i + 4).toDouble() / 100);
    z.zdravstvo += n * (t * q.value(i + 5).toDouble() / 100);
}

// Per person the items of the batches of the year that `uslov` keeps, summed.
std::unordered_map<int, ZbirPPP3> zbiroviPPP3(const PozivProcedure& p, const QString& uslov,
                                              const Sql::Vezivanja& v) {
    std::unordered_map<int, ZbirPPP3> zbirovi;
    QSqlQuery q(p.db());
    q.setForwardOnly(true);
    Sql::izvrsiUpit(q, upitStavkiPPP3(uslov, false), v);
    while (q.next()) dodajPPP3(zbirovi[q.value(0).toInt()], q, 1);
    return zbirovi;
}

// The persons by surname and name, their taxable income, tax and contributions.
RecordSet ppp3(const PozivProcedure& p) {
    struct Osoba {
        QVector<QVariant> polja;
        QString prezime, ime;
        ZbirPPP3 z;
    };
    std::vector<Osoba> redom;
    std::unordered_map<int, std::size_t> indeksi;
    QSqlQuery q(p.db());
    q.setForwardOnly(true);
    Sql::izvrsiUpit(q, upitStavkiPPP3(QString(), true), godinaProcedurePPP(p));
    while (q.next()) {
        const auto [it, nova] = indeksi.try_emplace(q.value(0).toInt(), redom.size());
        if (nova)
            redom.push_back(
                {{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)},
                 q.value(2).toString(),
                 q.value(1).toString(),
                 {}});
        dodajPPP3(redom[it->second].z, q, 6);
    }
    // Ordered here: the Serbian order over the few persons, not the engine's over the items.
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
        o.polja << o.z.oporezivo << o.z.porez << o.z.pio << o.z.zdravstvo << 0.0;
        rs.dodajRed(std::move(o.polja));
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// One payment-type form and group of part III per person (@FlId 0: every person with such
// items): form 0 the types of no form 2 to 5, group 0 every group of the form. A person asked
// for by id gets a row of zeros when there is nothing.
RecordSet ppp3ZaPojedinacni(const PozivProcedure& p) {
    Sql::Vezivanja v = godinaProcedurePPP(p);
    const int opj = p.pInt(s("@OPJ")), grupa = p.pInt(s("@Grupa")), fl = p.pInt(s("@FlId"));
    QString uslov = opj == 0 ? s(" AND COALESCE(v.Vifl_OPJ, 0) NOT IN (2, 3, 4, 5)")
                             : s(" AND COALESCE(v.Vifl_OPJ, 0) = :OPJ");
    if (opj != 0) v.push_back({s("OPJ"), opj});
    if (opj != 0 && grupa != 0) {
        uslov += s(" AND COALESCE(v.Vifl_OPJ_Grupa, 0) = :Grupa");
        v.push_back({s("Grupa"), grupa});
    }
    if (fl != 0) {
        uslov += s(" AND i.Fl_Id = :FlId");
        v.push_back({s("FlId"), fl});
    }
    std::unordered_map<int, ZbirPPP3> zbirovi = zbiroviPPP3(p, uslov, v);
    if (fl != 0) zbirovi.try_emplace(fl);
    std::vector<int> osobe;
    osobe.reserve(zbirovi.size());
    for (const auto& [id, z] : zbirovi) osobe.push_back(id);
    std::sort(osobe.begin(), osobe.end());
    RecordSet rs = RecordSet::napravi({{s("Fl_Id"), AdoTip::adInteger, 4},
                                       {s("Oporezivi_Prihod"), AdoTip::adDouble, 8},
                                       {s("Porez"), AdoTip::adDouble, 8},
                                       {s("Doprinos_PIO"), AdoTip::adDouble, 8},
                                       {s("Doprinos_Zdravstvo"), AdoTip::adDouble, 8},
                                       {s("Doprinos_Nezaposleni"), AdoTip::adDouble, 8}});
    for (const int id : osobe) {
        const ZbirPPP3& z = zbirovi[id];
        rs.dodajRed({id, z.oporezivo, z.porez, z.pio, z.zdravstvo, 0.0});
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// The persons with a posted salary of the firm's runs of the year or a payment of its batches
// dated in the year, with their posted salaries' contribution base of the year.
RecordSet pppListaPrimalaca(const PozivProcedure& p) {
    Sql::Vezivanja v = godinaProcedurePPP(p);
    // The payments' part binds names of its own.
    const QString isplate = QString::fromLatin1(kIsplatePPP)
                                .replace(s(":KomId"), s(":KomIdI"))
                                .replace(s(":Od"), s(":OdI"))
                                .replace(s(":Posle"), s(":PosleI"));
    for (const Sql::Vez& b : godinaProcedurePPP(p)) v.push_back({b.ime + u'I', b.vrednost});
    return p.upit(
        s("SELECT f.Fl_Id, f.Fl_JMBG, f.FL_PREZIME, f.FL_IME, f.Fl_Adresa, m.MES_NAZIV, "
          "COALESCE(b.Osnovica, 0) AS Osnovica FROM (SELECT u.Fl_Id, SUM(u.Osnovica) AS Osnovica "
          "FROM (SELECT ra.Fl_Id, sp.Splt_Dinara AS Osnovica FROM Obracuni_Plata o JOIN Plate pl "
          "ON pl.Op_Id = o.Op_Id JOIN Radi ra ON ra.Rad_Id = pl.Rad_Id LEFT JOIN Stavke_Plata sp "
          "ON sp.Plt_Id = pl.Plt_Id AND sp.Sop_Id IN (SELECT Sop_Id FROM Shema_Obracuna_Plata "
          "WHERE Sop_Element = 'OSNOVICA_DOPRINOSI') WHERE o.Kom_Id = :KomId AND o.Op_Mesec >= "
          ":Od AND o.Op_Mesec < :Posle AND pl.Plt_Proknjizeno <> 0 UNION ALL SELECT i.Fl_Id, 0 ") +
            isplate +
            s(") u GROUP BY u.Fl_Id) b JOIN Fizicka_Lica f ON f.Fl_Id = b.Fl_Id LEFT JOIN Mesta m "
              "ON m.Mes_Id = f.Mes_Id ORDER BY f.FL_PREZIME, f.FL_IME, f.Fl_Id"),
        v);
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
    KatalogProcedura::registruj(s("s_Obracuni_Plata_PPP_3_Za_Pojedinacni"),
                                [](PozivProcedure& p) { p.vratiSkup(ppp3ZaPojedinacni(p)); });
    KatalogProcedura::registruj(s("s_Obracuni_Plata_PPP_Lista_Primalaca"),
                                [](PozivProcedure& p) { p.vratiSkup(pppListaPrimalaca(p)); });
    KatalogProcedura::registruj(s("s_Obracuni_Plata_PPP_Broj_Primalaca"), [](PozivProcedure& p) {
        p.postaviIzlaz(primalacaDela(ppp2(p)) + primalacaDela(ppp3(p)));
    });
}

}  // namespace zorel::payroll
