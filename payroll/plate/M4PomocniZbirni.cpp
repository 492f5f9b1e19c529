/*
 * Builds the summary from one aggregate query and a pass in memory. The scheme's codes are first
 * resolved to element ids, the ids filter the query, its rows are folded into month and year sums
 * per person, and five amount groups are derived from each person's sums. Both public calls share
 * this path: one writes all 65 amounts into a record set by position, the other keeps four year
 * totals with the employment id. A sum without any amount stays Null all the way to the result.
 */
#include "payroll/plate/M4PomocniZbirni.h"

#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"

#include <QDate>
#include <algorithm>
#include <optional>
#include <vector>

namespace zorel::payroll {
namespace {

const QString kIzvorM4 = QStringLiteral("IzlistajM4PomocniZbirni");

// A sum that may be empty: a sum over no elements is not 0.
using Zbir = std::optional<double>;

// A Null amount leaves the sum as it was, and the first real one starts it from 0: Null and Null
// stay empty, while Null and 5 give 5.
void dodajM4(Zbir& z, const QVariant& v) {
    if (v.isNull()) return;
    z = z.value_or(0) + v.toDouble();
}
QVariant poljeM4(const Zbir& z) { return z ? QVariant(*z) : QVariant(); }

// The scheme's elements the summary reads: base B, net N, employer pension P (its percent p),
// and the four sick-leave ones (0 where the scheme has no "BOLOVANJE_100").
struct ElementiM4 {
    // An id of 0 means the element is absent, which the code allows only for the second place of
    // bolovanje.
    int osnovica = 0, neto = 0, pio = 0;
    double procenat = 0;
    std::array<int, 4> bolovanje{};
};

// Moves the cursor of the caller's record set. Each lookup starts again from the first row, so the
// order of the lookups is free and an earlier position of the cursor is lost.
ElementiM4 elementiSheme(RecordSet& sh) {
    // The first row of the code, as the scheme lists it; nullopt when none.
    const auto nadji = [&](const char* kod) -> std::optional<std::pair<int, double>> {
        for (sh.MoveFirst(); !sh.Eof(); sh.MoveNext())
            if (sh.value(s("Sop_Element")).toString() == QLatin1String(kod))
                return std::pair{sh.value(s("Sop_Id")).toInt(),
                                 modStandardneFunkcije::DajBrojPolja(sh.value(s("Sop_Procenat")))};
        return std::nullopt;
    };
    // A missing code stops the whole summary here, before the query runs, so that no column is
    // silently left empty.
    const auto obavezan = [&](const char* kod) {
        const auto e = nadji(kod);
        if (!e)
            throw Greska(kIzvorM4, s("U {emi obra~una nema elementa ") + QLatin1String(kod) + u'.');
        return *e;
    };
    ElementiM4 e;
    e.osnovica = obavezan("OSNOVICA_DOPRINOSI").first;
    e.neto = obavezan("UKUPNA_NETO_ZARADA").first;
    // Only this element's percent is kept, because the contributions on sick leave are computed
    // from it and not read from the postings.
    const auto pio = obavezan("POSLODAVAC_PIO");
    e.pio = pio.first;
    e.procenat = pio.second;
    const auto sto = nadji("BOLOVANJE_100");
    e.bolovanje = {obavezan("BOLOVANJE_DO_30").first, sto ? sto->first : 0,
                   obavezan("BOLOVANJE_PREKO_30").first, obavezan("BOLOVANJE_PORODILJSKO").first};
    return e;
}

// One person's sums by month (0 to 11) and for the year (12).
struct SumeM4 {
    // The year has its own sum at index 12, filled together with the months, so nothing has to add
    // the months up later.
    std::array<Zbir, 13> osnovica, neto, pio, bolovanje;
};

struct OsobaM4 {
    int radId = 0;
    QString naziv;
    QDate rodjen;
    SumeM4 sume;
};

// Persons of the firm with a salary in a run of the year, each with its posted salaries' sums
// of the summary's elements per run month, in one statement (the persons without a posted sum
// once, without a month).
const char* const kUpitM4 =
    "SELECT r.Rad_Id, f.FL_PREZIME, f.FL_IME, f.FL_Datum_Rodjenja, z.Op_Mesec, z.Sop_Id, "
    "z.Dinara FROM Radi r LEFT JOIN Fizicka_Lica f ON f.Fl_Id = r.Fl_Id "
    "LEFT JOIN (SELECT p.Rad_Id, o.Op_Mesec, sp.Sop_Id, SUM(sp.Splt_Dinara) AS Dinara "
    "FROM Plate p JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id "
    "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id "
    "WHERE o.Kom_Id = :KomIdSuma AND o.Op_Mesec >= :OdSuma AND o.Op_Mesec < :DoSuma "
    "AND p.Plt_Proknjizeno <> 0 AND sp.Sop_Id %1 "
    "GROUP BY p.Rad_Id, o.Op_Mesec, sp.Sop_Id) z ON z.Rad_Id = r.Rad_Id "
    "WHERE r.Kom_Id = :KomId AND r.Rad_Osnivac %2 AND EXISTS (SELECT 1 FROM Plate x "
    "JOIN Obracuni_Plata xo ON xo.Op_Id = x.Op_Id WHERE x.Rad_Id = r.Rad_Id "
    "AND xo.Kom_Id = :KomIdPlate AND xo.Op_Mesec >= :Od AND xo.Op_Mesec < :Do) "
    "ORDER BY r.Rad_Id";

// Only the first character is examined, so a '?' further in stays. The joining space keeps the
// text from being empty, and with an empty surname it comes first, so a '?' opening the first name
// is not replaced.
QString nazivOsobe(const QVariant& prezime, const QVariant& ime) {
    QString n = prezime.toString() + u' ' + ime.toString();
    if (n.startsWith(u'?')) n[0] = QChar(0x0106);  // Ć
    return n;
}

std::vector<OsobaM4> osobe(const QSqlDatabase& db, const ElementiM4& e, int komId, int godina,
                           bool osnivaci) {
    const Dijalekt::Motor m = Dijalekt::motor(db);
    QList<int> ids{e.osnovica, e.neto, e.pio};
    // The absent element is left out of the filter, so that rows with Sop_Id 0 are not asked for.
    for (const int b : e.bolovanje)
        if (b > 0) ids << b;
    // The range is half-open: a run dated 31 December with a time of day still falls in the year,
    // and one at midnight of 1 January belongs to the next.
    const QDateTime od = QDate(godina, 1, 1).startOfDay();
    const QDateTime doGodine = QDate(godina + 1, 1, 1).startOfDay();
    RecordSet rs = Sql::upit(
        db,
        s(kUpitM4).arg(Dijalekt::uListiBrojeva(m, s("Elementi")), osnivaci ? s("<> 0") : s("= 0")),
        {{s("KomIdSuma"), komId},
         {s("OdSuma"), od},
         {s("DoSuma"), doGodine},
         {s("Elementi"), Dijalekt::listaBrojeva(m, ids)},
         {s("KomId"), komId},
         {s("KomIdPlate"), komId},
         {s("Od"), od},
         {s("Do"), doGodine}});
    std::vector<OsobaM4> l;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const int radId = rs.value(0).toInt();
        // Comparing with the last person alone is enough because the query orders by Rad_Id, which
        // keeps a person's rows together. Without that order one person would appear several
        // times.
        if (l.empty() || l.back().radId != radId)
            l.push_back({radId,
                         nazivOsobe(rs.value(1), rs.value(2)),
                         modStandardneFunkcije::DajDatumPolja(rs.value(3)).date(),
                         {}});
        // The outer join gives such a row to a person without posted sums; the person is already
        // in the list and keeps empty sums.
        if (rs.value(4).isNull()) continue;
        const int mesec = modStandardneFunkcije::DajDatumPolja(rs.value(4)).date().month() - 1;
        // An invalid date has month 0, which becomes -1 here and would index outside the arrays.
        if (mesec < 0 || mesec > 11) continue;
        const int sop = rs.value(5).toInt();
        const QVariant dinara = rs.value(6);
        SumeM4& z = l.back().sume;
        // The last branch needs no test for the sick-leave ids: the query returns only the listed
        // elements, so whatever is not one of the first three is sick leave. Its kinds are added
        // together.
        std::array<Zbir, 13>* grupa = nullptr;
        if (sop == e.osnovica)
            grupa = &z.osnovica;
        else if (sop == e.neto)
            grupa = &z.neto;
        else if (sop == e.pio)
            grupa = &z.pio;
        else
            grupa = &z.bolovanje;
        // Runs with different dates in one month arrive as separate rows and meet in the same
        // month's sum.
        dodajM4((*grupa)[std::size_t(mesec)], dinara);
        dodajM4((*grupa)[12], dinara);
    }
    // Day, month, year of birth; an unknown date first; the same date by employment.
    std::stable_sort(l.begin(), l.end(), [](const OsobaM4& a, const OsobaM4& b) {
        // The day leads, so 5 March 1980 comes before 20 January 1970. The stable sort keeps the
        // query's Rad_Id order among equal keys.
        const auto kljuc = [](const QDate& d) {
            return d.isValid() ? std::array{d.day(), d.month(), d.year()} : std::array{0, 0, 0};
        };
        return kljuc(a.rodjen) < kljuc(b.rodjen);
    });
    return l;
}

// The five groups of one person (gross, net, contributions, sick leave, its contributions),
// each by month and for the year.
std::array<std::array<QVariant, 13>, 5> koloneOsobe(const OsobaM4& o, double faktor) {
    // With base 100000, sick leave 20000, pension contribution 12000 and a percent of 12, faktor
    // is 0.24: the sick leave's contributions are 4800, the gross is 80000 and the contributions
    // are 2 * 12000 - 4800 = 19200. An empty sick-leave sum counts as 0, but an empty base or
    // contribution stays empty.
    std::array<std::array<QVariant, 13>, 5> k;
    for (std::size_t m = 0; m < 13; ++m) {
        const Zbir& bol = o.sume.bolovanje[m];
        const Zbir sd = bol ? Zbir(*bol * faktor) : Zbir();
        Zbir b = o.sume.osnovica[m];
        if (b) *b -= bol.value_or(0);
        Zbir d = o.sume.pio[m];
        if (d) *d = 2 * *d - sd.value_or(0);
        k[0][m] = poljeM4(b);
        k[1][m] = poljeM4(o.sume.neto[m]);
        k[2][m] = poljeM4(d);
        k[3][m] = poljeM4(bol);
        k[4][m] = poljeM4(sd);
    }
    return k;
}

}  // namespace

RecordSet NoviRsM4PomocniZbirni() {
    QVector<PoljeDefinicija> p{{s("Naziv"), AdoTip::adVarChar, 150}};
    // The group is the outer loop: the thirteen _Bruto fields come first, then the thirteen _Neto.
    // Rows are filled by position, so this order must match the groups of koloneOsobe.
    for (const char* g : kGrupeM4)
        for (const char* mesec : kMeseciM4)
            p.push_back({QLatin1String(mesec) + QLatin1String(g), AdoTip::adDouble, 8});
    return RecordSet::napravi(p);
}

RecordSet M4PomocniZbirni(const QSqlDatabase& db, RecordSet& shema, int komId, int godina,
                          bool osnivaci) {
    const ElementiM4 e = elementiSheme(shema);
    RecordSet rs = NoviRsM4PomocniZbirni();
    const double faktor = 2 * e.procenat / 100;
    for (const OsobaM4& o : osobe(db, e, komId, godina, osnivaci)) {
        QVector<QVariant> red{o.naziv};
        red.reserve(1 + 5 * 13);
        for (const auto& g : koloneOsobe(o, faktor))
            for (const QVariant& v : g) red.push_back(v);
        rs.dodajRed(std::move(red));
    }
    rs.zavrsiUcitavanje();
    return rs;
}

std::vector<GodisnjiZbirM4> M4GodisnjiZbirovi(const QSqlDatabase& db, RecordSet& shema, int komId,
                                              int godina, bool osnivaci) {
    const ElementiM4 e = elementiSheme(shema);
    const double faktor = 2 * e.procenat / 100;
    std::vector<GodisnjiZbirM4> l;
    for (const OsobaM4& o : osobe(db, e, komId, godina, osnivaci)) {
        const auto k = koloneOsobe(o, faktor);
        // Index 12 is the year; group 1, the net, is left out.
        l.push_back({o.radId, {k[0][12], k[2][12], k[3][12], k[4][12]}});
    }
    return l;
}

void registrujProcedureM4PomocneZbirne() {
    KatalogProcedura::registruj(s("s_M4_Pomocni_Zbirni_Lista"), [](PozivProcedure& p) {
        const ListaParametara bez;
        // The scheme's procedure is called without parameters, and its record set is used while
        // this call object is still alive.
        PozivProcedure shema(p.db(), bez);
        KatalogProcedura::pozovi(s("s_Sheme_LD_Lista"), shema);
        p.vratiSkup(M4PomocniZbirni(p.db(), shema.skup(), p.pInt(QLatin1String("KomId")),
                                    p.pInt(QLatin1String("Godina")),
                                    p.p(QLatin1String("Osnivac")).toBool()));
    });
}

}  // namespace zorel::payroll
