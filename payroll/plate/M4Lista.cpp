/*
 * Builds the yearly M-4 list from posted salaries, works out each person's length of service and
 * writes the list as fixed-width text records. Control starts in listaM4, registered as a
 * catalogue procedure, which gathers hours, working days and yearly sums into one input row per
 * employment. NapraviListuM4 reads those rows by column name, passes the twelve months to
 * IzracunajStazM4 and makes the numbered list. TekstM4 joins one record per row; since the records
 * do not cut values that are too wide, ProveriZapiseM4 has to be run before it to find them.
 */
#include "payroll/plate/M4Lista.h"

#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "payroll/plate/M4PomocniZbirni.h"

#include <QHash>
#include <cmath>

namespace zorel::payroll {
namespace {

double brojM4(const QVariant& v) { return modStandardneFunkcije::DajBrojPolja(v); }
int celo(double x) { return int(ZaokruziNaParno(x, 0)); }
bool vikend(const QDate& d) { return d.dayOfWeek() >= 6; }

}  // namespace

// Counts Monday to Friday only and knows no holidays: February 2024 gives 21.
int RadniDaniMeseca(int godina, int mesec) {
    const QDate prvi(godina, mesec, 1);
    int n = 0;
    for (int d = 0; d < prvi.daysInMonth(); ++d) n += vikend(prvi.addDays(d)) ? 0 : 1;
    return n;
}

// Adds up full months in F and calendar days in D. For a month worked in part, the working days
// are laid on the calendar, so that the weekends they enclose count as service too. Days are then
// carried over into months of 30 days.
StazM4 IzracunajStazM4(const UlazStazaM4& u) {
    const auto R = [&](int k) { return k >= 1 && k <= 12 ? u.radio[std::size_t(k - 1)] : 0.0; };
    const auto pun = [&](int k) {
        return k >= 1 && k <= 12 && u.radnih[std::size_t(k - 1)] == u.radio[std::size_t(k - 1)];
    };
    // Declared hours from 1 to 7 matter only when the person works in several firms.
    const bool skraceno = u.viseFirmi && u.prijavljenoSati > 0 && u.prijavljenoSati < 8;
    int F = 0;
    double D = 0;
    for (int m = 1; m <= 12; ++m) {
        const double r = R(m);
        const double w = u.radnih[std::size_t(m - 1)];
        // A month with the full number of working days counts as one month and adds no days.
        if (r >= w) {
            ++F;
            continue;
        }
        D += celo(r);
        if (!(r > 0)) continue;
        // Chooses the end of the month at which the worked days lie, since that decides which
        // weekends they enclose. From February to November they are counted back from the last day
        // if the next month is full, or if neither neighbour is full and the next has some work.
        // Someone who starts in mid-March and works all of April has March counted backwards.
        // January and December have a neighbour on one side only and follow their own rules.
        bool unazad = false;
        if (m == 1)
            unazad = pun(2) || !(R(3) > 0);
        else if (m == 12)
            unazad = !pun(11) && R(10) > 0;
        else
            unazad = pun(m + 1) || (!pun(m + 1) && !pun(m - 1) && R(m + 1) != 0);
        const QDate prvi(u.godina, m, 1);
        const int G = prvi.daysInMonth();
        int L = celo(r);
        if (unazad) {
            // Steps back from the last day until all worked days are placed, adding each weekend
            // day passed. Five days in April 2024 take the 30th, 29th, 26th, 25th and 24th; the
            // weekend of the 27th adds 2, so D grows by 7 in all.
            for (int d = G; L > 0; --d) {
                if (vikend(prvi.addDays(d - 1)))
                    D += 1;
                else
                    --L;
                // The loop stops on a working day, so a weekend right before it is not yet
                // counted. It is added only if employment began on it: 1 day for a start on
                // Sunday, 2 for Saturday. A start on Saturday 20 April 2024 gives 7 working days,
                // 2 for the inner weekend and 2 here, so 11 for the 20th to the 30th.
                if (L == 0 && d > 1 && vikend(prvi.addDays(d - 2))) {
                    if (u.radOd == prvi.addDays(d - 2))
                        D += 1;
                    else if (u.radOd == prvi.addDays(d - 3))
                        D += 2;
                }
                // Holds a month to 30 days: from Monday 20 May 2024 to the 31st there are 12
                // calendar days, counted as 11. It is reached once, because the loop ends when L
                // is 0.
                if (L == 0 && G == 31) D -= 1;
            }
        } else if (skraceno) {
            // Takes out the working days added above and puts in their share of a 30-day month: 10
            // of 20 days give 15. The test comes after `unazad`, so a month counted backwards does
            // not use this share.
            D = celo(D - r + r * 30 / w);
        } else {
            // Counts from the 1st up to the last worked day. Six days in April 2024 take the 1st
            // to the 5th and the 8th, and with the weekend between them D grows by 8.
            for (int d = 1; L > 0 && d <= G; ++d) {
                if (vikend(prvi.addDays(d - 1)))
                    D += 1;
                else
                    --L;
            }
        }
    }
    // Carries only above 30, so exactly 30 days stay as days: 65 becomes 2 months and 5 days, 60
    // becomes 1 month and 30 days.
    while (D > 30) {
        D -= 30;
        ++F;
    }
    StazM4 st{F, celo(D)};
    // A percentage of 0, or of 100 and more, leaves the service unchanged. Otherwise it is applied
    // to the total in days: 6 months and 10 days at 50 percent are 190 * 0.5 = 95 days, so 3
    // months and 5 days.
    if (u.procenatStaza > 0 && u.procenatStaza < 100) {
        const double S = (30.0 * F + D) * u.procenatStaza / 100;
        st.meseci = int(std::floor(S / 30));
        st.dani = celo(S) % 30;
    }
    return st;
}

// NapraviListuM4 fills these columns by position, so a new or moved field has to change there as
// well.
RecordSet NoviRsM4() {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Red_Br"), adInteger, 4},
                               {s("JMBG"), adVarChar, 13},
                               {s("Fl_Naziv"), adVarChar, 100},
                               {s("Staz_Meseci"), adInteger, 4},
                               {s("Staz_Dani"), adInteger, 4},
                               {s("Zarada"), adDouble, 8},
                               {s("Doprinos"), adDouble, 8},
                               {s("Zarada_Bolovanje"), adDouble, 8},
                               {s("Doprinos_Bolovanje"), adDouble, 8},
                               {s("BF_Staz_Meseci"), adInteger, 4},
                               {s("BF_Staz_Dani"), adInteger, 4},
                               {s("BF_Radno_Mesto"), adVarChar, 100},
                               {s("BF_Sifra"), adVarChar, 4},
                               {s("BF_Doprinos"), adDouble, 8},
                               {s("Fl_Prezime"), adVarChar, 100},
                               {s("Fl_Ime"), adVarChar, 100},
                               {s("Rad_Osnivac"), adBoolean, 2}});
}

RecordSet NapraviListuM4(RecordSet& ulaz, int godina) {
    RecordSet rs = NoviRsM4();
    int rbr = 0;
    if (ulaz.IsOpen())
        for (ulaz.MoveFirst(); !ulaz.Eof(); ulaz.MoveNext()) {
            const auto p = [&](const char* ime) { return ulaz.value(QLatin1String(ime)); };
            // Rows with neither earnings nor sick-leave earnings are left out before the number is
            // raised, so Red_Br has no gaps.
            if (!(brojM4(p("Zarada")) > 0 || brojM4(p("Zarada_Bolovanje")) > 0)) continue;
            UlazStazaM4 u;
            u.godina = godina;
            // The month columns are named from 1 to 12, the arrays are indexed from 0.
            for (int k = 0; k < 12; ++k) {
                u.radio[std::size_t(k)] = brojM4(p(qPrintable(s("Radio_Dana_%1").arg(k + 1))));
                u.radnih[std::size_t(k)] = brojM4(p(qPrintable(s("Radnih_Dana_%1").arg(k + 1))));
            }
            u.radOd = modStandardneFunkcije::DajDatumPolja(p("Rad_Od")).date();
            u.prijavljenoSati = int(brojM4(p("Rad_Prijavljeno_Sati")));
            u.viseFirmi = p("Rad_Radi_U_Vise_Firmi").toBool();
            u.procenatStaza = brojM4(p("Rad_Procenat_Staza"));
            const StazM4 st = IzracunajStazM4(u);
            const QString prezime = p("FL_PREZIME").toString();
            const QString ime = p("FL_IME").toString();
            // An unknown Rad_Osnivac is passed on as Null, because toBool alone would turn it into
            // false.
            rs.dodajRed(
                {++rbr, p("Fl_JMBG"), QString(prezime + u' ' + ime), st.meseci, st.dani,
                 p("Zarada"), p("Doprinos"), p("Zarada_Bolovanje"), p("Doprinos_Bolovanje"),
                 p("BF_Staz_Meseci"), p("BF_Staz_Dani"), p("BF_Radno_Mesto"), p("BF_Sifra"),
                 p("BF_Doprinos"), prezime, ime,
                 p("Rad_Osnivac").isNull() ? QVariant() : QVariant(p("Rad_Osnivac").toBool())});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

namespace {

// Whole dinars and para of an amount rounded to the cent.
std::pair<qint64, int> dinariIPare(const QVariant& v) {
    // The product is rounded and not cut, because 0.29 * 100 is slightly below 29 in floating
    // point and would lose a para. 1234.5 gives 123450 and so 1234 and 50.
    const qint64 pare = qRound64(ZaokruziNaParno(brojM4(v), 2) * 100);
    return {pare / 100, int(pare % 100)};
}
// Writes the amount without a decimal sign: 1234.5 at width 8 becomes 0000123450. The padding only
// fills up, so a longer number would widen the record and shift all fields after it.
QString iznosZapisaM4(const QVariant& v, int sirina) {
    const auto [d, p] = dinariIPare(v);
    return QString::number(d).rightJustified(sirina, u'0') +
           QString::number(p).rightJustified(2, u'0');
}
bool samoCifre(const QString& t, int n) {
    if (t.size() != n) return false;
    // isDigit also accepts digits of other scripts; the limit of 127 leaves only 0 to 9.
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 127) return false;
    return true;
}

}  // namespace

// Returns one line per row with a problem, naming the row and all its failing fields, and changes
// nothing in the list. The firm's number is tested once but reported with each row, since it is
// part of each record.
QStringList ProveriZapiseM4(RecordSet& rs, const QString& registarskiBroj) {
    QStringList greske;
    const bool firma = samoCifre(registarskiBroj.trimmed(), 10);
    if (!rs.IsOpen()) return greske;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList polja;
        if (!samoCifre(rs.value(s("JMBG")).toString().trimmed(), 13)) polja << s("JMBG");
        if (!firma) polja << s("registarski broj");
        // Rounds to two decimals before comparing, as the writing does: 99999999.996 becomes
        // 100000000.00, which needs nine digits and is reported. The limits 1e8 and 1e7 match the
        // widths 8 and 7 in ZapisM4.
        const auto granica = [&](const char* ime, double gornja) {
            const double x = ZaokruziNaParno(brojM4(rs.value(QLatin1String(ime))), 2);
            if (x < 0 || x >= gornja) polja << QLatin1String(ime);
        };
        granica("Zarada", 1e8);
        granica("Doprinos", 1e7);
        granica("Zarada_Bolovanje", 1e8);
        granica("Doprinos_Bolovanje", 1e7);
        // The record has two places for each of these, so 99 is the highest value that fits.
        for (const char* st : {"Staz_Meseci", "Staz_Dani"}) {
            const int n = rs.value(QLatin1String(st)).toInt();
            if (n < 0 || n > 99) polja << QLatin1String(st);
        }
        if (!polja.isEmpty())
            greske << rs.value(s("Red_Br")).toString() + u' ' + rs.value(s("Fl_Naziv")).toString() +
                          s(": ") + polja.join(s(", "));
    }
    return greske;
}

// Writes the current row only. With values that pass ProveriZapiseM4 and a four-digit year, the
// record has 97 characters. The zeros at the end are constant; the list's BF_ fields are not
// written.
QString ZapisM4(const RecordSet& rs, int godina, const QString& registarskiBroj) {
    const auto dve = [&](const char* ime) {
        return QString::number(rs.value(QLatin1String(ime)).toInt()).rightJustified(2, u'0');
    };
    return QString::number(godina) + s("0000000000") + rs.value(s("JMBG")).toString().trimmed() +
           registarskiBroj.trimmed() + dve("Staz_Meseci") + dve("Staz_Dani") +
           iznosZapisaM4(rs.value(s("Zarada")), 8) + iznosZapisaM4(rs.value(s("Doprinos")), 7) +
           iznosZapisaM4(rs.value(s("Zarada_Bolovanje")), 8) +
           iznosZapisaM4(rs.value(s("Doprinos_Bolovanje")), 7) + s("0") + s("0000") + s("0000") +
           s("000000000");
}

QString TekstM4(RecordSet& rs, int godina, const QString& registarskiBroj) {
    QStringList zapisi;
    if (rs.IsOpen())
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            zapisi << ZapisM4(rs, godina, registarskiBroj);
    // The line break stands between records and not after the last one; an empty list gives an
    // empty text.
    return zapisi.join(s("\r\n"));
}

namespace {

// The employments of the firm's employees or founders with a posted salary in a run of the year.
const char* const kRadniciM4 =
    "SELECT r.Rad_Id, f.Fl_JMBG, f.FL_PREZIME, f.FL_IME, r.Rad_Od, r.Rad_Prijavljeno_Sati, "
    "r.Rad_Radi_U_Vise_Firmi, r.Rad_Procenat_Staza, r.Rad_Osnivac, "
    "CASE WHEN rm.Bs_Id IS NOT NULL THEN rm.Rm_Naziv END "
    "FROM Radi r LEFT JOIN Fizicka_Lica f ON f.Fl_Id = r.Fl_Id "
    "LEFT JOIN Radna_Mesta rm ON rm.Rm_Id = r.Rm_Id "
    "WHERE r.Kom_Id = :KomId AND r.Rad_Osnivac %1 AND EXISTS (SELECT 1 FROM Plate x "
    "JOIN Obracuni_Plata xo ON xo.Op_Id = x.Op_Id WHERE x.Rad_Id = r.Rad_Id "
    "AND xo.Kom_Id = :KomIdPlate AND xo.Op_Mesec >= :Od AND xo.Op_Mesec < :Do "
    "AND x.Plt_Proknjizeno <> 0) ORDER BY r.Rad_Red_Br, r.Rad_Id";

// The hours and the beneficial-service contributions of the posted salaries by run month.
const char* const kSatiM4 =
    "SELECT p.Rad_Id, o.Op_Mesec, sh.Sop_Element, SUM(sp.Splt_Casova), SUM(sp.Splt_Dinara) "
    "FROM Plate p JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id "
    "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id "
    "JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id "
    "WHERE o.Kom_Id = :KomId AND o.Op_Mesec >= :Od AND o.Op_Mesec < :Do "
    "AND p.Plt_Proknjizeno <> 0 "
    "AND sh.Sop_Element IN ('UKUPNI_CASOVI', 'BENEFICIRAN_RADNI_STAZ') "
    "GROUP BY p.Rad_Id, o.Op_Mesec, sh.Sop_Element";

// What one employment collects over the year. `beneficirani` stays Null until an amount is found,
// so "none" can be told from 0.
struct RadM4 {
    std::array<double, 12> casova{};
    QVariant beneficirani;
};

// Loads working days, hours and yearly sums first, each into memory by month or by employment, and
// then passes once through the employments to join them into the input rows for NapraviListuM4.
RecordSet listaM4(const PozivProcedure& p, int komId, int godina, bool osnivaci) {
    const QDateTime od = QDate(godina, 1, 1).startOfDay();
    const QDateTime doGodine = QDate(godina + 1, 1, 1).startOfDay();
    std::array<int, 12> radnih{};
    // The calendar's working days are the default for each month; a value entered in the monthly
    // parameters replaces it, and a Null there does not.
    for (int k = 0; k < 12; ++k) radnih[std::size_t(k)] = RadniDaniMeseca(godina, k + 1);
    RecordSet mp = p.upit(s("SELECT Mpoz_Mesec, Mpoz_Broj_Radnih_Dana FROM "
                            "Mesecni_Parametri_Obracuna_Zarada WHERE Mpoz_Mesec >= :Od AND "
                            "Mpoz_Mesec < :Do"),
                          {{s("Od"), od}, {s("Do"), doGodine}});
    for (mp.MoveFirst(); !mp.Eof(); mp.MoveNext())
        if (!mp.value(1).isNull())
            radnih[std::size_t(modStandardneFunkcije::DajDatumPolja(mp.value(0)).date().month() -
                               1)] = mp.value(1).toInt();

    QHash<int, RadM4> sati;
    RecordSet rs = p.upit(s(kSatiM4), {{s("KomId"), komId}, {s("Od"), od}, {s("Do"), doGodine}});
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        RadM4& r = sati[rs.value(0).toInt()];
        // Hours are kept by month and added up, so several groups falling in one month do not
        // overwrite each other. The other element the query lets through is summed over the whole
        // year.
        if (rs.value(2).toString() == QLatin1String("UKUPNI_CASOVI")) {
            const int m = modStandardneFunkcije::DajDatumPolja(rs.value(1)).date().month();
            if (m >= 1 && m <= 12) r.casova[std::size_t(m - 1)] += brojM4(rs.value(3));
        } else if (!rs.value(4).isNull()) {
            r.beneficirani = brojM4(r.beneficirani) + brojM4(rs.value(4));
        }
    }

    const ListaParametara bez;
    PozivProcedure shema(p.db(), bez);
    // The yearly sums are worked out from the scheme list, so this procedure has to run before
    // M4GodisnjiZbirovi.
    KatalogProcedura::pozovi(s("s_Sheme_LD_Lista"), shema);
    QHash<int, std::array<QVariant, 4>> zbirovi;
    for (const GodisnjiZbirM4& z : M4GodisnjiZbirovi(p.db(), shema.skup(), komId, godina, osnivaci))
        zbirovi.insert(z.radId, z.ukupno);

    // The names are those NapraviListuM4 asks for, and the order is that in which `red` is filled
    // below: seven leading fields, twelve months worked, twelve months of working days, then the
    // rest.
    QVector<PoljeDefinicija> polja{
        {s("Fl_JMBG"), AdoTip::adVarChar, 13},         {s("FL_PREZIME"), AdoTip::adVarChar, 100},
        {s("FL_IME"), AdoTip::adVarChar, 100},         {s("Zarada"), AdoTip::adDouble, 8},
        {s("Doprinos"), AdoTip::adDouble, 8},          {s("Zarada_Bolovanje"), AdoTip::adDouble, 8},
        {s("Doprinos_Bolovanje"), AdoTip::adDouble, 8}};
    for (int k = 1; k <= 12; ++k) polja.push_back({s("Radio_Dana_%1").arg(k), AdoTip::adDouble, 8});
    for (int k = 1; k <= 12; ++k)
        polja.push_back({s("Radnih_Dana_%1").arg(k), AdoTip::adDouble, 8});
    polja += QVector<PoljeDefinicija>{{s("Rad_Od"), AdoTip::adDate, 8},
                                      {s("Rad_Prijavljeno_Sati"), AdoTip::adInteger, 4},
                                      {s("Rad_Radi_U_Vise_Firmi"), AdoTip::adBoolean, 2},
                                      {s("Rad_Procenat_Staza"), AdoTip::adDouble, 8},
                                      {s("BF_Staz_Meseci"), AdoTip::adInteger, 4},
                                      {s("BF_Staz_Dani"), AdoTip::adInteger, 4},
                                      {s("BF_Radno_Mesto"), AdoTip::adVarChar, 100},
                                      {s("BF_Sifra"), AdoTip::adVarChar, 4},
                                      {s("BF_Doprinos"), AdoTip::adDouble, 8},
                                      {s("Rad_Osnivac"), AdoTip::adBoolean, 2}};
    RecordSet out = RecordSet::napravi(polja);
    RecordSet r =
        p.upit(s(kRadniciM4).arg(osnivaci ? s("<> 0") : s("= 0")),
               {{s("KomId"), komId}, {s("KomIdPlate"), komId}, {s("Od"), od}, {s("Do"), doGodine}});
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        const int radId = r.value(0).toInt();
        // An employment without hours or sums gets zeros and Nulls from the lookup, and nothing is
        // added to the tables.
        const RadM4 h = sati.value(radId);
        const std::array<QVariant, 4> z = zbirovi.value(radId);
        // Hours become days by the declared daily hours, 8 if none are declared: 176 hours give 22
        // days at 8, and 88 hours give 22 at 4.
        double satiDnevno = brojM4(r.value(5));
        if (satiDnevno == 0) satiDnevno = 8;
        QVector<QVariant> red{r.value(1), r.value(2), r.value(3), z[0], z[1], z[2], z[3]};
        for (std::size_t k = 0; k < 12; ++k) red.push_back(h.casova[k] / satiDnevno);
        for (std::size_t k = 0; k < 12; ++k) red.push_back(double(radnih[k]));
        // The declared hours go on as stored, without the default of 8, because IzracunajStazM4
        // treats 0 as not shortened. The two BF_Staz fields and BF_Sifra have no source here and
        // stay Null.
        red += QVector<QVariant>{r.value(4),          int(brojM4(r.value(5))),
                                 r.value(6).toBool(), brojM4(r.value(7)),
                                 QVariant(),          QVariant(),
                                 r.value(9),          QVariant(),
                                 h.beneficirani,      r.value(8).toBool()};
        out.dodajRed(std::move(red));
    }
    out.zavrsiUcitavanje();
    return out;
}

}  // namespace

// Makes the list available under its catalogue name; the caller passes KomId, Godina and Osnivaci,
// the last choosing founders or the other employees.
void registrujProceduruM4() {
    KatalogProcedura::registruj(s("s_Obracuni_Plata_M4"), [](PozivProcedure& p) {
        p.vratiSkup(listaM4(p, p.pInt(QLatin1String("KomId")), p.pInt(QLatin1String("Godina")),
                            p.p(QLatin1String("Osnivaci")).toBool()));
    });
}

}  // namespace zorel::payroll
