/*
 * Reads and writes the revenue lines of an outgoing invoice and works out the sums that tie them
 * to its goods lines and header. The class leaves listed rows in its record set members, so a
 * caller reads the member after the call, and a later call into the same member replaces the rows.
 * Its instance methods catch exceptions themselves, while StopeRacuna and the prihodi functions
 * let them through to the caller. In prihodi, grupe derives lines from Si_Rac, and upisiZbir
 * carries the sums of saberi from Ir_Prihodi into Zi_Rac.
 */
#include "sales/knjiga/clsPrihodi.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/IznosiStavke.h"
#include "data/Sql.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace zorel {
namespace {

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::logicki;

const QString kIzvorPrihodi = QStringLiteral("BUS.IR Prihodi");

}  // namespace

clsPrihodi::~clsPrihodi() {
    for (RecordSet* rs : {&rsLista, &rsJedan, &rsRacuni}) modStandardneFunkcije::ZatvoriRs(*rs);
}

// The LEFT JOIN keeps a revenue line that has no rate; its Por_Stopa comes back NULL instead of
// the line dropping out. Nothing is caught here, so the caller has to handle a failed read.
RecordSet clsPrihodi::StopeRacuna(const QList<int>& zirIds) {
    const QSqlDatabase db = modBaza::cnBaza();
    const Dijalekt::Motor m = Dijalekt::motor(db);
    return Sql::upit(db,
                     QStringLiteral("SELECT i.Zir_Id, p.Por_Stopa FROM Ir_Prihodi i LEFT JOIN "
                                    "Porezi p ON p.Por_Id = i.Por_Id WHERE i.Zir_Id") +
                         Dijalekt::uListiBrojeva(m, QStringLiteral("Ids")) +
                         QStringLiteral(" ORDER BY i.Zir_Id, i.Ip_Id"),
                     {{QStringLiteral("Ids"), Dijalekt::listaBrojeva(m, zirIds)}});
}

// rsLista is assigned only once the procedure has returned, which is how a failure leaves the
// former rows in place. The result is 0 in both cases, so it tells the caller nothing about
// success.
int clsPrihodi::Izlistaj(int zirId) {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_IR_Prihodi_Lista"), {ceo("@ZirId", zirId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrihodi, QStringLiteral("Izlistaj"));
    }
    return 0;
}

int clsPrihodi::Dodaj(int zirId, int trId, int porId, double iznos, double porez,
                      double nabavnaVrednost) {
    try {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_IR_Prihodi_Dodaj"),
            {ceo("@ZirId", zirId), ceo("@TrId", trId), ceo("@PorId", porId), broj("@Iznos", iznos),
             broj("@Porez", porez), broj("@NabavnaVrednost", nabavnaVrednost)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrihodi, QStringLiteral("Dodaj"));
        return 0;
    }
}

int clsPrihodi::Vidi(int ipId) {
    try {
        rsJedan = dba_.RunSPReturnRS(QStringLiteral("s_IR_Prihodi_Vidi"), {ceo("@IpId", ipId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrihodi, QStringLiteral("Vidi"));
    }
    return 0;
}

// Works on the connection passed in and bypasses dba_, so zirId must already be the invoice's id
// in that database. Unlike in Dodaj, the amounts are rounded to cents before they are sent.
int clsPrihodi::DodajUServer(int zirId, int trId, int porId, double iznos, double porez,
                             double nabavnaVrednost, const QSqlDatabase& veza) {
    // An id of 0 or below stands for none and is stored as NULL: 7 stays 7, while 0 and -1 both
    // become NULL.
    const auto id = [](int v) { return v > 0 ? QVariant(v) : QVariant(); };
    try {
        Sql::izvrsi(veza,
                    QStringLiteral("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, "
                                   "Ip_Porez, Ip_Nabavna_Vrednost) VALUES (:ZirId, :TrId, "
                                   ":PorId, :Iznos, :Porez, :Nab)"),
                    {{QStringLiteral("ZirId"), zirId},
                     {QStringLiteral("TrId"), id(trId)},
                     {QStringLiteral("PorId"), id(porId)},
                     {QStringLiteral("Iznos"), ZaokruziNaParno(iznos, 2)},
                     {QStringLiteral("Porez"), ZaokruziNaParno(porez, 2)},
                     {QStringLiteral("Nab"), ZaokruziNaParno(nabavnaVrednost, 2)}});
        return zirId;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsPrihodi::Izmeni(int ipId, int trId, int porId, double iznos, double porez,
                        double nabavnaVrednost) {
    try {
        return dba_.RunSP(
            QStringLiteral("s_IR_Prihodi_Izmeni"),
            {ceo("@IpId", ipId), ceo("@TrId", trId), ceo("@PorId", porId), broj("@Iznos", iznos),
             broj("@Porez", porez), broj("@NabavnaVrednost", nabavnaVrednost)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrihodi, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsPrihodi::Brisi(int ipId) {
    try {
        return dba_.RunSP(QStringLiteral("s_IR_Prihodi_Brisi"), {ceo("@IpId", ipId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrihodi, QStringLiteral("Brisi"));
        return false;
    }
}

namespace {

// One salesperson report: the period, the series as a flag and the active firm.
RecordSet izvestajPrihoda(DBAccess& dba, const char* procedura, ListaParametara l,
                          const QDateTime& od, const QDateTime& do_, bool ino) {
    // The caller's own parameters come first and the common ones follow, so the report for one
    // salesperson sends @FlId before @Od. Exceptions pass through, and each caller notes them
    // under its own method name.
    l << datum("@Od", od) << datum("@Do", do_) << logicki("@Ino", ino) << parametri::firma();
    return dba.RunSPReturnRS(QLatin1String(procedura), l);
}

}  // namespace

int clsPrihodi::IzlistajStanjeProdavaca(const QDateTime& od, const QDateTime& do_, bool ino) {
    try {
        rsLista = izvestajPrihoda(dba_, "s_IR_Prihodi_Stanje_Prodavaca", {}, od, do_, ino);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrihodi, QStringLiteral("IzlistajStanjeProdavaca"));
    }
    return 0;
}

// Fills rsRacuni and leaves rsLista alone, so a salesperson list read before stays usable beside
// the invoices of one salesperson.
int clsPrihodi::IzlistajRacunePoProdavacu(int flId, const QDateTime& od, const QDateTime& do_,
                                          bool ino) {
    try {
        rsRacuni = izvestajPrihoda(dba_, "s_IR_Prihodi_Racuni_Po_Prodavcu", {ceo("@FlId", flId)},
                                   od, do_, ino);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrihodi, QStringLiteral("IzlistajRacunePoProdavacu"));
    }
    return 0;
}

int clsPrihodi::IzlistajProdavaceZaGrupniIzvestaj(const QDateTime& od, const QDateTime& do_,
                                                  bool ino) {
    try {
        rsLista = izvestajPrihoda(dba_, "s_IR_Prihodi_Prodavci_Grupno", {}, od, do_, ino);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrihodi,
                                 QStringLiteral("IzlistajProdavaceZaGrupniIzvestaj"));
    }
    return 0;
}

int clsPrihodi::FormirajIzRobnog(int sirId, int zirId, int trId, int porId) {
    try {
        dba_.RunSP(
            QStringLiteral("s_IR_Prihodi_Formiraj"),
            {ceo("@SurId", sirId), ceo("@ZirId", zirId), ceo("@TrId", trId), ceo("@PorId", porId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrihodi, QStringLiteral("FormirajIzRobnog"));
    }
    return 0;
}

// These rows replace the lines in rsLista but have other columns, so code that expects the rows of
// Izlistaj must list again first.
int clsPrihodi::IzlistajGrupnoPoPorezima(int zirId) {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_IR_Prihodi_Lista_Grupno_Po_Porezima"),
                                     {ceo("@ZirId", zirId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrihodi, QStringLiteral("IzlistajGrupnoPoPorezima"));
    }
    return 0;
}

namespace prihodi {

// The inner query groups the goods lines by rate and goods type; the join to Zi_Rac then gives
// every group the same invoice flag. The inner join to Porezi drops goods lines without a rate.
// The order by Por_Id and Tr_Id keeps the result repeatable, also when two groups tie for the
// largest.
std::vector<Grupa> grupe(const QSqlDatabase& db, int zirId) {
    // The groups add the stored lines (value and tax to the cent), so at whole-number rates they
    // add up to the invoice's stored total and tax; the purchase value is summed unrounded.
    RecordSet rs = Sql::upit(
        db,
        QStringLiteral("SELECT g.Por_Id, g.Tr_Id, z.Zir_Ima_Porez, g.Nabavna_Vrednost, g.Iznos, "
                       "g.Porez, p.Por_Stopa FROM (SELECT s.Por_Id, r.Tr_Id, "
                       "SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) AS Nabavna_Vrednost, "
                       "SUM(s.Sir_Vrednost) AS Iznos, SUM(s.Sir_Porez) AS Porez "
                       "FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                       "WHERE s.Zir_Id = :ZirId GROUP BY s.Por_Id, r.Tr_Id) g JOIN Zi_Rac z ON "
                       "z.Zir_Id = :ZirId2 JOIN Porezi p ON p.Por_Id = g.Por_Id ORDER BY g.Por_Id, "
                       "g.Tr_Id"),
        {{QStringLiteral("ZirId"), zirId}, {QStringLiteral("ZirId2"), zirId}});
    std::vector<Grupa> g;
    double nabavnaUkupno = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double nabavna = rs.value(QStringLiteral("Nabavna_Vrednost")).toDouble();
        nabavnaUkupno += nabavna;
        const auto [iznos, porez] =
            IznosPrihodaGrupe(rs.value(QStringLiteral("Iznos")).toDouble(),
                              rs.value(QStringLiteral("Porez")).toDouble(),
                              rs.value(QStringLiteral("Por_Stopa")).toDouble(),
                              rs.value(QStringLiteral("Zir_Ima_Porez")).toInt() != 0);
        g.push_back({rs.value(QStringLiteral("Tr_Id")).toInt(),
                     rs.value(QStringLiteral("Por_Id")).toInt(), iznos, porez,
                     ZaokruziNaParno(nabavna, 2)});
    }
    // Without groups max_element would return end(), which must not be dereferenced.
    if (g.empty()) return g;
    // What rounding leaves between the rounded purchase total and the groups goes to the largest
    // group.
    Grupa& najveca = *std::max_element(g.begin(), g.end(), [](const Grupa& a, const Grupa& b) {
        // Compared by absolute amount, so that the biggest group also wins when amounts are
        // negative: -500 beats 20. Of equal groups max_element returns the first, which is the one
        // with the lowest Por_Id, then Tr_Id.
        return std::fabs(a.iznos) < std::fabs(b.iznos);
    });
    double zaokruzeno = 0;
    for (const Grupa& x : g) zaokruzeno += x.nabavnaVrednost;
    // Purchase sums of 10.004 and 5.004 round to 10.00 and 5.00, together 15.00, but their total
    // 15.008 rounds to 15.01. If the first group is the largest, it becomes 10.00 + 15.01 - 15.00
    // = 10.01. Amount and tax are not adjusted here.
    najveca.nabavnaVrednost = ZaokruziNaParno(
        najveca.nabavnaVrednost + ZaokruziNaParno(nabavnaUkupno, 2) - zaokruzeno, 2);
    return g;
}

Zbir saberi(const QSqlDatabase& db, int zirId) {
    RecordSet rs = Sql::upit(db,
                             QStringLiteral("SELECT Por_Id, Ip_Iznos, Ip_Porez FROM Ir_Prihodi "
                                            "WHERE Zir_Id = :ZirId ORDER BY Ip_Id"),
                             {{QStringLiteral("ZirId"), zirId}});
    Zbir z;
    bool razlicite = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int porId = rs.value(QStringLiteral("Por_Id")).toInt();
        // The count, not porId, marks the first line, because a line without a rate reads as 0.
        // Such a line next to one with Por_Id 3 therefore counts as different.
        if (z.broj == 0)
            z.porId = porId;
        else if (porId != z.porId)
            razlicite = true;
        ++z.broj;
        z.iznos += ZaokruziNaParno(rs.value(QStringLiteral("Ip_Iznos")).toDouble(), 2);
        z.porez += ZaokruziNaParno(rs.value(QStringLiteral("Ip_Porez")).toDouble(), 2);
    }
    if (razlicite) z.porId = 0;
    z.iznos = ZaokruziNaParno(z.iznos, 2);
    z.porez = ZaokruziNaParno(z.porez, 2);
    return z;
}

// Opens no transaction of its own; clsZirKnjiga::Izmeni calls it inside one. Zir_Ima_Porez is left
// as stored.
bool upisiZbir(const QSqlDatabase& db, int zirId) {
    if (Sql::skalar(db, QStringLiteral("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :Id"),
                    {{QStringLiteral("Id"), zirId}})
            .toInt() > 0)
        return false;
    const Zbir z = saberi(db, zirId);
    // Without revenue lines the header keeps its amounts; writing the empty sums would set value
    // and tax to zero.
    if (z.broj == 0) return false;
    Sql::izvrsi(db,
                QStringLiteral("UPDATE Zi_Rac SET Zir_Vrednost = :Iznos, Zir_Porez = :Porez, "
                               "Por_Id = :Por WHERE Zir_Id = :Id"),
                {{QStringLiteral("Iznos"), z.iznos},
                 {QStringLiteral("Porez"), z.porez},
                 {QStringLiteral("Por"), z.porId > 0 ? QVariant(z.porId) : QVariant()},
                 {QStringLiteral("Id"), zirId}});
    return true;
}

}  // namespace prihodi
}  // namespace zorel
