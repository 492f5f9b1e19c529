// The pharmacy print (FARM) on rpt_TIP_Farm_IR: built like TIP 1 on the short letterhead, the
// lines in their own order with batch and expiry, the cash-discount table of up to eight
// payment dates, the buyer's business unit, the person who made out the invoice, the
// invoice-kind options reversed; always in the viewer.
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/KoraciTip1.h"
#include "sales/stampa/rpt_TIP_Farm_IR.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

namespace zorel::stampaIR {
namespace {

// Reads a text already in the report, empty when the layout has no object of that name, so a
// missing label does not stop the print.
QString tekstStampaIRFarm(report::Izvestaj& r, const char* ime) {
    const report::Objekat* o = r.objekat(s(ime));
    return o ? o->tekst : QString();
}

// The discount steps above 0, the first eight into the date and amount pairs; the drawing
// fitted to their number; the payment period without discount when the invoice has a due
// date.
void kasa(report::Izvestaj& r, clsZir& z, int zirId) {
    z.IzlistajKassuZaStampu_FARM(zirId);
    RecordSet& k = z.rsKasse;
    if (!k.IsOpen()) Neuspeh("Cassa sconto");
    // k refers to the invoice's own record set, so the filter has to be set before the count: n
    // and the loop then see the same rows.
    k.setFilter(s(" Iznos > 0 "));
    const int n = k.RecordCount();
    if (n > 0) {
        int i = 0;
        for (k.MoveFirst(); !k.Eof() && i < rpt_TIP_Farm_IR::kMestaKasse; k.MoveNext()) {
            // i is raised before the name is built, so the first step goes to txtDatumKasse1 and
            // txtIznosKasse1.
            const QByteArray broj = QByteArray::number(++i);
            // Ksk_Rok_Do counts days from the invoice date: 1 March and 10 give 11 March. Without
            // an invoice date the day stays unset.
            const QDateTime dan = ImaDatum(z.datDatum)
                                      ? z.datDatum.addDays(qint64(Broj(k, "Ksk_Rok_Do")))
                                      : QDateTime();
            Postavi(r, QByteArray("txtDatumKasse" + broj).constData(), Datum(dan));
            // Iznos is an amount, not a percentage, and the print shows what is left to pay: 1000
            // with a step of 30 prints 970.
            Postavi(r, QByteArray("txtIznosKasse" + broj).constData(),
                    report::formatirajBroj(z.dblVrednost - Broj(k, "Iznos"),
                                           QStringLiteral("##,##0.00")));
        }
        rpt_TIP_Farm_IR::PrilagodiKasu(r, n);
    }
    // Without a due date there is no payment period to state.
    const bool rok = ImaDatum(z.datDatum) && ImaDatum(z.datValuta);
    // The days are counted between calendar dates, the time of day left out: 1 March to 31 March
    // reads "do 30 dana bez boniteta".
    Prikazi(r, "txtBezBoniteta", rok);
    Postavi(r, "txtBezBoniteta",
            rok ? s("do ") + QString::number(z.datDatum.date().daysTo(z.datValuta.date())) +
                      s(" dana bez boniteta")
                : QString());
}

void jediniceFarm(report::Izvestaj& r, const clsZir& z) {
    // A unit without a place leaves in txtMestoRacuna what the earlier steps put there.
    if (const QString m = MestoJedinice(z.lngPjIdKomitenta); !m.isEmpty())
        Postavi(r, "txtMestoRacuna", m);
    const auto j = PoslovnaJedinica(z.lngPjIdKupca);
    // The visibility is set before the early return, so a buyer without a unit gets both fields
    // hidden.
    Prikazi(r, "txtPJNaziv", j.has_value());
    Prikazi(r, "txtPJAdresa", j.has_value());
    if (!j) return;
    Postavi(r, "txtPJNaziv", s("PJ: ") + UYu(Tekst(*j, "Pj_Naziv")));
    Postavi(r, "txtPJAdresa", UYu(Tekst(*j, "Pj_Adresa")) + s(", ") + UYu(Tekst(*j, "MES_NAZIV")));
}

// An id below 1 means nobody is recorded and leaves the three fields as they are. An id whose
// record can't be read ends the print.
void fakturista(report::Izvestaj& r, int flId) {
    if (flId < 1) return;
    clsFizickaLica_BUS fl;
    if (!fl.Vidi(flId) || fl.rsJedno.RecordCount() == 0) Neuspeh("Fakturista");
    const RecordSet& f = fl.rsJedno;
    Postavi(r, "txtFakturista", UYu(NazivFl(f)));
    Postavi(r, "txtAdresaFakturiste",
            UYu(Tekst(f, "Fl_Adresa")) + s(", ") + UYu(Tekst(f, "MES_NAZIV")));
    QString telefoni = Tekst(f, "Fl_Telefon");
    if (const QString mob = Tekst(f, "Fl_Mobilni"); !mob.isEmpty()) telefoni += s(", ") + mob;
    Postavi(r, "txtTelefoniFakturiste", telefoni);
}

}  // namespace

// Runs its own loop because the table is made with other flags than the default one of
// LinijeIzStavki. The advances follow the last item, since their heading is appended to the last
// row present.
LinijeRacuna LinijeFarm(int zirId) {
    LinijeRacuna l;
    l.tabela = TabelaStampe(false, true);
    clsSir sir;
    const bool procitano = sir.NapuniListu(zirId);
    RecordSet& st = sir.rsLista;
    if (!procitano || !st.IsOpen()) Neuspeh("Stavke ra~una");
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        Red red = TabelaStampe::IzStavke(st);
        red.opis += s(" : ") + UYu(Tekst(st, "Oznaka_Proizvodjaca"));
        red.sbBroj = Tekst(st, "Sb_Broj");
        // Batch B12 with certificate C7 prints "B12 - C7"; without a certificate the batch stands
        // alone.
        if (const QString c = Tekst(st, "Sb_Broj_Certifikata"); !c.isEmpty())
            red.sbBroj += s(" - ") + c;
        red.sbRok = st.value(QStringLiteral("Sb_Rok_Vazenja"));
        PoklonIPak(red, st, l);
        l.tabela.Dodaj(red);
    }
    DodajAvanse(l, zirId, kCrLf + kCrLf + kAvansnoPlaceno + kCrLf);
    return l;
}

// The lines are built first: the layout is made from their tax rates, and the heading and closing
// steps need l.avansi and l.pokloni. l must live until Slozi is done, as linije refers into it.
bool StampajIR_Farm(const Poziv& p) {
    clsZir z;
    try {
        if (!z.PostaviSvojstva(p.zirId)) Neuspeh("Ra~un");
        // The invoice names neither a legal nor a natural person: nothing is printed, and this
        // doesn't count as a failure.
        if (z.lngPlId < 1 && z.lngFlId < 1) return true;
        LinijeRacuna l = LinijeFarm(p.zirId);
        RecordSet& linije = l.tabela.skup();
        report::Izvestaj r = rpt_TIP_Farm_IR::napravi(report::StopeIzTabele(linije));
        Prikazi(r, "Section1", true);
        Prikazi(r, "Section8", false);

        ZaglavljeTip1(r, z, p.zirId, z.strBrdok, l.avansi);
        KupacTip1(r, z);
        const Firma f = UcitajFirmu();
        FirmaTip1(r, z, f);
        UpisiFirmu(r, f, QString());
        Postavi(r, "lblTekRac", tekstStampaIRFarm(r, "lblTekRac1"));
        Postavi(r, "lblTekRacA", tekstStampaIRFarm(r, "lblTekRac2"));
        kasa(r, z, p.zirId);
        jediniceFarm(r, z);
        IsporukaTip1(r, z, p.zlgId);
        fakturista(r, z.lngFlIdFakturisao);
        NaslovTip1(r, z, l, p.otp, true, z.strBrdok);
        KrajTip1(r, z, l.pokloni);

        Predaj(rpt_TIP_Farm_IR::Slozi(r, linije, rptIR_Dorazo::IzSesije()), true);
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(z.strBrdok, e);
        return false;
    }
}

}  // namespace zorel::stampaIR
