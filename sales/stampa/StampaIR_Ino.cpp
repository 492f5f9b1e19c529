/*
 * Holds the steps shared by the foreign-currency prints, from loading the invoice to handing the
 * finished layout to the viewer. UcitajIno comes first, because the line builders divide by the
 * rate it has checked. The line tables then supply the rows, the text helpers fill the bank, note
 * and date fields, and PredajIno closes the print. UStampi runs such a body and turns an exception
 * into a message and a false result. RegistrujRutineIno makes the six routines available by name.
 */
#include "sales/stampa/StampaIR_Ino.h"

#include "sales/stampa/RutineKlijenata.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/izlazne/clsSir.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

#include <QLocale>
#include "data/Tekst.h"

namespace zorel::stampaIR {
namespace {

// The legal person's record when exactly one row comes back.
bool jedanRed(clsPravnaLica_BUS& pl, int plId) {
    if (!pl.Vidi(plId) || !pl.rsJedno.IsOpen() || pl.rsJedno.RecordCount() != 1) return false;
    pl.rsJedno.MoveFirst();
    return true;
}

}  // namespace

bool UcitajIno(RacunIno& r, int zirId, const QString& porukaKursa) {
    if (!r.z.PostaviSvojstvaZaStampu(zirId)) Neuspeh("Ra~un");
    // Exactly -1 marks an invoice without a buyer here; another id without an open record is a
    // failure at the read below.
    if (r.z.lngPlId == -1) return false;
    // The rate is the divisor of the line amounts, so 0 has to stop the print before a table is
    // built.
    if (r.z.dblKurs == 0) {
        modOpsti::PrikaziPoruku(2, 2, s("Izlazni ra~un"), porukaKursa);
        return false;
    }
    clsPravnaLica_BUS pl;
    if (!pl.Vidi(r.z.lngPlId) || !pl.rsJedno.IsOpen()) Neuspeh("Kupac");
    // The record goes into r because pl ends with this method, while the routines read the buyer's
    // fields later.
    r.kupac = pl.rsJedno;
    r.kupac.MoveFirst();
    return true;
}

namespace {

// The line's own text, its place looked up again only for a set of other fields.
QString opisStavkeIno(const RecordSet& st) {
    thread_local MestaPolja mesto({s("Sir_Opis")});
    if (!st.IsOpen() || st.Eof() || st.BOF()) return {};
    const int i = mesto.u(st)[0];
    // A negative place means the record set has no Sir_Opis; the text is then empty, which
    // OpisIliNaziv takes as "keep the name".
    return i < 0 ? QString() : UYu(modStandardneFunkcije::DajTekstPolja(st.value(i)));
}

}  // namespace

void OpisIliNaziv(Red& red, const RecordSet& st) {
    if (QString opis = opisStavkeIno(st); !opis.isEmpty()) red.opis = std::move(opis);
}

void SamoOpis(Red& red, const RecordSet& st) { red.opis = opisStavkeIno(st); }

// The divisor follows the source of the lines. At a rate of 117, a home amount of 11700 prints as
// 100; a grid already showing 100 in the currency is divided by 1. Lines read from the database
// are divided by the rate even when p.devize is set.
TabelaStampe LinijeIzStavki(const Poziv& p, double kurs, bool neto, bool praznaLinija,
                            const OpisIno& opis, bool sifra) {
    TabelaStampe t(false, false, sifra);
    RecordSet st;
    double delilac = kurs;
    clsSir sir;
    if (p.stavke && p.stavke->IsOpen()) {
        st = *p.stavke;  // the grid's order
        if (p.devize) delilac = 1;
    } else {
        const bool procitano = sir.NapuniListuZaStampu(p.zirId);
        st = sir.rsLista;
        if (!procitano || !st.IsOpen()) Neuspeh("Stavke ra~una");
    }
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        Red red = TabelaStampe::IzStavkeUValuti(st, delilac, neto);
        // The description rule runs on the computed row before it is added, so it can replace the
        // text or leave it.
        if (opis) opis(red, st);
        t.Dodaj(red);
    }
    // Gives the layout one row to draw when the invoice has no lines.
    if (praznaLinija && t.brojRedova() == 0) t.DodajPrazan();
    return t;
}

// Takes no account of the item grid, so its order and currency setting have no effect here.
TabelaStampe LinijeSveze(int zirId, double kurs, bool neto, const OpisIno& opis) {
    TabelaStampe t;
    clsSir sir;
    const bool procitano = sir.NapuniListuZaStampu(zirId);
    RecordSet& st = sir.rsLista;
    if (!procitano || !st.IsOpen()) Neuspeh("Stavke ra~una");
    for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
        Red red = TabelaStampe::IzStavkeUValuti(st, kurs, neto);
        if (opis) {
            opis(red, st);
            t.Dodaj(red);
            // A caller's own wording is final: the pack text below is left out.
            continue;
        }
        const double paketa = Broj(st, "Rob_Broj_Kesa_U_Setu");
        // A set of 12 adds ", Pak." and the count; a count of 1 or less adds nothing.
        if (paketa > 1) red.opis += s(", Pak.") + report::formatirajBroj(paketa, QString());
        t.Dodaj(red);
    }
    return t;
}

QString DatumIno(const QDateTime& d) {
    if (!ImaDatum(d)) return {};
    const QLocale l;
    QString t = l.toString(d.date(), QLocale::ShortFormat);
    // Midnight is taken as "no time entered", so a date at 00:00 prints without a time.
    if (d.time() != QTime(0, 0)) t += u' ' + l.toString(d.time(), QLocale::LongFormat);
    return t;
}

QString AdresaFirmeIno(const Firma& f) {
    return Tekst(f.pl, "Mes_Postanski_Broj") + u' ' + UYu(Tekst(f.pl, "MES_NAZIV")) + s(", ") +
           UYu(Tekst(f.pl, "Pl_Adresa"));
}

void NapomenaIno(report::Izvestaj& r, const QString& napomena, bool uYu) {
    const bool ima = !napomena.isEmpty();
    Prikazi(r, "txtNapomena", ima);
    if (ima) Postavi(r, "txtNapomena", uYu ? UYu(JedanRed(napomena)) : JedanRed(napomena));
}

QString KorisnikUplate(const Firma& f, const QString& red) {
    return UYu(Tekst(f.pl, "Pl_Naziv")) + s(", ") + red + UYu(Tekst(f.pl, "Pl_Adresa")) + s(", ") +
           red + UYu(Tekst(f.pl, "MES_NAZIV")) + s(", ") + s("Republic of Serbia");
}

// Fills the texts in three independent parts: beneficiary, own account with its bank,
// correspondent bank. A part whose record doesn't come back as exactly one row is skipped and its
// field keeps the layout's text.
void UputstvoZaPlacanje(report::Izvestaj& r, const clsZir& z, bool tip3, const Firma* firma,
                        bool uvek) {
    if (!uvek) {
        // Hiding the section ends the method, since none of its texts would be seen.
        if (z.lngBankIdPosrednik < 1) return Prikazi(r, "secTekuciRacuni", false);
        Prikazi(r, "secTekuciRacuni", true);
    }
    const QString red = tip3 ? s("\r") : s("\n");
    if (tip3 && firma) Postavi(r, "txtKomitentInostraniNaziv", KorisnikUplate(*firma, red));
    clsTekuciRacun tr;
    tr.Vidi(z.lngTrId);
    RecordSet& racun = tr.rsJedan;
    if (racun.IsOpen() && racun.RecordCount() == 1) {
        racun.MoveFirst();
        Postavi(r, "lblTekuciRacun", u'/' + Tekst(racun, "Tr_Iban"));
        clsPravnaLica_BUS pl;
        // The bank is itself a legal person, found through the account's Bank_Id.
        if (jedanRed(pl, int(Broj(racun, "Bank_Id")))) {
            const RecordSet& b = pl.rsJedno;
            // TIP 3 starts with the SWIFT line; the others put "/" and the account number before
            // it.
            QString t = tip3 ? QString() : u'/' + Tekst(racun, "Tr_Broj") + s(", ") + red;
            t += s("SWIFT:") + Tekst(b, "Pl_Swift") + s(", ") + red + UYu(Tekst(b, "Pl_Naziv")) +
                 s(", ") + red + UYu(Tekst(b, "Pl_Adresa")) + red + UYu(Tekst(b, "MES_NAZIV")) +
                 s(", ") + UYu(Tekst(b, "Drz_NAZIV"));
            Postavi(r, "txtDomacaBanka", t);
        }
    }
    clsPravnaLica_BUS pl;
    if (jedanRed(pl, z.lngBankIdPosrednik)) {
        const RecordSet& b = pl.rsJedno;
        Postavi(r, "txtBankaPosrednik",
                s("SWIFT:") + Tekst(b, "Pl_Swift") + red + UYu(Tekst(b, "Pl_Naziv")) + red +
                    UYu(Tekst(b, "MES_NAZIV")) + s(", ") + UYu(Tekst(b, "Drz_NAZIV")));
    }
}

QString RokPlacanjaIno(const QDateTime& datum, const QDateTime& valuta) {
    return RokPlacanja(datum, valuta).trimmed();
}

ValutaKolmar ValutaKolmara(const QString& oznaka, const QString& naziv) {
    if (oznaka == s("EUR")) return {s("Evra"), s("evra")};
    if (naziv == s("USD")) return {s("Dolara"), s("dolara")};
    return {oznaka, naziv};
}

// r is passed by reference and read after the failure, so the message carries the document number
// if loading got that far. A body that returns early, as after a false UcitajIno, counts as
// success.
bool UStampi(const RacunIno& r, const std::function<void()>& telo) {
    try {
        telo();
        return true;
    } catch (const std::exception& e) {
        PrijaviNeuspeh(r.z.strBrdok, e);
        return false;
    }
}

void PredajIno(const Poziv& p, rptIR_Ino::Vrsta v, report::Izvestaj& r, const RecordSet& linije) {
    Predaj(rptIR_Ino::Slozi(v, r, linije, rptIR_Dorazo::IzSesije()), true);
    // Puts the grid back after the line loop has run to the end; an empty set has no row to go to.
    if (p.stavke && p.stavke->IsOpen() && p.stavke->RecordCount() > 0) p.stavke->MoveFirst();
}

void RegistrujRutineIno() {
    // The text is the key a routine is looked up by, so renaming a function here must not change
    // its text unawares.
    const std::pair<const char*, bool (*)(const Poziv&)> rutine[] = {
        {"StampajIR_Tip1Ino", &StampajIR_Tip1Ino},
        {"StampajIR_Tip3Ino", &StampajIR_Tip3Ino},
        {"StampajIR_Tip4Ino", &StampajIR_Tip4Ino},
        {"StampajIR_QZIno", &StampajIR_QZIno},
        {"StampajIR_KresinIno", &StampajIR_KresinIno},
        {"StampajIR_KolmarIno", &StampajIR_KolmarIno}};
    for (const auto& [ime, f] : rutine) registrujRutinu(s(ime), f);
}

}  // namespace zorel::stampaIR
