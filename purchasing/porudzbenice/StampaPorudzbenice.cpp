/*
 * Turns one order into the printouts that the session's business kind and layout value call for.
 * Stampaj takes the list from Izbor and goes through it in order. The generic print works on the
 * register's own header and item rows, while the report reads the header, supplier and firm again
 * by id and takes only the items from the register. RedoviStampe brings those items into the
 * report's fields just before the viewer opens.
 */
#include "purchasing/porudzbenice/StampaPorudzbenice.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "sales/porudzbe/rptPorudzbenica_Ramin.h"
#include "sales/stampa/OkvirStampe.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

namespace zorel::StampaPorudzbenice {
namespace {

using okvirStampe::Postavi;
using okvirStampe::Prikazi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

// The room of a handwritten remark: three lines of underscores.
QString mestoZaNapomenu() {
    QString t;
    for (int i = 0; i < 3; ++i) t += QLatin1Char(':') + QString(77, u'_') + s("\r\n");
    return t;
}

void opstaStampa(const Ulaz& u) {
    // Without an id, an open header set or a row in it there is nothing to print, and the function
    // returns without a message.
    if (u.zuporId <= 0 || !u.zaglavlje.IsOpen() || u.zaglavlje.RecordCount() == 0) return;
    RecordSet z = u.zaglavlje.Clone();
    z.MoveFirst();
    const QString brDok = modStandardneFunkcije::DajTekstPolja(z.value(s("Zupor_Br_Dok")));
    // The value and the closed flag stay out of the header lines.
    z.setValue(s("Zupor_Vrednost"), QVariant());
    z.setValue(s("Zupor_Zatvorena"), QVariant());
    z.Update();
    RecordSet stavke = u.stavke.Clone();
    modStampa::NapuniLabeleFiltera(z, stavke, u.grid, u.gridStavki, s("Porud`ba br. ") + brDok,
                                   QString(), s("Supor_Cena,Primljena_Kolicina"), true,
                                   mestoZaNapomenu(), s("x"), s("Potpis"), false, s("x"), 2, true,
                                   s("x"));
}

// The first account of the firm for print (the client variant: those marked for print, the
// lowest ordinal first), "" without one.
QString racunFirme(int plId, bool knjizara) {
    clsTekuciRacun tr;
    tr.Izlistaj(plId, 0);
    RecordSet rs = tr.rsLista;
    if (!rs.IsOpen() || rs.RecordCount() == 0) return {};
    bool ima = false;
    int najmanji = 0;
    QString broj, banka;
    // The bookshop keeps the first row whatever its mark or ordinal. The client variant skips
    // unmarked rows and replaces its choice only for a strictly lower ordinal: with marked rows 3,
    // 1, 1 it takes 3, then the first 1, and passes over the second.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (!knjizara && !modStandardneFunkcije::DajLogickoPolja(rs.value(s("Tr_Za_Stampu"))))
            continue;
        const int rbr = int(okvirStampe::Broj(rs, "Tr_Red_Br"));
        if (ima && (knjizara || rbr >= najmanji)) continue;
        ima = true;
        najmanji = rbr;
        broj = Tekst(rs, "Tr_Broj");
        banka = Tekst(rs, "Banka");
    }
    // Also reached when the firm has accounts but none is marked for print.
    if (!ima) return {};
    if (knjizara) return s("Tek.ra~:") + broj + s(" ") + banka;
    return s("Tr: ") + broj + UYu(banka);
}

}  // namespace

// The tests are independent, so one order can give two printouts: "KNJIZARA" with "ramin" gives
// Knjizara, then Klijent. More than two cannot happen, since each argument equals at most one of
// its two values. Only the layout value is put in capitals; the business kind must match as
// written.
std::vector<Vrsta> Izbor(const QString& vrsta, const QString& tipIR) {
    std::vector<Vrsta> v;
    const QString tip = tipIR.toUpper();
    if (vrsta == u"BREM") v.push_back(Vrsta::Opsta);
    if (vrsta == u"KNJIZARA") v.push_back(Vrsta::Knjizara);
    if (tip == u"RAMIN") v.push_back(Vrsta::Klijent);
    if (tip == u"FARM") v.push_back(Vrsta::Klijent);
    return v;
}

// A description wins over the name in both variants, and farm counts only when the description is
// empty and knjizara is false. With code A1, name Chair and manufacturer Oak, an item without a
// description prints "A1:Chair", or "Oak : Chair" under farm.
QString OpisStavke(const RecordSet& l, bool knjizara, bool farm) {
    const QString opis = UYu(Tekst(l, "Supor_Opis"));
    const QString naziv = UYu(Tekst(l, "Rob_Naziv"));
    const QString sifra = Tekst(l, "Rob_Sifra_Dob");
    if (knjizara) return sifra + QLatin1Char(':') + (opis.isEmpty() ? naziv : opis);
    if (!opis.isEmpty()) return sifra + QLatin1Char(':') + opis;
    if (farm) return Tekst(l, "Proizvodjac") + s(" : ") + naziv;
    return sifra + QLatin1Char(':') + naziv;
}

// Values are added by position, so their order must stay that of PoljaStampe. The clone does the
// walking, which leaves the caller's set unmoved; a closed input gives a set with the fields and
// no rows.
RecordSet RedoviStampe(const RecordSet& stavke, bool knjizara, bool farm) {
    RecordSet rs = RecordSet::napravi(rptPorudzbenica_Ramin::PoljaStampe());
    if (stavke.IsOpen())
        for (RecordSet l = stavke.Clone(); !l.Eof(); l.MoveNext())
            rs.dodajRed({okvirStampe::Broj(l, "Supor_Red_Br"), OpisStavke(l, knjizara, farm),
                         okvirStampe::Broj(l, "Supor_Kolicina"), UYu(Tekst(l, "Jm_Oznaka")),
                         okvirStampe::Broj(l, "Supor_Cena"),
                         okvirStampe::Broj(l, "Supor_Vrednost")});
    rs.zavrsiUcitavanje();
    return rs;
}

// Fills the header part only; the item rows are joined in Stampaj. The order is read again by id,
// so the number, date and remark come from the database and not from the register's row.
report::Izvestaj Ramin(int zuporId, bool knjizara) {
    report::Izvestaj r = rptPorudzbenica_Ramin::napravi();
    clsPorudzbenica cls;
    cls.Vidi(zuporId);
    RecordSet& z = cls.rsZJedno;
    if (z.IsOpen() && z.RecordCount() > 0) z.MoveFirst();
    Postavi(r, "txtBrDok", Tekst(z, "Zupor_Br_Dok"));
    Postavi(
        r, "txtDatum",
        okvirStampe::KratakDatum(modStandardneFunkcije::DajDatumPolja(z.value(s("Zupor_Datum")))));
    const QString napomena = Tekst(z, "Zupor_Napomena");
    if (napomena.isEmpty())
        Prikazi(r, "txtNapomena", false);
    else
        Postavi(r, "txtNapomena", UYu(okvirStampe::JedanRed(napomena)));

    clsPravnaLica_BUS dobavljac;
    RecordSet pl;
    // Without a supplier id, or when it cannot be read, pl stays an unopened set and the four
    // supplier fields below are still written from it.
    if (const int plId = int(okvirStampe::Broj(z, "Pl_Id")); plId > 0 && dobavljac.Vidi(plId))
        pl = dobavljac.rsJedno;
    if (pl.IsOpen() && pl.RecordCount() > 0) pl.MoveFirst();
    Postavi(r, "txtNaziv", UYu(Tekst(pl, "Pl_Naziv")));
    Postavi(r, "txtMesto", UYu(Tekst(pl, "MES_NAZIV")));
    Postavi(r, "txtAdresa", UYu(Tekst(pl, "Pl_Adresa")));
    Postavi(r, "txtPIB", s("PIB: ") + Tekst(pl, "Pl_PIB"));

    const stampaIR::Firma f = stampaIR::UcitajFirmu();
    Postavi(r, "txtFirma", UYu(Tekst(f.pl, "Pl_Naziv")));
    rptPorudzbenica_Ramin::UpisiFirmu(r);
    // With no account to show, the label keeps what the report template gives it.
    if (const QString racun = racunFirme(f.plId, knjizara); !racun.isEmpty())
        Postavi(r, "lblTekRac", racun);

    if (knjizara) {
        Postavi(r, "txtOpisDelatnosti", QString());
        for (report::Objekat& o : r.sekcija(s("Section1"))->objekti)
            if (o.ime == u"Box8") o.boja = QColor(255, 255, 255);
        // Any answer but yes hides the price. Only the label and the field are hidden; the print
        // rows still carry the price, and the item value stays visible as far as this step goes.
        if (modOpsti::PrikaziPoruku(3, 3, s("Porud`benica - {tampa"),
                                    s("@elite li da se prika`u i cene?")) != modOpsti::IzlazDa) {
            Prikazi(r, "lblCena", false);
            Prikazi(r, "fldCena", false);
        }
    }
    Postavi(r, "txtDirektor", UYu(Tekst(f.pl, "Pl_Kontakt_Osoba")));
    rptPorudzbenica_Ramin::PrimeniObradu(r, sesija().strVrstaDelatnosti == u"KNJIZARA");
    return r;
}

void Stampaj(const Ulaz& u) {
    if (u.zuporId <= 0) return;
    const bool farm = sesija().strVrstaDelatnosti == u"FARM";
    for (const Vrsta v : Izbor(sesija().strVrstaDelatnosti, sesija().strTipIR)) {
        if (v == Vrsta::Opsta) {
            opstaStampa(u);
            continue;
        }
        const bool knjizara = v == Vrsta::Knjizara;
        // The try stands inside the loop, so a report that fails is reported to the user and the
        // next printout still gets its turn. The generic print above runs outside it, and its
        // exceptions go on to the caller.
        try {
            report::Izvestaj r = Ramin(u.zuporId, knjizara);
            Izv_Opsti::PrikaziIzvestaj(r.slozi(RedoviStampe(u.stavke, knjizara, farm)));
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, s("F_Porudzbenica_Lista"), s("mnuPojedinacno_Click"));
        }
    }
}

}  // namespace zorel::StampaPorudzbenice
