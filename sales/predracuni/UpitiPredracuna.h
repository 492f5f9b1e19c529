// The SELECTs the pre-invoice's procedures and lists share.
#pragma once

namespace zorel::sales::predracuni {

// The names a header shows, joined to "z" (Zi_Pred); the buyer's person as surname and name.
#define ZOREL_IMENA_PREDRACUNA                                                                   \
    "pl.Pl_Naziv, pl.Pl_PIB, CASE WHEN fl.Fl_Id IS NULL THEN NULL ELSE COALESCE(fl.FL_PREZIME, " \
    "'') || ' ' || COALESCE(fl.FL_IME, '') END AS Fl_Naziv, l.Zlg_Naziv, mg.Mag_Naziv, "         \
    "np.Npl_Naziv"
#define ZOREL_SPOJEVI_PREDRACUNA                       \
    " LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id"      \
    " LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id"  \
    " LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id" \
    " LEFT JOIN Magacini mg ON mg.Mag_Id = z.Mag_Id"   \
    " LEFT JOIN Nacin_Placanja np ON np.Npl_Id = z.Npl_Id"

// One header with every name; the number of its first linked invoice.
inline constexpr const char* kZaglavljePredracuna =
    "SELECT z.*, " ZOREL_IMENA_PREDRACUNA
    ", tr.Tr_Broj, b.Pl_Naziv AS Banka, v.Val_Naziv, v.Val_Oznaka, "
    "(SELECT r.Zir_Br_Dok FROM Zi_Rac r WHERE r.Zipr_Id = z.Zipr_Id ORDER BY r.Zir_Id LIMIT 1) "
    "AS Zir_Br_Dok FROM Zi_Pred z" ZOREL_SPOJEVI_PREDRACUNA
    " LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = z.Tr_Id"
    " LEFT JOIN Pravna_Lica b ON b.Pl_Id = tr.Bank_Id"
    " LEFT JOIN Valute v ON v.Val_Id = z.Val_Id";

// Items with their goods (inner: items of missing goods are left out) and names.
inline constexpr const char* kStavkePredracuna =
    "SELECT si.*, r.Rob_Sifra, r.Rob_NAZIV AS Rob_Naziv, r.Rob_Sifra_Dob, jm.Jm_Oznaka, "
    "p.Por_Stopa, r.Rob_Ima_Porez, tv.Tv_Naziv, tm.Tm_Naziv, l.Zlg_Naziv FROM Si_Pred si "
    "JOIN Roba r ON r.Rob_Id = si.Rob_Id LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id "
    "LEFT JOIN Porezi p ON p.Por_Id = si.Por_Id LEFT JOIN Tipovi_Vozila tv ON tv.Tv_Id = "
    "si.Tv_Id LEFT JOIN Tipovi_Motora tm ON tm.Tm_Id = si.Tm_Id LEFT JOIN Zag_Lag l ON "
    "l.Zlg_Id = si.Zlg_Id";

}  // namespace zorel::sales::predracuni
