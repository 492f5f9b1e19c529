/*
 * Fills two printed forms of a receipt: the evidence list, with the margin and VAT of each line,
 * and the purchase list, which names the purchaser and the farmer. Each form first turns the
 * receipt's lines into rows laid out by rptEviList::PoljaLinije, then sets the header texts on its
 * report, and last hands the composed report to okvirStampe::Predaj. EvidencioniList gets the
 * lines from its caller, while OtkupniList loads them by the receipt's id. The lookups of persons
 * and accounts answer with an empty set when nothing is found, and the texts that depend on them
 * are then not set.
 */
#include "sales/prijemnice/StampaPrijemnice.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/prijemnice/clsZak.h"
#include "sales/prijemnice/rptEviList.h"
#include "sales/prijemnice/rptOtkupniList.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaZak {
namespace {

using okvirStampe::Datum;
using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

double brojStampaZak(const RecordSet& rs, const char* polje) {
    return modStandardneFunkcije::DajBrojPolja(rs.value(s(polje)));
}

// The partner's or person's bank accounts (filtered when a filter is given), on the first.
RecordSet racuniStampaZak(int plId, int flId, const QString& filter) {
    clsTekuciRacun tr;
    tr.Izlistaj(plId, flId);
    if (!tr.rsLista.IsOpen()) return RecordSet();
    RecordSet r = tr.rsLista.Clone();
    // The filter is set before the count and the move, so the caller is left on the first account
    // that passes it.
    if (!filter.isEmpty()) r.setFilter(filter);
    if (r.RecordCount() > 0) r.MoveFirst();
    return r;
}

bool imaRedStampaZak(const RecordSet& rs) {
    // The open test comes first, since RecordSet() stands for "nothing found" in the lookups here;
    // callers ask this before they read a field.
    return rs.IsOpen() && rs.RecordCount() > 0 && !rs.Eof();
}

// The farmer's or the responsible person's natural-person record; an empty set when none.
RecordSet osobaStampaZak(int flId) {
    clsFizickaLica_BUS fl;
    // An id below 1 ends here without a load, so the 0 that prviVlasnikStampaZak gives for "no
    // owner" can be passed straight in.
    if (flId < 1 || !fl.Vidi(flId) || fl.rsJedno.RecordCount() == 0) return RecordSet();
    fl.rsJedno.MoveFirst();
    return fl.rsJedno;
}

// The first owner's natural person of a legal person; 0 when it has none.
int prviVlasnikStampaZak(int plId) {
    clsPravnaLica_BUS pl;
    if (plId < 1 || !pl.IzlistajVlasnike(plId) || pl.rsVlasnici.RecordCount() == 0) return 0;
    pl.rsVlasnici.MoveFirst();
    return pl.rsVlasnici.value(s("Fl_Id")).toInt();
}

QString imePrezimeStampaZak(const RecordSet& fl) {
    return UYu(Tekst(fl, "FL_IME")) + u' ' + UYu(Tekst(fl, "FL_PREZIME"));
}

}  // namespace

// The list's number is counted anew at each call, not stored: the location's receipts of that year
// with an ordinal up to this one, posted or not. With ordinals 1, 2 and 5 there, receipt 5 gets
// number 3; adding a receipt with ordinal 4 later makes it 4. The upper bound is the next year's
// first midnight, exclusive, so the whole of 31 December counts.
int BrojEvidencionogLista(int zlgId, int godina, int redBr) {
    return Sql::skalar(modBaza::cnBaza(),
                       s("SELECT COUNT(*) FROM Zu_Pri WHERE Zup_Datum >= :Od AND Zup_Datum < :Do "
                         "AND Zup_Red_Br <= :RedBr AND Zlg_Id = :ZlgId"),
                       {{s("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
                        {s("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))},
                        {s("RedBr"), redBr},
                        {s("ZlgId"), zlgId}})
        .toInt();
}

// The selling value includes the VAT, so the tax is taken out of it with rate / (100 + rate), and
// the margin is what remains after purchase value and tax. With purchase 90, selling 120 and rate
// 20, a retail line has VAT 120 * 20 / 120 = 20 and margin 10; an article taxed on the margin has
// 30 * 20 / 120 = 5 and margin 25; any other wholesale line has no VAT and margin 30.
RecordSet LinijeEvidencionogLista(const RecordSet& stavke, bool veleprodaja,
                                  const std::function<bool(int robId)>& porezNaRuc) {
    RecordSet t = RecordSet::napravi(rptEviList::PoljaLinije());
    RecordSet st = stavke.Clone();
    for (st.MoveFirst(); st.IsOpen() && !st.Eof(); st.MoveNext()) {
        const double stopa = brojStampaZak(st, "Por_Stopa"),
                     vrednost = brojStampaZak(st, "Sup_Vrednost"),
                     prodajna = brojStampaZak(st, "Sup_Prodajna_Vrednost");
        double porez = 0;
        // Tested before the wholesale flag, so an article taxed on its margin carries VAT at a
        // wholesale location too.
        if (porezNaRuc(st.value(s("Rob_Id")).toInt()))
            porez = (prodajna - vrednost) * stopa / (100 + stopa);
        else if (!veleprodaja)
            porez = prodajna * stopa / (100 + stopa);
        // The values go in by position, so their order has to follow PoljaLinije;
        // LinijeOtkupnogLista fills the same layout and must change together with this one.
        t.dodajRed({st.value(s("Sup_Red_Br")), Tekst(st, "Rob_Sifra"),
                    UYu(Tekst(st, "Rob_NAZIV")).left(250), Tekst(st, "Jm_Oznaka").left(15),
                    brojStampaZak(st, "Sup_Kolicina"), brojStampaZak(st, "Sup_Neto_Cen"), vrednost,
                    prodajna - vrednost - porez, stopa, porez, brojStampaZak(st, "Sup_Prod_Cen"),
                    prodajna});
    }
    t.zavrsiUcitavanje();
    return t;
}

// Unlike the evidence list, the VAT is added on top of the purchase value, and the selling value
// is price times quantity. For 10 pieces worth 100 in all, selling price 15 and rate 8, the VAT is
// 8 and the margin 150 - 100 - 8 = 42.
RecordSet LinijeOtkupnogLista(const RecordSet& stavke) {
    RecordSet t = RecordSet::napravi(rptEviList::PoljaLinije());
    RecordSet st = stavke.Clone();
    for (st.MoveFirst(); st.IsOpen() && !st.Eof(); st.MoveNext()) {
        const double kol = brojStampaZak(st, "Sup_Kolicina"),
                     stopa = brojStampaZak(st, "Por_Stopa"),
                     vrednost = brojStampaZak(st, "Sup_Vrednost"),
                     prod = brojStampaZak(st, "Sup_Prod_Cen");
        const double porez = vrednost * stopa / 100;
        t.dodajRed({st.value(s("Sup_Red_Br")), Tekst(st, "Rob_Sifra"),
                    UYu(Tekst(st, "Rob_NAZIV")).left(250), Tekst(st, "Jm_Oznaka").left(15), kol,
                    brojStampaZak(st, "Sup_Neto_Cen"), vrednost, prod * kol - vrednost - porez,
                    stopa, porez, prod, prod * kol});
    }
    t.zavrsiUcitavanje();
    return t;
}

void EvidencioniList(const clsZak& z, const RecordSet& stavke) {
    // The year is that of datDatum, the date the count filters on, and not of the date of receipt
    // printed below: a receipt dated 31 December and received on 2 January is numbered in the old
    // year.
    const int broj = BrojEvidencionogLista(z.lngZlgId, z.datDatum.date().year(), z.lngRedBr);
    // The article is loaded once for each line; one that cannot be loaded counts as not taxed on
    // its margin.
    const RecordSet linije = LinijeEvidencionogLista(stavke, z.blnVeleprodaja, [](int robId) {
        clsRoba r;
        return r.PostaviSvojstva(robId, false) && r.blnPorezNaRuc;
    });
    report::Izvestaj r = rptEviList::napravi();
    Postavi(r, "txtBroj", QString::number(broj));
    Postavi(r, "txtDatumPri", s("Datum prijema: ") + Datum(z.datDatumPrijema));
    Postavi(r, "txtDatum", Datum(Sat::sada()));
    // A legal person takes precedence; the natural person is looked up only when the receipt has
    // none.
    if (z.lngPlId > 0) {
        clsPravnaLica_BUS pl;
        if (pl.Vidi(z.lngPlId) && pl.rsJedno.RecordCount() > 0) {
            pl.rsJedno.MoveFirst();
            Postavi(
                r, "txtKomitent",
                UYu(Tekst(pl.rsJedno, "Pl_Naziv")) + s(", PIB: ") + Tekst(pl.rsJedno, "Pl_PIB"));
            Postavi(r, "txtAdresaKomitenta",
                    UYu(Tekst(pl.rsJedno, "Pl_Adresa")) + s(", ") +
                        UYu(Tekst(pl.rsJedno, "MES_NAZIV")));
        }
    } else {
        const RecordSet fl = osobaStampaZak(z.lngFlId);
        if (imaRedStampaZak(fl)) {
            Postavi(r, "txtKomitent", UYu(stampaIR::NazivFl(fl)));
            Postavi(r, "txtAdresaKomitenta",
                    UYu(Tekst(fl, "Fl_Adresa")) + s(", ") + UYu(Tekst(fl, "MES_NAZIV")));
        }
    }
    // The flag that also went into the line calculation picks the headings, so the "sa PDV"
    // wording appears just where the location is not wholesale.
    const bool vp = z.blnVeleprodaja;
    Postavi(r, "lblProdCen", vp ? s("Prodajna\rcena") : s("Prodajna cena sa PDV"));
    Postavi(r, "lblProdVred", vp ? s("Prodajna\rvrednost") : s("Prodajna vrednost sa PDV"));
    // Without an ordinal a blank is printed in its place.
    Postavi(r, "txtKepoRedBr",
            z.lngKepoRedBr < 1 ? s("Red.br. u KEPU: _____ ")
                               : s("Red.br. u KEPU: ") + QString::number(z.lngKepoRedBr));
    Postavi(r, "txtOsnov", s("Na osnovu otpremnice br. ") + z.strBrdok);
    okvirStampe::Predaj(r.slozi(linije), true);
}

void OtkupniList(const clsZak& z) {
    clsSak sak;
    sak.NapuniListu(z.lngZupId);
    const RecordSet linije = LinijeOtkupnogLista(sak.rsLista);
    report::Izvestaj r = rptOtkupniList::napravi();
    Postavi(r, "txtBroj", z.strBrdok);
    Postavi(r, "txtDatumPrijema", Datum(z.datDatumPrijema));

    // The purchaser: the active firm.
    RecordSet firma = modStampa::PravnoLiceFirme();
    // Stays 0 when there is no active firm; prviVlasnikStampaZak then finds no owner, and the
    // responsible person's texts are not set.
    int firmaPl = 0;
    if (firma.IsOpen() && firma.RecordCount() > 0) {
        firma.MoveFirst();
        firmaPl = firma.value(s("Pl_Id")).toInt();
        Postavi(r, "txtFirmaNaziv", UYu(Tekst(firma, "Pl_Naziv")));
        Postavi(r, "txtFirmaMesto", UYu(Tekst(firma, "MES_NAZIV")));
        Postavi(r, "txtFirmaAdresa", UYu(Tekst(firma, "Pl_Adresa")));
        Postavi(r, "txtFirmaPIB", UYu(Tekst(firma, "Pl_PIB")));
        Postavi(r, "txtFirmaPDVBroj", UYu(Tekst(firma, "Pl_PDV_Broj")));
    }
    // Of the accounts marked with Tr_Za_Stampu only the first is printed.
    const RecordSet racunFirme = racuniStampaZak(firmaPl, 0, s("Tr_Za_Stampu = 1"));
    if (imaRedStampaZak(racunFirme))
        Postavi(r, "txtFirmaTekuciRacun",
                Tekst(racunFirme, "Tr_Broj") + s(", ") + Tekst(racunFirme, "Banka"));
    Postavi(r, "txtFirmaTelefoni", clsPravnaLica_BUS().DajTelefoneKaoString(firmaPl, 0, 0));

    // The purchaser's responsible person: its first owner.
    RecordSet osoba = osobaStampaZak(prviVlasnikStampaZak(firmaPl));
    if (imaRedStampaZak(osoba)) {
        Postavi(r, "txtOLImePrezime", imePrezimeStampaZak(osoba));
        Postavi(r, "txtOLAdresa",
                UYu(Tekst(osoba, "MES_NAZIV")) + s(", ") + UYu(Tekst(osoba, "Fl_Adresa")));
        Postavi(r, "txtOLTelefoni", UYu(Tekst(osoba, "Fl_Telefon")));
        // Not converted: the at sign stays an at sign on the page.
        Postavi(r, "txtOLEmail", stampaIR::Adresa(Tekst(osoba, "Fl_Email")));
    }

    // The farmer: the legal person with its first owner, or the natural person; a legal person
    // without owners leaves the farmer's person blank (not the purchaser's owner).
    const bool pravno = z.lngPlId > 0;
    if (pravno) {
        clsPravnaLica_BUS pl;
        if (pl.Vidi(z.lngPlId) && pl.rsJedno.RecordCount() > 0) {
            pl.rsJedno.MoveFirst();
            Postavi(r, "txtSeljakRegBr", UYu(Tekst(pl.rsJedno, "Pl_Registarski_Broj")));
            Postavi(r, "txtSeljakBrojGazdinstva", Tekst(pl.rsJedno, "Pl_PIB"));
        }
        // Here osoba still holds the purchaser's owner. The assignment has to happen even when the
        // farmer has no owner, because the test after this branch looks only at whether osoba has
        // a row.
        osoba = osobaStampaZak(prviVlasnikStampaZak(z.lngPlId));
        const RecordSet racun = racuniStampaZak(z.lngPlId, 0, s("Tr_Za_Stampu = 1"));
        if (imaRedStampaZak(racun)) Postavi(r, "txtSeljakTekuciRacun", Tekst(racun, "Tr_Broj"));
        Postavi(r, "txtSeljakTelefon", pl.DajTelefoneKaoString(z.lngPlId, 0, 0));
    } else {
        osoba = osobaStampaZak(z.lngFlId);
    }
    if (imaRedStampaZak(osoba)) {
        Postavi(r, "txtSeljakImePrezime", imePrezimeStampaZak(osoba));
        Postavi(r, "txtSeljakMesto", UYu(Tekst(osoba, "MES_NAZIV")));
        Postavi(r, "txtSeljakAdresa", UYu(Tekst(osoba, "Fl_Adresa")));
        Postavi(r, "txtSeljakJMBG", UYu(Tekst(osoba, "Fl_JMBG")));
        Postavi(r, "txtSeljakBrojLK", UYu(Tekst(osoba, "Fl_Broj_LK")));
        // For a legal person the account and telephones were already set from the firm itself;
        // without this test its owner's would replace them. A natural person's account is taken
        // without the print mark, simply the first one listed.
        if (!pravno) {
            const RecordSet racun = racuniStampaZak(0, z.lngFlId, QString());
            if (imaRedStampaZak(racun)) Postavi(r, "txtSeljakTekuciRacun", Tekst(racun, "Tr_Broj"));
            Postavi(r, "txtSeljakTelefon", UYu(Tekst(osoba, "Fl_Telefon")));
        }
    }
    okvirStampe::Predaj(r.slozi(linije), true);
}

}  // namespace zorel::stampaZak
