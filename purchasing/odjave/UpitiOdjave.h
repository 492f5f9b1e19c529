// The queries the sign-off classes share.
#pragma once

namespace zorel::purchasing::odjave {

// The three derived sums of a sign-off "z" over its items; a rebate of 100 or more counts 0.
#define ZOREL_SUME_ODJAVE                                                                     \
    "(SELECT SUM(s.Suo_Vrednost) FROM Suk_Odjava s WHERE s.Zuo_Id = z.Zuo_Id) AS "            \
    "Zuo_Nabavna_Vrednost, (SELECT SUM(CASE WHEN s.Suo_Rabat < 100 THEN s.Suo_Kolicina * "    \
    "s.Suo_Pros_Cen * s.Suo_Rabat / (100 - s.Suo_Rabat) ELSE 0 END) FROM Suk_Odjava s "       \
    "WHERE s.Zuo_Id = z.Zuo_Id) AS Rabat, (SELECT SUM(s.Suo_Kolicina * s.Suo_Prod_Cen) FROM " \
    "Suk_Odjava s WHERE s.Zuo_Id = z.Zuo_Id) AS Zuo_Prodajna_Vrednost"

// Every column of the header with the names it points to, the consignor as the register
// shows it ("PL:" or "FL:" and the name) and its sums.
inline constexpr const char* kZaglavljeOdjave =
    "SELECT z.*, l.Zlg_Naziv, l.Kom_Id, p.Pl_Naziv, TRIM(COALESCE(f.Fl_Prezime, '') || ' ' || "
    "COALESCE(f.Fl_Ime, '')) AS Fl_Naziv, CASE WHEN COALESCE(z.Pl_Id, 0) > 0 THEN 'PL:' || "
    "COALESCE(p.Pl_Naziv, '') ELSE 'FL:' || TRIM(COALESCE(f.Fl_Prezime, '') || ' ' || "
    "COALESCE(f.Fl_Ime, '')) END AS Dobavljac, " ZOREL_SUME_ODJAVE
    " FROM Zuk_Odjava z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Pravna_Lica p ON "
    "p.Pl_Id = z.Pl_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = z.Fl_Id";

// Every column of the items with the article's names and the linked receipt's ordinal.
inline constexpr const char* kStavkeOdjave =
    "SELECT s.*, r.Rob_Sifra, r.Rob_Sifra_Dob, r.Rob_Naziv, j.Jm_Oznaka AS Rob_Jm, "
    "zp.Zup_Red_Br FROM Suk_Odjava s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN "
    "Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT JOIN Su_Pri sp ON sp.Sup_Id = s.Sup_Id LEFT "
    "JOIN Zu_Pri zp ON zp.Zup_Id = sp.Zup_Id";

}  // namespace zorel::purchasing::odjave
