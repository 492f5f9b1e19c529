/*
 * Builds the ledger cards and partner balances from stored procedures, each called through pozovi
 * with bound parameters. KarticaKonta makes up to two calls, the amount brought forward from the
 * first being a parameter of the second; the two partner cards share kartica, which adds up the
 * running columns in code. PrimeniPrefiks, SaSaldom and Pretrazi call no procedure: they copy the
 * matching rows of a set already read into a new one. Nothing is kept here between calls.
 */
#include "ledger/izvestaji/Kartice.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"

#include <cmath>

namespace zorel::ledger::izvestaji {
namespace {

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::firma;
using parametri::logicki;
using parametri::tekst;

RecordSet pozovi(const char* procedura, const modOpsti::ListaParametara& p) {
    return DBAccess().RunSPReturnRS(QLatin1String(procedura), p);
}

// An index below 0 gives an empty text just like a null value, so a column can be looked up first
// and read without a separate check.
QString txt(const RecordSet& rs, int i) {
    return i < 0 || rs.value(i).isNull() ? QString() : rs.value(i).toString();
}
// Null counts as 0, so one empty amount does not disturb a running sum. It overloads the
// parametri::broj used for parameters; the arguments decide which one is called.
double broj(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

PoljeDefinicija t(const char* ime, int velicina) {
    return {QLatin1String(ime), AdoTip::adVarWChar, velicina};
}
PoljeDefinicija d(const char* ime) { return {QLatin1String(ime), AdoTip::adDouble, 8}; }
PoljeDefinicija dt(const char* ime) { return {QLatin1String(ime), AdoTip::adDate, 8}; }
PoljeDefinicija c(const char* ime) { return {QLatin1String(ime), AdoTip::adInteger, 4}; }

// The 13 fields stand in the order in which KarticaKonta copies the procedure's columns by
// position and writes its "Donos:" row. A field added or moved here must be moved in both places.
RecordSet noviKartica() {
    return RecordSet::napravi(
        {c("ZKN_RED_BR"), t("ZKN_BR_DOK", 40), t("DOK_OZNAKA", 5), dt("ZKN_DAT_DOK"),
         dt("ZKN_DAT_KNJ"), d("SKN_DUGUJE"), d("SKN_POTRAZUJE"), d("SALDO"), t("Skn_Napomena", 500),
         t("Pl_Sifra", 10), t("Pl_Stara_Sifra", 30), t("Pl_Naziv", 250), t("Oj_Sifra", 10)});
}

// A legal person's card has 13 fields, a natural person's 11: the posting date and the note are
// left out. kartica appends its values under the same two conditions and in the same order, so the
// two must change together.
RecordSet noviKarticaPartnera(bool pravnoLice) {
    QVector<PoljeDefinicija> p{c("ZKN_RED_BR"), t("ZKN_BR_DOK", 20),
                               t("DOK_OZNAKA", pravnoLice ? 15 : 5), dt("ZKN_DAT_DOK")};
    if (pravnoLice) p.push_back(dt("ZKN_DAT_KNJ"));
    p += {t("KON_KONTO", 8), t("KON_NAZIV", 150), d("SKN_DUGUJE"), d("SKN_POTRAZUJE"),
          d("DUG_KUM"),      d("POT_KUM"),        d("SALDO")};
    if (pravnoLice) p.push_back(t("Skn_Napomena", 150));
    return RecordSet::napravi(p);
}

// Shared by both partner cards; `id` is the name of the procedure's key parameter and `vrednost`
// its value. Running sums start at 0 and follow the order in which the procedure returns the rows:
// lines of 100 debit and then 30 credit give balances of 100 and 70.
RecordSet kartica(const char* procedura, const char* id, int vrednost, const QDate& od,
                  const QDate& doDana, bool pravnoLice) {
    RecordSet redovi = noviKarticaPartnera(pravnoLice);
    RecordSet rs =
        pozovi(procedura, {firma(), ceo(id, vrednost), datum("@Od", od), datum("@Do", doDana)});
    // After a failed call the caller still gets a finished set with the card's fields and no rows,
    // so a grid can be built on it.
    if (!rs.IsOpen()) {
        redovi.zavrsiUcitavanje();
        return redovi;
    }
    double dug = 0, pot = 0;
    const int iOpis = rs.indeksPolja(QStringLiteral("Zkn_Opis")),
              iNap = rs.indeksPolja(QStringLiteral("Skn_Napomena"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        dug += broj(rs.value(QStringLiteral("Skn_Duguje")));
        pot += broj(rs.value(QStringLiteral("Skn_Potrazuje")));
        QVector<QVariant> r{
            rs.value(QStringLiteral("Zkn_Red_Br")), rs.value(QStringLiteral("Zkn_Br_Dok")),
            rs.value(QStringLiteral("Dok_Oznaka")), rs.value(QStringLiteral("Zkn_Dat_Dok"))};
        if (pravnoLice) r.push_back(rs.value(QStringLiteral("Zkn_Dat_Knj")));
        r += {rs.value(QStringLiteral("Kon_Konto")),
              rs.value(QStringLiteral("Kon_Naziv")),
              rs.value(QStringLiteral("Skn_Duguje")),
              rs.value(QStringLiteral("Skn_Potrazuje")),
              dug,
              pot,
              dug - pot};
        if (pravnoLice) {
            // Voucher description and note share one field. "Uplata" and "avans" give "Uplata,
            // avans"; a blank note adds nothing, and a note without a description stands without
            // the comma.
            QString opis = txt(rs, iOpis);
            const QString nap = txt(rs, iNap);
            if (!nap.trimmed().isEmpty())
                opis += (opis.isEmpty() ? QString() : QStringLiteral(", ")) + nap;
            r.push_back(opis);
        }
        redovi.dodajRed(r);
    }
    redovi.zavrsiUcitavanje();
    return redovi;
}

}  // namespace

RecordSet KarticaKonta(int konId, int ojId, const QDate& od, const QDate& doDana,
                       bool poDatumuDokumenta, const std::function<bool()>& pitajDonos) {
    const QDate pocetak(od.year(), 1, 1);
    // Both calls start from these same parameters, so the amount brought forward and the rows
    // cover the same account, unit and kind of date. The procedures take the posting-date flag,
    // hence the negation.
    const auto osnova = [&] {
        return modOpsti::ListaParametara{firma(), ceo("@KonId", konId), ceo("@OjId", ojId),
                                         logicki("@PoDatumuKnjizenja", !poDatumuDokumenta)};
    };
    double dug = 0, pot = 0;
    bool saDonosom = false;
    // A period from the first of January brings nothing forward: no lines to sum.
    RecordSet donos;
    // With `od` at 01.03.2024 the first call gets 01.01.2024 and 01.03.2024; with 01.01.2024 it is
    // skipped and `donos` stays as constructed.
    if (od > pocetak) {
        auto p = osnova();
        p += {datum("@GodOd", pocetak), datum("@Od", od)};
        donos = pozovi("s_Kartica_Konta_Donos", p);
    }
    if (donos.IsOpen() && donos.RecordCount() > 0) {
        donos.MoveFirst();
        // The two sums are read by position, debit first and credit second.
        const double dd = broj(donos.value(0)), dp = broj(donos.value(1));
        // Either side not 0: a storno is negative on its own side.
        if ((std::fabs(dd) >= 0.005 || std::fabs(dp) >= 0.005) && (!pitajDonos || pitajDonos())) {
            dug = dd;
            pot = dp;
            saDonosom = true;
        }
    }
    // The rows come whole from the procedure, the running balance included.
    auto p = osnova();
    // The procedure continues its running balance from these two amounts. They stay 0 when there
    // was nothing to bring forward or the user declined, and the balance then starts from 0.
    p += {datum("@Od", od), datum("@Do", doDana), broj("@DonosDuguje", dug),
          broj("@DonosPotrazuje", pot)};
    RecordSet rs = pozovi("s_Kartica_Konta", p);
    // Without a "Donos:" row the procedure's set is returned as it came. Below this line there is
    // either a row to put in front or a failed call, which without that row gives an empty card.
    if (rs.IsOpen() && !saDonosom) return rs;
    RecordSet redovi = noviKartica();
    // With 100 debit and 40 credit brought forward the row shows 100, 40 and a balance of 60, with
    // a note such as "Donos:01.01.2024 - 01.03.2024". It has no voucher number or date.
    if (saDonosom)
        redovi.dodajRed(
            {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), dug, pot, dug - pot,
             QString(QStringLiteral("Donos:") + pocetak.toString(QStringLiteral("dd.MM.yyyy")) +
                     QStringLiteral(" - ") + od.toString(QStringLiteral("dd.MM.yyyy"))),
             QVariant(), QVariant(), QVariant(), QVariant()});
    // Values are copied by position and not by name, so the field counts have to agree. The one
    // extra row reserved is the "Donos:" row.
    if (rs.IsOpen() && rs.FieldCount() == redovi.FieldCount()) {
        redovi.rezervisi(rs.RecordCount() + 1);
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QVector<QVariant> red(redovi.FieldCount());
            for (int i = 0; i < red.size(); ++i) red[i] = rs.value(i);
            redovi.dodajRed(std::move(red), true);
        }
    }
    redovi.zavrsiUcitavanje();
    return redovi;
}

RecordSet JediniceKartice(int konId, const QDate& doDana, bool poDatumuDokumenta) {
    return pozovi("s_Kartica_Konta_OJ", {firma(), ceo("@KonId", konId), datum("@Do", doDana),
                                         logicki("@PoDatumuKnjizenja", !poDatumuDokumenta)});
}

RecordSet KarticaPartnera(int plId, const QDate& od, const QDate& doDana) {
    return kartica("s_Kartica_Partnera", "@PlId", plId, od, doDana, true);
}
RecordSet KarticaFL(int flId, const QDate& od, const QDate& doDana) {
    return kartica("s_Kartica_FL", "@FlId", flId, od, doDana, false);
}

// Running columns have to be summed again, since the ones read include lines that are now dropped.
// Take 2040 with 100 debit, 4350 with 30 credit and 2041 with 50 credit: the balances read are
// 100, 70 and 20, and with prefix "204" the two rows kept show 100 and 50.
RecordSet PrimeniPrefiks(const RecordSet& kartica, const QString& prefiks) {
    RecordSet izvor = kartica.Clone();
    RecordSet r = RecordSet::napravi(izvor.definicije());
    const QString p = prefiks.trimmed();
    const int iKonto = izvor.indeksPolja(QStringLiteral("KON_KONTO"));
    const int iD = izvor.indeksPolja(QStringLiteral("SKN_DUGUJE")),
              iP = izvor.indeksPolja(QStringLiteral("SKN_POTRAZUJE"));
    const int iDk = izvor.indeksPolja(QStringLiteral("DUG_KUM")),
              iPk = izvor.indeksPolja(QStringLiteral("POT_KUM"));
    const int iS = izvor.indeksPolja(QStringLiteral("SALDO"));
    double dug = 0, pot = 0;
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        const QVariant konto = izvor.value(iKonto);
        // A row without an account is dropped even for a blank prefix, although every text starts
        // with an empty one.
        if (konto.isNull() || !konto.toString().startsWith(p)) continue;
        QVector<QVariant> red(izvor.FieldCount());
        for (int i = 0; i < red.size(); ++i) red[i] = izvor.value(i);
        dug += broj(red[iD]);
        pot += broj(red[iP]);
        red[iDk] = dug;
        red[iPk] = pot;
        red[iS] = dug - pot;
        r.dodajRed(red);
    }
    r.zavrsiUcitavanje();
    return r;
}

RecordSet FinPartneri(const QDate& od, const QDate& doDana, const QString& prefiks) {
    return pozovi("s_Fin_Partneri",
                  {firma(), datum("@Od", od), datum("@Do", doDana), tekst("@Prefiks", 8, prefiks)});
}
RecordSet FinFL(const QDate& od, const QDate& doDana, const QString& prefiks) {
    return pozovi("s_Fin_FL",
                  {firma(), datum("@Od", od), datum("@Do", doDana), tekst("@Prefiks", 8, prefiks)});
}
RecordSet FinPartneriKratki(const QDate& od, const QDate& doDana, int korId) {
    return pozovi("s_Fin_Partneri_Kratki",
                  {firma(), datum("@Od", od), datum("@Do", doDana), ceo("@KorId", korId)});
}

namespace {
// Copies the rows for which `uslov` holds into a new set with the same fields, in the same order.
// A set that is not open is handed back as it is, since there is nothing to walk.
template <class F>
RecordSet izdvoji(const RecordSet& rs, F&& uslov) {
    if (!rs.IsOpen()) return rs;
    RecordSet izvor = rs.Clone();
    RecordSet r = RecordSet::napravi(izvor.definicije());
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        if (!uslov(izvor)) continue;
        QVector<QVariant> red(izvor.FieldCount());
        for (int i = 0; i < red.size(); ++i) red[i] = izvor.value(i);
        r.dodajRed(red);
    }
    r.zavrsiUcitavanje();
    return r;
}
}  // namespace

// Amounts below half a cent count as 0, which absorbs rounding remainders of doubles: 0.004 drops
// the row. The absolute value keeps a balance of -250.
RecordSet SaSaldom(const RecordSet& rs, const QStringList& polja) {
    return izdvoji(rs, [&](const RecordSet& r) {
        for (const QString& p : polja)
            if (std::fabs(broj(r.value(p))) >= 0.005) return true;
        return false;
    });
}

// Both conditions must hold. The texts are used as given, without trimming, so a space typed
// before the account code takes part in the comparison.
RecordSet Pretrazi(const RecordSet& rs, const QString& naziv, const QString& konto) {
    return izdvoji(rs, [&](const RecordSet& r) {
        return r.value(QStringLiteral("Pl_Naziv"))
                   .toString()
                   .contains(naziv, Qt::CaseInsensitive) &&
               r.value(QStringLiteral("Kon_Konto"))
                   .toString()
                   .startsWith(konto, Qt::CaseInsensitive);
    });
}

}  // namespace zorel::ledger::izvestaji
