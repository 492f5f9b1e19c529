/*
 * Turns account amounts into a general ledger with a row for each code prefix, then filters and
 * totals it. IzborKonta reads the accounts, Redovi adds the prefix rows and their sums, Filtriraj
 * keeps the rows asked for and Sume adds up what is left. The last three work on a clone of their
 * input. Code order matters throughout, because a row's descendants must follow it directly.
 */
#include "ledger/izvestaji/GlavnaKnjiga.h"

#include "core/Parametri.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "ledger/nalozi/RedBilansa.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace zorel::GlavnaKnjiga {
namespace {
using Iznosi = RedBilansa::Sume;

// Limits the prefix length and also sizes the held prefixes, the level filter and the padding of
// the upper bound, so these change together.
constexpr int kNivoa = 8;

struct Red {
    QString konto;
    QVariant naziv;
    // The length of the code, set during the prefix walk. It can exceed kNivoa for a longer
    // account code.
    int koji;
    Iznosi svoje;      // as read (a prefix row: none)
    Iznosi podstablo;  // its own and every row below it
    bool racun;        // the account's own row
};
}  // namespace

RecordSet IzborKonta(const Uslov& u) {
    RecordSet rs = DBAccess().RunSPReturnRS(
        QStringLiteral("s_Fin_Glavna_Knjiga"),
        {parametri::firma(), parametri::datum("@Od", u.od), parametri::datum("@Do", u.doDana),
         parametri::logicki("@PoDatumuKnjizenja", u.poDatumuKnjizenja),
         parametri::ceo("@TknId", u.tknId), parametri::logicki("@TipStavke", u.tipStavke)});
    // A failed read is raised as an error, so that it cannot pass for a ledger without entries.
    if (!rs.IsOpen())
        throw Greska(QStringLiteral("GlavnaKnjiga"), QStringLiteral("Izbor konta nije procitan"));
    return rs;
}

RecordSet Redovi(const RecordSet& ulaz) {
    RecordSet konta = ulaz.Clone();
    const int iK = konta.indeksPolja(QStringLiteral("Kon_Konto"));
    const int iN = konta.indeksPolja(QStringLiteral("Kon_Naziv"));
    const int iPsD = konta.indeksPolja(QStringLiteral("PS_Duguje"));
    const int iPsP = konta.indeksPolja(QStringLiteral("PS_Potrazuje"));
    const int iUkD = konta.indeksPolja(QStringLiteral("Uku_Duguje"));
    const int iUkP = konta.indeksPolja(QStringLiteral("Uku_Potrazuje"));
    std::vector<Red> racuni;
    // Amounts are rounded before anything is summed, so the sums are built from the same figures
    // the account rows carry.
    for (konta.MoveFirst(); !konta.Eof(); konta.MoveNext())
        racuni.push_back({konta.value(iK).toString(),
                          konta.value(iN),
                          0,
                          Iznosi{RedBilansa::zaokruzi(konta.value(iPsD)),
                                 RedBilansa::zaokruzi(konta.value(iPsP)),
                                 RedBilansa::zaokruzi(konta.value(iUkD)),
                                 RedBilansa::zaokruzi(konta.value(iUkP))},
                          {},
                          true});
    // Codes as text: a prefix before every code that begins with it, whatever the collation.
    std::stable_sort(racuni.begin(), racuni.end(),
                     [](const Red& a, const Red& b) { return a.konto < b.konto; });

    // The prefix walk.
    std::vector<Red> redovi;
    redovi.reserve(racuni.size() * 2);
    std::array<QString, kNivoa> zadrzani;
    // Accounts 2410 and 2411 give the rows 2, 24, 241, 2410, 2411: the second account finds its
    // three prefixes already held. If 24 is itself an account, it sorts first and its own row
    // stands for the prefix.
    for (Red& r : racuni) {
        for (int nivo = 1;; ++nivo) {
            const QString prefiks = r.konto.left(nivo);
            // A code of more than eight characters never equals its prefix within the limit; it is
            // added after its eight prefixes and is not held.
            if (nivo > kNivoa || prefiks == r.konto) {
                if (nivo <= kNivoa) zadrzani[nivo - 1] = prefiks;
                r.koji = int(r.konto.size());
                redovi.push_back(r);
                break;
            }
            if (prefiks == zadrzani[nivo - 1]) continue;
            zadrzani[nivo - 1] = prefiks;
            redovi.push_back({prefiks, QVariant(), nivo, {}, {}, false});
        }
    }

    // Subtree sums of the amounts as read: each row's amounts go to every row above it whose
    // code begins with its code (at most eight of them, on the stack).
    std::vector<size_t> preci;
    // The stack holds the rows whose codes begin the current one. At 2411 the row 2410 is popped,
    // and the amounts go to 2, 24 and 241.
    for (size_t i = 0; i < redovi.size(); ++i) {
        Red& r = redovi[i];
        while (!preci.empty() && !r.konto.startsWith(redovi[preci.back()].konto)) preci.pop_back();
        r.podstablo = r.svoje;
        // Only the row's own amounts are passed up, never its subtree, so each account enters an
        // ancestor once.
        for (const size_t p : preci) redovi[p].podstablo.dodaj(r.svoje);
        preci.push_back(i);
    }

    RecordSet rs = RedBilansa::Novi();
    for (const Red& r : redovi) {
        // A row with a total of its own keeps its own figures, even when accounts lie below it.
        // Otherwise it shows its subtree and is marked with 1 in the last value.
        const bool izveden = RedBilansa::nula(r.svoje.ukD) && RedBilansa::nula(r.svoje.ukP);
        if (!izveden) {
            rs.dodajRed(RedBilansa::Vrednosti(r.konto, r.naziv, r.svoje, r.koji, 0));
            continue;
        }
        const Iznosi& s = r.podstablo;
        // Dropped only if opening debit, opening credit and both movements (total less opening)
        // are zero. The sides are tested separately, so 100 against 100 still shows.
        if (RedBilansa::nula(s.psD) && RedBilansa::nula(s.psP) && RedBilansa::nula(s.ukD - s.psD) &&
            RedBilansa::nula(s.ukP - s.psP))
            continue;
        rs.dodajRed(RedBilansa::Vrednosti(r.konto, r.naziv, s, r.koji, 1));
    }
    rs.zavrsiUcitavanje();
    return rs;
}

QString DopunjenDo(const QString& doKonta) {
    // "24" becomes "24999999", so that 2410 and the other codes under 24 fall within the upper
    // bound.
    return doKonta.size() >= kNivoa ? doKonta
                                    : doKonta + QString(kNivoa - doKonta.size(), QLatin1Char('9'));
}

bool Prikazan(const Filter& f, const QString& konto, int koji) {
    const QString od = f.od.trimmed();
    const QString doKonta = f.doKonta.trimmed();
    // Codes compare as text and an empty bound is open. From "24" on, the prefix row "2" is left
    // out because it sorts before the bound.
    const bool uOpsegu =
        (od.isEmpty() || konto >= od) && (doKonta.isEmpty() || konto <= DopunjenDo(doKonta));
    // No level ticked means all levels.
    if (std::none_of(f.nivoi.begin(), f.nivoi.end(), [](bool b) { return b; })) return uOpsegu;
    // The range test on koji comes first, as it guards the index into nivoi.
    return koji >= 1 && koji <= kNivoa && f.nivoi[koji - 1] && uOpsegu;
}

RecordSet Filtriraj(const RecordSet& redovi, const Filter& f) {
    RecordSet iz = redovi.Clone();
    RecordSet rs = RedBilansa::Novi();
    const int iK = iz.indeksPolja(QStringLiteral("KON_KONTO"));
    const int iKoji = iz.indeksPolja(QStringLiteral("Koji"));
    for (iz.MoveFirst(); !iz.Eof(); iz.MoveNext()) {
        if (!Prikazan(f, iz.value(iK).toString(), iz.value(iKoji).toInt())) continue;
        // Fields are copied by position, so the input must have the column order of
        // RedBilansa::Novi, as the result of Redovi does.
        QVector<QVariant> red(iz.FieldCount());
        for (int i = 0; i < red.size(); ++i) red[i] = iz.value(i);
        rs.dodajRed(std::move(red));
    }
    rs.zavrsiUcitavanje();
    return rs;
}

std::array<double, 8> Sume(const RecordSet& prikazani) {
    std::array<double, 8> z{};
    RecordSet rs = prikazani.Clone();
    // A closed recordset gives eight zeros.
    if (!rs.IsOpen()) return z;
    const int iK = rs.indeksPolja(QStringLiteral("KON_KONTO"));
    std::array<int, 8> idx{};
    for (int i = 0; i < 8; ++i) idx[i] = rs.indeksPolja(QLatin1String(RedBilansa::kIznosi[i]));
    QString poslednji;
    bool prvi = true;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QString konto = rs.value(iK).toString();
        // Rows under the last counted code are skipped, since a derived row already holds their
        // amounts: of 24, 2410, 2411 and 25, only 24 and 25 are added. The flag is needed because
        // every text begins with the empty one, and without it no row would count.
        if (!prvi && konto.startsWith(poslednji)) continue;
        prvi = false;
        poslednji = konto;
        for (int i = 0; i < 8; ++i) z[i] += rs.value(idx[i]).toDouble();
    }
    return z;
}

}  // namespace zorel::GlavnaKnjiga
