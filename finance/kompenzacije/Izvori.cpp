// What set-offs, special closings and exchange-difference calculations give other areas: the
// booking values of "KOMP" and "OKR", the special closing as a payment-link target, and the open
// foreign-currency invoices the exchange-difference calculation revalues.
//
// "KOMP": one row per line, with its document's partner (the header's partner when the document
// is gone): a supplier-side line under "DUGUJE" (the debt to the supplier is settled), a
// buyer-side line under "POTRAZUJE" (the buyer's debt is settled), each at what it settles
// (ZatvaranjaKompenzacije.h): both sides the smaller side's total. A set-off that would close a
// document past its open amount is refused.
//
// "OKR": one row per line with a difference, with its partner: a line's debit (the partner's
// account grows on the debit side, the firm gains) less its credit; a positive difference under
// "POZITIVNE KURSNE RAZLIKE", a negative one, made positive, under "NEGATIVNE KURSNE RAZLIKE".
//
// Amounts are rounded to two decimals.
#include "core/Zaokruzi.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/kartice/OtvoreneStavke.h"
#include "finance/kompenzacije/ZatvaranjaKompenzacije.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "masterdata/valute/IzvoriKursnihRazlika.h"

namespace zorel::finance::kompenzacije {
namespace {

KnjizneVrednosti::Vrednosti vrednostiKomp(const QSqlDatabase& db, int zkpId) {
    // A posting closes the documents: no more than is open of them, under their locks.
    ZatvaranjaKompenzacije::Proveri(db, zkpId,
                                    s("s_Dokument_KOMP_Knjizni_Elementi_Vrednosti_Lista"));
    KnjizneVrednosti::Vrednosti v;
    RecordSet rs = Sql::upit(
        db,
        s("SELECT CASE WHEN COALESCE(s.Zir_Id, 0) > 0 THEN 1 ELSE 0 END AS Izlazna, "
          "COALESCE(ir.Pl_Id, ur.Pl_Id, CASE WHEN COALESCE(s.Zir_Id, 0) > 0 THEN z.Pl_Id_Kupac "
          "ELSE z.Pl_Id_Dobavljac END) AS Pl_Id, s.Skp_Iznos, s.Skp_Id FROM Stv_Komp s JOIN "
          "Zag_Komp z ON z.Zkp_Id = s.Zkp_Id LEFT JOIN Zi_Rac ir ON ir.Zir_Id = s.Zir_Id AND "
          "COALESCE(s.Zir_Id, 0) > 0 LEFT JOIN Zu_Rac ur ON ur.Zur_Id = s.Zur_Id AND "
          "COALESCE(s.Zir_Id, 0) = 0 WHERE s.Zkp_Id = :Id ORDER BY s.Skp_Id"),
        {{s("Id"), zkpId}});
    std::vector<ZatvaranjaKompenzacije::Stavka> stavke;
    std::vector<int> partneri;
    for (; !rs.Eof(); rs.MoveNext()) {
        stavke.push_back({.skpId = rs.value(3).toInt(),
                          .izlazna = rs.value(0).toInt() != 0,
                          .iznos = qRound64(ZaokruziNaParno(rs.value(2).toDouble(), 2) * 100)});
        partneri.push_back(rs.value(1).toInt());
    }
    // Both sides at what the set-off settles: balanced by construction.
    ZatvaranjaKompenzacije::podeli(stavke);
    for (std::size_t i = 0; i < stavke.size(); ++i)
        KnjizneVrednosti::dodaj(v, {.element = stavke[i].izlazna ? s("POTRAZUJE") : s("DUGUJE"),
                                    .vrednost = double(stavke[i].zatvara) / 100,
                                    .plId = partneri[i]});
    return v;
}

KnjizneVrednosti::Vrednosti vrednostiOkr(const QSqlDatabase& db, int zokrId) {
    KnjizneVrednosti::Vrednosti v;
    RecordSet rs = Sql::upit(db,
                             s("SELECT Pl_Id, COALESCE(Sokr_Duguje, 0), COALESCE(Sokr_Potrazuje, "
                               "0) FROM Stv_Obracuni_Kursnih_Razlika WHERE Zokr_Id = :Id ORDER "
                               "BY Sokr_Id"),
                             {{s("Id"), zokrId}});
    for (; !rs.Eof(); rs.MoveNext()) {
        const double r =
            ZaokruziNaParno(rs.value(1).toDouble(), 2) - ZaokruziNaParno(rs.value(2).toDouble(), 2);
        const double iznos = ZaokruziNaParno(r, 2);
        if (iznos == 0) continue;
        KnjizneVrednosti::dodaj(v, {.element = iznos > 0 ? s("POZITIVNE KURSNE RAZLIKE")
                                                         : s("NEGATIVNE KURSNE RAZLIKE"),
                                    .vrednost = iznos > 0 ? iznos : -iznos,
                                    .plId = rs.value(0).toInt()});
    }
    return v;
}

// The firm's invoices in the currency dated up to the day, with what is still open of them in
// the currency: the value and the links of money lines dated up to the day (an undated line
// counts), over the invoice's own rate.
KursneRazlike::Izvor otvorene(const char* tabela, const char* prefiks, bool izlazna) {
    const QString t = QLatin1String(tabela), x = QLatin1String(prefiks);
    // The open dinars: a customer's value plus debits less credits, a supplier's the reverse.
    const QString otvoreno = izlazna ? s("COALESCE(r.%1_Vrednost, 0) + COALESCE(u.D, 0) - "
                                         "COALESCE(u.P, 0)")
                                           .arg(x)
                                     : s("COALESCE(r.%1_Vrednost, 0) + COALESCE(u.P, 0) - "
                                         "COALESCE(u.D, 0)")
                                           .arg(x);
    const QString sql =
        s("SELECT * FROM (SELECT r.Pl_Id, r.%1_Id AS Id, (") + otvoreno +
        s(") / r.%1_Kurs AS Iznos, r.%1_Kurs AS Kurs FROM %2 r LEFT JOIN (SELECT x.%1_Id AS DId, "
          "SUM(COALESCE(x.Upl_Duguje, 0)) AS D, SUM(COALESCE(x.Upl_Potrazuje, 0)) AS P FROM "
          "Uplate x LEFT JOIN Stv_Izv si ON si.Siz_Id = x.Siz_Id LEFT JOIN Zag_Izv zi ON "
          "zi.Ziz_Id = si.Ziz_Id LEFT JOIN Stv_Blag sb ON sb.Sblg_Id = x.Sblg_Id LEFT JOIN "
          "Zag_Blag zb ON zb.Zblg_Id = sb.Zblg_Id WHERE x.%1_Id IS NOT NULL AND "
          "COALESCE(zi.Ziz_Datum, zb.Zblg_Datum, :d1) <= :d2 GROUP BY x.%1_Id) u ON u.DId = "
          "r.%1_Id WHERE r.Kom_Id = :k AND r.Val_Id = :v AND r.%1_Datum <= :d3 AND r.%1_Kurs "
          "<> 0 AND r.Pl_Id IS NOT NULL) o WHERE o.Iznos >= 0.005 ORDER BY o.Id")
            .arg(x, t);
    return {.otvorene =
                [sql](const QSqlDatabase& db, int komId, int valId, const QDateTime& datum) {
                    return Sql::upit(db, sql,
                                     {{s("k"), komId},
                                      {s("v"), valId},
                                      {s("d1"), datum},
                                      {s("d2"), datum},
                                      {s("d3"), datum}});
                },
            .redniBroj = [t, x](const QSqlDatabase& db, int id) -> QVariant {
                return Sql::skalar(db, s("SELECT %1_Red_Br FROM %2 WHERE %1_Id = :id").arg(x, t),
                                   {{s("id"), id}});
            }};
}

// A posted set-off's lines settle their documents by what they settle: a supplier-side line adds
// to its document's debit, a buyer-side line to its credit. A book letter's line is on the
// supplier's side.
QString namirenja(const QSqlDatabase&, const QString& kljuc, bool kupac) {
    const QString iz =
        s(" FROM (") + ZatvaranjaKompenzacije::sql(s("z.Zkp_Proknjizeno <> 0")) + s(") s WHERE ");
    if (kupac && kljuc.compare(s("Zir_Id"), Qt::CaseInsensitive) == 0)
        return s("SELECT s.Zir_Id AS DId, 0 AS D, s.Iznos AS P") + iz + s("s.Zir_Id > 0");
    if (kupac) return {};
    if (kljuc.compare(s("Zur_Id"), Qt::CaseInsensitive) == 0)
        return s("SELECT s.Zur_Id AS DId, s.Iznos AS D, 0 AS P") + iz +
               s("COALESCE(s.Zir_Id, 0) = 0 AND s.Zur_Id > 0");
    if (kljuc.compare(s("Pis_Id"), Qt::CaseInsensitive) == 0)
        return s("SELECT s.Pis_Id AS DId, s.Iznos AS D, 0 AS P") + iz +
               s("COALESCE(s.Zir_Id, 0) = 0 AND COALESCE(s.Zur_Id, 0) = 0 AND s.Pis_Id > 0");
    return {};
}

// A posted set-off's lines on the partner cards, each at what it settles and with its
// document's partner (the header's when the document is gone): a buyer-side line a credit on the
// customer card, a supplier-side line a debit on the supplier card. The statement of open items
// shows them as the documents they settle.
QString karticaKompenzacije(bool kupac) {
    return s("SELECT z.Kom_Id, COALESCE(ir.Pl_Id, ur.Pl_Id, CASE WHEN x.Izlazna = 1 THEN "
             "z.Pl_Id_Kupac ELSE z.Pl_Id_Dobavljac END) AS Pl_Id, NULL AS Fl_Id, z.Zkp_Datum AS "
             "Datum, z.Zkp_Datum AS Datum_Knjizenja, NULL AS Datum_Valute, 'KOMP' AS Opis, "
             "z.Zkp_Red_Br AS Red_Br, z.Zkp_Br_Dok AS Br_Dok, '' AS Lager, ") +
           IzvoriPlKartice::strane(s("x.Iznos"), kupac, "Duguje", "Potrazuje") +
           s(", x.Skp_Id AS Id, z.Zkp_Napomena AS Napomena, NULL AS Val_Id, NULL AS Kurs, 0 AS "
             "Duguje_Dev, 0 AS Potrazuje_Dev FROM (") +
           ZatvaranjaKompenzacije::sql(s("z.Zkp_Proknjizeno <> 0")) +
           s(") x JOIN Zag_Komp z ON z.Zkp_Id = x.Zkp_Id LEFT JOIN Zi_Rac ir ON ir.Zir_Id = "
             "x.Zir_Id AND x.Izlazna = 1 LEFT JOIN Zu_Rac ur ON ur.Zur_Id = x.Zur_Id AND "
             "x.Izlazna = 0 WHERE x.Izlazna = ") +
           (kupac ? s("1") : s("0")) + s(" AND x.Iznos <> 0");
}

// A special closing is an open item of the side its option names, in dinars.
QString posebnaZatvaranja(const QSqlDatabase&, bool kupac) {
    return s("SELECT z.Kom_Id, z.Pl_Id, NULL AS Fl_Id, 'PZR' AS Opis, z.Zatv_Id AS Id, "
             "z.Zatv_Datum AS Datum, z.Zatv_Valuta AS Datum_Valute, z.Zatv_Red_Br AS Red_Br, "
             "z.Zatv_Br_Dok AS Br_Dok, z.Zatv_Napomena AS Napomena, z.Zatv_Duguje AS Duguje, "
             "z.Zatv_Potrazuje AS Potrazuje, NULL AS Duguje_Dev, NULL AS Potrazuje_Dev, NULL AS "
             "Kurs, NULL AS Val_Id, 0 AS Pred FROM Zatvaranja z WHERE ") +
           (kupac ? s("z.Zatv_Kupac <> 0") : s("z.Zatv_Dobavljac <> 0"));
}

}  // namespace

void registrujIzvore() {
    OtvoreneStavke::registrujNamirenja(s("Kompenzacije"), namirenja, s("KOMP"));
    IzvoriPlKartice::registruj(s("Kompenzacije_Kupci"),
                               {karticaKompenzacije(true), IzvoriPlKartice::Strana::Kupac});
    IzvoriPlKartice::registruj(s("Kompenzacije_Dobavljaci"),
                               {karticaKompenzacije(false), IzvoriPlKartice::Strana::Dobavljac});
    OtvoreneStavke::registrujVanKartice({s("Zatv"), s("PZR"), posebnaZatvaranja});
    dokumenti::registruj({.kod = s("KOMP"), .knjizneVrednosti = vrednostiKomp});
    dokumenti::registruj({.kod = s("OKR"), .knjizneVrednosti = vrednostiOkr});
    // A special closing has no line of its own on the partner card: the open-item lists read
    // it from its table (OtvoreneStavke), and the closing text shows "PZR-" and its ordinal.
    CiljeviUplata::registruj({s("Zatv"),
                              s("Zatvaranja"),
                              s("Zatv_Id"),
                              s("Zatv_Red_Br"),
                              s("Zatv_Datum"),
                              {},
                              s("Zatv_Br_Dok"),
                              {}});
    KursneRazlike::registruj(KursneRazlike::Vrsta::Ulazni, otvorene("Zu_Rac", "Zur", false));
    KursneRazlike::registruj(KursneRazlike::Vrsta::Izlazni, otvorene("Zi_Rac", "Zir", true));
}

}  // namespace zorel::finance::kompenzacije
