// The waste record lists of the goods receipts: receipts by catalogue mark, the overview by
// catalogue marks (its procedure) and the stock-card movements of one waste article by month
// or by period, the last split by the kind of the delivery note that took the waste out.
#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/dokumenti/clsDokument.h"

namespace zorel {
namespace {

const QString kNaslovOtpada = QStringLiteral("Prijemnica - komision");
const QString kNaslovOznakaOtpada = QStringLiteral("Katalo{ke oznake");
const QString kGreskaOtpada = QStringLiteral("Gre{ka pri osve`avanju.");

QDateTime ponocOtpada(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// The movements of one article from the card, not "PREN", up to (not including) :Do, with
// Stanje the running balance of the movements from :GodOd on: earlier date, or the same date
// and a journal ordinal not greater. The outer query keeps the rows from :Od on.
QString karticaOtpada(const QString& dodatneKolone, const QString& spojevi) {
    return s("SELECT k.Datum, k.Dnev_Dok, k.Dnev_Red_Br, k.ID, k.Pl_Id, k.Br_Dok, k.Kol_Ul, "
             "k.Kol_Izl, k.Dnev_Opis, SUM(COALESCE(k.Kol_Ul, 0) - COALESCE(k.Kol_Izl, 0)) OVER "
             "(ORDER BY "
             "k.Datum, "
             "COALESCE(k.Dnev_Red_Br, 0)) AS Stanje") +
           dodatneKolone + s(" FROM Q_Kartica k ") + spojevi +
           s(" WHERE k.Rob_Id = :Rob AND k.Dnev_Dok <> 'PREN' AND k.Datum >= :GodOd AND "
             "k.Datum < :Do");
}

Sql::Vezivanja vezeOtpada(int robId, const QDate& godOd, const QDate& od, const QDate& doDana) {
    return {{s("Rob"), robId},
            {s("GodOd"), ponocOtpada(godOd)},
            {s("Od"), ponocOtpada(od)},
            {s("Do"), ponocOtpada(doDana)},
            {s("Rob2"), robId}};
}

// The partner's name where the movement has one, else the journal's description.
const char* const kOpisOtpada =
    "CASE WHEN m.Pl_Id IS NULL OR m.Pl_Id = 0 THEN m.Dnev_Opis ELSE pl.Pl_Naziv END AS Opis";

// The movements of an article with the receipt's or the requisition's number (the card's
// document number of those two kinds); bezPocetnog: the
// opening stock not listed (it still counts in the balance).
QString listaPoRobiOtpada(bool bezPocetnog) {
    return s("SELECT m.Datum, ") + s(kOpisOtpada) +
           s(", CASE WHEN m.Dnev_Dok IN ('PRI', 'TREB') THEN m.Br_Dok ELSE '' END AS Br_Dok, "
             "m.Kol_Ul, m.Kol_Izl, "
             "r.Rob_Sifra_Dob AS Postupak, m.Stanje FROM (") +
           karticaOtpada(QString(), QString()) +
           s(") m JOIN Roba r ON r.Rob_Id = :Rob2 LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = m.Pl_Id "
             "WHERE m.Datum >= :Od") +
           (bezPocetnog ? s(" AND m.Dnev_Dok <> 'PS'") : QString()) +
           s(" ORDER BY m.Datum, COALESCE(m.Dnev_Red_Br, 0)");
}

void pretraziOtpad(RecordSet& rs, const QString& sql, const Sql::Vezivanja& v,
                   const QString& naslov) {
    try {
        rs = Sql::upit(modBaza::cnBaza(), sql, v);
    } catch (const std::exception&) {
        rs = RecordSet();
        modOpsti::PrikaziGresku(naslov, kGreskaOtpada);
    }
}

// s_Serijski_Brojevi_Pregled_Po_Kataloskim_Oznakama: per catalogue mark of the firm's articles
// of the goods type (0: every type), what came in and went out in the period and the balance
// at its end, over the posted movements the marks' changes belong to.
void pregledPoKataloskimOznakama(PozivProcedure& p) {
    const int trId = p.pInt(s("@TrId"));
    const QDate od = p.pDatum(s("@Od")).date(), doDana = p.pDatum(s("@Do")).date();
    p.vratiSkup(p.upit(
        s("SELECT sb.Sb_Broj, r.Rob_Sifra, r.Rob_NAZIV, r.Rob_Sifra_Dob AS Postupak, "
          "SUM(CASE WHEN k.Datum >= :Od THEN sp.Sbp_Ulaz ELSE 0 END) AS Primljeno, "
          "SUM(CASE WHEN k.Datum >= :Od THEN sp.Sbp_Izlaz ELSE 0 END) AS Izdato, "
          "SUM(sp.Sbp_Ulaz - sp.Sbp_Izlaz) AS Stanje "
          "FROM Serijski_Brojevi sb JOIN Roba r ON r.Rob_Id = sb.Rob_Id "
          "JOIN Serijski_Brojevi_Promene sp ON sp.Sb_Id = sb.Sb_Id "
          "JOIN Dokument d ON d.Dok_Id = sp.Dok_Id "
          "JOIN Q_Kartica k ON k.Dnev_Dok = d.Dok_Oznaka AND k.ID = sp.Sbp_Ident AND k.Rob_Id = "
          "sb.Rob_Id "
          "WHERE r.Kom_Id = :Kom AND (:Tr = 0 OR r.Tr_Id = :Tr2) AND k.Datum < :Do "
          "AND sb.Sb_Broj IS NOT NULL AND sb.Sb_Broj <> '' "
          "GROUP BY sb.Sb_Broj, r.Rob_Sifra, r.Rob_NAZIV, r.Rob_Sifra_Dob "
          "ORDER BY sb.Sb_Broj, r.Rob_Sifra"),
        {{s("Kom"), p.pInt(s("@KomId"))},
         {s("Tr"), trId},
         {s("Tr2"), trId},
         {s("Od"), ponocOtpada(od)},
         {s("Do"), ponocOtpada(doDana.addDays(1))}}));
}

}  // namespace

namespace sales::prijemnice {
void registrujListeOtpada() {
    KatalogProcedura::registruj(s("s_Serijski_Brojevi_Pregled_Po_Kataloskim_Oznakama"),
                                pregledPoKataloskimOznakama);
}
}  // namespace sales::prijemnice

void clsZak::NapuniListuOtpadaPoKataloskojOznaci(const QString& oznaka, int godina, int mesec) {
    // The serial-number changes of goods receipts, by the receipt type's id.
    const int dokId = clsDokument().NadjiPoOznaci(s("PRI"));
    const QDate od(godina, mesec, 1);
    pretraziOtpad(
        rsLista,
        s("SELECT z.Zup_Datum, z.Zup_Br_Dok, pl.Pl_Naziv, s.Sup_Kolicina, 0 AS "
          "Iskoriscena_Kolicina, r.Rob_Sifra_Dob AS Postupak, (SELECT SUM(p2.Sbp_Ulaz - "
          "p2.Sbp_Izlaz) FROM Serijski_Brojevi_Promene p2 WHERE p2.Sb_Id = sp.Sb_Id AND "
          "p2.Sbp_Id <= sp.Sbp_Id) AS Stanje FROM Zu_Pri z JOIN Su_Pri s ON s.Zup_Id = z.Zup_Id "
          "JOIN Roba r ON r.Rob_Id = s.Rob_Id JOIN Serijski_Brojevi_Promene sp ON sp.Sbp_Ident = "
          "s.Sup_Id JOIN Serijski_Brojevi sb ON sb.Sb_Id = sp.Sb_Id LEFT JOIN Pravna_Lica pl ON "
          "pl.Pl_Id = z.Pl_Id LEFT JOIN Vrste_Nabavki vn ON vn.Vn_Id = z.Vn_Id WHERE z.Kom_Id = "
          ":Kom AND z.Zup_Datum >= :Od AND z.Zup_Datum < :Do AND sp.Dok_Id = :Dok AND sb.Sb_Broj "
          "= :Oznaka ORDER BY z.Zup_Datum, z.Zup_Red_Br"),
        {{s("Kom"), sesija().lngKomId},
         {s("Od"), ponocOtpada(od)},
         {s("Do"), ponocOtpada(od.addMonths(1))},
         {s("Dok"), dokId},
         {s("Oznaka"), oznaka}},
        kNaslovOtpada);
}

void clsZak::NapuniListuOtpadaPoKataloskimOznakama(const QDate& od, const QDate& doDana, int trId) {
    using namespace parametri;
    rsLista = DBAccess().RunSPReturnRS(s("s_Serijski_Brojevi_Pregled_Po_Kataloskim_Oznakama"),
                                       {ceo("@KomId", sesija().lngKomId), datum("@Od", od),
                                        datum("@Do", doDana), ceo("@TrId", trId)});
    if (!rsLista.IsOpen()) modOpsti::PrikaziGresku(kNaslovOznakaOtpada, kGreskaOtpada);
}

void clsZak::NapuniMesecnuListuOtpadaPoRobi(int robId, int godina, int mesec) {
    const QDate od(godina, mesec, 1);
    pretraziOtpad(rsLista, listaPoRobiOtpada(true),
                  vezeOtpada(robId, QDate(godina, 1, 1), od, od.addMonths(1)), kNaslovOtpada);
}

void clsZak::NapuniPeriodicnuListuOtpadaPoRobi(int robId, const QDate& od, const QDate& doDana) {
    pretraziOtpad(rsLista, listaPoRobiOtpada(false),
                  vezeOtpada(robId, QDate(od.year(), 1, 1), od, doDana.addDays(1)), kNaslovOtpada);
}

void clsZak::NapuniPeriodicnuListuProizvedenogOtpadaPoRobi(int robId, const QDate& od,
                                                           const QDate& doDana) {
    // A delivery note's issue by the kind of the note; 0 for every other movement.
    QString kolone;
    for (const auto& [kolona, oznaka] :
         {std::pair{"Sakupljac", "SKPLJ"}, std::pair{"Ponovno_Koriscenje", "PONKOR"},
          std::pair{"R_Oznaka", "R"}, std::pair{"Na_Odlaganje", "ODL"}, std::pair{"D_Oznaka", "D"},
          std::pair{"Izvoz", "I"}})
        kolone += s(", CASE WHEN m.Dnev_Dok = 'OTP' AND m.Tot_Oznaka = '") + s(oznaka) +
                  s("' THEN m.Kol_Izl ELSE 0 END AS ") + s(kolona);
    pretraziOtpad(
        rsLista,
        s("SELECT m.Datum, m.Kol_Ul, m.Kol_Izl, m.Stanje") + kolone + s(", ") + s(kOpisOtpada) +
            s(", pl.Pl_Stara_Sifra AS Br_Dok FROM (") +
            karticaOtpada(s(", t.Tot_Oznaka"),
                          s("LEFT JOIN Si_Otp so ON k.Dnev_Dok = 'OTP' AND so.So_Id = k.ID LEFT "
                            "JOIN Zi_Otp zo ON zo.Zo_Id = so.Zo_Id LEFT JOIN Tipovi_Otpremnica t "
                            "ON t.Tot_Id = zo.Tot_Id")) +
            s(") m LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = m.Pl_Id WHERE m.Datum >= :Od ORDER BY "
              "m.Datum, COALESCE(m.Dnev_Red_Br, 0)"),
        vezeOtpada(robId, QDate(od.year(), 1, 1), od, doDana.addDays(1)), kNaslovOtpada);
}

}  // namespace zorel
