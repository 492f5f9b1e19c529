// The procedures of the offers (Zi_Pon, Si_Pon) and their pictures (Slike). A line's value and
// VAT and the header's sums are computed when read, unrounded.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/ponude/Ponuda.h"

namespace zorel::sales::ponude {
namespace {
using namespace ParametriProcedure;

void regPonude(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// A line's value without VAT, and its VAT.
#define ZOREL_VREDNOST_PONUDE                                                      \
    "COALESCE(si.Sipn_Kolicina, 0) * COALESCE(si.Sipn_Cena, 0) * (100 - COALESCE(" \
    "si.Sipn_Rabat, 0)) / 100"
#define ZOREL_POREZ_PONUDE "(" ZOREL_VREDNOST_PONUDE ") * COALESCE(p.Por_Stopa, 0) / 100"
#define ZOREL_ZBIR_PONUDE(izraz)                  \
    "(SELECT COALESCE(SUM(" izraz                 \
    "), 0) FROM Si_Pon si LEFT JOIN Porezi p ON " \
    "p.Por_Id = si.Por_Id WHERE si.Zipn_Id = z.Zipn_Id)"

// The headers the condition `uslov` keeps, in `redosled`, with the sums of their lines: for a
// list through one pass over the lines, for one offer through its own lines.
QString zaglavljaPonude(const char* uslov, const char* redosled, bool lista = false) {
    const QString vrednost =
        lista ? s("COALESCE(sv.Vrednost, 0)") : s(ZOREL_ZBIR_PONUDE(ZOREL_VREDNOST_PONUDE));
    const QString porez =
        lista ? s("COALESCE(sv.Porez, 0)") : s(ZOREL_ZBIR_PONUDE(ZOREL_POREZ_PONUDE));
    const QString zbirovi =
        lista ? s("LEFT JOIN (SELECT si.Zipn_Id, SUM(" ZOREL_VREDNOST_PONUDE
                  ") AS Vrednost, SUM(" ZOREL_POREZ_PONUDE
                  ") AS Porez FROM Si_Pon si LEFT JOIN Porezi p ON p.Por_Id = si.Por_Id GROUP BY "
                  "si.Zipn_Id) sv ON sv.Zipn_Id = z.Zipn_Id ")
              : QString();
    return s("SELECT x.*, x.Vrednost + x.Porez AS Vrednost_Sa_PDV FROM (SELECT z.Zipn_Id, "
             "z.Kom_Id, z.Pl_Id, pl.Pl_Naziv, pl.Pl_Adresa, z.Fl_Id_Akviziter, "
             "CASE WHEN fl.Fl_Id IS NULL THEN NULL ELSE COALESCE(fl.FL_PREZIME, '') || ' ' || "
             "COALESCE(fl.FL_IME, '') END AS Akviziter, z.Znl_Id, z.Zipn_Red_Br, z.Zipn_Br_Dok, "
             "z.Zipn_Datum, z.Zipn_Napomena, z.Zipn_Slika, z.Zipn_Odobrena, z.Zipn_Odbijena, "
             "z.Zipn_Kurs, ") +
           vrednost + s(" AS Vrednost, ") + porez +
           s(" AS Porez FROM Zi_Pon z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
             "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id_Akviziter ") +
           zbirovi + s("WHERE ") + QLatin1String(uslov) + s(") x ORDER BY ") +
           QLatin1String(redosled);
}

QString stavkePonude(const char* uslov) {
    return s("SELECT si.Sipn_Id, si.Zipn_Id, si.Rob_Id, si.Por_Id, si.Sipn_Red_Br, si.Sipn_Opis, "
             "r.Rob_Sifra, r.Rob_NAZIV, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, jm.Jm_Oznaka, "
             "si.Sipn_Kolicina, si.Sipn_Cena, si.Sipn_Rabat, p.Por_Stopa, " ZOREL_POREZ_PONUDE
             " AS Porez, " ZOREL_VREDNOST_PONUDE
             " AS Sipn_Vrednost FROM Si_Pon si LEFT JOIN Roba r ON r.Rob_Id = si.Rob_Id "
             "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id "
             "LEFT JOIN Porezi p ON p.Por_Id = si.Por_Id WHERE ") +
           QLatin1String(uslov);
}

const char* const kSlikePonude =
    "SELECT Sl_Id, Kom_Id, Zipn_Id, Obj_Id, Sl_Naziv, Sl_Path FROM Slike WHERE ";

dokument::OpisPolja parametarFirme() {
    dokument::OpisPolja f;
    f.parametar = s("KomId");
    f.vrsta = zapis::Vrsta::Broj;
    f.ceo = true;
    return f;
}

}  // namespace

void registrujProcedure() {
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kPonuda);
    dokument::registrujDodaj(s("s_Zi_Pon_Dodaj"), kTabelaPonude, zaglavlje,
                             {{s("Kom_Id"), s(":KomId"), {parametarFirme()}}});
    dokument::registrujIzmeni(s("s_Zi_Pon_Izmeni"), kTabelaPonude, zaglavlje);
    // The offer goes with its lines and picture rows, in one unit; the files stay.
    regPonude("s_Zi_Pon_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Slike WHERE Zipn_Id = :ZipnId"), {ceo(p, "ZipnId")});
        p.izvrsi(s("DELETE FROM Si_Pon WHERE Zipn_Id = :ZipnId"), {ceo(p, "ZipnId")});
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Zi_Pon WHERE Zipn_Id = :ZipnId"), {ceo(p, "ZipnId")}));
    });
    // The firm's offers; with an article, those with a line of it.
    regPonude("s_Zi_Pon_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            zaglavljaPonude("z.Kom_Id = :KomId AND (:Sve <= 0 OR EXISTS (SELECT 1 FROM Si_Pon r "
                            "WHERE r.Zipn_Id = z.Zipn_Id AND r.Rob_Id = :RobId))",
                            "x.Zipn_Datum, x.Zipn_Red_Br, x.Zipn_Id", true),
            {ceo(p, "KomId"), {s("Sve"), p.pInt(s("RobId"))}, ceo(p, "RobId")}));
    });
    regPonude("s_Zi_Pon_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(zaglavljaPonude("z.Zipn_Id = :ZipnId", "x.Zipn_Id"), {ceo(p, "ZipnId")}));
    });
    // One row per pair of flags among the firm's offers of the days from Od to Do (a buyer
    // above 0: his only): their number and value without VAT; the pairs without a flag first
    // (truth values are stored -1 / 0).
    regPonude("s_Zi_Pon_Realizacija", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT x.Zipn_Odobrena, x.Zipn_Odbijena, COUNT(*) AS Kolicina, "
              "SUM(x.Vrednost) AS Vrednost FROM (SELECT z.Zipn_Odobrena, "
              "z.Zipn_Odbijena, " ZOREL_ZBIR_PONUDE(
                  ZOREL_VREDNOST_PONUDE) " AS Vrednost FROM Zi_Pon z WHERE z.Kom_Id = :KomId "
                                         "AND z.Zipn_Datum >= :Od AND z.Zipn_Datum < :Posle "
                                         "AND (:Svi <= 0 OR z.Pl_Id = :PlId)) x "
                                         "GROUP BY x.Zipn_Odobrena, x.Zipn_Odbijena "
                                         "ORDER BY x.Zipn_Odobrena DESC, x.Zipn_Odbijena DESC"),
            {ceo(p, "KomId"),
             {s("Od"), p.pDatum(s("Od")).date().startOfDay()},
             {s("Posle"), p.pDatum(s("Do")).date().addDays(1).startOfDay()},
             {s("Svi"), p.pInt(s("PlId"))},
             ceo(p, "PlId")}));
    });

    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaPonude);
    dokument::registrujDodaj(s("s_Si_Pon_Dodaj"), kTabelaStavkiPonude, stavke);
    dokument::registrujIzmeni(s("s_Si_Pon_Izmeni"), kTabelaStavkiPonude, stavke);
    regPonude("s_Si_Pon_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Si_Pon WHERE Sipn_Id = :SipnId"), {ceo(p, "SipnId")}));
    });
    regPonude("s_Si_Pon_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkePonude("si.Zipn_Id = :ZipnId ORDER BY si.Sipn_Red_Br, si.Sipn_Id"),
                           {ceo(p, "ZipnId")}));
    });
    regPonude("s_Si_Pon_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkePonude("si.Sipn_Id = :SipnId"), {ceo(p, "SipnId")}));
    });

    const std::vector<dokument::OpisPolja> slike = dokument::opisi(kSlikaPonude);
    dokument::registrujDodaj(s("s_Slike_Dodaj"), kTabelaSlika, slike,
                             {{s("Kom_Id"), s(":KomId"), {parametarFirme()}}});
    dokument::registrujIzmeni(s("s_Slike_Izmeni"), kTabelaSlika, slike);
    regPonude("s_Slike_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Slike WHERE Sl_Id = :SlId"), {ceo(p, "SlId")}));
    });
    // The pictures of an offer (owner 0) or of another owner, in the order they were added.
    regPonude("s_Slike_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QLatin1String(kSlikePonude) +
                       s("(:ObjId > 0 AND Obj_Id = :ObjId) OR (:ObjId <= 0 AND Zipn_Id = :ZipnId) "
                         "ORDER BY Sl_Id"),
                   {ceo(p, "ZipnId"), ceo(p, "ObjId")}));
    });
    regPonude("s_Slike_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kSlikePonude) + s("Sl_Id = :SlId"), {ceo(p, "SlId")}));
    });
}

}  // namespace zorel::sales::ponude
