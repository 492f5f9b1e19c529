// clsZir.StampaKalkulacije, kept apart from the class as print code: the sales calculation of
// an invoice in the report viewer. It reads and writes nothing.
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/KalkulacijaIR.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "sales/stampa/rptIzlaznaVLPKalkulacija.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel {
namespace stampaIR {
namespace {}  // namespace

// Works out the purchase cost, discount, net value and margin of each invoice item and shows them
// in a report. The table builder turns the item rows into a new in-memory table, and the clsZir
// method loads invoice, buyer and items, calls the builder and fills the report heading. Values in
// the table are computed only from the item fields and the flag telling whether the firm is in the
// VAT system. The method returns nothing, so a failure is visible only through its report.
RecordSet TabelaKalkulacije(const RecordSet& stavke, bool firmaUPDV) {
    using namespace AdoTip;
    // The sixteen fields are matched by position with the values in dodajRed, so both lists must
    // be changed together.
    RecordSet t = RecordSet::napravi({{s("Red_Br"), adInteger, 4},
                                      {s("Rob_Sifra"), adVarChar, 25},
                                      {s("Rob_Naziv"), adVarChar, 250},
                                      {s("Jm_Oznaka"), adVarChar, 15},
                                      {s("Kolicina"), adDouble, 8},
                                      {s("Nab_Cena"), adDouble, 8},
                                      {s("Nabavna_Vrednost"), adDouble, 8},
                                      {s("Rabat"), adDouble, 8},
                                      {s("Zav_Tr"), adDouble, 8},
                                      {s("Neto_Cena"), adDouble, 8},
                                      {s("Neto_Vrednost"), adDouble, 8},
                                      {s("RUC"), adDouble, 8},
                                      {s("Prod_Cena_Bez_PDV"), adDouble, 8},
                                      {s("Prod_Vrednost_Bez_PDV"), adDouble, 8},
                                      {s("Prod_Cena"), adDouble, 8},
                                      {s("Prod_Vrednost"), adDouble, 8}});
    const Sesija& se = sesija();
    // The source is const, so the walk uses a clone with a cursor of its own.
    RecordSet st = stavke.Clone();
    int rb = 0;
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        QString naziv = Tekst(st, "Rob_NAZIV");
        const QString stara = Tekst(st, "Rob_Stara_Sifra"), dob = Tekst(st, "Rob_Sifra_Dob");
        if (se.blnIRStaraSifra && !stara.isEmpty()) naziv += u':' + stara;
        if (se.blnIRSifraDob && !dob.isEmpty())
            naziv = Tekst(st, "Rob_NAZIV") + s(" (") + dob + u')';
        const double kolicina = Broj(st, "Sir_Kolicina"), cena = Broj(st, "Sir_Cena");
        const double rabat = Broj(st, "Sir_Rabat"), nabCena = Broj(st, "Sir_Pros_Cen");
        const double stopa = Broj(st, "Por_Stopa");
        // Example: price 200, discount 10, quantity 5, purchase price 120. The net price is 180,
        // the net value 900 and the purchase value 600, which leaves 300 as the margin in RUC.
        const double netoCena = (100 - rabat) * cena / 100;
        const double netoVrednost = (100 - rabat) * cena * kolicina / 100;
        const double nabavna = nabCena * kolicina;
        // Texts are cut to the widths declared above, after UYu has converted them. In the same
        // example Zav_Tr receives the discount amount, 100. At a rate of 20 a firm in the VAT
        // system gets 216 and 1080 in the last two fields; otherwise they repeat the price before
        // discount, 200 and 1000.
        t.dodajRed({++rb, Tekst(st, "Rob_Sifra").left(25), UYu(naziv).left(250),
                    UYu(Tekst(st, "Jm_Oznaka")).left(15), kolicina, nabCena, nabavna, rabat,
                    rabat * cena * kolicina / 100, netoCena, netoVrednost, netoVrednost - nabavna,
                    cena, cena * kolicina, firmaUPDV ? (1 + stopa / 100) * netoCena : cena,
                    firmaUPDV ? (1 + stopa / 100) * netoVrednost : cena * kolicina});
    }
    // Ends the loading phase once all rows are in, before the table is handed back.
    t.zavrsiUcitavanje();
    return t;
}

}  // namespace stampaIR

// PostaviSvojstva loads the invoice into this very object, so the fields used below, and those a
// caller sees afterwards, belong to lngZirId.
void clsZir::StampaKalkulacije(int lngZirId) {
    using namespace stampaIR;
    try {
        if (!PostaviSvojstva(lngZirId)) Neuspeh("Ra~un");
        const Kupac k = UcitajKupca(lngPlId, lngFlId, false);
        clsSir sir;
        if (!sir.NapuniListu(lngZirId) || !sir.rsLista.IsOpen()) Neuspeh("Stavke ra~una");
        const RecordSet tabela = TabelaKalkulacije(sir.rsLista, FirmaUPDV());

        report::Izvestaj r = rptIzlaznaVLPKalkulacija::napravi();
        // The qualified name selects the general firm heading and not the invoice routine of the
        // same name in stampaIR.
        modStampa::UpisiFirmu(r);
        Postavi(r, "txtLager", UYu(strLager.trimmed()));
        Postavi(r, "txtBroj", QString::number(lngRedBr));
        // The day of printing, while txtDatDok below carries the date of the invoice.
        Postavi(r, "txtDatum", Datum(Sat::sada()));
        Postavi(r, "txtDatDok", Datum(datDatum));
        // Ordinal 12, document "45/A" and buyer "Alfa" give "Izlazni račun rbr. 12, br.dok. 45/A,
        // Alfa"; a buyer's old code, if present, follows in brackets.
        QString osnov = s("Izlazni ra~un rbr. ") + QString::number(lngRedBr) + s(", br.dok. ") +
                        strBrdok.trimmed() + s(", ") + k.naziv.trimmed();
        if (!k.staraSifra.isEmpty()) osnov += s(" (") + UYu(k.staraSifra) + u')';
        Postavi(r, "txtOsnov", osnov);
        Predaj(r.slozi(tabela), true);
    } catch (const std::exception& e) {
        PrijaviNeuspeh(strBrdok, e);
    }
}

}  // namespace zorel
