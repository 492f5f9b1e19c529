/*
 * Builds stock cards: each list method runs a stored procedure, walks its rows and writes them to
 * rsLista with balances accumulated row by row, so row order decides every running figure. The
 * full card is the only one sorted here, by keys collected while reading; the others keep the
 * order in which the procedure delivers rows. rsLista is shared state: each list replaces it, and
 * so does the selling price look-up, which searches a freshly built full card from its end. A
 * separate set, rsListaRekon, holds a year's movements, which sumiranje adds up and stores in the
 * matching position.
 */
#include "stock/kartica/clsKartica.h"

#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/DatumPolja.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Poruke.h"
#include "data/Veze.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/pozicije/clsSLG.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zorel {
namespace {
using klasifikacija::ceo;
using klasifikacija::tekst;
using modStandardneFunkcije::DajBrojPolja;

const QString kNaslovClsKartica = QStringLiteral("Kartica");

// These four shorthands keep the column lists readable; names go through QLatin1String, so they
// must stay plain Latin-1.
PoljeDefinicija t(const char* ime, int velicina) {
    return {QLatin1String(ime), AdoTip::adVarWChar, velicina};
}
PoljeDefinicija d(const char* ime) { return {QLatin1String(ime), AdoTip::adDouble, 8}; }
PoljeDefinicija dt(const char* ime) { return {QLatin1String(ime), AdoTip::adDate, 8}; }
PoljeDefinicija c(const char* ime) { return {QLatin1String(ime), AdoTip::adInteger, 4}; }

// The full card and the warehouse keeper's card (whose texts are narrower).
RecordSet punaKartica(int opis, int jm) {
    // Rows are added by position, not by name, so this order is a contract with NapuniListu and
    // NapuniListuZaMagacionera. Moving or inserting a column means changing their rows, and the k
    // constants in NapuniListu, in the same step.
    return RecordSet::napravi(
        {c("Dnev_Red_Br"),   c("Zlg_Id"),          c("Rob_Id"),   c("Red_Br"),
         dt("Datum"),        t("Dnev_Opis", opis), d("Kol_Ul"),   d("Kol_Izl"),
         d("Stanje"),        t("Rob_Jm", jm),      d("Pros_Cen"), d("Nab_Vred_Ul"),
         d("Nab_Vred_Izl"),  d("Nab_Vred"),        d("Prod_Cen"), d("Prod_Vred_Ul"),
         d("Prod_Vred_Izl"), d("Prod_Vred"),       c("Id"),       t("Dnev_Dok", 15)});
}

// Reads the selection's columns by index, resolved once.
struct Citac {
    // Held by reference, so the set must outlive the reader, and v and n answer for the row the
    // set's cursor is on at that moment.
    const RecordSet& rs;
    QVector<int> idx;
    // The position of a name in this list is the k that v and n take. Callers therefore keep an
    // enum in exactly the same order as the names.
    Citac(const RecordSet& r, std::initializer_list<const char*> imena) : rs(r) {
        for (const char* i : imena) idx.push_back(r.indeksPolja(QLatin1String(i)));
    }
    // A column that the selection lacks has a negative index and reads as an empty value instead
    // of failing.
    QVariant v(int k) const { return idx[k] < 0 ? QVariant() : rs.value(idx[k]); }
    double n(int k) const { return DajBrojPolja(v(k)); }
};

// Null is answered before the conversion, so a movement without a date keeps an empty cell.
QVariant datumIli(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QVariant();
    return DatumPolja::DajDatumPolja(v);
}
// Null becomes an empty text, and trimming comes before the two font conversions, which run from
// the inside out.
QString opis(const QVariant& v) {
    return modFont::WinUUnicode(modFont::YuUWin(v.isNull() ? QString() : v.toString().trimmed()));
}
// Only an exact 0 is blanked; 0.01 stays a number. NapuniListu passes amounts already read by
// iznosKarticaKartica, so they have been rounded first.
QVariant prazno(double x) { return x == 0 ? QVariant() : QVariant(x); }

// A number as QVariant holds it, without the general conversion.
double broj(const QVariant& x) {
    switch (x.typeId()) {
        case QMetaType::Double:
            return *static_cast<const double*>(x.constData());
        case QMetaType::Int:
            return *static_cast<const int*>(x.constData());
        case QMetaType::LongLong:
            return double(*static_cast<const qlonglong*>(x.constData()));
        default:
            return x.toDouble();
    }
}

// A number cell as DajBrojPolja reads it (rounded to 11 decimals), a double or an integer
// without the general conversion.
double iznosKarticaKartica(const QVariant& x) {
    // isNull also holds for a default QVariant, so a column absent from the selection counts as 0
    // here.
    if (x.isNull()) return 0;
    switch (x.typeId()) {
        case QMetaType::Double:
            return ZaokruziNaParno(*static_cast<const double*>(x.constData()), 11);
        case QMetaType::Int:
            return *static_cast<const int*>(x.constData());
        default:
            return DajBrojPolja(x);
    }
}

// The date cell as datumIli gives it, and the date itself (invalid for Null).
QVariant datumKarticaKartica(QVariant x, QDateTime& d) {
    // A valid QDateTime is returned as it came, with d set beside it, which avoids converting the
    // cell twice. Anything else falls through to datumIli below.
    if (x.typeId() == QMetaType::QDateTime && !x.isNull()) {
        d = *static_cast<const QDateTime*>(x.constData());
        if (d.isValid()) return x;
    }
    QVariant v = datumIli(x);
    d = v.isValid() ? v.toDateTime() : QDateTime();
    return v;
}

// The description as opis gives it; a card repeats its descriptions, so the last is kept.
struct Opis {
    QString ulaz, izlaz;
    bool ima = false;
    QString operator()(const QVariant& x) {
        // Null and values that are not text go straight to opis and leave the kept pair untouched.
        if (x.typeId() != QMetaType::QString || x.isNull()) return opis(x);
        const QString& t = *static_cast<const QString*>(x.constData());
        // ima separates "nothing kept yet" from "an empty text is kept"; without it a first empty
        // description would equal the initial ulaz and skip the conversion.
        if (!ima || t != ulaz) {
            izlaz = opis(x);
            ulaz = t;
            ima = true;
        }
        return izlaz;
    }
};

// A value as an ascending sort key: Null before or after every value.
struct KljucKarticaKartica {
    int rang = 0;  // 0 Null first, 1 a value, 2 Null last
    double v = 0;
    bool operator<(const KljucKarticaKartica& o) const {
        // The rank decides first and the number only between equal ranks. Null first as {0, 0}
        // precedes {1, -5}, while Null last as {2, 0} follows {1, 9999}.
        return rang != o.rang ? rang < o.rang : v < o.v;
    }
};
KljucKarticaKartica kljucKarticaKartica(const QVariant& x, bool nullNaKraju) {
    if (!x.isValid() || x.isNull()) return {nullNaKraju ? 2 : 0, 0};
    return {1, broj(x)};
}

// A movement's place in the orders of the card.
struct Mesto {
    int red;  // into the movements as read
    // Compared left to right: year, Dnev_Red_Br, Kol_Izl, Nab_Vred_Izl, ID. For a single year the
    // first key stays at its default in all movements and so decides nothing.
    std::array<KljucKarticaKartica, 5> knjizenje;
    // Date and time, Kol_Izl, Nab_Vred_Izl; filled only when the card is ordered by date.
    std::array<KljucKarticaKartica, 3> poDatumu;
};

// The movements (read in no order) in posting order, as the card's ORDER BY Dnev_Red_Br,
// Kol_Izl, Nab_Vred_Izl, ID orders them on the engine (Null first on SQLite, last on
// PostgreSQL), over all years by year first; with poDatumu then by Datum, Kol_Izl, Nab_Vred_Izl
// as the set's own sort orders them (Null first). Equal rows keep their order. Sorting here
// spares the engine a sort of the whole rows.
void poredjaj(std::vector<Mesto>& mesta, bool poDatumu) {
    // One generic comparison serves both key arrays; the first differing key settles the order.
    const auto manji = [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    };
    const auto poKnjizenju = [&](const Mesto& a, const Mesto& b) {
        return manji(a.knjizenje, b.knjizenje);
    };
    // The linear check saves the sort when the rows already arrive in posting order.
    if (!std::is_sorted(mesta.begin(), mesta.end(), poKnjizenju))
        std::stable_sort(mesta.begin(), mesta.end(), poKnjizenju);
    const auto datumom = [&](const Mesto& a, const Mesto& b) {
        return manji(a.poDatumu, b.poDatumu);
    };
    // This must come after the posting sort and must be stable: movements equal in date, quantity
    // and value then stay in posting order. Two rows of the same moment with equal outputs and
    // ordinals 4 and 7 remain 4, 7.
    if (poDatumu && !std::is_sorted(mesta.begin(), mesta.end(), datumom))
        std::stable_sort(mesta.begin(), mesta.end(), datumom);
}

// Zero and negative years both mean the current one.
int tekucaIli(int godina) { return godina > 0 ? godina : Sat::danas().year(); }

}  // namespace

clsKartica::clsKartica() = default;
clsKartica::~clsKartica() = default;

bool clsKartica::PostaviInicijalneVrednosti(int) { return true; }
bool clsKartica::PostaviSvojstva(int) { return true; }
int clsKartica::Izmeni(int) { return 0; }
bool clsKartica::Brisi(int) { return true; }
int clsKartica::Dodaj(int) { return 0; }
bool clsKartica::ProveraUnosa() { return true; }

// All three texts are emptied when the article cannot be loaded, so none of the previous article's
// remain. The lists call this before adding rows because strRobJm is written into each of them.
bool clsKartica::ucitajRobu(int robId) {
    clsRoba roba;
    const bool ok = roba.PostaviSvojstva(robId);
    strRobJm = ok ? roba.strJmOznaka : QString();
    strRobSifra = ok ? roba.strSifra : QString();
    strRobNaziv = ok ? roba.strNaziv : QString();
    return ok;
}

// The methods that catch an exception share this one message; the exception's own text is not
// shown.
void clsKartica::greska() {
    Poruke::PrikaziGresku(kNaslovClsKartica, QStringLiteral("Gre{ka pri osve`avanju."));
}

// Works in two passes. The first reads each movement, keeping its finished cells, its sort keys
// and its three net changes; the second goes through the sorted keys and fills in the running
// columns. Balances cannot be computed in the first pass because the rows arrive unordered.
void clsKartica::NapuniListu(int zlgId, int robId, int godina, bool poDatumu) {
    lngZlgId = zlgId;
    lngRobId = robId;
    ucitajRobu(robId);
    // Replaced before the query runs, so the previous card's rows are gone even when the query
    // fails.
    rsLista = punaKartica(350, 15);
    try {
        RecordSet rs = dba_.RunSPReturnRS(
            QStringLiteral("s_Kartica_Lista"),
            {ceo("@ZlgId", zlgId), ceo("@RobId", robId), ceo("@Godina", godina)});
        if (!rs.IsOpen()) return;
        // The order matches the names given to Citac below, and N, being last, is the number of
        // columns and the size of the array x.
        enum { DRB, DAT, OPIS, KU, KI, PC, PRC, DOK, ID, NU, NI, PU, PI, N };
        const Citac k(
            rs, {"Dnev_Red_Br", "Datum", "Dnev_Opis", "Kol_Ul", "Kol_Izl", "Pros_cen", "Prod_Cen",
                 "Dnev_Dok", "ID", "Nab_Vred_Ul", "Nab_Vred_Izl", "Prod_Vred_Ul", "Prod_Vred_Izl"});
        // The engines place Null differently, and the posting order has to agree with the one in
        // use.
        const bool nullNaKraju = Dijalekt::motor(Veze::cnBaza()) == Dijalekt::Motor::PostgreSQL;
        // The year reaches the procedure unchanged, so here 0 is not turned into the current year
        // as in the other lists.
        const bool poGodinama = godina < 1;
        const int n = rs.RecordCount();
        std::vector<Mesto> mesta;
        mesta.reserve(size_t(n));
        // Each movement's row of the card as read, its running columns filled once in order.
        enum { kRedBr = 3, kStanje = 8, kNabVred = 13, kProdVred = 17, kKolona = 20 };
        std::vector<QVector<QVariant>> redovi;
        redovi.reserve(size_t(n));
        // Net change per movement: quantity, purchase value, selling value. Entries share their
        // index with redovi, since each pass of the loop adds one to both.
        std::vector<std::array<double, 3>> promene;
        promene.reserve(size_t(n));
        // The selection is of this location and article.
        const QVariant zlg(zlgId), rob(robId), jm(strRobJm);
        Opis opisi;
        // Each value is taken from the set once (not copied): the keys of the order and the
        // row's cells together.
        QVector<QVariant> sve;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            rs.uzmiRed(sve);
            std::array<QVariant, N> x;
            // Cells are moved out of sve, so each column may be named only once in the Citac list;
            // a second mention would find an emptied value.
            for (int i = 0; i < N; ++i)
                if (k.idx[i] >= 0) x[i] = std::move(sve[k.idx[i]]);
            // The size is taken before the row is added, which makes it the index that row is
            // about to get.
            Mesto m{int(redovi.size()), {}, {}};
            QDateTime d;
            // Also sets d, which the year and date keys below depend on, so it must run before
            // them.
            QVariant dat = datumKarticaKartica(std::move(x[DAT]), d);
            // Without the year in front, ordinal 3 of one year would land beside ordinal 3 of the
            // next and the balance would jump between years.
            if (poGodinama)
                m.knjizenje[0] = d.isValid() ? KljucKarticaKartica{1, double(d.date().year())}
                                             : KljucKarticaKartica{nullNaKraju ? 2 : 0, 0};
            // The keys are taken before the cells are moved into the row further down; afterwards
            // x no longer holds those values.
            m.knjizenje[1] = kljucKarticaKartica(x[DRB], nullNaKraju);
            m.knjizenje[2] = kljucKarticaKartica(x[KI], nullNaKraju);
            m.knjizenje[3] = kljucKarticaKartica(x[NI], nullNaKraju);
            m.knjizenje[4] = kljucKarticaKartica(x[ID], nullNaKraju);
            if (poDatumu) {
                // The moment as milliseconds: day number times 864e5, the milliseconds in a day,
                // plus the time of day. Noon adds 43200000. The result is around 2e14, which a
                // double still holds exactly.
                m.poDatumu[0] =
                    d.isValid() ? KljucKarticaKartica{1, double(d.date().toJulianDay()) * 864e5 +
                                                             d.time().msecsSinceStartOfDay()}
                                : KljucKarticaKartica{};
                // Null comes first here on either engine, hence the fixed false instead of
                // nullNaKraju.
                m.poDatumu[1] = kljucKarticaKartica(x[KI], false);
                m.poDatumu[2] = kljucKarticaKartica(x[NI], false);
            }
            mesta.push_back(m);
            // The same amounts feed the shown cells and the running totals, so the two cannot
            // drift apart through different rounding.
            const double ku = iznosKarticaKartica(x[KU]), ki = iznosKarticaKartica(x[KI]),
                         nu = iznosKarticaKartica(x[NU]), ni = iznosKarticaKartica(x[NI]),
                         pu = iznosKarticaKartica(x[PU]), pi = iznosKarticaKartica(x[PI]);
            promene.push_back({ku - ki, nu - ni, pu - pi});
            QVector<QVariant> r;
            r.reserve(kKolona);
            // Cells are appended in the column order of punaKartica; the four empty ones hold
            // places 3, 8, 13 and 17 for the second pass.
            r.emplaceBack(std::move(x[DRB]));
            r.emplaceBack(zlg);
            r.emplaceBack(rob);
            r.emplaceBack();  // Red_Br
            r.emplaceBack(std::move(dat));
            r.emplaceBack(opisi(x[OPIS]));
            r.emplaceBack(prazno(ku));
            r.emplaceBack(prazno(ki));
            r.emplaceBack();  // Stanje
            r.emplaceBack(jm);
            r.emplaceBack(std::move(x[PC]));
            r.emplaceBack(prazno(nu));
            r.emplaceBack(prazno(ni));
            r.emplaceBack();  // Nab_Vred
            r.emplaceBack(std::move(x[PRC]));
            r.emplaceBack(prazno(pu));
            r.emplaceBack(prazno(pi));
            r.emplaceBack();  // Prod_Vred
            r.emplaceBack(std::move(x[ID]));
            r.emplaceBack(std::move(x[DOK]));
            redovi.push_back(std::move(r));
        }
        poredjaj(mesta, poDatumu);
        rsLista.rezervisi(int(mesta.size()));
        double stanje = 0, nabVred = 0, prodVred = 0;
        int red = 0;
        // Movements of +10, -4 and +2 in this order give balances 10, 6 and 8. Ordered by date as
        // -4, +10, +2 they would give -4, 6 and 8, with the same final figure.
        for (const Mesto& m : mesta) {
            const std::array<double, 3>& p = promene[size_t(m.red)];
            stanje += p[0];
            nabVred += p[1];
            prodVred += p[2];
            // Each index occurs once in mesta, so the row can be completed in place and then moved
            // away.
            QVector<QVariant>& r = redovi[size_t(m.red)];
            r[kRedBr] = ++red;
            r[kStanje] = stanje;
            r[kNabVred] = nabVred;
            r[kProdVred] = prodVred;
            // Every value is a plain Null or a value already.
            rsLista.dodajRed(std::move(r), true);
        }
        rsLista.zavrsiUcitavanje();
    } catch (const std::exception&) {
        // Loading is closed before the message appears. A failure in the first pass leaves the
        // card without rows, because rows are added only in the second.
        rsLista.zavrsiUcitavanje();
        greska();
    }
}

// A single pass is enough, since the rows are used in the order received and only the quantity
// balance runs.
void clsKartica::NapuniListuZaMagacionera(int zlgId, int robId, int godina) {
    lngZlgId = zlgId;
    lngRobId = robId;
    ucitajRobu(robId);
    rsLista = punaKartica(70, 5);
    try {
        RecordSet rs = dba_.RunSPReturnRS(
            QStringLiteral("s_Kartica_Lista_Za_Magacionera"),
            {ceo("@ZlgId", zlgId), ceo("@RobId", robId), ceo("@Godina", tekucaIli(godina))});
        if (!rs.IsOpen()) return;
        enum { ZLG, ROB, DAT, OPIS, KU, KI, PC, ID };
        const Citac k(rs,
                      {"Zlg_Id", "Rob_Id", "Datum", "Opis", "Kol_Ul", "Kol_Izl", "Pros_cen", "ID"});
        double stanje = 0;
        int red = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const double ku = k.n(KU), ki = k.n(KI);
            stanje += ku - ki;
            ++red;
            // The row number fills both Dnev_Red_Br and Red_Br. The seven zeros stand in the
            // purchase value and selling columns, and the document text is empty. Unlike in
            // NapuniListu, a quantity of 0 stays 0.
            rsLista.dodajRed({red,
                              k.v(ZLG),
                              k.v(ROB),
                              red,
                              datumIli(k.v(DAT)),
                              opis(k.v(OPIS)),
                              ku,
                              ki,
                              stanje,
                              strRobJm,
                              k.v(PC),
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              k.v(ID),
                              QString()});
        }
        rsLista.zavrsiUcitavanje();
    } catch (const std::exception&) {
        rsLista.zavrsiUcitavanje();
        greska();
    }
}

// Has its own column set, with Mag_Id in second place and no selling columns. lngZlgId is not
// touched, since the card belongs to a warehouse and not to a location.
void clsKartica::NapuniMagacinskuKarticu(int magId, int robId, int godina) {
    lngRobId = robId;
    ucitajRobu(robId);
    rsLista = RecordSet::napravi({c("Dnev_Red_Br"), c("Mag_Id"), c("Rob_Id"), c("Red_Br"),
                                  dt("Datum"), t("Dnev_Opis", 70), d("Kol_Ul"), d("Kol_Izl"),
                                  d("Stanje"), t("Rob_Jm", 5), d("Pros_Cen"), d("Nab_Vred_Ul"),
                                  d("Nab_Vred_Izl"), d("Nab_Vred"), c("Id"), t("Dnev_Dok", 15)});
    try {
        RecordSet rs = dba_.RunSPReturnRS(
            QStringLiteral("s_Kartica_Magacina"),
            {ceo("@MagId", magId), ceo("@RobId", robId), ceo("@Godina", tekucaIli(godina))});
        if (!rs.IsOpen()) return;
        enum { DRB, MAG, ROB, DAT, OPIS, KU, KI, PC, NU, NI, ID, DOK };
        const Citac k(rs, {"Dnev_Red_Br", "Mag_Id", "Rob_Id", "Datum", "Dnev_Opis", "Kol_Ul",
                           "Kol_Izl", "Pros_cen", "Nab_Vred_Ul", "Nab_Vred_Izl", "ID", "Dnev_Dok"});
        double stanje = 0, nabVred = 0;
        int red = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const double ku = k.n(KU), ki = k.n(KI), nu = k.n(NU), ni = k.n(NI);
            stanje += ku - ki;
            nabVred += nu - ni;
            // The totals are raised before the row is built, so each balance includes its own
            // movement.
            rsLista.dodajRed({k.v(DRB), k.v(MAG), k.v(ROB), ++red, datumIli(k.v(DAT)),
                              opis(k.v(OPIS)), ku, ki, stanje, strRobJm, k.v(PC), nu, ni, nabVred,
                              k.v(ID), k.v(DOK)});
        }
        rsLista.zavrsiUcitavanje();
    } catch (const std::exception&) {
        rsLista.zavrsiUcitavanje();
        greska();
    }
}

void clsKartica::NapuniListuZaKomision(int zlgId, int robId) {
    lngZlgId = zlgId;
    lngRobId = robId;
    ucitajRobu(robId);
    rsLista = RecordSet::napravi({c("Red_Br"), dt("Datum"), t("Opis", 70), d("Kol_Ul"),
                                  d("Kol_Izl"), d("Stanje"), t("Rob_Jm", 5), d("Nab_Cen"),
                                  d("Neto_Cen"), d("Prod_Cen")});
    try {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Kartica_Komision"),
                                          {ceo("@ZlgId", zlgId), ceo("@RobId", robId)});
        if (!rs.IsOpen()) return;
        enum { DAT, OPIS, BR, UL, IZL, NC, NET, PRC };
        const Citac k(
            rs, {"Datum", "Opis", "Br_Dok", "Ulaz", "Izlaz", "Nab_Cen", "Neto_cen", "Prod_Cen"});
        double stanje = 0;
        int red = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            // The balance reads the quantities as numbers, with Null as 0, while the row below
            // receives the cells as they came and so keeps a Null.
            stanje += k.n(UL) - k.n(IZL);
            // Text "Ulaz" with number 12 gives "Ulaz br. 12"; with an empty text the trim removes
            // the leading space and leaves "br. 12".
            const QString o =
                QString(k.v(OPIS).toString() + QStringLiteral(" br. ") + k.v(BR).toString())
                    .trimmed();
            rsLista.dodajRed({++red, datumIli(k.v(DAT)), o, k.v(UL), k.v(IZL), stanje, strRobJm,
                              k.v(NC), k.v(NET), k.v(PRC)});
        }
        rsLista.zavrsiUcitavanje();
    } catch (const std::exception&) {
        rsLista.zavrsiUcitavanje();
        greska();
    }
}

// The rows stay in the member rsListaRekon because sumiranje walks them there; the returned 0
// carries no information.
int clsKartica::NapuniListuZaRekonstrukciju(int zlgId, int robId, int godina) {
    try {
        rsListaRekon = dba_.RunSPReturnRS(
            QStringLiteral("s_Kartica_Za_Rekonstrukciju"),
            {ceo("@ZlgId", zlgId), ceo("@RobId", robId), ceo("@Godina", tekucaIli(godina))});
    } catch (const std::exception&) {
        greska();
    }
    return 0;
}

double clsKartica::DajZadnjuProsecnuCenu(int zlgId, int robId) {
    try {
        return dba_.RunSPReturnDouble(QStringLiteral("s_Stv_Lag_Daj_Prethodnu_Prosecnu_Cenu"),
                                      {ceo("@ZlgId", zlgId), ceo("@RobId", robId)});
    } catch (const std::exception&) {
        return 0;
    }
}

// Builds the whole card in posting order and walks it backwards, so rsLista and the article fields
// describe this article afterwards.
double clsKartica::DajZadnjuProdajnuCenu(int zlgId, int robId, const QString& dok, int id) {
    try {
        NapuniListu(zlgId, robId, 0, false);
        if (!rsLista.IsOpen()) return 0;
        // A row is skipped only when both document and id match. With last rows A/1 at 10 and A/2
        // at 12, asking for A and 2 gives 10, and asking for B and 2 gives 12.
        for (rsLista.MoveLast(); !rsLista.BOF(); rsLista.MovePrevious())
            if (rsLista.value(QStringLiteral("Dnev_Dok")).toString() != dok ||
                rsLista.value(QStringLiteral("Id")).toInt() != id)
                return DajBrojPolja(rsLista.value(QStringLiteral("Prod_Cen")));
    } catch (const std::exception&) {
    }
    return 0;
}

double clsKartica::DajZadnjuProsecnuCenuStara(int zlgId, int robId) {
    try {
        return dba_.RunSPReturnDouble(QStringLiteral("s_Kartica_Zadnja_Prosecna_Cena_Stara"),
                                      {ceo("@ZlgId", zlgId), ceo("@RobId", robId)});
    } catch (const std::exception&) {
        greska();
        return 0;
    }
}

void clsKartica::sumiranje(int zlgId, int robId, int godina) {
    NapuniListuZaRekonstrukciju(zlgId, robId, godina);
    if (!rsListaRekon.IsOpen()) return;
    double ku = 0, ki = 0, nu = 0, ni = 0, pu = 0, pi = 0;
    const auto broj = [this](const char* k) {
        return rsListaRekon.value(QLatin1String(k)).toDouble();
    };
    for (rsListaRekon.MoveFirst(); !rsListaRekon.Eof(); rsListaRekon.MoveNext()) {
        ku += broj("Kol_Ul");
        ki += broj("Kol_Izl");
        pu += broj("Prod_Vred_Ul");
        pi += broj("Prod_Vred_Izl");
        nu += DajBrojPolja(rsListaRekon.value(QStringLiteral("Nab_Vred_Ul")));
        ni += DajBrojPolja(rsListaRekon.value(QStringLiteral("Nab_Vred_Izl")));
    }
    clsSLG slg;
    const int slgId = slg.DajSlgID(zlgId, robId);
    // Nothing is written for an article without a position in the location or when the position
    // cannot be loaded.
    if (slgId <= 0 || !slg.PostaviSvojstva(slgId)) return;
    slg.dblKolUl = ku;
    slg.dblKolIzl = ki;
    slg.dblNabVredUl = nu;
    slg.dblNabVredIzl = ni;
    slg.dblProdVredUl = pu;
    slg.dblProdVredIzl = pi;
    // The test on the rounded balance prevents a division by zero or by a tiny remainder. In 100,
    // out 60, values 5000 and 3000 give 2000 / 40 = 50; a balance of 0.004 rounds to 0 and gives
    // 0.
    slg.dblProsCen = ZaokruziNaParno(ku - ki, 2) == 0 ? 0 : (nu - ni) / (ku - ki);
    slg.Izmeni(slgId);
}

}  // namespace zorel
