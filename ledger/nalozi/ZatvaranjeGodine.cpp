// The year-end closing of clsZKN_BUS. Both closings first read everything they need (the "ZG"
// document type, the year's balance of every expense and revenue account in one query, the
// closing accounts in their three spellings) and plan the voucher's lines; only then do they
// write the header and the lines, in one transaction.
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/nalozi/Clanovi.h"
#include "ledger/nalozi/Numeracija.h"
#include "ledger/nalozi/clsSKN.h"
#include "ledger/nalozi/clsZKN_BUS.h"
#include "stock/dokumenti/clsDokument.h"

#include <cmath>
#include <optional>
#include <vector>

namespace zorel {
namespace {
using namespace nalozi;

const QString kIzvorZatvaranjeGodine = QStringLiteral("BUS.Zag_Kn");
const QString kNaslovZatvaranjeGodine = QStringLiteral("Zatvaranje godine");

struct Linija {
    int konId;
    double duguje, potrazuje;
    bool pojedinacna;  // an expense or revenue account's own line: empty link text
};

// One year's account balances, read once and then shared by every zatvori call of a closing.
struct Salda {
    struct Konto {
        int id;
        QString broj;
        double saldo;
    };
    std::vector<Konto> konta;  // in number order
};

// A closing that stops: its message, or none when a call already reported an error.
struct Stop {
    // Left empty, it makes zatvaranje return 0 without showing a second message.
    QString poruka;
    QString naslov = kNaslovZatvaranjeGodine;
};

// Columns are read by position: id, number, balance. The procedure's select list must keep that
// order.
Salda citajSalda(int godina) {
    RecordSet rs = DBAccess().RunSPReturnRS(QStringLiteral("s_Konta_Salda_Za_Zatvaranje"),
                                            {parametri::firma(), ceo("@Godina", godina)});
    if (!rs.IsOpen()) throw Stop{};
    Salda s;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        s.konta.push_back({rs.value(0).toInt(), rs.value(1).toString(), rs.value(2).toDouble()});
    return s;
}

// The firm's account: the four-digit number, then with "00", then with "0000"; nullopt when
// none exists.
std::optional<int> nadji(const QString& cetiri) {
    // DajId answers in three ways: positive is the id, 0 is a failure already reported, and
    // negative means not found, which moves on to the next spelling. For "7100" the tries are
    // 7100, 710000 and 71000000.
    clsKonta k;
    for (const QString& broj :
         QStringList{cetiri, cetiri + QStringLiteral("00"), cetiri + QStringLiteral("0000")}) {
        const int id = k.DajId(broj);
        if (id == 0) throw Stop{};  // reported
        if (id > 0) return id;
    }
    return std::nullopt;
}
// As nadji, but a missing account stops the closing. Since upisi runs last, such a stop leaves
// nothing written.
int potreban(const char* cetiri, const QString& poruka = QString(),
             const QString& naslov = kNaslovZatvaranjeGodine) {
    const auto id = nadji(QLatin1String(cetiri));
    if (!id)
        throw Stop{poruka.isEmpty()
                       ? QStringLiteral("Morate imati konto '%1'").arg(QLatin1String(cetiri))
                       : poruka,
                   naslov};
    return *id;
}

// The lines of the accounts whose two-digit prefix lies in od..do, and their balance sum.
// Expenses are credited, revenues debited, each by the balance's absolute value.
double zatvori(const Salda& s, int od, int doPrefiksa, bool rashodi, std::vector<Linija>& linije) {
    double suma = 0;
    for (const Salda::Konto& k : s.konta) {
        const int prefiks = k.broj.left(2).toInt();
        // Account 5120 has prefix 51. Balances below half a hundredth, such as 0.004, get no line
        // and are left out of the sum too.
        if (k.broj.size() < 2 || prefiks < od || prefiks > doPrefiksa || std::fabs(k.saldo) < 0.005)
            continue;
        const double b = std::fabs(k.saldo);
        linije.push_back({k.id, rashodi ? 0.0 : b, rashodi ? b : 0.0, true});
        // The sum keeps the sign of the balances although the lines carry absolute values; the
        // callers need the sign to net expenses against revenues.
        suma += k.saldo;
    }
    return suma;
}

// Writes the planned lines in vector order under a header dated 31 December of the closed year.
// Returns the voucher's id, or 0 after discarding header and lines together.
int upisi(int dokId, int godina, const std::vector<Linija>& linije) {
    const QDateTime dan(QDate(godina, 12, 31), QTime(0, 0));
    Transakcija t;
    clsZKN_BUS zkn;
    // The ordinal continues the firm's numbering over all years, not that of the closed year: if
    // the highest is 55, in whatever year, this voucher gets 56.
    const int zknId = NumeracijaNaloga::Dodaj(NumeracijaNaloga::Opseg::SviNalozi, [&](int redBr) {
        return zkn.Dodaj(dokId, redBr, QStringLiteral("ZG"), dan, dan, kNaslovZatvaranjeGodine, 0,
                         0);
    });
    if (zknId <= 0) {
        t.Odbaci();
        return 0;
    }
    clsSKN skn;
    // Lines on the closing accounts carry the link text "0", while the expense and revenue
    // accounts' own lines carry an empty one.
    for (const Linija& l : linije)
        if (skn.Dodaj(zknId, l.konId, 0, 0, 0, l.duguje, l.potrazuje, QString(),
                      l.pojedinacna ? QString() : QStringLiteral("0"), 0, 0) <= 0) {
            t.Odbaci();
            return 0;
        }
    t.Potvrdi();
    return zknId;
}

// Reads the result as nadji does: 0 is an error already reported, a negative value means the
// document type does not exist.
int tipZGZatvaranjeGodine() {
    const int dokId = clsDokument().NadjiPoOznaci(QStringLiteral("ZG"));
    if (dokId == 0) throw Stop{};
    if (dokId < 0) throw Stop{QStringLiteral("Morate imati dokument 'Zatvaranje godine(ZG)'")};
    return dokId;
}

// Common frame of both closings, turning every stop or exception into 0. Stop does not derive from
// std::exception, so it needs its own handler.
template <class F>
int zatvaranje(const char* clan, F&& f) {
    try {
        return f();
    } catch (const Stop& s) {
        if (!s.poruka.isEmpty()) modOpsti::PrikaziPoruku(0, 4, s.naslov, s.poruka);
        return 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorZatvaranjeGodine, QLatin1String(clan));
        return 0;
    }
}

Linija linija(int konId, double duguje, double potrazuje) {
    return {konId, duguje, potrazuje, false};
}

}  // namespace

// Plans the voucher through a single result account, 7100. Example: expenses of 300 and revenues
// of -500 put 300 on the debit and 500 on the credit of 7100; the result is -200, a profit, which
// ends as 200 on the credit of 3410.
int clsZKN_BUS::ZatvoriGodinu(int lngGodina) {
    return zatvaranje("ZatvoriGodinu", [&] {
        const int dokId = tipZGZatvaranjeGodine();
        const Salda s = citajSalda(lngGodina);
        std::vector<Linija> l;
        // Appends the expense lines to l and returns their sum, so the position of this call also
        // fixes where they stand in the voucher.
        const double e = zatvori(s, 50, 58, true, l);
        const int k5990 = potreban("5990");
        // Account 5990 takes the sum on both sides and so ends at zero, as 6990 does for revenues.
        l.push_back(linija(k5990, std::fabs(e), 0));
        l.push_back(linija(k5990, 0, std::fabs(e)));
        const int k7100 = potreban("7100", QStringLiteral("Nemate konto 7100, 710000 ili 71000000"),
                                   QStringLiteral("Zatvaranje godine."));
        l.push_back(linija(k7100, std::fabs(e), 0));
        const double r = zatvori(s, 60, 68, false, l);
        const int k6990 = potreban("6990");
        l.push_back(linija(k6990, std::fabs(r), 0));
        l.push_back(linija(k6990, 0, std::fabs(r)));
        l.push_back(linija(k7100, 0, std::fabs(r)));
        const double rez = e + r;  // negative: profit
        const double a = std::fabs(rez);
        // Brings 7100 to zero: in the example it has 300 debit and 500 credit, and this line
        // debits the missing 200. A loss is credited instead.
        l.push_back(rez < 0 ? linija(k7100, a, 0) : linija(k7100, 0, a));
        const int k7120 = potreban("7120");
        // The result passes through 7120 and then 7200, each debited and credited with the same
        // amount, so neither keeps a balance.
        l.push_back(linija(k7120, 0, a));
        l.push_back(linija(k7120, a, 0));
        const int k7200 = potreban("7200");
        l.push_back(linija(k7200, 0, a));
        l.push_back(linija(k7200, a, 0));
        // A profit is credited to 3410, a loss debited to 3510. A result of exactly zero takes the
        // second branch, so 3510 must exist then, although its line carries 0.
        if (rez < 0)
            l.push_back(linija(potreban("3410"), 0, a));
        else
            l.push_back(linija(potreban("3510"), a, 0));
        return upisi(dokId, lngGodina, l);
    });
}

// The variant with three result accounts: each group of expense and revenue prefixes is closed
// against its own account, and the group results are then added up for 7200 and 7230.
int clsZKN_BUS::ZatvoriGodinuStara(int lngGodina) {
    return zatvaranje("ZatvoriGodinuStara", [&] {
        const int dokId = tipZGZatvaranjeGodine();
        const Salda s = citajSalda(lngGodina);
        struct Grupa {
            // Expense prefixes rOd to rDo and revenue prefixes pOd to pDo, both ends included; e
            // and r receive their signed sums, id the group's result account.
            int rOd, rDo, pOd, pDo;
            const char* konto;
            double e = 0, r = 0;
            int id = 0;
        };
        Grupa grupe[] = {
            {50, 55, 60, 65, "7100"}, {56, 56, 66, 66, "7110"}, {57, 57, 67, 67, "7120"}};
        std::vector<Linija> l;
        int k5990 = 0, k6990 = 0;
        for (Grupa& g : grupe) {
            g.e = zatvori(s, g.rOd, g.rDo, true, l);
            // Looked up once, in the first group. Zero can mean "not read yet" because potreban
            // returns only positive ids.
            if (!k5990) k5990 = potreban("5990");
            g.id = potreban(g.konto);
            l.push_back(linija(k5990, std::fabs(g.e), 0));
            l.push_back(linija(k5990, 0, std::fabs(g.e)));
            l.push_back(linija(g.id, std::fabs(g.e), 0));
        }
        // A second pass, so that the expense lines of all groups precede the revenue lines. It
        // relies on g.id set in the first pass.
        for (Grupa& g : grupe) {
            g.r = zatvori(s, g.pOd, g.pDo, false, l);
            if (!k6990) k6990 = potreban("6990");
            l.push_back(linija(k6990, std::fabs(g.r), 0));
            l.push_back(linija(k6990, 0, std::fabs(g.r)));
            l.push_back(linija(g.id, 0, std::fabs(g.r)));
        }
        double rez = 0;
        for (const Grupa& g : grupe) {
            const double sg = g.e + g.r;
            // Empties the group's account: with e = 300 and r = -500, sg is -200 and the account
            // is debited 200. Group results of -200, 30 and -10 then give rez = -180.
            l.push_back(sg < 0 ? linija(g.id, std::fabs(sg), 0) : linija(g.id, 0, std::fabs(sg)));
            rez += sg;
        }
        const double a = std::fabs(rez);
        const int k7200 = potreban("7200");
        // Both branches put the same amount on both sides of 7200; only the order of the two lines
        // differs.
        if (rez < 0) {
            l.push_back(linija(k7200, 0, a));
            l.push_back(linija(k7200, a, 0));
        } else {
            l.push_back(linija(k7200, a, 0));
            l.push_back(linija(k7200, 0, a));
        }
        const int k7230 = potreban("7230");
        l.push_back(linija(k7230, 0, a));
        l.push_back(linija(k7230, a, 0));
        if (rez < 0)
            l.push_back(linija(potreban("3410"), 0, a));
        else
            l.push_back(linija(potreban("3510"), a, 0));
        return upisi(dokId, lngGodina, l);
    });
}

}  // namespace zorel
