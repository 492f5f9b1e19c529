// The partner card: the money lines' card sources, the card views of every connection and the
// partner balance that the outgoing invoices' credit-limit check reads.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "finance/kartice/F_PL_Devizna_Kartica.h"
#include "finance/kartice/F_PL_IOS.h"
#include "finance/kartice/F_PL_IOS_Sel.h"
#include "finance/kartice/F_PL_Kartica.h"
#include "finance/kartice/F_PL_Kartica_Sel.h"
#include "finance/kartice/F_PL_PS.h"
#include "finance/kartice/F_PL_Stanje.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/kartice/OtvoreneStavke.h"
#include "finance/kartice/clsPLStanje.h"
#include "finance/kartice/rptDospecaGrupno.h"
#include "finance/kartice/rptIOS.h"
#include "finance/kartice/rptPLStanje.h"
#include "reports/pregledi/IzvoriPregleda.h"
#include "sales/ugovori/StanjePartnera.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::finance::kartice {

void registrujProcedure();
void registrujRaspodelu();

namespace {

using IzvoriPlKartice::Strana;

// The statement lines on one side: a credit is money received, a debit money paid out. The
// amounts are dinars; a foreign-currency statement's currency amount is the dinars over its
// rate.
QString izvod(bool primljeno) {
    const QString iznos = primljeno ? s("s.Siz_Potrazuje") : s("s.Siz_Duguje");
    const QString dev = s("CASE WHEN z.Ziz_Devizni <> 0 AND z.Ziz_Kurs > 0 THEN ") + iznos +
                        s(" / z.Ziz_Kurs ELSE 0 END");
    const QString din = s("COALESCE(") + iznos + s(", 0)");
    return s("SELECT z.Kom_Id, s.Pl_Id, s.Fl_Id, z.Ziz_Datum AS Datum, z.Ziz_Datum AS "
             "Datum_Knjizenja, NULL AS Datum_Valute, 'Izvod' AS Opis, z.Ziz_Red_Br AS Red_Br, "
             "z.Ziz_Br_Dok AS Br_Dok, tr.Tr_Broj AS Lager") +
           s(", ") + IzvoriPlKartice::strane(din, primljeno, "Duguje", "Potrazuje") +
           s(", s.Siz_Id AS Id, s.Siz_Napomena AS Napomena, CASE WHEN z.Ziz_Devizni <> 0 THEN "
             "z.Val_Id END AS Val_Id, z.Ziz_Kurs AS Kurs") +
           s(", ") + IzvoriPlKartice::strane(dev, primljeno, "Duguje_Dev", "Potrazuje_Dev") +
           s(" FROM Stv_Izv s JOIN Zag_Izv z ON z.Ziz_Id = s.Ziz_Id LEFT JOIN Tekuci_Racuni tr "
             "ON tr.Tr_Id = z.Tr_Id WHERE ") +
           iznos + s(" <> 0");
}

// The cash lines on one side: a payment in is money received, a payment out money paid out.
QString blagajna(bool primljeno) {
    const QString iznos = primljeno ? s("s.Sblg_Uplata") : s("s.Sblg_Isplata");
    const QString din = s("COALESCE(") + iznos + s(", 0)");
    return s("SELECT z.Kom_Id, s.Pl_Id, s.Fl_Id, z.Zblg_Datum AS Datum, z.Zblg_Datum AS "
             "Datum_Knjizenja, NULL AS Datum_Valute, 'BLG' AS Opis, z.Zblg_Red_Br AS Red_Br, "
             "z.Zblg_Br_Dok AS Br_Dok, '' AS Lager") +
           s(", ") + IzvoriPlKartice::strane(din, primljeno, "Duguje", "Potrazuje") +
           s(", s.Sblg_Id AS Id, s.Sblg_Napomena AS Napomena, NULL AS Val_Id, NULL AS Kurs, 0 AS "
             "Duguje_Dev, 0 AS Potrazuje_Dev FROM Stv_Blag s JOIN Zag_Blag z ON z.Zblg_Id = "
             "s.Zblg_Id WHERE ") +
           iznos + s(" <> 0");
}

// The book letters: a debit letter on the customer card, a credit letter on the supplier
// card, each by its amount in dinars, dated by the letter and booked by its booking date.
QString pisma(bool dobavljac) {
    const QString iznos = dobavljac ? s("p.Pis_Potrazuje") : s("p.Pis_Duguje");
    return s("SELECT p.Kom_Id, p.Pl_Id, p.Fl_Id, p.Pis_Datum AS Datum, COALESCE("
             "p.Pis_Datum_Knjizenja, p.Pis_Datum) AS Datum_Knjizenja, p.Pis_Valuta AS "
             "Datum_Valute, 'PIS' AS Opis, p.Pis_Red_Br AS Red_Br, p.Pis_Br_Dok AS Br_Dok, '' AS "
             "Lager, ") +
           IzvoriPlKartice::strane(s("COALESCE(") + iznos + s(", 0)"), dobavljac, "Duguje",
                                   "Potrazuje") +
           s(", p.Pis_Id AS Id, p.Pis_Napomena AS Napomena, NULL AS Val_Id, NULL AS Kurs, 0 AS "
             "Duguje_Dev, 0 AS Potrazuje_Dev FROM Pisma p WHERE COALESCE(") +
           iznos + s(", 0) <> 0");
}

}  // namespace

void Registruj() {
    report::registrujIzvestaj(
        {QStringLiteral("rptIOS_Likvi_Formalan"), &rptIOS_Likvi_Formalan::napravi, {}});
    report::registrujIzvestaj({QStringLiteral("rptDospecaGrupno"), &rptDospecaGrupno::napravi, {}});
    report::registrujIzvestaj({QStringLiteral("rptPLStanje"), &rptPLStanje::napravi, {}});
    report::registrujIzvestaj(
        {QStringLiteral("rptDeviznaKartica"), &rptDeviznaKartica::napravi, {}});
    IzvoriPlKartice::registruj(s("Izvod_Uplate"), {izvod(true), Strana::Kupac});
    IzvoriPlKartice::registruj(s("Izvod_Isplate"), {izvod(false), Strana::Dobavljac});
    IzvoriPlKartice::registruj(s("Blagajna_Uplate"), {blagajna(true), Strana::Kupac});
    IzvoriPlKartice::registruj(s("Blagajna_Isplate"), {blagajna(false), Strana::Dobavljac});
    IzvoriPlKartice::registruj(s("Pisma_Kupci"), {pisma(false), Strana::Kupac});
    IzvoriPlKartice::registruj(s("Pisma_Dobavljaci"), {pisma(true), Strana::Dobavljac});
    // Payment links close letters: each is an open item of the side its card line is on.
    OtvoreneStavke::registrujVanKartice({s("Pis"), s("PIS"),
                                         [](const QSqlDatabase&, bool kupac) -> QString {
                                             return s("SELECT p.*, 0 AS Pred FROM (") +
                                                    pisma(!kupac) + s(") p");
                                         },
                                         true});
    registrujProcedure();
    Shema::registruj({s("finance.stanja"), 79, s(":/finance/kartice/schema_stanja.sql"), {}});
    registrujRaspodelu();
    // The all-time debit and credit of the legal person's card in the active firm.
    sales::ugovori::StanjePartnera::postavi(
        [](int plId) -> std::optional<sales::ugovori::StanjePartnera::Stanje> {
            clsPLStanje st;
            if (!st.PostaviSvojstva(plId)) return std::nullopt;
            return sales::ugovori::StanjePartnera::Stanje{st.dblDuguje, st.dblPotrazuje};
        });
    // The best partners' turnover, without pre-invoices.
    pregledi::registrujIzvorPartnera(
        [](const QString& tip, const QDateTime& od, const QDateTime& do_) {
            clsPLStanje st;
            st.NajboljiPartneri(tip, od, do_, false);
            return st.rsLista;
        });
    // After every folder's schema, from the sources registered at start-up.
    Shema::registrujKorakVeze(s("finance.kartice"), IzvoriPlKartice::obnovi);
    modMetod::registruj(s("F_PL_Kartica"), {[] { return new F_PL_Kartica; }, {s("Show")}});
    modMetod::registruj(s("F_PL_Kartica_Sel"), {[] { return new F_PL_Kartica_Sel; }, {}});
    modMetod::registruj(s("F_PL_IOS"), {[] { return new F_PL_IOS; }, {s("Show")}});
    modMetod::registruj(s("F_PL_IOS_Sel"), {[] { return new F_PL_IOS_Sel; }, {}});
    modMetod::registruj(s("F_PL_PS"), {[] { return new F_PL_PS; }, {s("Show")}});
    modMetod::registruj(s("F_PL_Stanje"), {[] { return new F_PL_Stanje; }, {s("Show")}});
    modMetod::registruj(s("F_PL_Devizna_Kartica"),
                        {[] { return new F_PL_Devizna_Kartica; }, {s("Show")}});
}

}  // namespace zorel::finance::kartice
