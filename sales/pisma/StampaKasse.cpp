#include "sales/pisma/StampaKasse.h"

#include "core/Zapis.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/pisma/KassaPisma.h"
#include "sales/pisma/Pismo.h"
#include "sales/pisma/clsPismo.h"
#include "sales/pisma/rptPIS_Kassa.h"
#include "sales/stampa/OkvirStampe.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaKasse {
namespace {

using namespace stampaIR;

// A database text for the layout: its line breaks as the engine breaks lines, in 7-bit letters.
QString uKassu(QString t) {
    t.replace(s("\r\n"), s("\n")).replace(u'\r', u'\n');
    return UYu(t);
}

// The letter and its lines as the note's texts take them.
kassaPisma::Pismo procitajKassu(clsPismo& c, const Pismo& p) {
    kassaPisma::Pismo k;
    k.brDok = p.brDok;
    k.vrstaOznaka = p.vkpOznaka.trimmed();
    k.vrstaNaziv = uKassu(p.vkpNaziv);
    k.opis = uKassu(p.opis);
    k.datum = p.datum.date();
    k.duguje = p.duguje;
    k.potrazuje = p.potrazuje;
    k.dugujePorez = p.dugujePorez;
    k.potrazujePorez = p.potrazujePorez;
    k.stopa = p.porStopa;
    c.rsIrLista = RecordSet();
    c.IzlistajIr(p.id);
    if (!c.rsIrLista.IsOpen()) Neuspeh("Stavke pisma");
    for (RecordSet r = c.rsIrLista.Clone(); !r.Eof(); r.MoveNext()) {
        const StavkaPismaIr l = zapis::izReda(r, kStavkaPismaIr);
        k.izlazni.push_back({l.zirBrDok, l.iznos, l.porez, l.porStopa});
    }
    c.rsUrLista = RecordSet();
    c.IzlistajUr(p.id);
    if (!c.rsUrLista.IsOpen()) Neuspeh("Stavke pisma");
    for (RecordSet r = c.rsUrLista.Clone(); !r.Eof(); r.MoveNext()) {
        const StavkaPismaUr l = zapis::izReda(r, kStavkaPismaUr);
        k.ulazni.push_back({l.zurBrDok, l.iznos, l.porez, l.porStopa});
    }
    return k;
}

// The partner block. The note with the VAT part gives the name with the partner's own code in
// brackets when it has one, the short note the name alone and the place without its postal code.
void upisiPartnera(report::Izvestaj& r, const Pismo& p, bool saPDV) {
    Kupac k = UcitajKupca(p.plId, p.flId, false);
    const QString sifra = p.flId > 0 ? k.sifraFl : k.staraSifra;
    if (saPDV && !sifra.isEmpty()) k.naziv += s(" (") + UYu(sifra) + u')';
    if (!saPDV) k.mesto = k.nazivMesta;
    UpisiKupca(r, k);
    Postavi(r, "txtOsoba", QString());
}

// "Tek. ra~: " with the first account, fifteen spaces with the second; saPDV: the accounts
// marked for print, else those numbered, else none.
void upisiRacune(report::Izvestaj& r, int plId, bool saPDV) {
    clsTekuciRacun tr;
    tr.Izlistaj(plId, 0);
    if (!tr.rsLista.IsOpen()) return;
    RecordSet racuni = tr.rsLista.Clone();
    if (saPDV) {
        racuni.setFilter(s(" Tr_Za_Stampu = 1 "));
        if (racuni.RecordCount() == 0) racuni.setFilter(s(" Tr_Red_Br > 0 "));
    }
    if (racuni.RecordCount() == 0) return;
    racuni.MoveFirst();
    const auto racun = [&racuni]() -> QString {
        return Tekst(racuni, "Tr_Broj") + u':' + UYu(Tekst(racuni, "Banka"));
    };
    Postavi(r, "lblTekRac", s("Tek. ra~: ") + racun());
    Postavi(r, "lblTekRac1", s("Tek. ra~: ") + racun());
    racuni.MoveNext();
    if (!racuni.Eof()) Postavi(r, "lblTekRac2", QString(15, u' ') + racun());
}

// The firm block by the layout value, the bank accounts, the legal footer and "TORNAL".
void upisiFirmu(report::Izvestaj& r, const Pismo& p, bool saPDV) {
    const Sesija& se = sesija();
    Firma f = UcitajFirmu();
    const QString tip = se.strTipIR;
    const bool visoka = tip == s("TIP 1") || tip == s("KLIV") || tip == s("ORBETA");
    Prikazi(r, "Section1", !visoka);
    Prikazi(r, "Section8", visoka);
    if (saPDV && !visoka && se.strVrstaDelatnosti == s("FARM"))
        f.telefoni = clsPravnaLica_BUS().DajTelefoneKaoString(f.plId, 0, p.flIdOdgovornoLice);
    UpisiFirmu(r, f, visoka ? s("1") : QString());
    if (!saPDV) Postavi(r, "txtDirektor", UYu(Tekst(f.pl, "Pl_Kontakt_Osoba")));
    upisiRacune(r, f.plId, saPDV);
    const QString podnozje = modStampa::strPodnozjeFirme;
    Prikazi(r, "secDOO", !podnozje.isEmpty());
    Postavi(r, "txtDOO", podnozje);
    if (tip == s("TORNAL")) {
        r.strana.gore = 1200;
        r.strana.dole = 1600;
        Prikazi(r, "Section1", false);
        Prikazi(r, "Section8", false);
    }
}

// The partner's part on "Da": the text of the correction and the partner's name.
void deoZaPartnera(report::Izvestaj& r, const Pismo& p) {
    const bool da = modOpsti::PrikaziPoruku(3, 3, s("Pismo"),
                                            s("@elite li od{tampati i deo za poslovnog "
                                              "partnera?")) == modOpsti::IzlazDa;
    Prikazi(r, "secDeoZaPartnera", da);
    if (!da) return;
    const double porez = p.duguje != 0 ? p.dugujePorez : p.potrazujePorez;
    Postavi(r, "txtZaKupca",
            s("Obave{tavamo Vas da smo u svojim knjigama sproveli knji`enja vezana za Va{e "
              "knji`no pismo br. ") +
                p.brDok + s(" od ") + Datum(p.datum) +
                s(". g. i da smo po tom osnovu, a u skladu sa ~l. 21. i 31. Zakona o PDV-u "
                  "izvr{ili ispravku ulaznog odbitnog poreza u iznosu od ") +
                report::formatirajBroj(porez, s("##,##0.00")) + s(" din."));
    Postavi(r, "txtNazivPartnera", UYu(p.plNaziv) + UYu(p.flNaziv));
}

}  // namespace

std::shared_ptr<report::StranicaModel> Slozi(int pisId, bool saPDV) {
    try {
        clsPismo c;
        c.Vidi(pisId);
        if (!c.rsJedno.IsOpen() || c.rsJedno.RecordCount() == 0) Neuspeh("Pismo");
        c.rsJedno.MoveFirst();
        const Pismo p = c.Zaglavlje();
        // A letter without a partner of either kind has no one to go to.
        if (p.plId <= 0 && p.flId <= 0) return nullptr;
        const kassaPisma::Pismo k = procitajKassu(c, p);
        report::Izvestaj r = rptPIS_Kassa::napravi();
        rptPIS_Kassa::Slike(r, sesija().strSlikePath);
        upisiPartnera(r, p, saPDV);
        const QString napomena = uKassu(p.napomena);
        RecordSet tabela;
        if (saPDV) {
            tabela = rptPIS_Kassa::Popuni(r, kassaPisma::SaPDV(k), napomena);
            Postavi(
                r, "txtDirektor",
                p.odgovornoLice.trimmed().isEmpty() ? s("Odgovorno lice") : UYu(p.odgovornoLice));
        } else {
            rptPIS_Kassa::Tekstovi(r, kassaPisma::BezPDV(k), napomena);
            // The invoices stand in the description; no table is given.
            rptPIS_Kassa::BezTabele(r);
            Prikazi(r, "secDeoZaPartnera", false);
            Prikazi(r, "txtNapomenaZaPDV", false);
            tabela = rptPIS_Kassa::NoviSkup();
            tabela.zavrsiUcitavanje();
        }
        upisiFirmu(r, p, saPDV);
        if (saPDV) deoZaPartnera(r, p);
        return r.slozi(tabela);
    } catch (const GreskaStampe& e) {
        modOpsti::PrikaziGresku(s("Knji`no pismo"), s("Knji`no pismo nije od{tampano."),
                                QString::fromUtf8(e.what()));
        return nullptr;
    }
}

bool Stampaj(int pisId, bool saPDV, bool pregled) {
    const std::shared_ptr<report::StranicaModel> m = Slozi(pisId, saPDV);
    if (!m) return false;
    if (pregled) {
        Izv_Opsti::PrikaziIzvestaj(m, modStampa::TrenutniStampac());
        return true;
    }
    return modStampa::StampajBezDijaloga(*m, modStampa::TrenutniStampac());
}

}  // namespace zorel::stampaKasse
